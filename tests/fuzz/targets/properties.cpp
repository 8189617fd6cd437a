// Property strings. The first line names a control's class; the others configure one such control on an open form from
// a control script table, and another from a chapter object.
#include "host/core/registry.h"
#include "host/core/tables/file_format.h"
#include "host/ui/form.h"
#include "quorframe/key_table.h"
#include "quorframe/qvbase.h"
#include "tests/fuzz/target.h"

#include <fmt/core.h>

namespace fuzz {

namespace {

using namespace host::file_format;

std::string bytes_of(const auto& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// One row, with the key "K" and the memo file's first memo.
std::string script_table()
{
    return bytes_of(TableHeader{.version = table_with_memos, .row_count = 1, .header_size = 97, .row_size = 3})
           + bytes_of(FieldHeader{.name = "THEKEY", .type = 'C', .width = 1})
           + bytes_of(FieldHeader{.name = "THEDATA", .type = 'M', .width = 1}) + end_of_fields + " K1";
}

class Properties : public Target {
public:
    Properties()
    {
        for (const auto& name : host::registered_classes()) {
            if (const auto control = std::dynamic_pointer_cast<quorframe::qvbase>(host::create_object(name))) {
                for (const auto& key : control->keys().all())
                    keys_[name].push_back(key.first);
                class_names_.push_back(name);
            }
        }
    }

    std::string invent_lines(std::string_view input, Dice& dice) override
    {
        const auto* keys = host::find_named(keys_, input.substr(0, input.find('\n')));
        if (!keys)
            return dice.pick(class_names_) + '\n';
        return fmt::format("{}={}\n", dice.pick(*keys), dice.one_in(2) ? number(dice) : dice.text());
    }

private:
    /// Property strings know no exponents.
    static std::string number(Dice& dice) { return fmt::format("{:.1f}", std::stod(dice.number())); }

    void run(std::string_view input) override
    {
        const auto class_name = input.substr(0, input.find('\n'));
        if (!keys_.contains(class_name) || is_forbidden(input))
            return;
        const auto strings = input.substr(std::min(class_name.size() + 1, input.size()));

        const auto form = host::create<ui::Form>();
        auto& first = dynamic_cast<quorframe::qvbase&>(*form->add_by_class("first", class_name));
        auto& second = dynamic_cast<quorframe::qvbase&>(*form->add_by_class("second", class_name));
        set_up_from_table(first, strings);
        form->show();
        set_up_from_chapter(second, strings);
        show_changes();
    }

    void set_up_from_table(quorframe::qvbase& control, std::string_view strings)
    {
        scratch.write("scripts.dbt", std::string(usual_block_size, '\0').append(strings) + end_of_file);
        control.setup("K", scratch.write("scripts.dbf", script_table()));
    }

    static void set_up_from_chapter(quorframe::qvbase& control, std::string_view strings)
    {
        const auto lines = host::split(strings, '\n');
        const auto chapter = host::create_object("chapterbase");
        chapter->add_property("controlname", "K");
        chapter->add_property("proplist", host::Array::of({lines.begin(), lines.end()}));
        control.chaptersetup(*chapter);
    }

    std::vector<std::string> class_names_;
    host::NameMap<std::vector<std::string>> keys_;
};

} // namespace

std::unique_ptr<Target> make_target()
{
    return std::make_unique<Properties>();
}

} // namespace fuzz

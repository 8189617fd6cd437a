// Statements as the console runs them. The invented ones make every registered class and form, and reach every
// published property and method of theirs and of their members.
#include "host/core/registry.h"
#include "host/ui/form.h"
#include "tests/fuzz/statement_target.h"

#include <fmt/core.h>

namespace fuzz {

namespace {

/// An object, or a member of it at any depth.
struct Part {
    /// Such as ".Pageframe1.Page1"; empty for the object itself.
    std::string path;
    const host::ClassInfo* info;
};

struct Subject {
    /// The expression that makes it.
    std::string creation;
    std::vector<Part> parts;
};

/// A variable that an input's statement has given a subject.
struct Holder {
    std::string_view variable;
    const Subject* subject;
};

void collect_parts(const host::Object& object, const std::string& path, std::vector<Part>& parts)
{
    parts.push_back({path, &object.class_info()});
    for (const auto& member : object.members())
        collect_parts(*member, path + '.' + member->name, parts);
}

/// The class itself half of the time, since what it inherits is tried through all its relatives too.
const host::ClassInfo& class_or_ancestor(const host::ClassInfo& info, Dice& dice)
{
    const bool is_bare = info.properties().empty() && info.methods().empty();
    return info.base() && (is_bare || dice.one_in(2)) ? class_or_ancestor(*info.base(), dice) : info;
}

const std::string& any_name(const auto& map, Dice& dice)
{
    return std::next(map.begin(), static_cast<std::ptrdiff_t>(dice.below(map.size())))->first;
}

/// The tables don't tell a method's parameters. Most take a few of one kind, after at most two of others.
std::string guess_kinds(Dice& dice)
{
    std::string kinds(dice.below(dice.one_in(3) ? 9 : 4), "NNCC?"[dice.below(5)]);
    for (size_t changes = dice.below(3); changes > 0 && !kinds.empty(); --changes)
        kinds[dice.below(std::min<size_t>(kinds.size(), 4))] = "NCLOR"[dice.below(5)];
    return kinds;
}

class Statements : public StatementTarget {
public:
    Statements()
    {
        for (const auto& name : host::registered_classes())
            add_subject(fmt::format("new('{}')", name), *host::create_object(name));
        for (const auto& name : ui::registered_forms())
            add_subject(fmt::format("open_form('{}')", name), *ui::open_form(name));
        ui::release_all_forms();
    }

    std::string invent_lines(std::string_view input, Dice& dice) override
    {
        std::string lines;
        if (!input.empty() && dice.one_in(2)) {
            for (size_t count = 1 + dice.below(6); count > 0; --count)
                lines += vary_a_line(input, dice);
            return lines;
        }
        auto holders = holders_in(input);
        const std::string fresh = variable(dice);
        if (holders.empty() || dice.one_in(6)) {
            holders = {{fresh, &dice.pick(subjects_)}};
            lines = fmt::format("{} = {}\n", fresh, holders[0].subject->creation);
        }
        const Holder holder = dice.pick(holders);
        const auto& parts = holder.subject->parts;
        const Part& part = dice.one_in(3) ? dice.pick(parts) : parts[0];
        for (size_t count = 1 + dice.below(12); count > 0; --count)
            lines += use(std::string(holder.variable) + part.path, *part.info, dice) + '\n';
        return lines;
    }

private:
    void add_subject(std::string creation, const host::Object& sample)
    {
        collect_parts(sample, "", subjects_.emplace_back(Subject{std::move(creation)}).parts);
    }

    std::vector<Holder> holders_in(std::string_view input) const
    {
        std::vector<Holder> holders;
        for (const auto line : host::split(input, '\n')) {
            const size_t equals = line.find(" = ");
            for (const Subject& subject : subjects_) {
                if (equals != std::string_view::npos && line.substr(equals + 3) == subject.creation)
                    holders.push_back({line.substr(0, equals), &subject});
            }
        }
        return holders;
    }

    std::string use(const std::string& path, const host::ClassInfo& info, Dice& dice) const
    {
        const auto& owner = class_or_ancestor(info, dice);
        const std::string keeping = dice.one_in(12) ? variable(dice) + " = " : "";
        if (!owner.methods().empty() && (owner.properties().empty() || dice.one_in(2))) {
            const auto& method = any_name(owner.methods(), dice);
            return fmt::format("{}{}.{}({})", keeping, path, method, arguments(guess_kinds(dice), dice));
        }
        std::string property = path + '.' + any_name(owner.properties(), dice);
        if (dice.one_in(5))
            return property;
        if (dice.one_in(20))
            return variable(dice) + " = " + (dice.one_in(4) ? path : property);
        // A command text, which may come back to its own object or let go of it.
        if (dice.one_in(8)) {
            const auto command = dice.one_in(4) ? path.substr(0, path.find('.')) + " = 0" : use(path, info, dice);
            return fmt::format("{} = \"{}\"", property, command);
        }
        return fmt::format("{} = {}", property, argument('?', dice));
    }

    std::vector<Subject> subjects_;
};

} // namespace

std::unique_ptr<Target> make_target()
{
    return std::make_unique<Statements>();
}

} // namespace fuzz

/// A statement can give an object a reference to itself, which then is never released.
extern "C" int __lsan_is_turned_off() // NOLINT(bugprone-reserved-identifier)
{
    return 1;
}

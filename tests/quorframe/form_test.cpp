/*
 * Supplies what the tests of this framework share: a form that notes its commands, the opening of
 * that form, a count of dirty flags and a maker of small tables. The constructor has the form on
 * screen before a test adds controls, since the tests send real input to it.
 */
#include "tests/quorframe/form_test.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorframe {

const host::ClassInfo& NotingForm::info()
{
    // Being static, the description is built once and can be returned by reference.
    static const auto info =
        host::describe<NotingForm, Form>("notingform").method("note", [](NotingForm& self, const host::Args& args) {
            std::string note = host::value_text(args[1]);
            // Arguments count from 1, and the later ones follow after commas, so note('code', .T.)
            // leaves "code,T".
            for (size_t position = 2; position <= args.count(); ++position)
                note += ',' + host::value_text(args[position]);
            self.notes.push_back(note);
        });
    return info;
}

FormTest::FormTest()
{
    // Put spaces its controls 70 apart from 20 down, so seven fit: the last one covers 440 to 500.
    form->move({0, 0, 500, 500});
    form->show();
    // Qt drops a move to where an earlier test has left the pointer.
    tests::move_mouse(*form, {499, 499});
}

int FormTest::dirty_flags(host::Object& control)
{
    // The form may not have this property yet, so it is asked for before it is read.
    const bool form_is_dirty = form->has_property("imdirty") && form->get("imdirty").logical();
    return int{control.get("imdirty").logical()} + int{form_is_dirty} + int{host::variable("formdirty").logical()};
}

std::string FormTest::make_table(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::string path = scratch.path("table.dbf");
    std::string commands = fmt::format("dbfcreate '{}' -s THEKEY 20 -s THEDATA 200", path);
    // The commands are chained, so the first failure stops the rest and shows in the status.
    // Single quotes let line breaks in the data through, but the data itself must not contain one.
    for (const auto& [key, data] : rows)
        commands += fmt::format(" && dbfadd '{}' '{}' '{}'", path, key, data);
    EXPECT_EQ(std::system(commands.c_str()), 0);
    // Only now may the slashes change, since the commands above needed the native path.
    std::ranges::replace(path, '/', '\\');
    return "C:" + path;
}

} // namespace quorframe

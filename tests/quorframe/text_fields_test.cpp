/*
 * Checks the edit box, text box and spinner as a user meets them: typing, focus changes, stepping
 * keys, searching and the right-click menu. Keys go to whatever holds the focus, so the tests move
 * it there by a click, setfocus or Tab first. The notes "got", "key", "change" and "lost" show
 * which commands ran and in what order, and dirty_flags shows whether the change was marked for
 * saving.
 */
#include "quorframe/ccmndbtn.h"
#include "quorframe/ccspinner.h"
#include "quorframe/ceditbox.h"
#include "quorframe/ctextbox.h"
#include "tests/quorframe/form_test.h"

namespace quorframe {
namespace {

class EditBox : public FormTest {
protected:
    ceditbox& edit = put<ceditbox>("edit");
};

TEST_F(EditBox, ConvertsItsValue)
{
    // The box holds text, and mytype decides how it is read back: the date shows month first, then
    // "D" turns the same text into a date again. With "N" the text 12.50 reads as 12.5.
    edit.value_assign(host::Date(2008, 2, 3));
    EXPECT_EQ(edit.value(), Value("02/03/2008"));
    edit.mytype = "D";
    EXPECT_EQ(edit.value(), Value(host::Date(2008, 2, 3)));

    edit.mytype = "N";
    tests::type_over(edit.Edit1, "12.50");
    EXPECT_EQ(edit.value(), Value(12.5));
    edit.value_assign(3);
    EXPECT_EQ(edit.Edit1.text(), "3");
}

TEST_F(EditBox, TypingMarksItDirtyAndRunsTheCommands)
{
    edit.hasstorage = false;
    tests::click(edit);
    tests::type_text(*form, "a");
    EXPECT_THAT(notes(), ElementsAre("got", "key", "change"));
    EXPECT_EQ(edit.mykeypress, Value(int{'a'}));
    EXPECT_EQ(dirty_flags(edit), 0);

    edit.hasstorage = true;
    // The command notes the dirty flag as T, so the mark is set before the command runs and not
    // after it.
    edit.myichangecommand = "form.note(this.value, this.imdirty)";
    tests::type_text(*form, "b");
    EXPECT_THAT(notes(), ElementsAre("key", "ab,T"));
    EXPECT_EQ(dirty_flags(edit), 3);
}

TEST_F(EditBox, AWriteByCodeIsMarkedOnlyOnRequest)
{
    edit.value_assign("a");
    EXPECT_EQ(dirty_flags(edit), 0);
    edit.saveonprogrammaticchange = true;
    edit.value_assign("b");
    EXPECT_EQ(dirty_flags(edit), 3);
    EXPECT_THAT(notes(), IsEmpty());
}

TEST_F(EditBox, TheFocusSelectsTheTextAndSwapsTheMasks)
{
    auto& button = put<ccmndbtn>();
    // The button takes the focus first so that Shift+Tab enters the edit box from the keyboard.
    button.setfocus();
    edit.value_assign("old");
    edit.mymask = "!";
    edit.myhelptext = "Type here";
    host::variable("theundotext") = "something";

    tests::press_key(*form, "Shift+Tab");
    EXPECT_EQ(form->get("currentQVFormControl"), Value("edit"));
    EXPECT_EQ(host::status_text(), "Type here");
    EXPECT_EQ(edit.get("seltext"), Value("old"));
    // The old text is selected on entry, so typing replaces it. The mask "!" turns the letters to
    // capitals, and the Tab then leaves the box, which clears the format and theundotext again.
    tests::type_text(*form, "new\t");
    EXPECT_EQ(edit.value(), Value("NEW"));
    EXPECT_EQ(edit.Edit1.format, "");
    EXPECT_EQ(host::variable("theundotext"), Value(""));
    EXPECT_EQ(form->activecontrol(), &button.Command1);
}

TEST_F(EditBox, CtrlKeysStepByTheRule)
{
    edit.myincdec = "9A";
    edit.value_assign("Z9");
    edit.setfocus();
    notes();
    // Ctrl+D and Ctrl+Shift+D step up and Ctrl+L steps down, from Z9 to ZA, ZB and back to ZA.
    // With a rule set, these keys are used up: neither the key nor the change command runs. With
    // an empty rule Ctrl+D counts as an ordinary key.
    for (const auto& [key, text] : {std::pair{"Ctrl+D", "ZA"}, {"Ctrl+Shift+D", "ZB"}, {"Ctrl+L", "ZA"}}) {
        tests::press_key(*form, key);
        EXPECT_EQ(edit.value(), Value(text)) << key;
    }
    EXPECT_THAT(notes(), IsEmpty());

    edit.myincdec = "";
    tests::press_key(*form, "Ctrl+D");
    EXPECT_EQ(edit.value(), Value("ZA"));
    EXPECT_THAT(notes(), ElementsAre("key"));
}

TEST_F(EditBox, AFailingKeyCommandGoesToOnerrorAndLeavesNoHandler)
{
    edit.mykccommand = "form.nonesuch()";
    edit.setfocus();
    tests::type_text(*form, "a");
    EXPECT_THAT(take_boxes(), ElementsAre(testing::AllOf(testing::StartsWith("Error number: 1925\r"),
                                                         HasSubstr("Line of code with error: form.nonesuch()\r"))));
    EXPECT_EQ(edit.value(), Value("a"));
    // Setting an empty handler returns the one before it, so a false result proves that the failed
    // command left none installed.
    EXPECT_FALSE(host::set_error_handler({}));
}

TEST_F(EditBox, SearchesOnFromTheLastMatch)
{
    edit.value_assign("banana");
    // Case is ignored by default, and each call goes on behind the last match: 2, 4, 6, then 0
    // when none is left, after which the search starts over.
    for (const int position : {2, 4, 6, 0, 2})
        EXPECT_EQ(edit.searchme("A"), position);

    // A true second argument makes case count, so "A" is not found. The third is the position to
    // search behind: "an" after 2 is found at 4, and -5 works like the beginning. Empty text, a
    // second argument that is not logical, or too many arguments give 0.
    const std::pair<host::Args, int> searches[] = {
        {{"A", true, 0}, 0}, {{"an", true, 2}, 4},   {{"b", true, -5}, 1}, {{"a", true, 1e300}, 0}, {{""}, 0}, {{}, 0},
        {{"a", 1}, 0},       {{"a", true, 0, 0}, 0},
    };
    for (const auto& [args, position] : searches)
        EXPECT_EQ(edit.call("searchme", args), Value(position));
    edit.searchable = false;
    EXPECT_EQ(edit.searchme("a"), 0);
}

TEST_F(EditBox, ARightClickShowsTheMenuOfATable)
{
    // Of these rows, the BAR ones whose text starts with NOUN- or FOOTER- become prompts, ordered
    // by their number and not by their place in the table. Case and leading blanks do not matter.
    const std::string table = make_table({{"BAR9", "FOOTER-Keep"},
                                          {"bar2", " noun-Blue"},
                                          {"BAR3", "Neither"},
                                          {"PAD4", "NOUN-None"},
                                          {"BAR1", "NOUN-Red"}});
    host::variable("cwd") = table.substr(0, table.rfind('\\'));
    edit.myrightclick = "menu: \\table.dbf ";
    edit.mygotfocus = "";

    // Two choices for three clicks: Red, then Blue, then a menu closed without a choice, which
    // must neither change the value nor run the command.
    user.menu_choices = {1, 2};
    for (int round = 0; round < 3; ++round)
        tests::right_click(edit);
    ASSERT_EQ(user.menus.size(), 3);
    EXPECT_THAT(user.menus[0].prompts, ElementsAre("Red", "Blue", "Keep"));
    EXPECT_EQ(user.menus[0].font_name, "Times New Roman");
    EXPECT_EQ(edit.value(), Value("Blue"));
    EXPECT_THAT(notes(), ElementsAre("change", "change")) << "the third menu was dismissed";
    EXPECT_EQ(dirty_flags(edit), 3);

    // Without usable rows no menu opens, so the count stays at three. A reference without the
    // MENU: prefix runs as a command.
    make_table({});
    for (const auto* reference : {"MENU:", "MENU:\\missing.dbf", "MENU:\\table.dbf", "form.note('right')"}) {
        edit.myrightclick = reference;
        tests::right_click(edit);
    }
    EXPECT_EQ(user.menus.size(), 3);
    EXPECT_THAT(notes(), ElementsAre("right"));
}

using TextBox = FormTest;

TEST_F(TextBox, TabAndTheUpArrowStepIt)
{
    auto& box = put<ctextbox>();
    box.myincdec = "9";
    box.mymask = "999";
    box.mydisplaymask = "XXX";
    // The mask 999 refuses the x, leaving 10. The up arrow steps down to 09, keeping the width,
    // and Tab steps up to 10 again while it moves on to the button.
    tests::type_over(box.Text1, "1x0");
    EXPECT_EQ(box.value(), Value("10"));
    tests::press_key(*form, "Up");
    EXPECT_EQ(box.value(), Value("09"));

    put<ccmndbtn>();
    notes();
    tests::press_key(*form, "Tab");
    EXPECT_EQ(box.value(), Value("10"));
    EXPECT_EQ(box.Text1.inputmask, "XXX");
    EXPECT_THAT(notes(), ElementsAre("lost", "got"));
    EXPECT_FALSE(form->has_property("currentQVFormControl"));
}

using Spinner = FormTest;

TEST_F(Spinner, HoldsANumberThatKeysAndArrowsChange)
{
    auto& spinner = put<ccspinner>("spinner");
    spinner.value_assign("41");
    spinner.setfocus();
    EXPECT_EQ(spinner.Spinner1.seltext(), "41");
    EXPECT_EQ(form->get("currentQVFormControl"), Value("spinner"));
    tests::press_key(*form, "Up");
    EXPECT_EQ(spinner.value(), Value(42));
    EXPECT_THAT(notes(), ElementsAre("got", "key", "change"));

    spinner.mytype = "N";
    // The number in the rule is the step: Ctrl+L takes 5 from 42.
    spinner.myincdec = "X5";
    tests::press_key(*form, "Ctrl+L");
    EXPECT_EQ(spinner.value(), Value(37));
}

} // namespace
} // namespace quorframe

/*
 * Drives the form controls as a user would, with real clicks, keys and pointer moves, and as
 * program code would, through properties and calls by name. Controls made by put carry commands
 * that write "key", "change", "got" or "lost" into the form's notes, and each call of notes()
 * takes what has gathered since the last one. The expected lists therefore pin both which commands
 * ran and in what order, and a stray command shows up in the next check. Dirty flags tell changes
 * by the user from changes by code.
 */
#include "host/core/frontend.h"
#include "quorframe/ccheckbox.h"
#include "quorframe/ccimage.h"
#include "quorframe/ccmndbtn.h"
#include "quorframe/ccmndgroup.h"
#include "quorframe/ccombobox.h"
#include "quorframe/clabel.h"
#include "quorframe/clistbox.h"
#include "quorframe/coptiongroup.h"
#include "quorframe/qvpageset.h"
#include "tests/quorframe/form_test.h"

namespace quorframe {
namespace {

using Controls = FormTest;

TEST_F(Controls, EnabledReachesTheMembers)
{
    // Members are named by their path inside the control, and a dotted one such as
    // "Commandgroup1.Command1" shows that the state also reaches buttons within a group.
    const std::pair<const char*, std::vector<std::string>> classes[] = {
        {"ceditbox", {"Label1", "Edit1"}},
        {"ctextbox", {"Label1", "Text1"}},
        {"ccmndbtn", {"Label1", "Command1"}},
        {"clabel", {"Label1"}},
        {"ccspinner", {"Label1", "Spinner1"}},
        {"clistbox", {"Label1", "List1"}},
        {"ccombobox", {"Label1", "combo1"}},
        {"cgroupbtn", {"Command1"}},
        {"ccmndgroup", {"Label1", "Commandgroup1", "Commandgroup1.Command1"}},
        {"coptiongroup", {"Label1", "Optiongroup1", "Optiongroup1.Option1"}},
        {"ccheckbox", {"Label1", "Check1"}},
        {"cshape", {"Container1"}},
        {"qvvscrolbar", {"topBorder", "Image1", "goUpBtn", "goDownBtn"}},
    };
    for (const auto& [class_name, members] : classes) {
        const auto control = host::create_object(class_name);
        // False comes first, so the true that follows has to be passed on and cannot be just the
        // initial state.
        for (const bool enabled : {false, true}) {
            control->set("enabled", enabled);
            EXPECT_EQ(control->get("enabled"), Value(enabled)) << class_name;
            for (const auto& member : members)
                EXPECT_EQ(host::execute("this." + member + ".enabled", control.get()), Value(enabled))
                    << class_name << '.' << member;
        }
    }
}

TEST_F(Controls, ShowTheirHelpTextUnderThePointer)
{
    const std::pair<const char*, bool> classes[] = {
        {"ceditbox", true}, {"ctextbox", true},     {"ccmndbtn", true},   {"clabel", true},        {"ccspinner", true},
        {"clistbox", true}, {"ccombobox", true},    {"ccmndgroup", true}, {"ccheckbox", true},     {"ccimage", true},
        {"cshape", true},   {"qvhscrollbar", true}, {"cgroupbtn", false}, {"coptiongroup", false},
    };
    for (int top = 0; const auto& [class_name, shows] : classes) {
        auto& control = dynamic_cast<qvbase&>(*form->add_by_class(class_name, class_name));
        // exchange hands out the old value, so the controls start at 0, 30, 60 and so on up to
        // 390, inside the form's height of 500.
        control.top = std::exchange(top, top + 30);
        // Each control shows its own class name, so text left over from the one before cannot pass
        // for its own.
        control.myhelptext = class_name;
        tests::hover(control);
        EXPECT_EQ(host::status_text() == class_name, shows) << class_name;
    }
}

TEST_F(Controls, AButtonRunsItsCommandOncePerClick)
{
    auto& button = put<ccmndbtn>();
    tests::click(button);
    tests::press_key(*form, "Space");
    button.call("click");
    // The mouse, the space bar and a direct call each run the command once. Only the first click
    // brings the focus, hence a single "got".
    EXPECT_THAT(notes(), ElementsAre("got", "key", "key", "key"));

    button.ignoretabs = true;
    // A key waits in the queue before Tab is pressed, and afterwards none may be left.
    host::queue_keys("x");
    tests::press_key(*form, "Tab");
    EXPECT_EQ(host::read_key(), 0);

    button.enabled_assign(false);
    // Drops whatever disabling the button noted, so that only the click is judged.
    notes();
    tests::click(button);
    EXPECT_THAT(notes(), testing::Not(testing::Contains("key")));
}

TEST_F(Controls, ArePlacedAndWorkedByName)
{
    // The statements put an edit control on the second page and act out typing "a" (character 97)
    // there. The form's dirty flag then shows that the change travelled up through the page set.
    for (const auto* statement :
         {"form.addobject('pages', 'qvpageset')", "form.pages.Pageframe1.Page2.addobject('edit', 'ctextbox')",
          "form.pages.Pageframe1.Page2.edit.Text1.keypress(97)",
          "form.pages.Pageframe1.Page2.edit.Text1.interactivechange()"})
        EXPECT_EQ(host::execute(statement, form.get()), Value(true)) << statement;
    EXPECT_EQ(form->get("imdirty"), Value(true));

    // A name is refused if it is taken in any case, belongs to a property or holds a blank, and a
    // form cannot be put into a form. These raise error 11, while an unknown class raises 1733.
    const std::pair<const char*, const char*> refused[] = {
        {"PAGES", "label"}, {"caption", "label"}, {"no name", "label"}, {"inner", "form"}, {"other", "nonesuch"}};
    for (const auto& [name, class_name] : refused)
        EXPECT_EQ(form->call("addobject", {name, class_name}), Value(false)) << name;
    EXPECT_THAT(take_errors(), ElementsAre(11, 11, 11, 11, 1733));
}

TEST_F(Controls, ACommandMayCloseTheForm)
{
    auto& button = put<ccmndbtn>();
    button.mykccommand = "form.release()";
    // The test gives up its own pointer and keeps a weak one, so the form may vanish during the
    // click. The button belongs to the form and must not be touched after that.
    const std::weak_ptr<ui::Form> watched = std::exchange(form, nullptr);
    tests::click(button);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Controls, ALabelTakesOnlyTexts)
{
    auto& label = put<clabel>();
    label.value_assign(5);
    // A number is ignored and the old caption stays, while the text "5" is taken.
    EXPECT_EQ(label.value(), Value("Label"));
    label.value_assign("5");
    EXPECT_EQ(label.Label1.caption, "5");

    label.mydblclick = "form.note('double')";
    tests::double_click(label);
    // The first press of a double click counts as a click, so "key" comes before "double".
    EXPECT_THAT(notes(), ElementsAre("key", "double"));
}

TEST_F(Controls, ACheckBoxTellsTheUserFromCode)
{
    auto& box = put<ccheckbox>();
    box.mypchangecommand = "form.note('code', this.value)";
    for (const Value& value : {Value("T"), Value(1), Value(true)})
        box.value_assign(value);
    // The text "T" and the logical true both read as checked, but the number 1 does not. Each
    // assignment runs the command for changes by code, and none sets a dirty flag.
    EXPECT_THAT(notes(), ElementsAre("code,T", "code,F", "code,T"));
    EXPECT_EQ(dirty_flags(box), 0);

    // The property has to be added before it can be set. Once it is on, a change by code sets all
    // three dirty flags.
    box.setprops("ADDPROPERTY", "saveonprogrammaticchange");
    box.setprops("SAVEONPROGROMMATICCHANGE", "T");
    box.settodefault();
    EXPECT_EQ(dirty_flags(box), 3);

    // Put places the first control at 20, 20 with a height of 60, so this point is 8 pixels in and
    // halfway down. A user's click notes "change" and leaves the command for changes by code
    // alone.
    tests::click(*form, {28, 50});
    EXPECT_EQ(box.value(), Value(true));
    EXPECT_THAT(notes(), ElementsAre("code,F", "got", "change", "key"));
    EXPECT_EQ(box.Check1.backcolor, 16776960);
    form->move_focus(nullptr);
    EXPECT_EQ(box.Check1.backcolor, 12632256);

    // Moves the label clear of the box, so the click lands on the label only. It runs the command
    // but leaves the value as it was.
    box.Check1.width = 100;
    box.Label1.move({100, 0, 100, 60});
    tests::click(box.Label1);
    EXPECT_EQ(box.value(), Value(true));
    EXPECT_THAT(notes(), ElementsAre("key"));
}

TEST_F(Controls, AListSelectsTheFirstEqualItemAndAComboTheLast)
{
    auto& list = put<clisttype1>();
    auto& combo = put<ccombotype1>();
    // The item "7" stands at places 1 and 3, so the selected index shows which of two equal items
    // was taken.
    list.List1.set_rowsource("7,ab,7");
    combo.listvalue_assign("7,ab,7");
    for (ListControl* control : std::initializer_list<ListControl*>{&list, &combo}) {
        control->mytype = "N";
        EXPECT_EQ(control->value(), Value(""));
        // These try a trailing blank and a mere beginning of "ab" before the number that has to be
        // selected in the end.
        control->value_assign("7 ");
        control->value_assign("a");
        control->value_assign(7);
    }
    EXPECT_EQ(list.List1.listindex(), 1);
    EXPECT_EQ(combo.combo1.listindex(), 3);
    // With type "N" the list answers a number, but the combo still answers text.
    EXPECT_EQ(list.value(), Value(7));
    EXPECT_EQ(combo.value(), Value("7"));
    EXPECT_THAT(notes(), IsEmpty());
}

TEST_F(Controls, TheUserChoosesFromLists)
{
    auto& list = put<clisttype0>();
    auto& combo = put<ccombotype0>();
    for (const auto* item : {"Left", "Right"}) {
        list.List1.additem(item);
        combo.combo1.additem(item);
    }
    // Items count from 1, so 2 is "Right".
    tests::click_item(list.List1, 2);
    EXPECT_EQ(list.value(), Value("Right"));
    EXPECT_THAT(notes(), ElementsAre("change"));
    list.mydblclick = "form.note('double')";
    tests::double_click(list);
    EXPECT_THAT(notes(), testing::Contains("double"));

    tests::click_item(combo.combo1, 1);
    EXPECT_EQ(combo.value(), Value("Left"));
    // Unlike the list, the combo also notes that it got the focus.
    EXPECT_THAT(notes(), ElementsAre("got", "change"));
    EXPECT_EQ(dirty_flags(combo), 3);
}

TEST_F(Controls, GroupsRunOneCommandForAllButtons)
{
    auto& options = put<coptiongroup>();
    options.Optiongroup1.set_buttoncount(2);
    // The vector counts from 0 but the value from 1, so the second button gives 2.
    tests::click(*options.Optiongroup1.buttons()[1]);
    EXPECT_EQ(options.value(), Value(2));
    EXPECT_THAT(notes(), ElementsAre("change", "key"));

    // The click takes the focus away from the option group above, hence "lost" ahead of "key".
    tests::click(*put<ccmndgroup>().Commandgroup1.buttons()[0]);
    EXPECT_THAT(notes(), ElementsAre("lost", "key"));

    // Without hasdefault the call leaves the choice alone; with it the first button is chosen
    // again.
    options.settodefault();
    EXPECT_EQ(options.value(), Value(2));
    options.hasdefault = true;
    options.settodefault();
    EXPECT_EQ(options.value(), Value(1));
}

TEST_F(Controls, AnImageIsClickedOnAndBesideItsPicture)
{
    auto& image = put<ccimage>();
    image.Image1.set_picture("narrowthumb.bmp");
    // One click goes to the inner picture and one to the control around it, and both must run the
    // same command.
    tests::click(image.Image1);
    tests::click(image);
    EXPECT_THAT(notes(), ElementsAre("key", "key"));
}

TEST_F(Controls, APageSetShowsOnePageAndEvenAnEmptyHelpText)
{
    // The name matters here, because the button's command finds the page set as form.pages.
    auto& pages = put<qvpageset>("pages");
    auto& button = pages.Pageframe1.page(1).add<ccmndbtn>("next");
    button.mykccommand = "form.pages.Pageframe1.activepage = 2";
    tests::click(button);
    // The command turned to page 2, so the button on page 1 is no longer visible.
    EXPECT_FALSE(button.is_shown());

    pages.myhelptext = "";
    // This command must not run when the pointer passes over, as the empty notes show below.
    pages.mymousemove = "form.note('moved')";
    tests::hover(pages);
    EXPECT_EQ(host::status_text(), "");
    EXPECT_THAT(notes(), IsEmpty());
}

} // namespace
} // namespace quorframe

/*
 * Drives controls built on the shared base through a hosted form and checks what a script or user
 * would see: converted properties, error boxes, mouse and wheel routing, stored values and action
 * verbs. A test puts controls on the form, sets command strings or calls members, then simulates
 * input. The commands leave traces through form.note. Reading notes() or take_boxes() also empties
 * them, so a bare call discards what came before and a later check sees just the newest effects.
 */
#include "quorframe/qvbase.h"

#include "quorframe/ccheckbox.h"
#include "quorframe/ccimage.h"
#include "quorframe/ccmndbtn.h"
#include "quorframe/ceditbox.h"
#include "quorframe/clabel.h"
#include "quorframe/cshape.h"
#include "quorframe/ctextbox.h"
#include "tests/quorframe/form_test.h"

namespace quorframe {
namespace {

using RootControl = FormTest;

// The fields are set before bring_to_life, so what creation does to them shows: 2 becomes 1, true
// becomes false and the text "2" becomes the number 2. Ownership moves in that call, so later
// access goes through control.
TEST_F(RootControl, CreationOverridesWhatTheInstanceSet)
{
    auto made = std::make_unique<qvbase>();
    made->dequotelevel = 2;
    made->mousemoveusecallback = true;
    made->passmousewheel = "2";
    const auto control = host::bring_to_life(std::move(made));
    // Written after creation, yet the property still reads "qvv1" below.
    control->set("library", "other");

    const std::pair<const char*, Value> expected[] = {
        {"dequotelevel", 1}, {"mousemoveusecallback", false}, {"passmousewheel", 2}, {"library", "qvv1"},
        {"action", ""},
    };
    for (const auto& [property, value] : expected)
        EXPECT_EQ(control->get(property), value) << property;
    EXPECT_EQ(host::create<clabel>()->passmousewheel, Value(false));
}

// Values are read after init, so a conversion may happen at the write or in init. The outcome
// depends on the property: false turns into empty text for mykccommand but stays false for
// mypchangecommand, and a blank mask becomes empty.
TEST_F(RootControl, CreationConvertsWhatWasWrittenByName)
{
    const std::tuple<const char*, const char*, Value, Value> writes[] = {
        {"qvbase", "myname", 7, "7"},       {"qvbase", "mykccommand", false, ""},
        {"qvbase", "myfname", 7, "7"},      {"qvbase", "mytaborder", "3", 3},
        {"ctextbox", "myincdec", 99, "99"}, {"ceditbox", "mytopvalue", "4", 4},
        {"ccspinner", "mymask", "  ", ""},  {"ccheckbox", "mypchangecommand", false, false},
    };
    for (const auto& [class_name, property, written, expected] : writes) {
        const auto control = host::create_object(class_name);
        control->set(property, written);
        control->call("init");
        EXPECT_EQ(control->get(property), expected) << class_name << '.' << property;
    }
}

TEST_F(RootControl, PublishesItsConversions)
{
    // Some rows pin edge cases. "1G" gives 15, which is 1 * 16 - 1, as if the bad digit counted as
    // minus one. Two characters form a word with the first as the low byte: 65 + 255 * 256 =
    // 65345. Input of the wrong type gives -1 in hex2dec and chartoword.
    const std::tuple<const char*, host::Args, Value> calls[] = {
        {"datatostring", {2.50}, "2.5"},
        {"stringtodata", {"T ", "L"}, true},
        {"setcharacterproperty", {7, ""}, "7"},
        {"setcharacterproperty", {false, "x"}, false},
        {"setnumericproperty", {"", 4}, 4},
        {"errorexplanation", {1734}, ""},
        {"errorexplanation", {111}, "Cannot update the cursor. "},
        {"numextract", {"x-12,34,56", 1}, 12},
        {"numextract", {"12,34", 3}, 12},
        {"numextract", {"12,34,56", 4}, -1},
        {"numextract", {"none", 1}, -1},
        {"hex2dec", {"7f"}, 127},
        {"hex2dec", {"1G"}, 15},
        {"hex2dec", {5}, -1},
        {"chartoword", {"A\xFF"}, 65 + 255 * 256},
        {"chartoword", {"A"}, 65},
        {"chartoword", {false}, -1},
    };
    auto& control = put<qvbase>();
    for (const auto& [method, args, expected] : calls)
        EXPECT_EQ(control.call(method, args), expected) << method << ' ' << testing::PrintToString(args[1]);

    // Sweeping the numbers 0 to 2999 pins how many have an explanation, so adding or dropping one
    // must change the 75 here too.
    int explained = 0;
    for (int number = 0; number < 3000; ++number)
        explained += control.call("errorexplanation", {number}) != "";
    EXPECT_EQ(explained, 75);
}

// The pattern fixes the layout of the box: parts are split by carriage returns, the module is the
// name given to the control, and the line number fills ten characters with blanks or digits. The
// wording of the error itself is left open.
TEST_F(RootControl, AFailingCommandEndsInTheErrorBox)
{
    auto& image = put<ccimage>("view");
    image.mymousemove = "nonesuch";
    tests::move_mouse(*form, {25, 27});
    EXPECT_THAT(take_boxes(), ElementsAre(testing::MatchesRegex(
                                  "Fatal Internal Error - Call Support\r\rError Number:         12\r[^\r]+\r"
                                  "Module Name :view\rMethod Name :[^\r]+\rLine Number :[ 0-9]{10}\rPoint 2-LLNNNN")));
}

TEST_F(RootControl, AnErrorBoxNamesTheEventOrProgramThatRan)
{
    // Plain text under a table's name makes both configuration programs fail. The box then names
    // the program, readCFG or writeCFG, and not the method that was called.
    const std::string broken = scratch.write("broken.dbf", "no table");
    auto& image = put<ccimage>();
    auto& text = put<ctextbox>();
    auto& check = put<ccheckbox>();
    put<ccmndbtn>();
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             // The command is cleared after the move because later cases use the mouse as well,
             // and a second box would break the match on exactly one.
             image.mymousemove = "nonesuch";
             tests::move_mouse(*form, {25, 27});
             image.mymousemove = "";
         },
         "mousemove"},
        {[&] {
             // The click gives the box the focus first; without it, Tab would have nothing to take
             // away.
             tests::click(text.Text1);
             text.mylostfocus = "nonesuch";
             tests::press_key(*form, "Tab");
         },
         "lostfocus"},
        {[&] {
             check.myichangecommand = "nonesuch";
             tests::click(check.Check1);
         },
         "interactivechange"},
        {[&] { check.loadcfg(broken, "key"); }, "readCFG"},
        {[&] { check.savecfg(broken, "key"); }, "writeCFG"},
    };
    for (const auto& [work, method] : cases) {
        work();
        EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("\rMethod Name :" + method + "\r"))) << method;
    }
}

TEST_F(RootControl, MouseMoveCommandGetsThePointer)
{
    // The control's corner lies at 20,20 on the form, so the pointer at 25,27 reaches the command
    // as 5,7. The event's values are added behind the command's own arguments.
    auto& image = put<ccimage>();
    image.myhelptext = "A picture";
    image.mymousemove = " form.note('at') ";
    tests::move_mouse(*form, {25, 27});
    EXPECT_THAT(notes(), ElementsAre("at,0,0,5,7,F"));

    // With no argument of its own the command still gets the added ones after a comma, so the note
    // starts with an empty value. The bare notes() drops what the press itself caused.
    image.mymousemove = "form.note()";
    tests::press_mouse(*form, {200, 70});
    notes();
    tests::move_mouse(*form, {201, 70});
    tests::release_mouse(*form, {201, 70});
    EXPECT_THAT(notes(), ElementsAre(",1,0,181,50,T", "key"));

    // The point 20,30 is 0 across inside the control. At that edge the command does not run, but
    // the help text still reaches the status bar.
    host::set_status_text("");
    tests::move_mouse(*form, {20, 30});
    EXPECT_THAT(notes(), IsEmpty());
    EXPECT_EQ(host::status_text(), "A picture");
}

TEST_F(RootControl, TheCallbackVetoesTheMouseMoveCommand)
{
    struct Vetoing : qvbase {
        bool mousemovecallback(const ui::MouseEvent& event) override { return event.x < 100; }
    };
    auto& control = put<Vetoing>();
    control.mymousemove = "form.note('at')";
    // Must follow put, since creation sets this flag back to false. The move to 150 is then vetoed
    // and the one to 50 runs the command.
    control.mousemoveusecallback = true;
    tests::move_mouse(*form, {150, 30});
    tests::move_mouse(*form, {50, 30});
    EXPECT_THAT(notes(), ElementsAre("at,0,0,30,10,F"));
}

TEST_F(RootControl, PassesTheWheelWhereItIsTold)
{
    auto& shape = put<cshape>();
    form->on_mouse_wheel = [&](const ui::MouseEvent& event) { form->call("note", {"form", event.button}); };
    // The value 2 comes last on purpose: the shape keeps it for the second half, where its turn
    // reaches the control named qvForm1. Over the four values the form hears one turn, of -120 for
    // one notch, and one error box appears.
    for (const int where : {0, 1, 3, 2}) {
        shape.passmousewheel = where;
        tests::turn_wheel(shape, -1);
    }
    EXPECT_THAT(notes(), ElementsAre("form,-120"));
    EXPECT_EQ(take_boxes().size(), 1);

    // One that passes turns to itself must not do so for ever.
    auto& inner = put<qvbase>("qvForm1");
    inner.passmousewheel = 2;
    inner.on_mouse_wheel = [&](const ui::MouseEvent&) { form->call("note", {"inner"}); };
    tests::turn_wheel(shape, 1);
    EXPECT_THAT(notes(), ElementsAre("inner"));
}

TEST_F(RootControl, KeepsItsValueInTheConfigurationTable)
{
    const std::string table = make_table({{"named", "T"}});
    auto& box = put<ccheckbox>("box");
    // With neither an argument nor mycfgpath naming a table, loading keeps the current value.
    box.value_assign(true);
    box.loadcfg("", "");
    EXPECT_EQ(box.value(), Value(true));
    EXPECT_EQ(box.oldvalue, Value(false));

    // Empty arguments fall back on the control's own settings. The save lands in the row "box",
    // the control's name at that time, as the readCFG call below confirms. The names change before
    // the load, which therefore does not bring that T back as the value.
    box.mycfgpath = table;
    box.savecfg("", "");
    box.mystoragename = "stored";
    box.myname = "named";
    box.setoldvaluetoloadorcurrent = false;
    box.loadcfg("", "");
    EXPECT_EQ(box.value(), Value(false));
    EXPECT_EQ(box.oldvalue, Value(true));
    EXPECT_EQ(host::run_program("readCFG", {table, "box"}), Value("T"));

    // The folder is cut before its last backslash, because the reference "\\table.dbf" brings its
    // own and is completed from cwd.
    host::variable("cwd") = table.substr(0, table.rfind('\\'));
    auto& edit = put<ceditbox>();
    edit.loadcfg("\\table.dbf", "named");
    EXPECT_EQ(edit.oldvalue, Value("T"));

    auto& text = put<ctextbox>();
    text.loadcfg(table, "named");
    EXPECT_EQ(text.value(), Value(""));
}

TEST_F(RootControl, ActsOnVerbs)
{
    const std::string table = make_table({{"BOX", "TAG=set up"}});
    auto& edit = put<ceditbox>();
    edit.hasdefault = "T";
    edit.mydefault = "usual";
    edit.imdirty = true;

    // A verb needs its leading dot, its exact case and, where it takes arguments, both
    // parentheses. Anything less leaves the dirty flag standing.
    for (const auto* ignored : {"", ".", "resetDirty", ".resetdirty", ".read", ".save("})
        edit.set("action", ignored);
    EXPECT_TRUE(edit.imdirty);
    edit.set("action", ".resetDirty");
    EXPECT_FALSE(edit.imdirty);

    // Traces a round trip: the default "usual" is saved under "kept", the value is overwritten,
    // and reading "kept" restores it. The save names its table before the quote, while the read
    // has just a name and takes the table from mycfgpath.
    edit.set("action", "#default");
    edit.set("action", ".save(" + table + "\"kept)");
    edit.value_assign("other");
    edit.mycfgpath = table;
    edit.set("action", ".read(kept)");
    EXPECT_EQ(edit.value(), Value("usual"));
    EXPECT_EQ(edit.get("action"), Value(""));

    // The row is found although the table spells it BOX, and its text TAG=set up is carried out as
    // a property assignment.
    edit.set("action", ".setup(box, \"" + table + "\")");
    EXPECT_EQ(edit.get("tag"), Value("set up"));
    EXPECT_EQ(edit.get("action"), Value(0));

    put<ctextbox>().set("action", ".default");
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("Call Support")));
}

} // namespace
} // namespace quorframe

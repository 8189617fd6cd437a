/*
 * Checks how controls are configured from text, from a single key and value up to whole scripts.
 * The lowest level is setprops, which finds a key in the class's table and converts the text to
 * fit the property. Above it, setup reads a script from a table row by the control's name, and
 * chaptersetup takes its lines from an object. The two treat bad lines differently: setup passes
 * over them, chaptersetup stops.
 */
#include "quorframe/key_table.h"

#include "host/core/tables/slots.h"
#include "quorframe/ccmndbtn.h"
#include "quorframe/ceditbox.h"
#include "quorframe/clabel.h"
#include "quorframe/cshape.h"
#include "tests/quorframe/form_test.h"

namespace quorframe {
namespace {

using PropertyStrings = FormTest;

/// A text for the key, and what its property then reads; nothing for a key that sets none.
std::optional<std::pair<std::string, Value>> sample_for(ValueForm form, const Value& before)
{
    // The samples make the conversion visible. " 2px" has to read as 2, and quoted text loses only
    // its outer quotes. The logical sample is picked to flip the current value, so a key without
    // effect is noticed: "not shown" reads as true and "yes" as false.
    switch (form) {
    case ValueForm::number: return {{" 2px", 2}};
    case ValueForm::logical: return {{before.logical() ? "yes" : "not shown", !before.logical()}};
    case ValueForm::numeric_switch: return {{"1", true}};
    case ValueForm::colour:
    case ValueForm::plain_colour: return {{"255,128,1", host::rgb(255, 128, 1)}};
    case ValueForm::text: return {{R"("a "b" c")", R"(a "b" c)"}};
    case ValueForm::picture: return {{"splash.bmp", "splash.bmp"}};
    case ValueForm::add_property:
    case ValueForm::nothing: break;
    }
    return std::nullopt;
}

TEST_F(PropertyStrings, EveryKeyReadsBack)
{
    // The root has 53 + 128 = 181 keys, so the edit box comes to 181 + 39 + 61 + 11 = 292 and the
    // button to 264. Adding or removing a key means changing these sums.
    constexpr size_t root = 53 + 4 * 32;
    constexpr size_t label = 39;
    const std::pair<const char*, size_t> classes[] = {{"ceditbox", root + label + 61 + 11},
                                                      {"ccmndbtn", root + label + 44},
                                                      {"clabel", root + label + 1},
                                                      {"qvbase", root}};

    for (const auto& [class_name, key_count] : classes) {
        const auto& keys = std::static_pointer_cast<qvbase>(host::create_object(class_name))->keys().all();
        EXPECT_EQ(keys.size(), key_count) << class_name;
        for (const auto& [name, key] : keys) {
            // A new object for each key keeps the effect of one from hiding the failure of
            // another.
            const auto control = host::create_object(class_name);
            // One key sets this property and needs it to exist. The value below gives the key for
            // selected text something to work on.
            control->add_property("saveonprogrammaticchange");
            control->set("value", "text to select");
            host::Object& target = key.member.empty() ? *control : *control->member(key.member);
            const bool is_property = target.has_property(key.property);
            // Some keys name no property that could be read, so the current value is fetched only
            // where there is one.
            const auto sample = sample_for(key.form, is_property ? target.get(key.property) : Value());

            // Keys are passed in capitals to show that case does not matter. Those without a
            // sample get "extra,5", which for an added property means the name "extra" and the
            // value "5".
            control->call("setprops", {host::upper(name), sample ? sample->first : "extra,5"});
            if (key.form == ValueForm::add_property)
                EXPECT_EQ(target.get("extra"), Value("5")) << name;
            else if (key.form == ValueForm::nothing)
                EXPECT_NE(target.name, "extra,5");
            else if (key.property == "seltext")
                EXPECT_EQ(target.get("value"), Value(sample->second.text() + "text to select"));
            else
                EXPECT_EQ(target.get(key.property), sample->second) << class_name << ' ' << name;
        }
    }
}

TEST_F(PropertyStrings, KeysMatchWhole)
{
    auto& edit = put<ceditbox>();
    // Blanks after a key are dropped, but a blank before it, a shortened name or a trailing dot
    // makes it unknown, and unknown keys change nothing.
    edit.setprops("left ", "10");
    for (const auto* key : {" LEFT", "LEF", "", "LEFTBORDER.", "ARROWDOWNKEY", "COMMAND1.CAPTION"})
        edit.setprops(key, "99");
    edit.setprops("LEFTBORDER.LEFT", "3");
    EXPECT_EQ(edit.left, 10);
    EXPECT_EQ(edit.leftBorder.left, 3);
    EXPECT_EQ(edit.get("arrowdownkey"), Value(""));

    edit.setprops("PICTURE", "\"splash.bmp\"");
    // Without a comma and a value, the new property starts as false.
    edit.setprops("ADDPROPERTY", "flag2");
    EXPECT_EQ(edit.picture, "");
    EXPECT_EQ(edit.get("flag2"), Value(false));
}

TEST_F(PropertyStrings, ReadsColours)
{
    auto& label = put<clabel>();
    auto& button = put<ccmndbtn>();
    // Incomplete lists still give a colour: "255" is the plain number, "255,0" gets 255 for blue,
    // and "x,5,6" gets 5 for red.
    for (const auto& [text, colour] :
         {std::pair{"255", 255}, {"255,0", host::rgb(255, 0, 255)}, {"x,5,6", host::rgb(5, 5, 6)}}) {
        label.setprops("LABEL1.BACKCOLOR", text);
        EXPECT_EQ(label.Label1.backcolor, colour) << text;
    }
    // The button reads the same text by another rule, where the unreadable part counts as 0.
    button.setprops("LABEL1.BACKCOLOR", "x,5,6");
    EXPECT_EQ(button.Label1.backcolor, host::rgb(0, 5, 6));

    // Each of these raises one message box and leaves the colour set by the loop above.
    for (const auto* wrong : {"256,0,0", "a,b", "1.5,0,0"})
        label.setprops("LABEL1.BACKCOLOR", wrong);
    EXPECT_EQ(take_boxes().size(), 3);
    EXPECT_EQ(label.Label1.backcolor, host::rgb(5, 5, 6));
}

TEST_F(PropertyStrings, DequotesByLevel)
{
    auto& control = put<qvbase>();
    // Each string has one letter for the levels 0, 1 and 2, where "s" means that quotes are
    // stripped. At readiness 1, "-ss" leaves level 0 alone; readiness 3 strips at none of them,
    // and a text strips at all three.
    const std::pair<Value, std::string_view> strips_at_level[] = {
        {0, "--s"}, {1, "-ss"}, {2, "sss"}, {3, "---"}, {"x", "sss"}};
    for (const auto& [readiness, strips] : strips_at_level) {
        control.dequotelevel = readiness;
        for (const size_t level : {0U, 1U, 2U})
            EXPECT_EQ(control.call("dequote", {R"( ""a" )", level}),
                      Value(strips[level] == 's' ? R"( "a )" : R"( ""a" )"));
    }
    for (const host::Args& args : std::vector<host::Args>{{}, {5}, {"a", "1"}, {"a", 3}, {"\""}})
        EXPECT_EQ(control.call("dequote", args), Value(""));
}

TEST_F(PropertyStrings, SetupAppliesTheScriptOfTheName)
{
    // "BOXES" comes first to show that a name must match whole. The script of "BOX" mixes the
    // three kinds of line end and holds two lines without a usable key, which must not stop the
    // ones after them.
    const std::string table = make_table({
        {"BOXES", "TAG=wrong row"},
        {"BOX", " top=7 \r\nno key\n=x\rSAVEONPROGROMMATICCHANGE=T\nTAG=a=b\n"},
        {"OFF", " Ignore \nTAG=applied"},
    });
    auto& control = put<qvbase>();
    // A script that starts with "Ignore" counts as a success, but its TAG line is not applied.
    EXPECT_EQ(control.setup("off", table), Value(true));
    EXPECT_EQ(control.get("tag"), Value(""));

    EXPECT_EQ(control.setup("box", table), Value(true));
    EXPECT_EQ(take_boxes().size(), 1) << "the root has no saveonprogrammaticchange";
    EXPECT_EQ(control.top, 7);
    // A line is split at its first equals sign, so the value may hold more of them.
    EXPECT_EQ(control.get("tag"), Value("a=b"));
    // The five lines are kept, the unusable ones too, trimmed and counted from 1.
    EXPECT_EQ(control.myfields.size(), 5);
    EXPECT_EQ(control.myfields[1], Value("top=7"));

    EXPECT_EQ(control.setup("bo", table), Value(false));
    EXPECT_EQ(control.setup("lost", table + "x"), Value(false));
    for (const host::Args& args : std::vector<host::Args>{{"box"}, {"box", ""}, {1, table}, {"box", table, 1}})
        EXPECT_EQ(control.call("setup", args), Value(false));
    // The name is stored even when the table cannot be found, but the calls refused after that for
    // their arguments leave it alone.
    EXPECT_EQ(control.myname, "lost");
    // The failed calls, too, must leave no table open in a slot.
    EXPECT_EQ(host::lowest_free_slot(), 1);
}

TEST_F(PropertyStrings, EachClassAnswersSetupInItsOwnWay)
{
    const std::string table = make_table({{"BOX", "WIDTH=50"}});
    // Width 50 proves that the script was applied, whatever the class answers.
    const auto expect = [&](std::initializer_list<const char*> classes, const Value& success, const Value& failure) {
        for (const auto* class_name : classes) {
            const auto control = host::create_object(class_name);
            EXPECT_EQ(control->call("setup", {"box", table}), success) << class_name;
            EXPECT_EQ(control->get("width"), Value(50)) << class_name;
            EXPECT_EQ(control->call("setup"), failure) << class_name;
        }
    };
    // These classes answer 0 for success and 1 for failure, the next group true and false, and
    // clabel true both times. A caller cannot judge the result without knowing the class.
    expect({"ceditbox", "ccmndbtn", "ctextbox", "ccmndgroup", "clisttype0", "ccombotype1", "coptiongroup", "ccheckbox",
            "cshape"},
           0, 1);
    expect({"ccspinner", "cgroupbtn", "ccimage", "qvpageset", "qvhscrollbar"}, true, false);
    expect({"clabel"}, true, true);

    auto& shape = put<cshape>();
    shape.setup("box", table);
    // The container sits one pixel in from the left and top, so the control's 50 by 60 leaves it
    // 49 by 59.
    EXPECT_THAT(shape.Container1.bounds(), testing::FieldsAre(1, 1, 49, 59));

    auto& edit = put<ceditbox>();
    for (const std::string type : {"N", "C"}) {
        edit.mytype = type;
        edit.mytopvalue = 9;
        edit.setup("box", table);
        // Setup resets the top value for text but keeps it for numbers.
        EXPECT_EQ(edit.mytopvalue, type == "N" ? 9 : 0);
    }
}

TEST_F(PropertyStrings, AChapterStopsAtALineWithoutAKey)
{
    auto& label = put<clabel>();
    // Any object with these two properties can serve as a chapter.
    const auto chapter = host::create_object("qvbaseclass");
    chapter->add_property("controlname", "first");
    chapter->add_property("proplist", host::Array::of({""}));
    EXPECT_FALSE(label.chaptersetup(*chapter));
    // The control's name is taken before the lines are read, so it stays even though the run
    // fails.
    EXPECT_EQ(label.myname, "first");

    // A leading dot is accepted, but a leading blank makes the key unknown, so the top stays at
    // the 20 given by put. A key without a value keeps the default help text, and blanks within a
    // value survive.
    chapter->set("proplist", host::Array::of({".myname=box1", " TOP=1", "MYHELPTEXT=", "LABEL1.CAPTION= a "}));
    EXPECT_TRUE(label.chaptersetup(*chapter));
    EXPECT_EQ(label.myname, "box1");
    EXPECT_EQ(label.top, 20);
    EXPECT_EQ(label.myhelptext, "Default Help Text");
    EXPECT_EQ(label.value(), Value(" a "));

    // What came before the broken line stays applied and nothing after it is reached, so the top
    // is 1.
    chapter->set("proplist", host::Array::of({"TOP=1", "broken", "TOP=2"}));
    EXPECT_FALSE(label.chaptersetup(*chapter));
    EXPECT_EQ(label.top, 1);
    EXPECT_EQ(label.call("chaptersetup", {"text"}), Value(false));
}

TEST_F(PropertyStrings, ABorderShowsAboveTheInnerControl)
{
    auto& label = put<clabel>();
    label.setprops("TOPBORDER.WIDTH", "200");
    label.setprops("TOPBORDER.HEIGHT", "2");
    label.setprops("TOPBORDER.BORDERCOLOR", "200,0,0");
    // The label starts at 20, 20, so this point lies on its top row, where the border and the
    // inner label overlap.
    EXPECT_EQ(tests::screenshot(*form).colour_at(100, 20), host::rgb(200, 0, 0));
}

TEST_F(PropertyStrings, AMemberStaysWhereAStringPutIt)
{
    auto& edit = put<ceditbox>();
    edit.setprops("EDIT1.LEFT", "60");
    edit.setprops("EDIT1.WIDTH", "90");
    // The left edge and width set by text survive the resize, while the height, which was never
    // set, follows the control to 40.
    edit.move({0, 0, 300, 40});
    EXPECT_THAT(edit.Edit1.bounds(), testing::FieldsAre(60, 0, 90, 40));
}

} // namespace
} // namespace quorframe

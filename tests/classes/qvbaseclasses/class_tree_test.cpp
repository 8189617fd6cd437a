#include "classes/qvbaseclasses/gdibase.h"
#include "host/core/frontend.h"
#include "host/core/registry.h"
#include "host/ui/form.h"
#include "platform/system/paths.h"
#include "tests/support/gtest/host_test.h"

#include <set>

namespace {

using host::Array;
using host::ByReference;
using host::Value;

struct ClassTree : tests::HostTest {
    std::shared_ptr<classes::gdibase> code = host::create<classes::gdibase>();
};

TEST_F(ClassTree, ClassesInheritTagsAndProperties)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"qvbaseclass", "qvbase", true},
        {"structbase", "win32base.structbase", false},
        {"qvprintersbase", "qvbase.codebase", false},
        {"qvinviscontrolsbase", "qvbase.controlsbase", false},
        {"qvvlcombobase", "qvbase.controlsbase", true},
    };
    for (const auto& [name, tag, visible] : cases) {
        const auto object = host::create_object(name);
        EXPECT_EQ(object->name, name);
        EXPECT_EQ(object->get("qvclass"), tag);
        EXPECT_EQ(object->get("visible"), visible) << name;
        EXPECT_EQ(object->get("lasterrorcode"), false);
    }
    const auto slider = host::create_object("qvslidersbase");
    EXPECT_EQ(slider->members().size(), 12U);
    slider->call("oldvalueslength_assign", {3});
    EXPECT_EQ(slider->get("oldvalueslength"), 3);
}

TEST_F(ClassTree, GuidsGoBothWays)
{
    const std::string text = "{00112233-4455-6677-8899-AABBCCDDEEFF}";
    EXPECT_EQ(code->string2guid(text), "33221100554477668899AABBCCDDEEFF");
    EXPECT_EQ(code->guid2string("33221100554477668899AABBCCDDEEFF"), text);
    EXPECT_EQ(code->lasterrorcode, 0);

    EXPECT_EQ(code->guid2string("3322"), "");
    EXPECT_EQ(code->lasterrorcode, 2);
    EXPECT_EQ(code->string2guid("{00112233-4455-6677-8899-AABBCCDDEEXX}"), "");
    EXPECT_EQ(code->lasterrorcode, 6);
    EXPECT_EQ(code->call("guid2string", {"a", "b"}), "");
    EXPECT_EQ(code->lasterrorcode, 1);
}

TEST_F(ClassTree, EvennessAndColoursTakeAnyValue)
{
    for (const Value& even : {Value(4), Value(2.9), Value("12abc"), Value(true)})
        EXPECT_TRUE(code->iseven(even));
    EXPECT_FALSE(code->iseven(-3));

    EXPECT_EQ(code->call("hstcolor2argb", {255}), 0xFFFF0000);
    EXPECT_EQ(code->call("hstcolor2argb", {"red"}), 0xFF000000);
    EXPECT_EQ(code->call("argb2hstcolor", {0x80FF0000}), 255);
}

TEST_F(ClassTree, RandomFileNamesAreDifferentAndMakeNoFiles)
{
    Value names = Array(1);
    ASSERT_EQ(code->call("randomfilenames", {ByReference{names}, 2000, false, "GDIX", "bmp"}), true);
    std::set<std::string> different;
    for (const Value& name : *names.array())
        different.insert(name.text());
    EXPECT_EQ(different.size(), 2000U);
    EXPECT_THAT(different, testing::Each(testing::MatchesRegex(R"(C:.*\\GDI[0-9A-F]+\.bmp)")));
    EXPECT_TRUE(is_empty(std::filesystem::path(platform::native_path(*different.begin())).parent_path()));
}

TEST_F(ClassTree, RandomFileNamesFailWithoutTouchingTheArray)
{
    Array names = Array::of({"mine"});
    EXPECT_FALSE(code->randomfilenames(names, 1, "", "GDI", ""));
    EXPECT_EQ(code->lasterrorcode, 2);
    EXPECT_FALSE(code->randomfilenames(names, 1, std::string(250, 'x'), "GDI", "bmp")) << "an error text is no name";
    EXPECT_EQ(code->lasterrorcode, 0);
    EXPECT_EQ(names, Array::of({"mine"}));
}

TEST_F(ClassTree, TheFormBaseKeepsItsArgumentsAndTheStatusBar)
{
    const auto form = host::create_object("formbase", {"one", 2});
    EXPECT_EQ(form->get("mypcount"), 2);
    EXPECT_EQ(form->get("myp2"), 2);
    EXPECT_EQ(form->get("myp3"), false);
    EXPECT_EQ(host::status_text(), "Default Help Text");

    host::variable("appclass") = host::create_object("appbase");
    host::execute("appclass.mainmessagetext = 'Ready'");
    form->call("release");
    EXPECT_EQ(host::status_text(), "Ready");
}

} // namespace

// What holds for all the drawing forms.
#include "host/core/files.h"
#include "sourcetree/drawing/drawing_form.h"
#include "tests/sourcetree/drawing_form_test.h"

#include <set>
#include <unistd.h>

namespace tests {
namespace {

struct Subject {
    const char* name;
    const char* object_name;
    std::vector<const char*> drawing_methods;
};

class EveryDrawingForm : public DrawingFormTest, public testing::WithParamInterface<Subject> {
protected:
    void open_and_draw()
    {
        open(GetParam().name);
        for (const char* method : GetParam().drawing_methods)
            form->call(method);
    }

    /// The form, and each of its pages.
    std::vector<ui::Control*> surfaces() const
    {
        std::vector<ui::Control*> all{form.get()};
        for (int page = 1; form->member("qvpageset1") && page <= pages().pagecount(); ++page)
            all.push_back(&pages().page(page));
        return all;
    }
};

std::vector<quorframe::qvbase*> controls_on(const ui::Control& surface)
{
    std::vector<quorframe::qvbase*> controls;
    for (ui::Control* child : surface.children()) {
        if (auto* control = dynamic_cast<quorframe::qvbase*>(child))
            controls.push_back(control);
    }
    return controls;
}

bool overlap(ui::Rect a, ui::Rect b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

TEST_P(EveryDrawingForm, HasItsOwnFileAndLeavesNothingBehind)
{
    const size_t handles = platform::handle_count();
    open_and_draw();
    const auto first = form;
    const std::string first_file = file();
    EXPECT_EQ(first->name, GetParam().object_name);
    EXPECT_THAT(first_file, testing::MatchesRegex(R"(.*\\GDI[0-9A-F]+\.bmp)"));

    open_and_draw();
    EXPECT_NE(file(), first_file);
    close_window(*first);
    EXPECT_FALSE(host::file_exists(first_file));
    EXPECT_TRUE(host::file_exists(file()));

    close_window(*form);
    EXPECT_FALSE(host::file_exists(file()));
    EXPECT_EQ(platform::handle_count(), handles);
    const std::weak_ptr closed = std::exchange(form, nullptr);
    EXPECT_TRUE(closed.expired());
}

TEST_P(EveryDrawingForm, WritesNothingWithoutATemporaryFolder)
{
    scratch.write("penwick-" + std::to_string(geteuid()), "a file in the way of the folder");
    open_and_draw();
    EXPECT_EQ(file(), "");
    EXPECT_EQ(scratch.names().size(), 1);
    if (form->has_method("show_error"))
        EXPECT_THAT(error_boxes(), testing::EndsWith("/gdiimage_bmp1"));
    else
        EXPECT_NE(form->member("gdiimage_bmp1")->get("lasterrorcode"), 0);
}

TEST_P(EveryDrawingForm, KeepsItsControlsApartAndOnASmallScreen)
{
    open(GetParam().name);
    EXPECT_LE(form->width.get(), 1180);
    EXPECT_LE(form->height.get(), 600);
    for (const ui::Control* surface : surfaces()) {
        std::set<std::string> names;
        const auto controls = controls_on(*surface);
        for (const auto* control : controls) {
            SCOPED_TRACE(surface->name + "." + control->name);
            const ui::Rect bounds = control->bounds();
            EXPECT_TRUE(names.insert(host::lower(control->name)).second);
            EXPECT_LE(bounds.left + bounds.width, surface->bounds().width - quorframe::grid::margin);
            EXPECT_LE(bounds.top + bounds.height, surface->bounds().height - quorframe::grid::margin);
            for (const auto* other : controls)
                EXPECT_TRUE(other == control || !overlap(bounds, other->bounds())) << other->name;
        }
    }
}

/// A command text with a slip in it, or an input that reaches a host error, would end the program.
TEST_P(EveryDrawingForm, SurvivesAnyInputAndEveryButton)
{
    open(GetParam().name);
    for (const std::string& input :
         {std::string("abc"), std::string("-7.5"), std::string("70000"), std::string(400, '9')}) {
        std::vector<quorframe::ccmndbtn*> buttons;
        for (const ui::Control* surface : surfaces()) {
            for (quorframe::qvbase* control : controls_on(*surface)) {
                if (auto* box = dynamic_cast<quorframe::ceditbox*>(control))
                    box->Edit1.enter(input);
                else if (auto* check = dynamic_cast<quorframe::ccheckbox*>(control))
                    check->Check1.enter(check->name != "ccheckbox1");
                else if (auto* list = dynamic_cast<quorframe::ccombotype0*>(control);
                         list && list->name != "ccombotype01")
                    list->combo1.enter(input);
                else if (auto* button = dynamic_cast<quorframe::ccmndbtn*>(control))
                    buttons.push_back(button);
            }
        }
        // "Clear Form" and "Close" lie on the form itself, and come last.
        std::ranges::stable_partition(buttons, [this](auto* button) { return button->holder() != form.get(); });
        for (quorframe::ccmndbtn* button : buttons)
            button->Command1.Click();
    }
    EXPECT_THAT(take_boxes(), testing::Each(testing::AnyOf("Coordinate (Height or Width) Error",
                                                           "Create Objects Before Setting Color")));
}

INSTANTIATE_TEST_SUITE_P(
    , EveryDrawingForm,
    testing::Values(Subject{"about", "about", {}},
                    Subject{"basictest", "BasicTests", {"bitmap_create", "graphics_create", "bitmap_view"}},
                    Subject{"drawandfilltest", "LineRect", {"view_results"}},
                    Subject{"texttest", "texttest", {"view_results"}}),
    [](const auto& test) { return test.param.name; });

/// So many names out of 65,499 would clash by chance, about four times with a file and as often with a form.
TEST_F(DrawingFormTest, ANewNameIsThatOfNoFileAndOfNoOpenForm)
{
    struct NamingForm : forms::DrawingForm {
        NamingForm() : DrawingForm({"", 10, 10, ""}) { name_bitmap_file(); }
    };
    std::set<std::string> names;
    for (int count = 0; count < 1000; ++count) {
        const auto naming = host::create<NamingForm>();
        ASSERT_TRUE(names.insert(naming->bitmap_filename).second) << naming->bitmap_filename;
        if (count % 2 == 0)
            naming->show();
        else
            ASSERT_TRUE(host::write_text(naming->bitmap_filename, ""));
    }
}

TEST_F(DrawingFormTest, PageButtonsAndHelpTextsFollowTheMouse)
{
    open("drawandfilltest");
    for (int page = 1; page < 4; ++page)
        click(find<quorframe::ccmndbtn>(page, "nextbutton"));
    EXPECT_EQ(pages().activepage(), 4);
    EXPECT_EQ(pages().page(4).member("nextbutton"), nullptr);
    press(4, "prevbutton");
    EXPECT_EQ(pages().activepage(), 3);

    hover(reach(3, "number12"));
    EXPECT_EQ(host::status_text(), "Line/Rectangle # 12");
    move_mouse(*form, {4, 4});
    EXPECT_EQ(host::status_text(), "Basic Tests Of The Graphics Object");
}

} // namespace
} // namespace tests

// The viewer of the script test form, and of the form class that shares it.

#include "sourcetree/scripttest.h"

#include "host/core/files.h"
#include "tests/sourcetree/script_form_fixture.h"

#include <array>

namespace {

using Placement = std::array<int, 4>;

constexpr int page_colour = host::rgb(200, 0, 0);

std::string script_of(int width, int height, int pages = 1)
{
    std::string script = "STARTJOB\r\nHSIZE=" + std::to_string(width) + "\r\nVSIZE=" + std::to_string(height)
                         + "\r\nSHSIZE=100\r\nSVSIZE=100\r\nBACKGROUNDCOLOR=200,0,0\r\n";
    for (int page = 1; page <= pages; ++page)
        script += "NEWPAGE\r\nPAGE=" + std::to_string(page)
                  + "\r\nFIELDNAME=a\r\nFIELDTYPE=clabel\r\nFIELDCOORDX=1\r\nFIELDCOORDY=1\r\nFIELDWIDTH=2\r\n"
                    "FIELDHEIGHT=2\r\nFIELDVALUE=a\r\nFIELDADD\r\nPRINTPAGE\r\n";
    return script;
}

class Viewer : public tests::ScriptFormTest {
protected:
    classes::ViewerForm& form() { return static_cast<classes::ViewerForm&>(*form_); }
    ui::Image& image() { return form().viewer.Image1; }
    Placement placement() { return {image().left, image().top, image().width, image().height}; }
    std::string status() { return form().ceditbox2.value().text(); }

    void view(int width, int height, int pages = 1)
    {
        set_script(script_of(width, height, pages));
        press("viewbutton");
    }

    int colour_in_the_middle()
    {
        const ui::Point middle = tests::centre_of(form().viewer);
        return tests::screenshot(form()).colour_at(middle.x, middle.y);
    }

    /// Runs the action once, when the next rendering has begun to scan its script.
    void while_rendering(std::function<void()> action)
    {
        form().ceditbox2.Edit1.on_programmatic_change = [this, action = std::move(action), done = false]() mutable {
            if (status().starts_with(" Scanning") && !std::exchange(done, true))
                action();
        };
    }

    size_t page_files()
    {
        const std::filesystem::recursive_directory_iterator files(scratch.root());
        return static_cast<size_t>(std::count_if(begin(files), end(files),
                                                 [](const auto& file) { return file.path().extension() == ".bmp"; }));
    }
};

class ScriptTestForm : public Viewer {
protected:
    void SetUp() override { open(ui::open_form("scripttest")); }

    std::string zoom_text() { return form().zoomlabel.value().text(); }

    /// The name of the one that shows.
    std::string placeholder()
    {
        std::string shown;
        for (const ui::Control* member : form().viewer.children()) {
            if (dynamic_cast<const quorframe::ccimage*>(member) && member->visible)
                shown += member->name;
        }
        return shown;
    }
};

TEST_F(ScriptTestForm, WithoutAPageTheButtonsDoNothing)
{
    for (const auto* button : {"resetbutton", "zoominbutton", "zoomoutbutton", "centerbutton", "viewbutton"})
        press(button);
    EXPECT_THAT(take_boxes(), testing::ElementsAre("You must load a script before trying to render"));
    EXPECT_EQ(placeholder(), "nopreviewyet");
    EXPECT_EQ(zoom_text(), "   -----");
    EXPECT_EQ(host::execute("f.bitmap_zoom"), 1);
    EXPECT_EQ(host::execute("f.bitmap_width"), -1);
    EXPECT_FALSE(image().visible);
    EXPECT_TRUE(form().viewer.is_shown());
    EXPECT_FALSE(form().abortbutton.enabled());

    tests::move_mouse(form(), {3, 3});
    EXPECT_EQ(host::status_text(), "Test A Script");
}

TEST_F(ScriptTestForm, APageIsReducedUntilItFitsOneWay)
{
    const struct {
        int width, height;
        const char* zoom;
        Placement placement;
    } cases[] = {
        {3000, 400, "  100%", {1, 1, 3000, 400}}, {1022, 900, "  100%", {1, 1, 1022, 900}},
        {1023, 905, "  90%", {1, 1, 920, 814}},   {1700, 2200, "  60%", {1, 1, 1020, 1320}},
        {5200, 2100, "  20%", {1, 1, 1040, 420}},
    };
    for (const auto& each : cases) {
        view(each.width, each.height);
        EXPECT_EQ(zoom_text(), each.zoom);
        EXPECT_EQ(placement(), each.placement);
        EXPECT_EQ(placeholder(), "");
        EXPECT_EQ(colour_in_the_middle(), page_colour);
    }
    EXPECT_EQ(status(), " Scan/Output Operation Finished");
}

TEST_F(ScriptTestForm, EverySampleRenders)
{
    for (const auto* sample : {"hello.txt", "invoice.txt", "membership-form.txt"}) {
        const host::Value page_before = form().bitmap_name;
        user.files.push_back(tests::start_folder() / sample);
        press("openbutton");
        press("viewbutton");
        EXPECT_NE(form().bitmap_name, page_before) << sample << status();
    }
}

TEST_F(ScriptTestForm, AnOpenThatSucceedsTakesBackWhyOneFailed)
{
    const auto open_file = [this](const std::string& file) {
        user.files.push_back(file);
        press("openbutton");
    };
    view(50, 50);
    open_file(scratch.path("missing.txt"));
    open_file("");
    EXPECT_EQ(status(), "CANCELLED");
    open_file(scratch.write("a.txt", "PAGETYPE=pdf\r\n"));
    EXPECT_EQ(status(), " Scan/Output Operation Finished");

    // What the engine has told since stays.
    open_file("");
    press("viewbutton");
    open_file(scratch.path("a.txt"));
    EXPECT_EQ(status(), " Error - Page Type Must Be GDI (Startup)");
}

TEST_F(ScriptTestForm, ZoomGoesInWholeTenthsAndKeepsTheTop)
{
    view(1700, 2200);
    press("zoominbutton");
    EXPECT_EQ(host::execute("f.bitmap_zoom"), 0.7);
    press("centerbutton");
    EXPECT_EQ(placement(), (Placement{-84, -568, 1190, 1540}));

    press("zoominbutton");
    EXPECT_EQ(placement(), (Placement{1, -568, 1360, 1760}));
    const auto& bar = form().qvvscrolbar1;
    EXPECT_EQ(bar.scrollbarmax(), 1357);
    EXPECT_EQ(bar.largechange(), 135);
    EXPECT_EQ(bar.smallchange(), 27);
    EXPECT_EQ(form().qvvscrolbar1.value(), 454);

    for (int step = 0; step < 9; ++step)
        press("zoomoutbutton");
    EXPECT_EQ(zoom_text(), "  10%");
    press("centerbutton");
    EXPECT_EQ(placement(), (Placement{426, 91, 170, 220}));

    press("resetbutton");
    EXPECT_EQ(placement(), (Placement{1, 1, 1020, 1320}));
}

TEST_F(ScriptTestForm, TheBarsBringTheFarEdgesToTheViewersEdges)
{
    view(2000, 300);
    tests::click(form().qvhscrollbar1.goRightBtn);
    EXPECT_EQ(image().left, -20);
    tests::drag(form().qvhscrollbar1.Image1, {1000, 0});
    tests::drag(form().qvvscrolbar1.Image1, {0, 400});
    EXPECT_EQ(placement(), (Placement{form().viewer.width - 2000, form().viewer.height - 300, 2000, 300}));
}

TEST_F(ScriptTestForm, APressOnTheHorizontalTrackShowsInTheStatusBox)
{
    view(2000, 300);
    const ui::Point bar = form().qvhscrollbar1.origin_in_form();
    tests::click(form(), {600, bar.y + 8});
    EXPECT_EQ(status(), "       600 down");
    EXPECT_EQ(image().left, -98);

    press("centerbutton");
    tests::click(form(), {100, bar.y + 8});
    tests::click(form().qvvscrolbar1.goDownBtn);
    EXPECT_EQ(status(), "       100 up");
}

TEST_F(ScriptTestForm, AnAbsurdZoomStillShowsThePage)
{
    view(1700, 2200);
    for (const double zoom : {100.0, 1e4, 1e6, 1e7, 1e300}) {
        form().set("bitmap_zoom", zoom);
        press("zoominbutton");
        EXPECT_EQ(colour_in_the_middle(), page_colour) << zoom;
        press("centerbutton");
        EXPECT_EQ(colour_in_the_middle(), page_colour) << zoom;
    }
    press("resetbutton");
    EXPECT_EQ(zoom_text(), "  60%");
}

TEST_F(ScriptTestForm, AFailedRenderingKeepsTheLastPageForReset)
{
    view(1700, 2200);
    set_script("PAGETYPE=pdf\r\n");
    press("viewbutton");
    EXPECT_EQ(status(), " Error - Page Type Must Be GDI (Startup)");
    EXPECT_EQ(placeholder(), "nopreviewyet");

    press("resetbutton");
    EXPECT_EQ(placeholder(), "");
    EXPECT_EQ(colour_in_the_middle(), page_colour);
}

TEST_F(ScriptTestForm, ResetCopesWithAPageFileThatIsGoneOrDamaged)
{
    view(1700, 2200);
    press("zoominbutton");
    ASSERT_TRUE(host::delete_file(form().bitmap_name.text()));
    press("resetbutton");
    EXPECT_EQ(placement(), (Placement{1, 1, 1020, 1320}));
    EXPECT_EQ(colour_in_the_middle(), page_colour);

    ASSERT_TRUE(host::write_text(form().bitmap_name.text(), "no picture"));
    press("resetbutton");
    EXPECT_EQ(placeholder(), "nopreviewyet");
    EXPECT_EQ(form().bitmap_width, -1);
}

TEST_F(ScriptTestForm, TheControlsStayLiveDuringARenderingButStartNoSecond)
{
    view(50, 50);
    std::string shown;
    while_rendering([&] {
        for (const auto* button : {"viewbutton", "resetbutton", "zoominbutton", "newbutton", "viewbutton"})
            press(button);
        shown = placeholder();
    });
    view(80, 60, 2);
    EXPECT_EQ(shown, "creatingpreview");
    EXPECT_EQ(placeholder(), "");
    EXPECT_EQ(placement(), (Placement{1, 1, 80, 60}));
    EXPECT_EQ(page_files(), 3);
}

TEST_F(ScriptTestForm, ClosingEndsTheRenderingAndFreesTheForm)
{
    while_rendering([&] { tests::close_window(form()); });
    view(50, 50, 5);
    EXPECT_EQ(page_files(), 0);

    const std::weak_ptr<host::Object> closed = std::exchange(form_, nullptr);
    host::variable("f") = false;
    EXPECT_TRUE(closed.expired());
}

TEST_F(ScriptTestForm, TheFormOutlivesItsLastReferenceWhileItRenders)
{
    const std::weak_ptr<host::Object> closed = form_;
    auto& button = dynamic_cast<ui::Control&>(*form().Pageframe1.page(2).member("viewbutton"));
    press("nextbutton");
    set_script(script_of(50, 50));
    form().ceditbox2.Edit1.on_programmatic_change = [this] {
        host::variable("f") = false;
        if (const auto last = std::exchange(form_, nullptr))
            last->release();
    };
    tests::click(button);
    EXPECT_TRUE(closed.expired());
}

TEST_F(ScriptTestForm, QuittingEndsTheRendering)
{
    while_rendering(host::quit);
    view(50, 50, 5);
    EXPECT_TRUE(form().is_released());
    EXPECT_EQ(page_files(), 0);
}

class ScriptTestClass : public Viewer {
protected:
    void SetUp() override { open(host::create_object("scripttest")); }
};

TEST_F(ScriptTestClass, LacksWhatOnlyTheFormHas)
{
    for (const auto* button : {"resetbutton", "zoominbutton", "zoomoutbutton"})
        press(button);
    tests::click(form().abortbutton);
    tests::click(form().qvhscrollbar1);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(form().bitmap_zoom(), 1);

    EXPECT_FALSE(form().has_property("bitmap_hscrolldirection"));
    EXPECT_EQ(form().viewer.member("nopreviewyet"), nullptr);
    EXPECT_TRUE(image().visible);
    EXPECT_TRUE(form().abortbutton.enabled());

    host::set_status_text("before");
    tests::move_mouse(form(), {3, 3});
    EXPECT_EQ(host::status_text(), "before");
}

TEST_F(ScriptTestClass, PlacesThePageAsTheFormDoes)
{
    const auto walk = [this] {
        std::vector<Placement> seen;
        view(1700, 2200);
        seen.push_back(placement());
        for (const auto* button :
             {"centerbutton", "zoominbutton", "centerbutton", "zoomoutbutton", "zoomoutbutton", "resetbutton"}) {
            press(button);
            seen.push_back(placement());
            EXPECT_EQ(colour_in_the_middle(), page_colour) << button;
        }
        tests::drag(form().qvhscrollbar1.Image1, {1000, 0});
        tests::drag(form().qvvscrolbar1.Image1, {0, 400});
        seen.push_back(placement());
        view(300, 100);
        press("centerbutton");
        seen.push_back(placement());
        return seen;
    };

    const std::vector<Placement> by_the_class = walk();
    EXPECT_EQ(by_the_class.front(), (Placement{1, 1, 1020, 1320}));
    EXPECT_EQ(by_the_class.back(), (Placement{361, 151, 300, 100}));
    EXPECT_EQ(status(), "       722        72        14");

    open(ui::open_form("scripttest"));
    EXPECT_EQ(walk(), by_the_class);
}

} // namespace

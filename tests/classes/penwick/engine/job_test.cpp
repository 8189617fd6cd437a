// Jobs as their callers see them: codes, status texts, files and state.
#include "tests/classes/penwick/engine/engine_test.h"
#include "tests/support/file_size_limit.h"

namespace {

using host::Array;
using host::ByReference;
using host::Value;
using testing::Contains;
using testing::ElementsAre;

// One engine, made by the base fixture, serves a whole test, so settings and fields left by one
// run are still there for the next. Where a test loops over several scripts, their order can
// therefore matter.
struct Job : tests::EngineTest {
    // BITMAP takes the height before the width: this page is 40 wide and 20 high. SHSIZE and
    // SVSIZE repeat those numbers, so that one unit of a script is one pixel.
    const std::string sizes = "BITMAP=20,40|SVSIZE=20|SHSIZE=40|";
    const std::string rule = field("rule", "hline", "1,2,30,1");

    bool holds_drawing_objects() const
    {
        const auto& graphics = engine->gdigraphics1;
        // A handle of zero counts as no object. The bitmap, the graphics and the font are asked
        // separately, because one of them could be left over when the others are gone.
        return engine->gdiimage_bmp1.gdihandle() || graphics.gdihandle() || graphics.a_font.gdihandle();
    }

    bool wrote_nothing() const
    {
        const auto is_file = [](const auto& entry) { return entry.is_regular_file(); };
        // Looks through the whole scratch folder and not just for the expected page names, so a
        // half-written or temporary file counts too. Folders are passed over.
        return std::ranges::none_of(std::filesystem::recursive_directory_iterator(scratch.root()), is_file);
    }
};

TEST_F(Job, TellsItsProgress)
{
    // The script below has neither sizes nor a complete field. Both are put into the engine
    // beforehand, or the job would fail at startup or find nothing to render.
    engine->rvkheight = engine->rvkwidth = engine->rvksheight = engine->rvkswidth = 10;
    engine->rvkrecord.add({"kept", "hline", "", 1, 5, 1, 1});
    ASSERT_EQ(run("newpage|IMAGE = 1st|FIELDNAME=|PRINTPAGE|ENDPAGE|ENDJOB|PRINTPAGE"), 0);

    ASSERT_EQ(texts.at(2), " Initializing Script Engine, Line 1 Of 7");
    // Drops the seven texts at the indexes 2 to 8, as many as the script has commands. Just the
    // first of them is compared, above.
    texts.erase(texts.begin() + 2, texts.begin() + 9);
    // The percentages are whole parts of seven commands: 1/7 gives 14, 2/7 gives 28, 4/7 gives 57
    // and 5/7 gives 71. The PRINTPAGE after ENDJOB adds no second " Printing Page", since ENDJOB
    // ends the scan.
    EXPECT_THAT(texts, ElementsAre("", " Initializing Script Engine", "", " Initialization Complete", "",
                                   " Parsing report script", " Starting New Page", " Scanning Script - 14% Done",
                                   " Building Image 1st", " Scanning Script - 28% Done", " Printing Page 1", "",
                                   " Rendering Page 1 - Rendering 100% Done", " Rendering Page 1 - Rendering 100% Done",
                                   "", " Scanning Script - 57% Done", " Ending Page Build",
                                   " Scanning Script - 71% Done", " Scan/Output Operation Finished"));
    EXPECT_FALSE(holds_drawing_objects());
}

TEST_F(Job, AFailureLeavesItsCodeAndTextAndNothingElse)
{
    // Code and text are compared separately because neither follows from the other: the FIELDADD
    // and FIELDSETVALUE rows return 24 and 25 although their text is the one of a finished job,
    // and the code 9 comes with several texts.
    const std::tuple<std::string, int, std::string> cases[] = {
        {" ", 23, " GDI+ Error Number 23 Returned (Startup)"},
        {"NEWPAGE", 23, " Error Bursting Script (Zero Returns)4 Point 0)"},
        {std::string(70'000, '|'), 23, " Error Bursting Script (Error 7 Point 5)"},
        {sizes, 24, " GDI+ Error Number 24 Returned (Startup)"},
        {sizes + "NEWPAGE|SHSIZE=0.5", 24, " GDI+ Error Number 24 Returned (Startup)"},
        {sizes + "NEWPAGE|PAGETYPE=GDI", 24, " Error - Page Type Must Be GDI (Startup)"},
        {sizes + "NEWPAGE|HSIZE=32768", 9, " GDI+ Error Number 9 Returned (Startup)"},
        {sizes + "NEWPAGE|BITMAP=20000,20000", 9, " GDI+ Error Number 9 Returned (Startup)"},
        {sizes + "NEWPAGE|PRINTPAGE", 2, " GDI+ Error Number 2 Returned (Scan/Output)"},
        {sizes + "NEWPAGE|FIELDADD", 24, " Scan/Output Operation Finished"},
        {sizes + "NEWPAGE|FIELDNAME=x|FIELDVALUE=1|FIELDSETVALUE", 25, " Scan/Output Operation Finished"},
        {page_of(field("Title", "clabel", "0,0,9,9", "FIELDEXTRAVALUE=font=No Such Font")), 9,
         " Script Error - Field Title, Font (Output)"},
        {page_of(field("Title", "clabel", "0,0,9,9", "MYFONTSTYLE=16")), 9,
         " Script Error - Field Title, Font (Output)"},
        {page_of(field("Title", "clabel", "0,0,9,9", "FIELDEXTRAVALUE=fontsize=100001")), 12,
         " Script Error - Field Title, String Draw (Output)"},
    };
    for (const auto& [script, code, text] : cases) {
        EXPECT_EQ(run(script), code) << text;
        EXPECT_EQ(status_text(), text);
        EXPECT_FALSE(holds_drawing_objects()) << text;
    }
    // Looked at once, after the last row: the array still holds its first content only if none of
    // the failed jobs assigned it.
    EXPECT_EQ(pages, Array::of({"untouched"}));
    EXPECT_TRUE(wrote_nothing());
}

TEST_F(Job, TheLastFailingStepOfAFieldCounts)
{
    // Breaks the brush and the rectangle in the middle of a job, so that one field fails in
    // several steps at once. The hook stays set for every row.
    on_events = [&] {
        // This text comes after startup has made the objects and before the first field is drawn.
        // Earlier, there would be nothing to break; later, the field would already be on the page.
        if (status_text() == " Printing Page 1") {
            engine->gdigraphics1.a_brush.uncreate();
            engine->gdigraphics1.gdipoints_rectangle_f1.rect_memorydeallocate();
        }
    };
    // With its own font a comment names String Draw, but with a font that is missing as well it
    // names Brush, not Font. So the word is that of a later step, not of the first failure.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"comment", "", "String Draw"},
        {"comment", "FIELDEXTRAVALUE=font=No Such Font", "Brush"},
        {"clabel", "FIELDEXTRAVALUE=font=No Such Font|FIELDEXTRAVALUE1=;", "Font"},
        {"hline", "FIELDEXTRAVALUE1=;", ""},
    };
    for (const auto& [type, lines, word] : cases) {
        EXPECT_NE(run(page_of(field("a", type, "0,0,9,9", lines))), 0);
        EXPECT_EQ(status_text(), " Script Error - Field a, " + word + " (Output)");
    }
}

TEST_F(Job, AByteOrderMarkHidesNoCommand)
{
    // The first three bytes are the UTF-8 byte order mark. If they stayed in the text, the first
    // command would not read NEWPAGE. The last \x escape ends at the N only because N is no
    // hexadecimal digit; a command that starts with A to F would need a separate string literal.
    // Line breaks part the commands here, as bars do elsewhere.
    const auto path = scratch.write("marked.txt", "\xEF\xBB\xBFNEWPAGE\nBITMAP=20,40\nSVSIZE=20\nSHSIZE=40\n");
    EXPECT_TRUE(engine->action(pages, path));
}

TEST_F(Job, AFailedSaveLeavesNoPartOfAFile)
{
    // The page's file needs more than these 1000 bytes, so the save fails while writing and not
    // while opening. The limit lasts until the end of the test.
    const tests::FileSizeLimit limit(1000);
    EXPECT_EQ(run(page_of(rule)), 12);
    EXPECT_EQ(status_text(), " Rendering Page 1 - GDI+ Error 7 (Save)");
    EXPECT_TRUE(wrote_nothing());
}

TEST_F(Job, ChecksItsArguments)
{
    Value result = Array(1);
    // The array goes in by reference, as a script passes a variable it wants filled. One passed by
    // value is turned down further below.
    const ByReference array{result};
    const std::tuple<const char*, host::Args, int> cases[] = {
        {"action", {array, 5}, 2},
        {"action", {array, "missing.txt"}, 23},
        {"action", {array, holder}, 1},
        {"action", {array, holder, ""}, 2},
        {"action", {array, holder, host::null}, 2},
        {"action", {array, holder, "nosuchmember"}, 23},
        {"action", {array, "hello.txt", "", holder}, 2},
        {"action", {array, "hello.txt", "", status, status}, 2},
        {"script_startup", {}, 1},
        {"script_scan", {}, 24},
        {"script_output", {}, 1},
        {"script_output", {"1"}, 2},
        {"script_output", {1, holder}, 2},
        {"script_shutdown", {}, 0},
    };
    for (const auto& [method, args, code] : cases) {
        // Called by name, as scripts do, because the C++ signatures would not let wrong counts and
        // types through.
        engine->call(method, args);
        EXPECT_EQ(engine->lasterrorcode, code) << method << " with " << args.count();
    }

    // 77 is a code that no row above produces. Both calls fail before a job begins, so they must
    // leave it alone; the second, which has a status to write to, tells its failure there alone.
    engine->lasterrorcode = 77;
    engine->call("action", {array});
    engine->call("action", {Array(1), "hello.txt", "", status});
    EXPECT_EQ(status_text(), " Improper Image Destination (Pre-Startup)");
    EXPECT_EQ(engine->lasterrorcode, 77);
    EXPECT_EQ(result, Array(1));
}

TEST_F(Job, NamesEveryPageAndSavesThoseThatItCan)
{
    // Page 1 is printed while there is no field yet, page 2 after the rule was added, and PAGE=x
    // becomes page 0, which has no name. None of this makes the job fail.
    ASSERT_EQ(
        run(sizes + "NEWPAGE|NEWPAGE|PAGE=1|PRINTPAGE|" + rule + "PAGE=2|PRINTPAGE|PAGE=x|PRINTPAGE|ENDJOB|NEWPAGE"),
        0);
    // Three NEWPAGE commands give three names, even though the last stands behind ENDJOB, where
    // the scan no longer gets.
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_THAT((std::array{has_file(1), has_file(2), has_file(3)}), ElementsAre(false, true, false));
    EXPECT_THAT(texts, Contains(" Rendering Page 1 - Nothing to render"));
    EXPECT_THAT(texts, Contains(" Rendering Page 0 - Page name error"));
}

TEST_F(Job, AFractionalPageIsTheWholePageThatGetsTheFile)
{
    // Fractions are cut off, not rounded: 0.5 is page 0, 1.5 is page 1 and 2.9, given by IMAGE, is
    // page 2. Page 0 is still drawn, and fails only when its name is needed.
    ASSERT_EQ(
        run(sizes + "NEWPAGE|NEWPAGE|" + rule + "PAGE=0.5|PRINTPAGE|PAGE=1.5|PRINTPAGE|IMAGE=2.9|PRINTPAGE|ENDJOB"), 0);
    std::vector<std::string> told;
    std::ranges::copy_if(texts, std::back_inserter(told), [](const std::string& text) {
        return text.starts_with(" Printing") || text.starts_with(" Rendering");
    });
    // The text for 100% can come twice in a row. std::unique removes neighbours only, so the order
    // of the pages is still checked.
    told.erase(std::unique(told.begin(), told.end()), told.end());
    EXPECT_THAT(told, ElementsAre(" Printing Page 0", " Rendering Page 0 - Rendering 100% Done",
                                  " Rendering Page 0 - Page name error", " Printing Page 1",
                                  " Rendering Page 1 - Rendering 100% Done", " Printing Page 2",
                                  " Rendering Page 2 - Rendering 100% Done"));
    EXPECT_TRUE(has_file(1) && has_file(2));
    EXPECT_EQ(engine->get("rvkcurrentpage"), 2);

    // The steps one by one.
    engine->call("script_startup", {holder, "script", status});
    // The job above has already told of page 1. Without this the check below would pass on that
    // old text.
    texts.clear();
    engine->call("script_output", {1.5});
    engine->call("script_shutdown");
    EXPECT_THAT(texts, Contains(" Rendering Page 1 - Rendering 100% Done"));
    EXPECT_TRUE(host::file_exists(engine->rvkbitmapnames[1].text()));
}

TEST_F(Job, SettingsOutlastTheJobUnlessStartjobResetsThem)
{
    // Checked before the first run, since a property that no job has set yet reads as false, not
    // as zero or an empty text.
    for (const char* unset : {"rvkfontname", "rvkpages", "rvkprintername", "rvkimageorientation", "rvkcurrentpage"})
        EXPECT_EQ(engine->get(unset), false) << unset;
    ASSERT_EQ(run("MYFONTSIZE=20|MYFONTPERCENT=30|STARTJOB|BITMAP=60,80|SVSIZE=1|SHSIZE=1|MYFONTCOLOR=1,2,3,4|"
                  "MYFONTSTYLE=Bold Italic|NEWPAGE|NEWPAGE"),
              0);
    // This script gives no sizes and succeeds only because those of the job before are still in
    // force.
    ASSERT_EQ(run("NEWPAGE|PAGETYPE=gdi"), 0);
    // STARTJOB puts the font size back to 12 from 20 but leaves the percentage at 30. The colour
    // 1,2,3,4 becomes 0x030201, with red in the lowest byte and the fourth number ignored. Bold is
    // 1 and Italic 2, together 3. The page count is that of the second job.
    const std::pair<const char*, Value> expected[] = {
        {"rvkfontsize", 12}, {"rvkfontpercentage", 30},  {"rvkheight", 60},   {"rvkwidth", 80},
        {"rvkpages", 1},     {"rvkfontcolor", 0x030201}, {"rvkfontstyle", 3}, {"rvkprintername", "BITMAP"},
    };
    for (const auto& [property, value] : expected)
        EXPECT_EQ(engine->get(property), value) << property;
    EXPECT_EQ(engine->get("rvkscript").array()->at(2, 2), "gdi");
}

TEST_F(Job, BuildsTheFieldTable)
{
    // The field with the coordinate -1 is not added. FIELDNAME=TOTAL finds Total whatever the
    // case, so the second FIELDADD repeats that row with nothing but x changed to 9. FIELDSETVALUE
    // then changes the first row of that name: the value is trimmed, its own equals sign stays,
    // and an empty value changes nothing.
    ASSERT_EQ(run(page_of(field("gone", "x", "1,1,1,1") + "FIELDCLEAR|" + field("incomplete", "x", "1,-1,1,1")
                          + field("Total", "x", "1,2,3,4", "FIELDVALUE=old|FIELDEXTRAVALUE1=e1")
                          + "FIELDNAME=TOTAL|FIELDCOORDX=9|FIELDADD|FIELDVALUE= a=b |FIELDSETVALUE|"
                            "FIELDVALUE=|FIELDSETVALUE")),
              0);
    // A row holds name, type, value, height, width, y and x, so the coordinates stand in the
    // reverse order of the script's 1,2,3,4. The extra values follow.
    Array table = Array::of({"Total", "x", "a=b", 4, 3, 2, 1, "", "e1", "", //
                             "Total", "x", "old", 4, 3, 2, 9, "", "e1", ""});
    table.resize(2, 10);
    EXPECT_EQ(engine->get("rvkrecord"), table);
    EXPECT_EQ(engine->get("rvkcoordx"), 9);
    // Case and outer blanks do not matter, and of two equal names the first is found. Once that
    // row is renamed below, the search goes on to row 2.
    EXPECT_EQ(engine->call("fieldname_seek", {"total "}), 1);
    EXPECT_EQ(engine->call("fieldname_seek", {"gone"}), 0);

    table.at(1, 1) = "renamed";
    engine->set("rvkrecord", table);
    EXPECT_EQ(engine->fieldname_seek("total"), 2U);
}

TEST_F(Job, AnotherStepDuringAJobChangesNothing)
{
    // Rendered before the hook is set, so that it shows what the job gives when left alone.
    const auto undisturbed = render(rule);
    Value other_pages = Array(1);
    // Runs at each event of the job and tries every way into the engine, with good and bad
    // arguments. A call that got through would disturb the drawing or fill other_pages.
    on_events = [&] {
        engine->call("action", {ByReference{other_pages}, "hello.txt"});
        engine->call("action", {"no array"});
        engine->call("script_startup", {"hello.txt"});
        engine->call("script_output");
        engine->call("script_shutdown");
    };
    EXPECT_EQ(render(rule), undisturbed);
    EXPECT_EQ(other_pages, Array(1));
}

TEST_F(Job, TheEngineOutlivesItsJobAndNoLonger)
{
    const std::weak_ptr watched = engine;
    // The hook empties the fixture's pointer during the job, so the call and the lines after it
    // cannot go through that pointer.
    auto& unowned = *engine;
    on_events = [&] { engine.reset(); };
    EXPECT_TRUE(unowned.action(pages, "hello.txt", "", status));
    EXPECT_TRUE(has_file(1));
    // The hook dropped the fixture's share, so the engine had to hold itself until action
    // returned. The weak pointer shows that it let go then.
    EXPECT_TRUE(watched.expired());
}

TEST_F(Job, StopsWhenTheProgramQuits)
{
    // One moment each from parsing, scanning and drawing. The page has two rules because only then
    // is there a text for 50%, after the first of them.
    for (const char* text : {" Initializing Script Engine, Line", " Scanning", " Rendering Page 1 - Rendering 50%"}) {
        SCOPED_TRACE(text);
        on_events = [&] {
            if (status_text().starts_with(text))
                host::quit();
        };
        EXPECT_NE(run(page_of(rule + rule)), 0);
        EXPECT_TRUE(wrote_nothing());
        EXPECT_FALSE(holds_drawing_objects());
        // The wish to quit belongs to the whole program and not to the engine. Left standing, it
        // would end the next round before its own moment came.
        host::forget_quit();
    }
}

} // namespace

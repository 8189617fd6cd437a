/*
 * Checks what the host and the script classes qvprinters and qvoneprinter report about printers:
 * without a server, with one that never finishes answering, and with queues set up here. A
 * PrintServer in the fixture turns the process to its own socket, where nothing runs until a test
 * or SetUp starts it. Queues are made before the objects that read them, because an object keeps
 * what it has read until told to refresh. In the tables for expect a row holds an expression, its
 * value and the error code after it, and rows build on those before.
 */
#include "host/core/printers.h"
#include "host/core/registry.h"
#include "platform/system/handles.h"
#include "tests/classes/printers/print_server.h"
#include "tests/support/gtest/object_test.h"

#include <fmt/core.h>

namespace {

using host::Value;
using testing::ElementsAre;

/// All zero for a printer that does not exist.
auto settings_of(std::string_view printer)
{
    return host::printer_information(printer).value_or(host::PrinterInformation{}).values;
}

// The server is a member, so its environment variables are in place before the test makes an
// object and go away after it.
struct NoPrinters : tests::ObjectTest {
    tests::PrintServer server;
};

struct TwoPrinters : NoPrinters {
    void SetUp() override
    {
        // The order counts: lpadmin needs a server that answers, and the list has to be made when
        // both queues exist.
        server.start();
        server.add_queue("Labels", {"-o", "media-default=Custom.50x80mm"});
        server.add_queue("Office", {"-D", "Front \"desk\"", "-L", "Hall", "-o",
                                    "orientation-requested-default=4 media-default=A4 copies-default=3 "
                                    "media-source-default=manual print-quality-default=5 "
                                    "print-color-mode-default=color sides-default=two-sided-short-edge "
                                    "printer-resolution-default=600x1200dpi "
                                    "multiple-document-handling-default=separate-documents-collated-copies"});
        make("all", "qvprinters");
    }
};

TEST_F(NoPrinters, WithoutAServerTheListIsEmpty)
{
    make("all", "qvprinters");
    // Filled beforehand, to show that a list without printers leaves the caller's array as it was,
    // although the call returns true.
    host::variable("names") = host::Array::of({"kept"});
    expect("all", {
                      {"all.numprinters", 0, 0},
                      {"all.printernamestring", "", 2},
                      {"all.printernamearray(&names)", true, 2},
                      {"names[1]", "kept", 2},
                      {"all.printerbyname('Office')", 0, 2},
                      {"all.printerproperty('Office', 'copies')", 0, 2},
                      {"all.dc_getdc('Office')", 0, 3},
                      {"all.dc_deletedc_all()", true, 2},
                  });
    make("p", "qvoneprinter");
    expect("p", {{"p.ptr_name = 'Office'", true, 2}, {"p.ptr_name", "", 4}, {"p.getprinterinfo()", true, 1}});
}

TEST_F(NoPrinters, AServerThatNeverAnswersIsGivenUp)
{
    server.start_silent();
    // A lookup without a time limit would hang here, and the test would never end.
    EXPECT_TRUE(host::installed_printers().empty());
}

TEST_F(NoPrinters, AServerThatAnswersByTheByteIsGivenUpInTime)
{
    server.start_trickling();
    // Here some byte arrives every few moments, so a limit on each single read would never run
    // out. Only a limit on the whole lookup keeps within these ten seconds.
    const auto start = std::chrono::steady_clock::now();
    make("all", "qvprinters");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    expect("all", {{"all.numprinters", 0, 0}, {"all.printernamestring", "", 2}});
}

TEST_F(NoPrinters, ASettingKeepsItsRange)
{
    make("p", "qvoneprinter");
    // An assignment yields true even when it is refused; only the code 4 tells. After 2 was
    // accepted, 3 and the text '1' are turned down, and the orientation still reads 2. The paper
    // size is different: 45 is accepted, but reads as -1. settodefault brings the print quality
    // from 600 back to -2 and leaves the scale at 50.
    expect("p", {
                    {"p.ptr_orientation", 0, 0},
                    {"p.ptr_paperlength", 0, 4},
                    {"p.ptr_scale", 1, 4},
                    {"p.ptr_defaultpapersource", 15, 0},
                    {"p.ptr_orientation = 2", true, 0},
                    {"p.ptr_orientation = 3", true, 4},
                    {"p.ptr_orientation = '1'", true, 4},
                    {"p.ptr_orientation", 2, 0},
                    {"p.ptr_printquality = 600", true, 0},
                    {"p.ptr_printquality = 0", true, 4},
                    {"p.ptr_printquality = -5", true, 4},
                    {"p.ptr_papersize = 45", true, 0},
                    {"p.ptr_papersize", -1, 4},
                    {"p.ptr_yresolution = -1", true, 0},
                    {"p.ptr_yresolution", -1, 4},
                    {"p.ptr_comment = ''", true, 4},
                    {"p.ptr_name = 5", true, 1},
                    {"p.ptr_scale = 50", true, 0},
                    {"p.settodefault()", true, 0},
                    {"p.ptr_printquality", -2, 0},
                    {"p.ptr_scale", 50, 0},
                });
}

TEST_F(NoPrinters, ASettingIsLookedUpByAFragment)
{
    host::Object& printer = make("p", "qvoneprinter");
    printer.set("ptr_port", 5);
    printer.set("ptr_driver", "Laser");
    printer.set("ptr_comment", "Ours");
    // Each row lists the code, the number, name and value of the setting found, its text and its
    // description. Case is ignored, and the fragment may be longer than what it matches: portrait
    // finds printerport. Nothing found, as for name or the number 7, gives the code 5 and empty
    // results. The code 4 comes with a setting that was found but has not been set, as with scale
    // and location.
    const std::pair<Value, std::vector<Value>> cases[] = {
        {"PaperSize", {0, 2, "papersize", 1, "1", "Letter, 8 1/2 x 11 in"}},
        {"name", {5, 0, "", 0, "", ""}},
        {"collate", {0, 13, "collate", 0, "0", "No collation"}},
        {"portrait", {0, 14, "printerport", 5, "5", ""}},
        {"scale", {4, 5, "scale", 1, "1", "Print scale:          1"}},
        {"driver", {0, 15, "printerdriver", "Laser", "Laser", "Laser"}},
        {"comment", {0, 16, "printercomment", "Ours", "Ours", "Printer comment: Ours"}},
        {"location", {4, 17, "location", "", "", "Printer location: "}},
        {7, {5, 0, "", 0, "", ""}},
    };
    for (const auto& [fragment, wanted] : cases) {
        printer.call("printerproperty", {fragment});
        std::vector<Value> found;
        // The call leaves its findings in properties. They are read in the order of the columns
        // above.
        for (const char* property : {"lasterrorcode", "realpropertynumber", "realpropertyname", "realproperty",
                                     "realpropertystring", "realpropertyasdescription"})
            found.push_back(printer.get(property));
        EXPECT_EQ(found, wanted) << fragment.text();
    }
}

TEST_F(TwoPrinters, TheHostReportsTheQueuesDefaults)
{
    // The thirteen values are in the order in which printerproperty numbers the settings.
    // Landscape is 2 and A4 is 9, with 2970 by 2100 tenths of a millimetre; 100 is the scale,
    // followed by 3 copies, the manual source as 4, and the print quality 5 as -1. Then come
    // colour as 2, the short edge as 3, 1200 as the second half of the resolution, and 1 at the
    // end for collated copies.
    EXPECT_THAT(settings_of("office"), ElementsAre(2, 9, 2970, 2100, 100, 3, 4, -1, 2, 3, 1200, 1, 1));
    // A custom size is 256, and its 50x80mm are given with the length first: 800, 500. Whatever
    // the queue leaves open gets a default, such as one copy and 300 dots.
    EXPECT_THAT(settings_of("Labels"), ElementsAre(1, 256, 800, 500, 100, 1, 15, -2, 1, 1, 300, 1, 0));
    // Asked directly, because settings_of returns zeros for a missing printer and so hides that
    // there is none.
    EXPECT_FALSE(host::printer_information("Other"));
}

/// A PPD file in which each option's first choice is its default.
std::string laser_driver()
{
    // The first choices are picked to differ from what the tests set later, so that a driver
    // default showing through would be noticed.
    const std::pair<const char*, std::vector<const char*>> options[] = {
        {"PageSize", {"Letter", "A4.Fullbleed", "A5"}},
        {"InputSlot", {"Upper", "Lower", "Manual"}},
        {"Duplex", {"None", "DuplexNoTumble", "DuplexTumble"}},
        {"Resolution", {"600dpi", "600x1200dpi"}},
        {"ColorModel", {"RGB", "Gray"}},
        {"Collate", {"False", "True"}},
        {"cupsPrintQuality", {"Normal", "High"}},
    };
    std::string ppd = "*PPD-Adobe: \"4.3\"\n*NickName: \"Laser\"\n*ColorDevice: True\n";
    for (const auto& [name, choices] : options) {
        // The default has to be one of the choices listed after it, hence choices[0].
        ppd += fmt::format("*OpenUI *{0}: PickOne\n*Default{0}: {1}\n", name, choices[0]);
        for (const char* choice : choices)
            ppd += fmt::format("*{} {}: \"\"\n", name, choice);
        ppd += fmt::format("*CloseUI: *{}\n", name);
    }
    return ppd;
}

TEST_F(NoPrinters, TheUsersOptionsHoldOverTheServersAndThoseOverTheDrivers)
{
    server.start();
    server.add_driver_queue("Laser", laser_driver(),
                            "PageSize=A4.Fullbleed InputSlot=Lower Duplex=DuplexTumble Resolution=600x1200dpi "
                            "ColorModel=Gray Collate=True cupsPrintQuality=High");
    // Each driver default has given way to the server's option: A4.Fullbleed counts as plain A4,
    // Lower is 2, DuplexTumble 3, Gray 1 and High -1. Copies were not set, so they are 1.
    EXPECT_THAT(settings_of("laser"), ElementsAre(1, 9, 2970, 2100, 100, 1, 2, -1, 1, 3, 1200, 1, 1));

    // The queue exists already, so this only adds defaults to it. They win over the driver's
    // options of the same meaning: quality 3 gives -4 in spite of High, and collation is off in
    // spite of Collate=True.
    server.add_queue("Laser", {"-o", "copies-default=2 print-quality-default=3 collate-default=false"});
    EXPECT_THAT(settings_of("laser"), ElementsAre(1, 9, 2970, 2100, 100, 2, 2, -4, 1, 3, 1200, 1, 0));

    // The user's options replace what they name: landscape, 4 copies, A5 as 11 with 2100 by 1480,
    // the long edge as 2, the manual source as 4 and RGB as 2. Quality, resolution and collation
    // are not named, and stay as the server has them.
    server.save_options("Laser", "landscape copies=4 media=a5 Duplex=DuplexNoTumble InputSlot=Manual ColorModel=RGB");
    EXPECT_THAT(settings_of("laser"), ElementsAre(2, 11, 2100, 1480, 100, 4, 4, -4, 2, 2, 1200, 1, 0));
}

TEST_F(TwoPrinters, AreListedWithTheirSettings)
{
    // Starts with the wrong shape, five rows of two, to show that the call gives the array the
    // size of the list.
    host::variable("names") = host::Array(5, 2);
    // printerbyname ignores case, but printerproperty does not: OFFICE gives the code 5. A length
    // is reported for the custom paper of Labels and not for the A4 of Office.
    expect("all", {
                      {"all.printernamestring", "Labels,Office", 0},
                      {"all.printernamearray(&names)", true, 0},
                      {"names", host::Array::of({"Labels", "Office"}), 0},
                      {"all.printerbyname('OFFICE')", 2, 0},
                      {"all.printerbyname('Other')", 0, 0},
                      {"all.printerbyname('')", 0, 8},
                      {"all.printerproperty('Office', 'orientation')", 2, 0},
                      {"all.printerproperty('Office', 'collate')", 1, 0},
                      {"all.printerproperty('Office', 'port')", "file:/dev/null", 0},
                      {"all.printerproperty('Office', 'driver')", "Local Raw Printer", 0},
                      {"all.printerproperty('Office', 'comment')", "Front \"desk\"", 0},
                      {"all.printerproperty('Office', 'location')", "Hall", 0},
                      {"all.printerproperty('Office', 'length')", 0, 5},
                      {"all.printerproperty('Labels', 'length')", 800, 0},
                      {"all.printerproperty('Labels', 'location')", 0, 5},
                      {"all.printerproperty('OFFICE', 'copies')", 0, 5},
                      {"all.printerproperty('Office')", 0, 8},
                      {"all.printerpropertyasstring('Labels', 'collate')", "0", 0},
                      {"all.printerpropertyasstring('Labels', 'name')", "", 5},
                  });
}

TEST_F(TwoPrinters, OneFollowsTheServerOnlyWhenRefreshed)
{
    make("p", "qvoneprinter");
    // A name that no printer has is stored all the same, with the code 3.
    expect("p", {{"p.ptr_name = 'Other'", true, 3}, {"p.ptr_name", "Other", 0}, {"p.ptr_name = 'office'", true, 0}});
    // Choosing a printer does not read its settings: copies remain 1 until the refresh brings in
    // the queue's 3.
    expect("p", {{"p.ptr_copies", 1, 0}, {"p.refresh()", true, 0}});
    server.remove_queue("Office");
    // The 3 outlives its queue until the next refresh, which then falls back to 1.
    expect("p", {{"p.ptr_copies", 3, 0}, {"p.refresh()", true, 0}, {"p.ptr_copies", 1, 0}});
}

TEST_F(TwoPrinters, EachHasAtMostOneDeviceContext)
{
    // Taken before the first context exists and compared at the end, to show that every handle
    // opened in between was closed.
    const size_t handles = platform::handle_count();
    const Value context = host::execute("all.dc_createdc('office')");
    EXPECT_GT(context.number(), 0);
    // The list was read in SetUp and is not read again, so Office keeps the number 2 and Labels
    // can still be named, but a context for it fails with the code 6.
    server.remove_queue("Labels");
    // Asking again for Office, by number or by name, gives the context it already has. Then 99999,
    // which is no context, is put in for Labels: deleting all reports the code 6 and leaves that
    // number in place, but still deletes the one of Office, which reads 0 afterwards.
    expect("all", {
                      {"all.dc_createdc(2)", context, 0},
                      {"all.dc_getdc('Office')", context, 0},
                      {"all.dc_createdc('Labels')", 0, 6},
                      {"all.dc_deletedc(1)", true, 0},
                      {"all.dc_getdc(3)", 0, 3},
                      {"all.dc_getdc('')", 0, 3},
                      {"all.dc_getdc(true)", 0, 8},
                      {"all.dc_getdc()", 0, 8},
                      {"all.printerscollection.item(1).device_context = 99999", true, 8},
                      {"all.dc_deletedc_all()", true, 6},
                      {"all.dc_getdc(1)", 99999, 0},
                      {"all.dc_getdc(2)", 0, 0},
                  });
    EXPECT_EQ(platform::handle_count(), handles);
}

} // namespace

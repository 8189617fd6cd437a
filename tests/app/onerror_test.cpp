/*
 * Runs the general error handler by name and checks the text of its message box and that the
 * program goes on.
 */
#include "host/core/registry.h"
#include "tests/support/gtest/host_test.h"

namespace {

using GeneralErrorHandler = tests::HostTest;

TEST_F(GeneralErrorHandler, TakesTheProgramBeforeTheLineAndShowsItLast)
{
    // The line number, 34, is the last argument but is shown before the program's name.
    host::run_program("onerror", {12, "No such thing.", "x = y", "KeyPress", 34});
    EXPECT_THAT(take_boxes(), testing::ElementsAre("Error number: 12\rError message: No such thing.\r"
                                                   "Line of code with error: x = y\rLine number of error: 34\r"
                                                   "Program with error: KeyPress"));
    EXPECT_FALSE(host::has_quit());
}

} // namespace

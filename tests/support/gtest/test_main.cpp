/*
 * Keeps the application alive from before the first test until the last has run.
 */
#include "tests/support/started_host.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const auto application = tests::start_application();
    return RUN_ALL_TESTS();
}

/*
 * Tests the settings table through makeCFG, readCFG and writeCFG, some of them also run by name as
 * the host runs them. Each test starts with a fresh table in a scratch folder. They cover how keys
 * are compared, what happens to open tables and host settings, and which failures are reported.
 */
#include "app/configuration.h"

#include "host/core/registry.h"
#include "host/core/settings.h"
#include "host/core/tables/slots.h"
#include "tests/support/gtest/host_test.h"

namespace {

using app::makeCFG;
using app::readCFG;
using app::writeCFG;
using host::Value;
using testing::ElementsAre;

class Configuration : public tests::HostTest {
protected:
    void SetUp() override { ASSERT_TRUE(makeCFG(path)); }

    const std::string path = scratch.path("settings.dbf");
};

TEST_F(Configuration, KeysAreWholeTrimmedAndCaseSensitive)
{
    // With exact off, host comparisons may accept a mere beginning; "last" must still not find
    // "lastState", and the setting must come back as it was.
    host::settings.exact = false;
    EXPECT_EQ(host::run_program("writeCFG", {path, " lastState ", "  2"}), Value(true));
    EXPECT_EQ(host::run_program("readCFG", {path, "lastState"}), Value("2"));
    EXPECT_EQ(readCFG(path, "last"), "");
    EXPECT_EQ(readCFG(path, "LASTSTATE"), "");

    writeCFG(path, "LASTSTATE", "other");
    // Trailing blanks do not make a new key: this empties the first row, which is why two rows are
    // counted below.
    writeCFG(path, "lastState  ", "");
    EXPECT_EQ(readCFG(path, "lastState"), "");
    EXPECT_EQ(readCFG(path, "LASTSTATE"), "other");
    EXPECT_FALSE(host::settings.exact);

    const auto table = host::Table::open(path);
    EXPECT_EQ(table->row_count(), 2);
    EXPECT_THAT(table->value(0, 0).text(), testing::StartsWith(" lastState "));
}

TEST_F(Configuration, OnlyTheCurrentSlotIsClosed)
{
    for (const int slot : {1, 2}) {
        host::select_slot(slot);
        host::open_table(path);
    }
    readCFG(path, "key");
    EXPECT_EQ(host::current_slot(), 2);
    // Slot 1 still holds its table, while slot 2 was current and has been emptied, so 2 is the
    // lowest free one.
    EXPECT_EQ(host::lowest_free_slot(), 2);
    EXPECT_TRUE(host::settings.exact);
    host::close_all_tables();
}

TEST_F(Configuration, AMissingTableIsQuietAndADamagedOneIsNot)
{
    std::filesystem::remove(path);
    EXPECT_EQ(readCFG(path, "key"), "");
    EXPECT_EQ(writeCFG(path, "key", "value"), Value(""));
    EXPECT_FALSE(std::filesystem::exists(path));

    scratch.write("settings.dbf", "no table");
    EXPECT_EQ(readCFG(path, "key"), "");
    EXPECT_EQ(writeCFG(path, "key", "value"), Value(""));
    // One error 15 from the read and one from the write; the calls on the missing table added
    // none.
    EXPECT_THAT(take_errors(), ElementsAre(15, 15));
}

TEST_F(Configuration, MakingATableNeedsTheTemplateAndAFreeName)
{
    writeCFG(path, "key", "value");
    EXPECT_FALSE(makeCFG(path));
    EXPECT_EQ(readCFG(path, "key"), "value");

    // Points the program at a folder without the template; the name is free this time, so only the
    // template can be the cause.
    host::variable("cwd") = scratch.root().string();
    EXPECT_EQ(host::run_program("makeCFG", {scratch.path("new.dbf")}), Value(false));
    EXPECT_FALSE(std::filesystem::exists(scratch.path("new.dbf")));
}

} // namespace

/*
 * Builds small .dbf files with the command-line tools of another library, damages or locks them,
 * and checks what Table and the slots make of them. The fixture keeps one table, t.dbf, in a
 * scratch directory. A test makes it, may patch raw bytes at the fixed offsets below, then opens
 * it. Expected failures are collected with take_errors, which gives the error numbers in the order
 * they arose. Tests about crashes and concurrent writers do their work in forked processes.
 */
#include "host/core/tables/table.h"

#include "host/core/settings.h"
#include "host/core/tables/slots.h"
#include "platform/system/file_lock.h"
#include "tests/support/gtest/host_test.h"

#include <fmt/core.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using namespace std::string_literals;
using host::Table;
using host::Value;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Table::Columns columns{.key = "thekey", .data = "thedata"};

// Where things are in a table of two fields.
constexpr size_t version_at = 0;
constexpr size_t row_count_at = 4;
constexpr size_t header_size_at = 8;
constexpr size_t row_size_at = 10;
// The file header takes 32 bytes and so does each field description, with the type letter at byte
// 11: 32 + 32 + 11 = 75. The mark that ends the fields therefore stands at 32 + 2 * 32 = 96.
constexpr size_t second_type_at = 75;
constexpr size_t end_of_fields_at = 96;
constexpr size_t first_row_at = 97;

class Tables : public tests::HostTest {
protected:
    std::string shell(const std::string& command)
    {
        // The parentheses send the output of a whole pipeline or && chain to the file, not just
        // that of its last command.
        const auto line = fmt::format("cd '{}' && ({}) >output", scratch.root().string(), command);
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
        return scratch.read("output");
    }

    /// Made by the tools of another .dbf library.
    void make(std::string_view fields, std::initializer_list<std::string_view> rows)
    {
        shell(fmt::format("dbfcreate t.dbf {}", fields));
        for (const auto row : rows)
            shell(fmt::format("dbfadd t.dbf {}", row));
    }

    // The keys are chosen to collide: "first" occurs twice and is also the beginning of "firstly".
    // A row takes 1 + 12 + 10 = 23 bytes.
    void make_settings() { make("-s THEKEY 12 -s THEDATA 10", {"first one", "firstly two", "first three"}); }

    void patch(size_t offset, std::string_view bytes)
    {
        // Replaces as many bytes as it is given, so the file keeps its length. Bytes that include
        // a zero need an s literal, or they would end at it.
        scratch.write("t.dbf", scratch.read("t.dbf").replace(offset, bytes.size(), bytes));
    }

    std::string data_of(std::string_view key)
    {
        // Opens the file anew, so the answer comes from what is stored. "no row" tells a missing
        // key from empty data.
        return std::string(host::trimmed(Table::open(path)->look_up(columns, key).value_or("no row")));
    }

    /// Runs the work in another process, which ends well if the work answers true.
    static pid_t in_background(const std::function<bool()>& work)
    {
        const pid_t process = fork();
        // _exit skips the exit handlers and stream buffers that the child copied from the test
        // program.
        if (process == 0)
            _exit(work() ? 0 : 1);
        return process;
    }

    static int status_of(pid_t process)
    {
        // The raw wait status is 0 only for an exit with code 0; a death by signal has to be read
        // with WIFSIGNALED.
        int status = -1;
        waitpid(process, &status, 0);
        return status;
    }

    const std::string path = scratch.path("t.dbf");
};

TEST_F(Tables, ReadsEveryKindOfField)
{
    const std::tuple<std::string_view, std::string_view, Value> cases[] = {
        {"C", "ab", "ab      "}, {"N", "'  -12.50'", -12.5}, {"L", "T", true},
        {"L", "'?'", false},     {"D", "' '", host::Date()}, {"D", "20081231", host::Date(2008, 12, 31)},
        {"B", "x", host::null},
    };
    // The second field is created as text and then given another type letter, so the same eight
    // bytes are read by each type's rules. Text keeps its padding, and the unknown letter B gives
    // null.
    for (const auto& [type, text, expected] : cases) {
        make("-n COUNT 4 0 -s OTHER 8", {"7 "s + std::string(text)});
        patch(second_type_at, type);
        const auto table = Table::open(path);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->value(0, 0), Value(7));
        EXPECT_EQ(table->value(0, 1), expected) << type;
    }
}

TEST_F(Tables, AnotherLibraryReadsWhatWasStored)
{
    make_settings();
    auto table = Table::open(path);
    // The data field holds ten characters, so "cut after ten" ends after the second space. Only
    // the first of the two "first" rows changes.
    EXPECT_TRUE(table->store(columns, "first", "cut after ten"));
    EXPECT_TRUE(table->store(columns, "new", "four"));
    EXPECT_EQ(table->row_count(), 4);
    EXPECT_EQ(shell("dbfdump t.dbf | xargs"), "THEKEY THEDATA first cut after firstly two first three new four\n");

    EXPECT_TRUE(table->copy_structure(scratch.path("copy.dbf")));
    EXPECT_EQ(shell("dbfadd copy.dbf a b && dbfdump copy.dbf | xargs"), "THEKEY THEDATA a b\n");
}

TEST_F(Tables, LookUpFollowsTheExactSettingAndPassesOverDeletedRows)
{
    make_settings();
    EXPECT_EQ(data_of("firstl"), "no row");
    host::settings.exact = false;
    EXPECT_EQ(data_of("firstl"), "two");
    // The setting is global and the lookups below need whole keys: "first" would otherwise find
    // "firstly" in the second row.
    host::settings.exact = true;

    // An asterisk in a row's first byte marks it deleted. Its bytes stay in the file, and storing
    // under its key changes the next live match instead.
    patch(first_row_at, "*");
    EXPECT_EQ(Table::open(path)->row_count(), 2);
    EXPECT_EQ(data_of("first"), "three");
    Table::open(path)->store(columns, "first", "changed");
    EXPECT_THAT(scratch.read("t.dbf"), HasSubstr("*first       one"));
    EXPECT_EQ(data_of("first"), "changed");
}

TEST_F(Tables, ReadsMemosOfBothLayouts)
{
    // The text is 605 bytes, so it runs past one 512-byte block. In the second layout the length
    // 0x0265 is 613, which counts the 8-byte block header too, and "padding" must not be read.
    const std::string text = "A=1\r\n" + std::string(600, 'x');
    const std::string first_block(512, '\0');
    const std::pair<std::string, std::string> layouts[] = {
        {"\x83", first_block + text + "\x1A\x1A"},
        {"\x8B", first_block + "\xFF\xFF\x08\x00\x65\x02\x00\x00"s + text + "padding"},
    };
    for (const auto& [version, memos] : layouts) {
        make("-s THEKEY 12 -s THEDATA 10", {"long 1", "none ' '"});
        patch(version_at, version);
        patch(second_type_at, "M");
        scratch.write("t.DBT", memos);
        EXPECT_EQ(data_of("long"), text);
        EXPECT_EQ(data_of("none"), "");
        EXPECT_FALSE(Table::open(path)->store(columns, "long", "2"));

        Table::open(path)->copy_structure(scratch.path("copy.dbf"));
        EXPECT_TRUE(Table::open(scratch.path("copy.dbf")));

        // Keeps only the first block, so block 1, to which the row refers, is gone.
        scratch.write("t.DBT", memos.substr(0, 512));
        EXPECT_FALSE(Table::open(path));
        std::filesystem::remove(scratch.path("t.DBT"));
        EXPECT_FALSE(Table::open(path));
        EXPECT_THAT(take_errors(), ElementsAre(111, 41, 41));
    }
}

TEST_F(Tables, DamageIsAHostError)
{
    const std::tuple<size_t, std::string, int> cases[] = {
        {version_at, "T", 15},
        {row_count_at, "\xFF\xFF\xFF\xFF", 2091},
        {header_size_at, "\xFF\xFF", 2091},
        {header_size_at, "\0\0"s, 2091},
        {row_size_at, "\0\0"s, 2091},
        {end_of_fields_at, "x", 2091},
    };
    for (const auto& [offset, bytes, error] : cases) {
        make_settings();
        patch(offset, bytes);
        EXPECT_FALSE(Table::open(path)) << offset;
        EXPECT_THAT(take_errors(), ElementsAre(error)) << offset;
    }

    make_settings();
    const auto sound = scratch.read("t.dbf");
    // The whole file is 97 + 3 * 23 + 1 = 167 bytes. Lengths 0 to 165 must fail; 166 lacks only
    // the end-of-file mark and is allowed, as the endings below show.
    for (size_t size = 0; size < sound.size() - 1; ++size) {
        scratch.write("t.dbf", sound.substr(0, size));
        EXPECT_FALSE(Table::open(path)) << size;
        EXPECT_EQ(take_errors().size(), 1);
    }

    // Only one end-of-file mark may follow the rows that the header counts: a row past them is one it undercounts.
    const std::string row(1 + 12 + 10, ' ');
    const std::pair<std::string, bool> endings[] = {
        {"", true}, {"\x1A", true}, {"\x1A\x1A", false}, {"x", false}, {row, false}, {row + "\x1A", false},
    };
    for (const auto& [ending, opens] : endings) {
        scratch.write("t.dbf", sound.substr(0, sound.size() - 1) + ending);
        EXPECT_EQ(Table::open(path).has_value(), opens) << ending.size();
        EXPECT_EQ(take_errors().size(), opens ? 0 : 1);
    }
}

TEST_F(Tables, AFileThatCannotTakeTheDataStaysAsItWas)
{
    // The table is opened before the file changes, so store has to notice the change itself. The
    // bytes to compare are read after the change, because that is the state a refused store must
    // leave.
    const auto expect_refusal = [&](int error, const std::function<void()>& meanwhile) {
        auto table = Table::open(path);
        meanwhile();
        const auto before = scratch.read("t.dbf");
        EXPECT_FALSE(table->store(columns, "first", "1"));
        EXPECT_THAT(take_errors(), ElementsAre(error));
        EXPECT_EQ(scratch.read("t.dbf"), before);
    };
    make_settings();
    expect_refusal(12, [&] { make("-s THEKEY 12 -s OTHER 10", {}); });
    expect_refusal(11, [&] { make("-s THEKEY 12 -n THEDATA 10 0", {}); });
    make_settings();
    // The header now counts two rows while the file holds three.
    expect_refusal(2091, [&] { patch(row_count_at, "\x02"); });
    make_settings();
    expect_refusal(111, [&] { shell("chmod a-w t.dbf"); });
    std::optional<platform::FileLock> other_program;
    // The file is still read-only here, yet the lock is what gets reported. The lock lives outside
    // the lambda so that it is still held during the store.
    expect_refusal(3, [&] { other_program.emplace(path, platform::FileLock::Mode::exclusive); });
    other_program.reset();
    expect_refusal(1, [&] { shell("rm -f t.dbf"); });
}

TEST_F(Tables, AWriterThatDiesHalfWayLeavesTheTableWholeAndFree)
{
    make_settings();
    const auto before = scratch.read("t.dbf");
    const int status = status_of(in_background([&] {
        // A write may not pass byte 102, five bytes into the first row. Going beyond raises
        // SIGXFSZ, and the handler turns that into SIGKILL, so no destructor can tidy up. The
        // limit dies with the child.
        const rlimit within_the_first_row{first_row_at + 5, first_row_at + 5};
        setrlimit(RLIMIT_FSIZE, &within_the_first_row);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        return Table::open(path)->store(columns, "first", "lost");
    }));
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(scratch.read("t.dbf"), before);
    // Shows that the dead writer left no lock behind.
    EXPECT_TRUE(Table::open(path)->store(columns, "first", "kept"));
}

TEST_F(Tables, ProgramsWritingAtOnceLoseNoKey)
{
    constexpr int writers = 4;
    constexpr int keys = 100;
    make("-s THEKEY 12 -s THEDATA 10", {});
    std::vector<pid_t> processes;
    processes.reserve(writers);
    for (int writer = 0; writer < writers; ++writer) {
        // Writer 1 stores keys 1, 5, 9 up to 97, so no two processes share a key. Capturing the
        // loop variable by reference works because each child has its own copy of memory.
        processes.push_back(in_background([&] {
            for (int key = writer; key < keys; key += writers) {
                if (auto table = Table::open(path))
                    table->store(columns, std::to_string(key), std::to_string(-key));
            }
            return errors.empty();
        }));
    }
    for (const pid_t process : processes)
        EXPECT_EQ(status_of(process), 0);
    for (int key = 0; key < keys; ++key)
        EXPECT_EQ(data_of(std::to_string(key)), std::to_string(-key));
}

TEST_F(Tables, SlotsFillFromTheLowest)
{
    make_settings();
    while (const auto slot = host::lowest_free_slot()) {
        host::select_slot(*slot);
        // Has to be an ASSERT: a slot that failed to open would stay free and the loop would never
        // end.
        ASSERT_TRUE(host::open_table(path));
    }
    EXPECT_EQ(host::current_slot(), host::slot_count);

    host::select_slot(7);
    // A failed open still closes the table that was in slot 7, which makes it the only free one.
    EXPECT_FALSE(host::open_table(scratch.path("missing.dbf")));
    EXPECT_THAT(take_errors(), ElementsAre(1));
    EXPECT_EQ(host::lowest_free_slot(), 7);

    host::close_all_tables();
    EXPECT_EQ(host::lowest_free_slot(), 1);
}

} // namespace

#include "host/core/class_info.h"
#include "host/core/extensions.h"
#include "host/core/files.h"
#include "host/core/registry.h"
#include "tests/support/gtest/host_test.h"

namespace host {
namespace {

using testing::ElementsAre;

class Counter : public Object {
    PUBLISHED_CLASS
public:
    int count = 0;
    Array list{2};
    std::string command;
    std::vector<std::string> handled;
    bool has_handler = false;

    void count_assign(int value) { count = std::min(value, 10); }
    int add_to(int step, std::optional<int> times) { return count += step * times.value_or(1); }
    void halves(std::string_view text, Value& first, Value& second)
    {
        first = text.substr(0, text.size() / 2);
        second = text.substr(text.size() / 2);
    }
    void run()
    {
        run_command(command);
        ++count;
    }

    bool handles_errors() const override { return has_handler; }
    void Error(int number, const std::string& method, int) override
    {
        handled.push_back(std::to_string(number) + ' ' + method);
    }
};

const ClassInfo& Counter::info()
{
    static const auto info = describe<Counter, Object>("counter")
                                 .property("count", &Counter::count, &Counter::count_assign)
                                 .property("list", &Counter::list)
                                 .read_only("twice", [](Counter& self) { return self.count * 2; })
                                 .stored({"note"}, "none")
                                 .method("add", &Counter::add_to)
                                 .method("add_or_refuse", &Counter::add_to, Answer{-1})
                                 .method("halves", &Counter::halves)
                                 .method("run", &Counter::run)
                                 .method("go", &Counter::run);
    return info;
}

class Statements : public tests::HostTest {
protected:
    std::shared_ptr<Counter> counter = create<Counter>();
    Counter& inner = counter->add<Counter>("Inner");

    void SetUp() override { variable("c") = counter; }
};

TEST_F(Statements, ReachPropertiesMethodsAndMembersInAnyCase)
{
    const std::pair<const char*, Value> steps[] = {
        {"C.COUNT = 99", true},
        {"c.count", 10},
        {"c.count_assign(2)", true},
        {"c.Add(1.9, 3)", 5},
        {"c.twice", 10},
        {"c.inner.add(-4)", -4},
        {"c.inner.parent.name", "counter"},
        {"c.list[2] = 'it \"is\"'", true},
        {"c.list", Array::of({false, "it \"is\""})},
        {"c.note = null", true},
        {"c.note", null},
        {"c.inner.note", "none"},
        {"c.addproperty('extra', 1e3)", true},
        {"c.EXTRA", 1000},
        {"a = 'left and right, well beyond any short string'", true},
        {"b = 0", true},
        {"c.halves(a, &a, &b)", true},
        {"c.halves(&b, &b, &a)", true},
        {"a", "hort string"},
        {"c.add_or_refuse('x')", -1},
        {"keyboard = 4", true},
        {"BS_Occurs('a,b,c', ',')", 2},
    };
    for (const auto& [statement, result] : steps)
        EXPECT_EQ(execute(statement), result) << statement;
}

TEST_F(Statements, AFailureIsOneErrorAndYieldsFalse)
{
    const std::pair<std::string, int> cases[] = {
        {"", 10},
        {"c.add(1", 10},
        {"'open", 10},
        {"c.add(1) = 2", 10},
        {"c.add(1) c", 10},
        {"1e999", 10},
        {"c.add()", 11},
        {"c.add('1')", 11},
        {"nothing", 12},
        {"c.add(&nothing)", 12},
        {"nothing()", 1},
        {"c.list[0]", 31},
        {"c.list[-1] = 1", 31},
        {"c.list[1, 2]", 31},
        {"c[1]", 232},
        {"c.count.more", 1924},
        {"c.nothing.more", 1734},
        {"c.nothing()", 1925},
        {[] {
             std::string nested;
             for (int depth = 0; depth < 100000; ++depth)
                 nested += "f(";
             return nested;
         }(),
         1308},
    };
    for (const auto& [statement, number] : cases) {
        EXPECT_EQ(execute(statement), false) << statement.substr(0, 40);
        EXPECT_THAT(take_errors(), ElementsAre(number)) << statement.substr(0, 40);
    }
    EXPECT_EQ(counter->count, 0);

    for (const auto* statement : {"c.count = 'x'", "c.twice = 1", "c.inner = 1", "c.nothing = 1"})
        execute(statement);
    EXPECT_THAT(take_errors(), ElementsAre(1732, 1743, 1743, 1734));
}

TEST_F(Statements, AnErrorGoesToTheInnermostObjectAloneAndItsMethodGoesOn)
{
    counter->has_handler = true;
    counter->command = "missing";
    counter->run();
    EXPECT_THAT(counter->handled, ElementsAre("12 run"));
    EXPECT_EQ(counter->count, 1);

    counter->command = "this.inner.run()";
    inner.command = "missing";
    counter->run();
    EXPECT_EQ(counter->handled.size(), 1U);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].statement, "missing");
    take_errors();

    set_error_handler(nullptr);
    inner.run();
    EXPECT_THAT(take_boxes(), ElementsAre(R"(Variable "missing" is not found.)"));
}

TEST_F(Statements, AnErrorBearsTheNameOfThePublishedMethodOrProgramThatRuns)
{
    register_program("TEST_failing", [] { raise_error(ErrorCode::bad_argument); });
    counter->has_handler = true;
    for (const auto* command : {"missing", "TEST_failing()"}) {
        counter->command = command;
        execute("c.go()");
        counter->run();
    }
    EXPECT_THAT(counter->handled, ElementsAre("12 go", "12 run", "11 TEST_failing", "11 TEST_failing"));

    execute("TEST_failing()");
    {
        const Running method(*counter, "go");
        const Running outside(nullptr);
        raise_error(ErrorCode::internal);
    }
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0].method, "TEST_failing");
    EXPECT_EQ(errors[1].method, "TestBody");
    take_errors();
}

TEST_F(Statements, ACommandThatRunsItselfComesToAnEnd)
{
    counter->command = "this.run()";
    counter->run();
    EXPECT_THAT(take_errors(), ElementsAre(1308));

    counter->command = "TEST_pcount(this.run(), this.run())";
    counter->run();
    EXPECT_THAT(take_errors(), testing::AllOf(testing::SizeIs(testing::Ge(1)), testing::Each(1308)));
    EXPECT_EQ(execute("c.add(0)"), counter->count);
}

TEST_F(Statements, AnArrayCannotBeNestedWithoutEnd)
{
    variable("a") = Array(1);
    for (int round = 0; round < 100 && errors.empty(); ++round)
        execute("a[1] = a");
    EXPECT_THAT(take_errors(), ElementsAre(1308));
}

TEST_F(Statements, ALongChainOfObjectsIsReleasedWhole)
{
    const std::weak_ptr<Counter> last = counter;
    counter.reset();
    for (int link = 0; link < 200'000; ++link) {
        const auto holder = create<Object>();
        holder->add_property("next", variable("c"));
        variable("c") = holder;
    }
    execute("c = 0");
    EXPECT_TRUE(last.expired());
}

TEST_F(Statements, AMemberKeepsItsHolderAliveAndARunningMethodItsObject)
{
    const std::weak_ptr<Counter> watched = counter;
    inner.command = "m = 0";
    counter.reset();
    execute("m = c.inner");
    execute("c = 0");
    EXPECT_EQ(execute("m.parent.name"), "counter");
    execute("m.run()");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Statements, CommandsSetTheStatusAndQueueKeys)
{
    execute("SET MESSAGE TO 'busy'");
    EXPECT_EQ(status_text(), "busy");
    execute("Set message to");
    EXPECT_EQ(status_text(), "");
    execute(R"(keyboard " ")");
    EXPECT_EQ(read_key(), ' ');
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(execute(R"x(mouse at 1, 2 WINDOW ("a, b"))x"), true);
}

using Services = tests::HostTest;

TEST_F(Services, AFileThatIsNoLibraryIsAnErrorAndLeavesTheLoadedOne)
{
    EXPECT_FALSE(load_library(scratch.path("none.nxl"), Loading::in_addition));
    EXPECT_FALSE(load_library(scratch.write("junk.nxl", "junk"), Loading::in_addition));
    EXPECT_THAT(take_errors(), ElementsAre(1726, 1691));
    EXPECT_TRUE(is_library_loaded("QV_NXL"));
    EXPECT_EQ(call_function("app_true"), 1);
}

TEST_F(Services, ReplacingALibraryForgetsItsState)
{
    EXPECT_NE(call_function("APP_PathGet"), "Error");
    EXPECT_TRUE(load_library("qv_nxl.nxl", Loading::replacing));
    EXPECT_EQ(call_function("APP_PathGet"), "Error");
}

TEST_F(Services, TextIsReadWithCarriageReturns)
{
    EXPECT_EQ(read_text(scratch.write("mixed.txt", "a\nb\r\nc\r\n\n")), "a\r\nb\r\nc\r\n\r\n");
    EXPECT_EQ(read_text(scratch.path("none.txt")), std::nullopt);
}

} // namespace
} // namespace host

/*
 * Turns what a test leaves behind into failures: host errors, message boxes and live memory
 * handles. The take methods empty the lists they answer, so a test that expects an error or a box
 * must take it before TearDown() looks.
 */
#include "tests/support/gtest/host_test.h"

#include "host/core/extension_services.h"
#include "tests/console/json.h"

#include <utility>

// GoogleTest finds this by the namespace of its argument, so it must stay in host.
void host::PrintTo(const Value& value, std::ostream* stream)
{
    *stream << console::to_json(value);
}

namespace tests {

void HostTest::TearDown()
{
    for (const auto& error : errors)
        ADD_FAILURE() << "Host error " << error.number << " in " << error.method << ": " << error.message;
    EXPECT_THAT(take_boxes(), testing::IsEmpty());
    EXPECT_EQ(host::live_memory_handles(), 0U);
}

std::vector<int> HostTest::take_errors()
{
    std::vector<int> numbers;
    for (const auto& error : std::exchange(errors, {}))
        numbers.push_back(error.number);
    return numbers;
}

std::vector<std::string> HostTest::take_boxes()
{
    std::vector<std::string> texts;
    for (auto& box : std::exchange(user.boxes, {}))
        texts.push_back(std::move(box.text));
    return texts;
}

} // namespace tests

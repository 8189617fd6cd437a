// Tables of calls through the loaded library.
#pragma once

#include "host/core/extensions.h"
#include "tests/support/gtest/host_test.h"

#include <source_location>

namespace tests {

struct Answer {
    std::string function;
    host::Args args;
    host::Value expected;
    std::source_location row = std::source_location::current();
};

/// Makes the calls in their order, so that a row may read what an earlier one left behind.
inline void expect_answers(std::initializer_list<Answer> answers)
{
    for (const auto& [function, args, expected, row] : answers) {
        const testing::ScopedTrace trace(row.file_name(), static_cast<int>(row.line()), function);
        EXPECT_EQ(host::call_function(function, args), expected);
    }
}

} // namespace tests

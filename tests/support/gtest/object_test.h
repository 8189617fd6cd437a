#pragma once

#include "tests/support/gtest/host_test.h"

namespace tests {

/// For an object that reports in lasterrorcode, used by name as other code would use it.
class ObjectTest : public HostTest {
protected:
    struct Step {
        std::string statement;
        host::Value answer;
        /// What lasterrorcode holds afterwards.
        host::Value code;
    };

    /// Makes an object by its class name and puts it into a variable.
    host::Object& make(std::string_view variable, std::string_view class_name);

    /// Runs the steps in order, and checks the answers and the code of the object that the path leads to.
    void expect(const std::string& path, const std::vector<Step>& steps);
};

} // namespace tests

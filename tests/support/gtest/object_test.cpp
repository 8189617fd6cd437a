/*
 * Makes host objects by class name and checks them through statements, so that a test reaches them
 * by variable as other code would.
 */
#include "tests/support/gtest/object_test.h"

#include "host/core/registry.h"

namespace tests {

host::Object& ObjectTest::make(std::string_view variable, std::string_view class_name)
{
    const auto object = host::create_object(class_name);
    if (!object)
        throw std::invalid_argument("No class " + std::string(class_name));
    host::variable(variable) = object;
    return *object;
}

void ObjectTest::expect(const std::string& path, const std::vector<Step>& steps)
{
    for (const auto& [statement, answer, code] : steps) {
        EXPECT_EQ(host::execute(statement), answer) << statement;
        // Read straight after its statement, before the next step can change the code.
        EXPECT_EQ(host::execute(path + ".lasterrorcode"), code) << "the code after " << statement;
    }
}

} // namespace tests

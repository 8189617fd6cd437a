#pragma once

#include "host/core/object.h"
#include "host/core/statement.h"
#include "tests/support/started_host.h"

#include <gmock/gmock.h>

namespace host {

/// Values are shown as the console shows them.
void PrintTo(const Value& value, std::ostream* stream);

} // namespace host

namespace tests {

/// The fixture of everything that needs the host. A test fails if it leaves a host error or a message box untaken.
class HostTest : public testing::Test, protected StartedHost {
protected:
    void TearDown() override;

    /// The numbers of the host errors that no object took, since the last call.
    std::vector<int> take_errors();
    /// The texts of the message boxes since the last call.
    std::vector<std::string> take_boxes();
};

} // namespace tests

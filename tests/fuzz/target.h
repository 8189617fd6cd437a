#pragma once

#include "tests/fuzz/dice.h"
#include "tests/support/started_host.h"

namespace fuzz {

/// One way into the program, on a host that is started once for all inputs.
class Target : protected tests::StartedHost {
public:
    Target();
    virtual ~Target() = default;

    /// Runs one input and clears up after it.
    void try_input(std::string_view input);

    /// Well-formed lines that could follow the input. Changing bytes alone would seldom hit on a name.
    virtual std::string invent_lines(std::string_view /*input*/, Dice&) { return {}; }

protected:
    virtual void run(std::string_view input) = 0;

    /// Has the open forms show what was written to their controls.
    static void show_changes();

private:
    void clear_up();

    /// Those that statements allocated.
    std::vector<int> memory_blocks_;
};

/// Each file in targets/ defines it.
std::unique_ptr<Target> make_target();

/// Whether the text names something that writes to a path of the caller's choice, starts a program or uses the network.
bool is_forbidden(std::string_view text);

} // namespace fuzz

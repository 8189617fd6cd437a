// How the table at the end of a family's file becomes entries that the host can call.
#pragma once

#include "nxl/call.h"

#include <iterator>
#include <utility>
#include <vector>

namespace nxl {

using Function = void (*)(Call&);

struct Entry {
    const char* name;
    const char* letters; ///< a letter a parameter: C character, N numeric, R by reference, ? any
    Function function;
};

using Family = std::vector<NxlEntry>;

/// The function of a name that reads nothing and answers a fixed integer.
template<int32_t value, int width = integer_width>
void constant(Call& call)
{
    call.answer(value, width);
}

/// The function of a name that answers one integer of a family's state.
template<const int& cell>
void state(Call& call)
{
    call.answer(cell);
}

/// Runs a function for the host. No exception gets out: a function that throws answers false.
void run(Function function, NxlParameterBlock& block) noexcept;

/// The host does not say which entry it calls, so each function needs an entry point of its own.
template<Function function>
void entry_point(NxlParameterBlock* block) noexcept
{
    run(function, *block);
}

NxlEntry host_entry(const Entry& entry, NxlFunction entry_point);

template<const auto& entries, size_t... index>
Family host_entries(std::index_sequence<index...>)
{
    return {host_entry(entries[index], entry_point<entries[index].function>)...};
}

/// The host's entries for a constexpr array of Entry.
template<const auto& entries>
Family publish()
{
    return host_entries<entries>(std::make_index_sequence<std::size(entries)>());
}

} // namespace nxl

// What the GDI+ bindings share: each family remembers the status of its last drawing call, and its own error code.
#pragma once

#include "nxl/call.h"
#include "platform/gdi/objects.h"

#include <string_view>

namespace nxl {

struct ErrorCodes {
    int wrong_count;
    int wrong_parameter;
    int call_failed;

    /// 0 when the call's parameters are as the letters say.
    int of(const Call& call, std::string_view letters) const
    {
        if (call.count() != std::ssize(letters))
            return wrong_count;
        return call.matches(letters) ? 0 : wrong_parameter;
    }
};

constexpr ErrorCodes negative_codes{-1, -2, -3};
constexpr ErrorCodes positive_codes{1, 2, 3};

struct FamilyState {
    const ErrorCodes codes;
    gdi::Status last_status = GDIPLUS_Status_OK;
    int last_error = 0;

    /// Sets the last error anew. A refusal leaves the last status as it was.
    bool accept(const Call& call, std::string_view letters)
    {
        last_error = codes.of(call, letters);
        return last_error == 0;
    }

    /// Answers 0 for a failure that is no drawing call's.
    void refuse(Call& call, int error)
    {
        last_error = error;
        call.answer(0);
    }

    /// Keeps the outcome of a drawing call; true for a success.
    bool record(gdi::Status status)
    {
        last_status = status;
        last_error = status == GDIPLUS_Status_OK ? 0 : codes.call_failed;
        return last_error == 0;
    }

    /// The same for a call that gives a value, which after a failure is 0.
    template<typename T>
    T record(const gdi::Result<T>& result)
    {
        record(result.status);
        return result.value;
    }
};

template<const FamilyState& family>
void last_status(Call& call)
{
    call.answer(family.last_status);
}

template<const FamilyState& family>
void last_error(Call& call)
{
    call.answer(family.last_error);
}

/// Answers the handle of a copy that belongs to the caller, or 0.
template<FamilyState& family, gdi::Kind kind>
void clone_object(Call& call)
{
    call.answer(family.accept(call, "N") ? family.record(gdi::clone(kind, call.integer(1))) : 0);
}

/// The form in which a getter answers a length.
inline void answer_measure(Call& call, double measure)
{
    call.answer_number(measure, 10, 4);
}

} // namespace nxl

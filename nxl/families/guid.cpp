// HSTGUID_: a GUID from hex byte text to its printed form and back. A conversion leaves its text in a buffer, from
// which HSTGUID_getGUIDstring fetches it.
#include "platform/system/guid.h"
#include "nxl/families/families.h"
#include "nxl/hex.h"

#include <string>

namespace nxl {

namespace {

constexpr size_t hex_length = 32;
constexpr size_t printed_length = 38;
constexpr size_t max_length = 81;

std::string buffer;

/// 0 when the call has one parameter, a text whose length lies in the range.
int parameter_error(const Call& call, size_t shortest, size_t longest)
{
    if (call.count() != 1)
        return -1;
    if (!call.is_text(1))
        return -2;
    return call.text(1).size() < shortest || call.text(1).size() > longest ? -3 : 0;
}

/// The answer counts a terminator.
void HSTGUID_StringFromGUID(Call& call)
{
    if (const int error = parameter_error(call, hex_length, std::string::npos))
        return call.answer(error);
    platform::Guid guid{};
    if (HEX_ToBytes(call.text(1), std::as_writable_bytes(std::span(guid))) < 0)
        return call.answer(-4);
    buffer = platform::guid_text(guid);
    call.answer(printed_length + 1);
}

/// A text that is no GUID stays in the buffer.
void HSTGUID_GUIDFromString(Call& call)
{
    if (const int error = parameter_error(call, printed_length, max_length))
        return call.answer(error);
    buffer = call.c_text(1);
    const auto guid = platform::parse_guid(buffer);
    if (!guid)
        return call.answer(-6);
    buffer = hex_of(*guid);
    call.answer(hex_length);
}

void HSTGUID_getGUIDstring(Call& call)
{
    call.answer(buffer);
}

void HSTGUID_setGUIDstring(Call& call)
{
    if (const int error = parameter_error(call, 0, max_length))
        return call.answer(error);
    buffer = call.text(1);
    call.answer(static_cast<int32_t>(buffer.size()));
}

constexpr Entry functions[] = {
    {"HSTGUID_StringFromGUID", "C", HSTGUID_StringFromGUID},
    {"HSTGUID_GUIDFromString", "C", HSTGUID_GUIDFromString},
    {"HSTGUID_getGUIDstring", "", HSTGUID_getGUIDstring},
    {"HSTGUID_setGUIDstring", "C", HSTGUID_setGUIDstring},
};

} // namespace

Family guid_family()
{
    return publish<functions>();
}

} // namespace nxl

// FILETIME_ and SYSTEMTIME_: the application sets a buffer from hex text, converts it, and reads the other one back.
#include "nxl/constants/date_time.h"
#include "nxl/families/families.h"
#include "nxl/hex.h"
#include "platform/system/file_time.h"
#include "platform/system/files.h"
#include "platform/system/last_error.h"

#include <array>

namespace nxl {

namespace {

platform::FileTime file_time_buffer;
platform::SystemTime system_time_buffer;
/// Slots 1 to 3: the creation, the last access and the last write of the file that was examined last.
std::array<platform::FileTime, 3> slots;

/// A text that is shorter than the buffer sets its low bytes; one that is refused sets none.
bool set_buffer(auto& buffer, std::string_view digits)
{
    return digits.size() <= 2 * sizeof buffer && HEX_ToBytes(digits, std::as_writable_bytes(std::span(&buffer, 1))) > 0;
}

platform::FileTime* slot(int32_t number)
{
    return number >= 1 && number <= std::ssize(slots) ? &slots[number - 1] : nullptr;
}

void FILETIME_FiletimeBufferGet(Call& call)
{
    call.answer(hex_of(file_time_buffer));
}

void FILETIME_FiletimeBufferSet(Call& call)
{
    call.answer(set_buffer(file_time_buffer, call.text(1)) ? 1 : 0);
}

void SYSTEMTIME_SystemtimeBufferGet(Call& call)
{
    call.answer(hex_of(system_time_buffer));
}

void SYSTEMTIME_SystemtimeBufferSet(Call& call)
{
    call.answer_logical(set_buffer(system_time_buffer, call.text(1)));
}

void FILETIME_FiletimeToSystemtime(Call& call)
{
    const auto time = platform::to_system_time(file_time_buffer);
    call.answer(time ? hex_of(*time) : "*ERROR01");
}

void FILETIME_SystemTimeToFiletime(Call& call)
{
    const auto time = platform::to_file_time(system_time_buffer);
    if (time)
        file_time_buffer = *time;
    call.answer_logical(time.has_value());
}

void FILETIME_FiletimeToBuffer(Call& call)
{
    const auto* source = slot(call.integer(1));
    if (source)
        file_time_buffer = *source;
    call.answer_logical(source != nullptr);
}

void FILETIME_BufferToFiletime(Call& call)
{
    auto* target = slot(call.integer(1));
    if (target)
        *target = file_time_buffer;
    call.answer(target ? 1 : 0);
}

void FILETIME_FileTimesAndDates(Call& call)
{
    const auto path = call.c_text(1, FILETIME_MAX_FILE_LENGTH - 1);
    const auto file = path ? platform::file_info(*path) : std::nullopt;
    if (!file)
        return call.answer(0);
    if (file->kind != platform::FileKind::file || !file->readable) {
        platform::fail(platform::SystemError::access_denied);
        return call.answer(0);
    }
    slots = {file->created, file->accessed, file->written};
    call.answer(1);
}

/// Exists by name only.
void FILETIME_GetFileTime(Call&) {}

constexpr Entry functions[] = {
    {"FILETIME_FiletimeBufferGet", "", FILETIME_FiletimeBufferGet},
    {"FILETIME_FiletimeBufferSet", "C", FILETIME_FiletimeBufferSet},
    {"FILETIME_FiletimeToSystemtime", "", FILETIME_FiletimeToSystemtime},
    {"FILETIME_SystemTimeToFiletime", "", FILETIME_SystemTimeToFiletime},
    {"FILETIME_FiletimeToBuffer", "N", FILETIME_FiletimeToBuffer},
    {"FILETIME_BufferToFiletime", "N", FILETIME_BufferToFiletime},
    {"FILETIME_FileTimesAndDates", "C", FILETIME_FileTimesAndDates},
    {"FILETIME_GetFileTime", "C", FILETIME_GetFileTime},
    {"SYSTEMTIME_SystemtimeBufferGet", "", SYSTEMTIME_SystemtimeBufferGet},
    {"SYSTEMTIME_SystemtimeBufferSet", "C", SYSTEMTIME_SystemtimeBufferSet},
};

} // namespace

Family time_family()
{
    return publish<functions>();
}

} // namespace nxl

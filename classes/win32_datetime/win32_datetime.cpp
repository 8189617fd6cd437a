#include "classes/win32_datetime/win32_datetime.h"

#include "host/core/extensions.h"
#include "host/core/files.h"

namespace classes {

using host::Value;

namespace {

constexpr int bad_argument = DATETIME_ERROR_DATETIME_PARAMETER_ERROR;

/// Null unless the value is such an object, and bears its tag.
template<class Time>
Time* as(const Value& value)
{
    auto* time = dynamic_cast<Time*>(value.object());
    return time && host::same_text(time->qvclass, Time::tag) ? time : nullptr;
}

/// Of a text or of such an object; empty for anything else.
template<class Time>
std::string digits_of(const Value& value)
{
    const Time* time = as<Time>(value);
    return time ? time->digits() : value.text();
}

bool succeeds(std::string_view function, const host::Args& args = {})
{
    return !host::call_function(function, args).is_empty();
}

bool set_filetime_buffer(std::string_view digits)
{
    return succeeds("FILETIME_FiletimeBufferSet", {digits});
}

bool set_systemtime_buffer(std::string_view digits)
{
    return succeeds("SYSTEMTIME_SystemtimeBufferSet", {digits});
}

std::string filetime_buffer()
{
    return host::call_function("FILETIME_FiletimeBufferGet").text();
}

bool is_marker(std::string_view answer)
{
    return answer.starts_with("*ERROR") || answer.starts_with("ERROR");
}

Refusal refusal(Value answer = true, int code = bad_argument)
{
    return {code, code, std::move(answer)};
}

} // namespace

const host::ClassInfo& win32_datetime::info()
{
    using Self = win32_datetime;
    static const auto info = [] {
        auto table = host::describe<Self, win32datetimebase>("win32_datetime");
        for (const size_t index : {0, 1, 2}) {
            table.property(
                "filetime" + std::to_string(index + 1) + "_object", [index](Self& self) { return self.slots_[index]; },
                [index](Self& self, const Value& object) { self.assign(self.slots_[index], object); });
        }
        return table
            .property("filetimebuffer_object", &Self::buffer_,
                      [](Self& self, const Value& object) { self.assign(self.buffer_, object); })
            .property("systemtime_object", &Self::systemtime_object)
            .property("filename", &Self::filename)
            .method("nxl_filetimebufferget", &Self::nxl_filetimebufferget, refusal(""))
            .method("nxl_filetimebufferset", &Self::nxl_filetimebufferset, refusal())
            .method("nxl_systemtimeget", &Self::nxl_systemtimeget, refusal(""))
            .method("nxl_systemtimeset", &Self::nxl_systemtimeset, refusal())
            .method("nxl_movefiletimetobuffer", &Self::nxl_movefiletimetobuffer, refusal())
            .method("nxl_movebuffertofiletime", &Self::nxl_movebuffertofiletime, refusal())
            .method("nxl_filedateandtime", &Self::nxl_filedateandtime, refusal())
            .method("nxl_filetime2systemtime", &Self::nxl_filetime2systemtime,
                    refusal("", DATETIME_ERROR_TOSYSTEMTIME_FAILED))
            .method("nxl_systemtime2filetime", &Self::nxl_systemtime2filetime)
            .method("dat_filetime2systemtime", &Self::dat_filetime2systemtime, refusal(""))
            .method("dat_systemtime2filetime", &Self::dat_systemtime2filetime, refusal(""))
            .method("dat_movebuffertofiletime", &Self::dat_movebuffertofiletime, refusal())
            .method("dat_movefiletimetobuffer", &Self::dat_movefiletimetobuffer, refusal())
            .method("dat_filetimebufferget", &Self::dat_filetimebufferget)
            .method("dat_filetimebufferset", &Self::dat_filetimebufferset, refusal())
            .method("dat_systemtimeget", &Self::dat_systemtimeget)
            .method("dat_systemtimeset", &Self::dat_systemtimeset, refusal());
    }();
    return info;
}

void win32_datetime::Init()
{
    win32datetimebase::Init();
    for (FileTimeObject& slot : slots_)
        slot = host::create<filetime>();
    buffer_ = host::create<filetime>();

    const auto time = host::create<systemtime>();
    time->errorlogerrors = true;
    systemtime_object = time;
}

systemtime* win32_datetime::held_systemtime() const
{
    return as<systemtime>(systemtime_object);
}

void win32_datetime::assign(FileTimeObject& property, const Value& object)
{
    filetime* time = as<filetime>(object);
    if (!time)
        return fail(DATETIME_ERROR_DATA_OBJECT_BAD_PARAMETERS);
    property = std::static_pointer_cast<filetime>(time->share());
}

win32_datetime::FileTimeObject* win32_datetime::slot_object(double slot)
{
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    const bool is_slot = slot >= 1 && slot <= static_cast<double>(slots_.size());
    return is_slot ? &slots_[host::whole(slot) - 1] : fail(bad_argument, nullptr);
}

// The library's buffers and slots

std::string win32_datetime::nxl_filetimebufferget(const OptionalValue& target)
{
    const host::Running running(*this);
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    filetime* time = target ? as<filetime>(*target) : buffer_.get();
    if (!time)
        return fail(bad_argument, "");
    std::string digits = filetime_buffer();
    if (is_marker(digits))
        return fail(DATETIME_ERROR_FILETIMEBUFFERGET_FAILED, digits);
    time->setdatetimeasstring(digits);
    return digits;
}

void win32_datetime::nxl_filetimebufferset(const OptionalValue& source)
{
    const host::Running running(*this);
    const bool is_set = set_filetime_buffer(digits_of<filetime>(source.value_or(buffer_)));
    lasterrorcode = is_set ? DATETIME_ERROR_NO_ERROR : DATETIME_ERROR_DATETIME_PARAMETER_ERROR;
}

std::string win32_datetime::nxl_systemtimeget(const OptionalValue& target)
{
    const host::Running running(*this);
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    systemtime* time = as<systemtime>(target.value_or(systemtime_object));
    if (!time)
        return fail(bad_argument, "");
    std::string digits = host::call_function("SYSTEMTIME_SystemtimeBufferGet").text();
    if (is_marker(digits))
        return fail(DATETIME_ERROR_FILETIMEBUFFERGET_FAILED, digits);
    time->setsystemtimeasstring(digits);
    return digits;
}

void win32_datetime::nxl_systemtimeset(const OptionalValue& source)
{
    const host::Running running(*this);
    const bool is_set = set_systemtime_buffer(source ? digits_of<systemtime>(*source) : dat_systemtimeget());
    lasterrorcode = is_set ? DATETIME_ERROR_NO_ERROR : DATETIME_ERROR_DATETIME_PARAMETER_ERROR;
}

void win32_datetime::nxl_movefiletimetobuffer(double slot)
{
    const host::Running running(*this);
    if (slot_object(slot))
        host::call_function("FILETIME_FiletimeToBuffer", {slot});
}

void win32_datetime::nxl_movebuffertofiletime(double slot)
{
    const host::Running running(*this);
    if (slot_object(slot))
        host::call_function("FILETIME_BufferToFiletime", {slot});
}

void win32_datetime::nxl_filedateandtime(const OptionalText& path)
{
    const host::Running running(*this);
    const std::string file = path.value_or(filename.text());
    if (host::is_blank(file))
        return fail(bad_argument);
    if (!host::file_exists(file))
        return fail(DATETIME_ERROR_FILE_NOT_FOUND);
    if (!succeeds("FILETIME_FileTimesAndDates", {file}))
        return fail(DATETIME_ERROR_GETFILETIME_FAILED);

    int slot = 0;
    for (const FileTimeObject& time : slots_) {
        nxl_movefiletimetobuffer(++slot);
        time->setdatetimeasstring(filetime_buffer());
    }
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
}

// Conversions

std::string win32_datetime::nxl_filetime2systemtime(const OptionalText& digits)
{
    const host::Running running(*this);
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    if (digits && !set_filetime_buffer(*digits))
        return fail(DATETIME_ERROR_TOSYSTEMTIME_FAILED, "");
    const std::string converted = host::call_function("FILETIME_FiletimeToSystemtime").text();
    return is_marker(converted) ? fail(DATETIME_ERROR_TOSYSTEMTIME_FAILED, "") : converted;
}

void win32_datetime::nxl_systemtime2filetime()
{
    const host::Running running(*this);
    if (!succeeds("FILETIME_SystemTimeToFiletime"))
        fail(DATETIME_ERROR_TOFILETIME_FAILED);
}

std::string win32_datetime::dat_filetime2systemtime(const OptionalText& digits)
{
    if (digits ? host::is_blank(*digits) : !held_systemtime())
        return fail(bad_argument, "");
    std::string converted = nxl_filetime2systemtime(digits.value_or(dat_filetimebufferget()));
    if (!digits && !converted.empty())
        dat_systemtimeset(converted);
    return converted;
}

std::string win32_datetime::dat_systemtime2filetime(const OptionalText& digits)
{
    const host::Running running(*this);
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    if (digits && host::is_blank(*digits))
        return fail(bad_argument, "");
    if (!set_systemtime_buffer(digits.value_or(dat_systemtimeget())))
        return fail(DATETIME_ERROR_TOFILETIME_FAILED, "");

    nxl_systemtime2filetime();
    std::string converted = filetime_buffer();
    if (lasterrorcode != DATETIME_ERROR_NO_ERROR || is_marker(converted))
        return fail(DATETIME_ERROR_TOFILETIME_FAILED, "");
    if (!digits)
        dat_filetimebufferset(converted);
    return converted;
}

// Our own objects

void win32_datetime::dat_movebuffertofiletime(double slot)
{
    if (FileTimeObject* time = slot_object(slot))
        *time = buffer_;
}

void win32_datetime::dat_movefiletimetobuffer(double slot)
{
    if (const FileTimeObject* time = slot_object(slot))
        buffer_ = *time;
}

void win32_datetime::dat_filetimebufferset(std::string_view digits)
{
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    if (host::is_blank(digits))
        return fail(bad_argument);
    buffer_->setdatetimeasstring(digits);
}

std::string win32_datetime::dat_systemtimeget() const
{
    const systemtime* time = held_systemtime();
    return time ? time->digits() : "";
}

void win32_datetime::dat_systemtimeset(std::string_view digits)
{
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    systemtime* time = held_systemtime();
    if (!time || host::is_blank(digits))
        return fail(bad_argument);
    time->setsystemtimeasstring(digits);
}

} // namespace classes

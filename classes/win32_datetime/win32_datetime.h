#pragma once

#include "classes/win32_datetime/filetime.h"
#include "classes/win32_datetime/systemtime.h"

#include <array>

namespace classes {

/// Moves times between its own objects and those that qv_nxl keeps for the whole process: a FILETIME buffer, a
/// SYSTEMTIME buffer, and three slots for a file's creation, last access and last write. The nxl_ methods work on the
/// library's, the dat_ methods on its own. All times are UTC; the codes are those of DATETIME_ERROR_.
class win32_datetime : public win32datetimebase {
    PUBLISHED_CLASS
public:
    using OptionalValue = std::optional<host::Value>;
    using OptionalText = std::optional<std::string>;

    win32_datetime() { qvclass = "codebase.win32_datetime"; }

    host::Value filename;
    /// Callers may put anything here.
    host::Value systemtime_object;
    /// Null when they have put in something else.
    systemtime* held_systemtime() const;

    // A buffer is read into the given object, and set from the given object or text. Without one it is our own.
    std::string nxl_filetimebufferget(const OptionalValue& target = {});
    void nxl_filetimebufferset(const OptionalValue& source = {});
    std::string nxl_systemtimeget(const OptionalValue& target = {});
    void nxl_systemtimeset(const OptionalValue& source = {});

    void nxl_movefiletimetobuffer(double slot);
    void nxl_movebuffertofiletime(double slot);
    /// Reads the times of a file, or of `filename`, into the slots and into their three objects.
    void nxl_filedateandtime(const OptionalText& path = {});

    /// Converts a text, or the FILETIME buffer; empty on failure.
    std::string nxl_filetime2systemtime(const OptionalText& digits = {});
    /// From buffer to buffer. Only a failure touches lasterrorcode.
    void nxl_systemtime2filetime();

    // Without a text these convert one of our own objects into the other. Empty on failure.
    std::string dat_filetime2systemtime(const OptionalText& digits = {});
    std::string dat_systemtime2filetime(const OptionalText& digits = {});

    // Nothing is copied: afterwards the slot and the buffer are one object.
    void dat_movebuffertofiletime(double slot);
    void dat_movefiletimetobuffer(double slot);

    std::string dat_filetimebufferget() const { return buffer_->digits(); }
    void dat_filetimebufferset(std::string_view digits);
    std::string dat_systemtimeget() const;
    void dat_systemtimeset(std::string_view digits);

protected:
    void Init() override;

private:
    using FileTimeObject = std::shared_ptr<filetime>;

    /// Null and a code for a number that is no slot.
    FileTimeObject* slot_object(double slot);
    void assign(FileTimeObject& property, const host::Value& object);

    std::array<FileTimeObject, 3> slots_;
    FileTimeObject buffer_;
};

} // namespace classes

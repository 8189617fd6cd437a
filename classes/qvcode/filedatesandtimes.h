#pragma once

#include "classes/win32_datetime/win32_datetime.h"

namespace classes {

/// When a file was created, last read and last changed, in UTC. The codes are those of FDAT_ERROR_.
class filedatesandtimes : public codebase {
    PUBLISHED_CLASS
public:
    filedatesandtimes();

    win32_datetime& Win32_datetime1 = add<win32_datetime>("Win32_datetime1");

    host::Value filename;
    // FILETIME texts; false until action() has read a file.
    host::Value datetime_creation_string;
    host::Value datetime_access_string;
    host::Value datetime_modify_string;

    /// Reads the times of `filename`. On failure the three texts stay as they were.
    void action();

    // An element is one of the FDAT_SYSTEMTIME_ constants. The answer is a number, or true on failure.
    host::Value creation_get(double element) { return datetime_elementget(datetime_creation_string.text(), element); }
    host::Value access_get(double element) { return datetime_elementget(datetime_access_string.text(), element); }
    host::Value modify_get(double element) { return datetime_elementget(datetime_modify_string.text(), element); }
    host::Value datetime_elementget(std::string_view file_time, double element);

private:
    void read_times();
};

} // namespace classes

// Why the calling thread's latest system call of this layer failed. A call that succeeds leaves it as it was.
#pragma once

#include <cstdint>

namespace platform {

/// The numbers reach the application, which knows them as Windows error codes.
enum class SystemError : std::int32_t {
    none = 0,
    file_not_found = 2,
    path_not_found = 3,
    too_many_open_files = 4,
    access_denied = 5,
    not_enough_memory = 8,
    write_protected = 19,
    general_failure = 31,
    file_in_use = 32,
    file_exists = 80,
    invalid_parameter = 87,
    disk_full = 112,
    invalid_name = 123,
    bad_program_format = 193,
    name_too_long = 206,
    file_too_large = 223,
    not_a_folder = 267,
    no_association = 1155,
};

SystemError last_error();

/// Records the error and answers false, so that a function can end with `return fail(...)`.
bool fail(SystemError error);

/// The same for a value of errno.
bool fail_with(int error_number);

} // namespace platform

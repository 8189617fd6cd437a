/*
 * Keeps the reason for the latest failure, separately for each thread, and turns errno values into
 * the application's error numbers. fail_with goes through translate and then fail, the one
 * function that writes the variable.
 */
#include "platform/system/last_error.h"

#include <cerrno>

namespace platform {
namespace {

thread_local SystemError latest = SystemError::none;

SystemError translate(int error_number)
{
    switch (error_number) {
    // errno alone cannot tell a missing file from a missing folder; a caller that knows the path
    // has to make that distinction before it comes here.
    case ENOENT: return SystemError::file_not_found;
    case ENOTDIR:
    case ELOOP: return SystemError::path_not_found;
    case EMFILE:
    case ENFILE: return SystemError::too_many_open_files;
    case EACCES:
    case EPERM:
    case EISDIR: return SystemError::access_denied;
    case ENOMEM: return SystemError::not_enough_memory;
    case EROFS: return SystemError::write_protected;
    case EBUSY:
    case ETXTBSY: return SystemError::file_in_use;
    case EEXIST: return SystemError::file_exists;
    case EINVAL: return SystemError::invalid_parameter;
    case ENOSPC:
    case EDQUOT: return SystemError::disk_full;
    case ENOEXEC: return SystemError::bad_program_format;
    case ENAMETOOLONG: return SystemError::name_too_long;
    case EFBIG: return SystemError::file_too_large;
    // Any errno not listed above still counts as a failure.
    default: return SystemError::general_failure;
    }
}

} // namespace

SystemError last_error()
{
    return latest;
}

bool fail(SystemError error)
{
    latest = error;
    return false;
}

bool fail_with(int error_number)
{
    return fail(translate(error_number));
}

} // namespace platform

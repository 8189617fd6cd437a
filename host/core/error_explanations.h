// What the host's error numbers mean.
#pragma once

#include "host/core/errors.h"

#include <string>

namespace host {

/// True for the 851 numbers that belong to the host.
bool is_host_error(int number);

/// A sentence for any number. A word between double quotes stands for the thing that the error is about.
std::string error_explanation(int number);

/// The explanation with the subject in it.
std::string error_message(ErrorCode code, std::string_view subject);

} // namespace host

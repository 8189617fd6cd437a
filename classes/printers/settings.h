// The settings of a printer object: what each is called, and what it takes.
#pragma once

#include "host/core/printers.h"

#include <span>

namespace classes {

struct NumericSetting {
    using Range = bool (*)(double);

    host::PrinterSetting number;
    std::string_view property;
    /// A look-up finds the setting by this fragment, and answers this name.
    std::string_view fragment;
    std::string_view name;
    /// Written by settodefault(), if the setting takes it.
    double initial;
    /// Read in place of a value that is unset or out of range.
    double fallback;
    Range range;
    /// Two settings store more than they give back.
    Range writable = range;
};

/// In the order of their numbers.
std::span<const NumericSetting, host::printer_setting_count> numeric_settings();

} // namespace classes

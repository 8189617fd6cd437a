#pragma once

#include "host/core/date.h"

namespace host {

/// The host's switches, as they stand before an application sets them.
struct Settings {
    /// A table search compares whole texts, and not just their beginnings.
    bool exact = false;
    /// Dates are shown with four-digit years.
    bool century = false;
    DateOrder date_order = DateOrder::month_day_year;
    /// The results of commands are echoed.
    bool echo = true;
    bool optimise_queries = false;
    /// The status bar shows the time.
    bool clock = false;
};

inline Settings settings;

} // namespace host

#pragma once

#include "platform/printing/queues.h"

#include <map>

namespace platform {

/// Gathers a queue's defaults from the places that have a say in them. What was added first holds.
/// Needs libcups to be loaded.
class JobOptions {
public:
    /// Under the name that IPP, lp or a driver has for the option.
    void add(std::string_view name, std::string_view value);
    /// What lpoptions has saved for a queue: this user's choices, then those for the whole machine.
    void add_saved(const std::string& queue);
    /// The default choices in the text of a PPD file.
    void add_driver_defaults(const std::string& ppd);

    QueueDefaults defaults() const;

private:
    void add_saved_in(const std::string& file, const std::string& queue);
    /// Empty when nobody has set the option.
    std::string first(const std::string& name) const;
    std::optional<Medium> first_known_medium() const;

    std::multimap<std::string, std::string> options_;
};

} // namespace platform

// The queues of the print server. Each call asks the server anew. A server that is absent, that wants a password, or
// that has not answered in full a few seconds after it was asked, has no queues.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PrintQueue {
    std::string name;
    std::string device_uri;
    std::string make_and_model;
    std::string info;
    std::string location;
};

struct Medium {
    /// The standard name, such as "iso_a4_210x297mm".
    std::string name;
    /// In hundredths of a millimetre.
    int width = 0;
    int length = 0;
};

/// What a job gets unless it asks for something else. The texts are in lower case, and empty where nobody has set
/// them. Each is in the words of whoever did: IPP's "two-sided-long-edge" is a driver's "duplexnotumble".
struct QueueDefaults {
    Medium medium{"na_letter_8.5x11in", 21590, 27940};
    int copies = 1;
    /// Dots per inch down the page.
    int resolution = 300;
    std::string orientation;
    std::string media_source;
    std::string quality;
    std::string colour_mode;
    std::string sides;
    std::string collation;
};

std::vector<PrintQueue> print_queues();

/// What lpoptions has saved holds over the server's defaults, and those over the driver's.
/// The name's case is ignored. Nothing when there is no such queue.
std::optional<QueueDefaults> queue_defaults(std::string_view name);

} // namespace platform

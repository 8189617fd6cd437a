// The host's printer list and its printer-information service.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct Printer {
    std::string name;
    std::string port;
    std::string driver;
    std::string comment;
    std::string location;
};

/// As they are now; none when no print server answers.
std::vector<Printer> installed_printers();

/// The numbers under which a printer's settings are reported.
enum class PrinterSetting {
    orientation = 1, ///< 1 portrait, 2 landscape
    paper_size,      ///< 1 to 41, or 256 for a paper that has no number
    paper_length,    ///< tenths of a millimetre
    paper_width,     ///< tenths of a millimetre
    scale,           ///< per cent
    copies,
    paper_source,    ///< 1 to 14, or 15 for the printer's own choice
    print_quality,   ///< -4 draft to -1 high
    colour,          ///< 1 monochrome, 2 colour
    duplex,          ///< 1 simplex, 2 vertical, 3 horizontal
    y_resolution,    ///< dots per inch
    truetype_option, ///< 1 as graphics, 2 as soft fonts, 3 as device fonts
    collation,       ///< 0 or 1
};

inline constexpr int printer_setting_count = static_cast<int>(PrinterSetting::collation);
inline constexpr int last_paper_size = 41;

/// One printer's current settings. Each lies in its range, also where the printer has nothing of the kind.
struct PrinterInformation {
    std::array<int, printer_setting_count> values;

    int operator[](PrinterSetting setting) const { return values[static_cast<size_t>(setting) - 1]; }
};

/// The name's case is ignored. Nothing when there is no such printer.
std::optional<PrinterInformation> printer_information(std::string_view name);

} // namespace host

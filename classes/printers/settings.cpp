#include "classes/printers/settings.h"

namespace classes {

namespace {

template<int least, int most>
bool within(double value)
{
    return value >= least && value <= most;
}

bool positive(double value)
{
    return value > 0;
}

bool positive_or_unknown(double value)
{
    return value > 0 || value == -1;
}

bool any(double)
{
    return true;
}

bool paper_number(double value)
{
    return within<-1, host::last_paper_size>(value) && value != 0;
}

/// One of four grades, or dots per inch.
bool quality(double value)
{
    return value >= -4 && value != 0;
}

using enum host::PrinterSetting;

// clang-format off
constexpr NumericSetting settings[] = {
    // number         property                  fragment name           initial fallback range
    {orientation,     "ptr_orientation",        "ori",   "orientation",    0,  0, within<-1, 2>},
    {paper_size,      "ptr_papersize",          "siz",   "papersize",      1, -1, paper_number, any},
    {paper_length,    "ptr_paperlength",        "len",   "paperlength",   -1,  0, positive},
    {paper_width,     "ptr_paperwidth",         "wid",   "paperwidth",    -1,  0, positive},
    {scale,           "ptr_scale",              "scal",  "scale",         -1,  1, positive},
    {copies,          "ptr_copies",             "cop",   "copies",         1,  1, positive},
    {paper_source,    "ptr_defaultpapersource", "sou",   "source",        15, 15, within<1, 15>},
    {print_quality,   "ptr_printquality",       "qua",   "quality",       -2,  0, quality},
    {colour,          "ptr_color",              "colo",  "color",          1,  1, within<1, 2>},
    {duplex,          "ptr_duplex",             "dup",   "duplex",         1,  1, within<1, 3>},
    {y_resolution,    "ptr_yresolution",        "res",   "yresolution",   -1, -1, positive, positive_or_unknown},
    {truetype_option, "ptr_trutypeoption",      "typ",   "trutypeoption",  1,  1, within<1, 3>},
    {collation,       "ptr_collateoutput",      "coll",  "collate",        0,  0, within<0, 1>},
};
// clang-format on

} // namespace

std::span<const NumericSetting, host::printer_setting_count> numeric_settings()
{
    return settings;
}

} // namespace classes

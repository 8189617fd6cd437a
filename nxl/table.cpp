// The library's function table, and the one symbol through which the host gets it.
#include "nxl/constants/application.h"
#include "nxl/constants/burst.h"
#include "nxl/constants/class_errors.h"
#include "nxl/constants/date_time.h"
#include "nxl/constants/gdiplus.h"
#include "nxl/constants/gdiplus_enumerations.h"
#include "nxl/constants/internet.h"
#include "nxl/constants/languages.h"
#include "nxl/constants/pixel_formats.h"
#include "nxl/constants/shell_folders.h"
#include "nxl/constants/sizes.h"
#include "nxl/families/families.h"

// Turns one line of a constants list into a table entry under the constant's own name. The
// variable arguments let a value with commas through whole, and the closing comma lets a list
// stand directly between braces.
#define CONSTANT(name, ...) NxlEntry{#name, entry_point<constant<__VA_ARGS__>>, 0, ""},

namespace nxl {

namespace {

/// The order of the families is part of the library's published interface.
std::vector<NxlEntry> all_entries()
{
    // Entries are appended in this order, so moving a family, or putting a constant in the middle,
    // shifts the place of those that follow.
    const Family families[] = {
        program_name_family(),
        application_family(),
        {NXL_APP_CONSTANTS(CONSTANT)},
        burst_family(),
        {NXL_BURST_CONSTANTS(CONSTANT)},
        {NXL_FILETIME_LIMITS(CONSTANT)},
        time_family(),
        {NXL_FDAT_CONSTANTS(CONSTANT)},
        {NXL_DATETIME_ERRORS(CONSTANT)},
        file_family(),
        web_family(),
        {NXL_INTERNET_LIMITS(CONSTANT)},
        {NXL_WININET_CONSTANTS(CONSTANT)},
        {NXL_QVCTAS_ERRORS(CONSTANT)},
        pen_family(),
        {NXL_GDIPLUS_PEN_MASKS(CONSTANT)},
        {NXL_GDIPLUS_FONT_LIMITS(CONSTANT)},
        font_family(),
        string_format_family(),
        codec_family(),
        image_family(),
        bitmap_family(),
        graphics_family(),
        structure_string_family(),
        {NXL_GDIPLUS_STATUSES(CONSTANT)},
        {NXL_GDIPLUS_ENUMERATIONS(CONSTANT)},
        {NXL_GDIPLUS_ERRORS(CONSTANT)},
        {NXL_GDIPLUS_OUTPUT_CONSTANTS(CONSTANT)},
        {NXL_PIXEL_FORMATS(CONSTANT)},
        pixel_format_family(),
        rectangle_family(),
        {NXL_GDIPLUS_RECTANGLE_CONTEXTS(CONSTANT)},
        {NXL_SIMPLEDBF_ERRORS(CONSTANT)},
        language_family(),
        {NXL_LANGUAGES(CONSTANT)},
        {NXL_GETFNAME_ERRORS(CONSTANT)},
        internet_family(),
        {NXL_URL_PARTS(CONSTANT)},
        guid_family(),
        {NXL_COM_ERRORS(CONSTANT)},
        script_family(),
        structure_family(),
        {NXL_STRUCT_ERRORS(CONSTANT)},
        probe_family(),
        {NXL_QV_ERRORS(CONSTANT)},
        {NXL_OPERATION_CONSTANTS(CONSTANT)},
        {NXL_QVBASE_ERRORS(CONSTANT)},
        {NXL_CODEBASE_ERRORS(CONSTANT)},
        {NXL_SHELL_FOLDERS(CONSTANT)},
        {NXL_PRINTERS_ERRORS(CONSTANT)},
        {NXL_SIZES(CONSTANT)},
        last_error_family(),
    };
    std::vector<NxlEntry> entries;
    for (const Family& family : families)
        entries.insert(entries.end(), family.begin(), family.end());
    return entries;
}

} // namespace

} // namespace nxl

/// Answers null when there is no memory for the table.
extern "C" [[gnu::visibility("default")]] const NxlTable* nxl_load(const NxlServices* services,
                                                                   int32_t* interface_version)
try {
    // Built on the first call and kept for later ones. If building throws, the static counts as
    // not initialised and the next call tries again.
    static const auto entries = nxl::all_entries();
    // Points into entries, which must therefore be declared first and stay unchanged. The count is
    // narrowed to a signed 16-bit number, so there is room for 32767 entries at most.
    static const NxlTable table{nullptr, static_cast<int16_t>(entries.size()), entries.data()};
    // Runs on later calls too, so the newest services replace the earlier ones. The address alone
    // is kept, hence the record must outlive its use here.
    nxl::attach(*services);
    *interface_version = NXL_INTERFACE_VERSION;
    return &table;
} catch (...) {
    // An exception must not cross the C interface into the host. As the table is built first, a
    // failure there leaves the services and the version untouched.
    return nullptr;
}

// VARNEX_: temporary files, special folders, the open-file dialog, the shell, and single files.
#include "platform/system/files.h"
#include "nxl/families/families.h"
#include "platform/system/desktop.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"
#include "platform/system/special_folders.h"
#include "platform/system/temporary.h"

namespace nxl {

namespace {

constexpr size_t longest_path = 259;
constexpr size_t longest_text = 255;

/// Of the file that VARNEX_FileInfoInit examined last; -1 when that failed.
int file_size = -1;

void VARNEX_GetTempFolder(Call& call)
{
    const auto folder = platform::temporary_folder();
    call.answer(folder && folder->size() <= longest_path ? *folder : "ERROR");
}

void VARNEX_GetTempFilename(Call& call)
{
    const auto folder = call.c_text(1, 245);
    const auto prefix = call.c_text(2, 15);
    if (!folder)
        return call.answer("ERROR01");
    if (!prefix)
        return call.answer("ERROR02");
    // A missing folder and number would otherwise read as the order to create a file in the root.
    if (!call.matches("CCN"))
        return call.answer("ERROR03");
    call.answer(platform::temporary_file_name(*folder, *prefix, call.integer(3)).value_or("ERROR03"));
}

void VARNEX_SpecialDirectoryGet(Call& call)
{
    const auto folder = call.is_number(1) ? platform::special_folder(call.integer(1)) : std::nullopt;
    if (!folder)
        return call.answer("ERROR01");
    call.answer(folder->empty() || folder->size() > longest_path ? "ERROR02" : *folder);
}

void VARNEX_GetOpenFileDialog(Call& call)
{
    const auto filter = call.text(1);
    const auto title = call.c_text(2, longest_text);
    const auto folder = call.c_text(3, longest_path);
    if (filter.size() > 1023 || !title || !folder)
        return call.answer("");
    call.answer(platform::open_file_dialog(filter, *title, *folder, call.integer(4)));
}

/// The fifth parameter says how to show the new window, which on this desktop is the window manager's business.
void VARNEX_shellexecute(Call& call)
{
    const auto operation = call.c_text(1, longest_text);
    const auto file = call.c_text(2, longest_text);
    const auto parameters = call.c_text(3, longest_text);
    const auto folder = call.c_text(4, longest_path);
    const auto result = operation && file && parameters && folder
                            ? platform::shell_execute(*operation, *file, *parameters, *folder)
                            : platform::ShellResult::file_not_found;
    call.answer(static_cast<int32_t>(result));
}

void VARNEX_filenamesplit(Call& call)
{
    const auto [drive, folder, name, extension] = platform::split_path(call.c_text(1, 774).value_or(""));
    const std::string_view parts[] = {drive, folder, name, extension};
    const int32_t number = call.integer(2);
    call.answer(number >= 1 && number <= std::ssize(parts) ? parts[number - 1].substr(0, longest_text) : "");
}

void VARNEX_StringToFile(Call& call)
{
    const auto path = call.c_text(1, longest_path);
    call.answer(path && call.is_text(2) && platform::replace_file(*path, call.text(2)) ? 1 : 0);
}

void VARNEX_FileInfoInit(Call& call)
{
    const auto path = call.c_text(1, longest_path);
    const auto file = path ? platform::file_info(*path) : std::nullopt;
    const bool examined = file && file->kind != platform::FileKind::special && file->size <= INT32_MAX;
    file_size = examined ? static_cast<int>(file->size) : -1;
    call.answer_logical(examined);
}

constexpr Entry functions[] = {
    {"VARNEX_GetTempFolder", "", VARNEX_GetTempFolder},
    {"VARNEX_GetTempFilename", "CCN", VARNEX_GetTempFilename},
    {"VARNEX_SpecialDirectoryGet", "N", VARNEX_SpecialDirectoryGet},
    {"VARNEX_GetOpenFileDialog", "CCCN", VARNEX_GetOpenFileDialog},
    {"VARNEX_shellexecute", "CCCCN", VARNEX_shellexecute},
    {"VARNEX_filenamesplit", "CN", VARNEX_filenamesplit},
    {"VARNEX_StringToFile", "CC", VARNEX_StringToFile},
    {"VARNEX_FileInfoInit", "C", VARNEX_FileInfoInit},
    {"VARNEX_FileInfoSize", "", state<file_size>},
};

} // namespace

Family file_family()
{
    return publish<functions>();
}

} // namespace nxl

// APP_: the store for the running program's folder and file name.
#include "nxl/families/families.h"
#include "platform/system/paths.h"

#include <optional>
#include <string>

namespace nxl {

namespace {

constexpr size_t max_path_length = 774;

/// Holds a text only from a successful set until a refused one.
struct NamePart {
    const size_t max_length;
    std::optional<std::string> text;

    bool takes(std::string_view candidate) const { return candidate.size() <= max_length; }
};

NamePart folder{259};
NamePart name{511};

/// The length of a path's drive and directory.
size_t folder_length(std::string_view path)
{
    const auto parts = platform::split_path(path);
    return parts.drive.size() + parts.folder.size();
}

template<NamePart& part>
void getter(Call& call)
{
    call.answer(part.text.value_or("Error"));
}

template<NamePart& part>
void setter(Call& call)
{
    if (call.is_text(1) && part.takes(call.text(1)))
        part.text = call.c_text(1);
    else
        part.text.reset();
    call.answer_logical(part.text.has_value());
}

/// The folder is stored even when the name then turns out to be too long.
void APP_FullnameSet(Call& call)
{
    if (!call.is_text(1) || call.text(1).size() > max_path_length)
        return call.answer(-1);
    const auto path = call.c_text(1);
    const size_t split = folder_length(path);
    if (!folder.takes(path.substr(0, split)))
        return call.answer(-2);
    folder.text = path.substr(0, split);
    if (!name.takes(path.substr(split)))
        return call.answer(-3);
    name.text = path.substr(split);
    call.answer(static_cast<int32_t>(path.size()));
}

void APP_FullnameGet(Call& call)
{
    call.answer(folder.text && name.text ? *folder.text + *name.text : "Error");
}

constexpr Entry functions[] = {
    {"APP_FullnameSet", "C", APP_FullnameSet}, {"APP_FullnameGet", "", APP_FullnameGet},
    {"APP_PathGet", "", getter<folder>},       {"APP_NameGet", "", getter<name>},
    {"APP_PathSet", "C", setter<folder>},      {"APP_NameSet", "C", setter<name>},
};

} // namespace

Family program_name_family()
{
    return publish<functions>();
}

} // namespace nxl

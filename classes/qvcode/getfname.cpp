#include "classes/qvcode/getfname.h"

#include "host/core/class_info.h"
#include "host/core/frontend.h"
#include "nxl/constants/class_errors.h"

namespace classes {

namespace {

enum Column : size_t { extension_column = 1, description_column, column_count = description_column };

} // namespace

const host::ClassInfo& getfname::info()
{
    using Self = getfname;
    const Refusal refusal{GETFNAME_ERROR_PARAMETER_COUNT, GETFNAME_ERROR_PARAMETER_ERROR};
    static const auto info =
        host::describe<getfname, codebase>("getfname")
            .property("caption", &Self::caption, &Self::caption_assign, refusal)
            .property("initialdirectory", &Self::initialdirectory, &Self::initialdirectory_assign, refusal)
            .property("allowdirectorychanges", &Self::allowdirectorychanges, &Self::allowdirectorychanges_assign,
                      refusal)
            .property("extensions", &Self::extensions)
            .read_only("extensions_count", &Self::extensions_count)
            .property("filename", &Self::filename)
            .property("cancelled", &Self::cancelled)
            .method("extensions_clear", &Self::extensions_clear)
            .method("extension_add", &Self::extension_add, refusal)
            .method("getfname", &Self::ask);
    return info;
}

void getfname::Init()
{
    codebase::Init();
    extensions_clear();
    lasterrorcode = GETFNAME_ERROR_NO_ERROR;
}

void getfname::assign_text(std::string& property, std::string_view text)
{
    lasterrorcode = GETFNAME_ERROR_NO_ERROR;
    if (host::is_blank(text))
        return fail(GETFNAME_ERROR_PARAMETER_ERROR);
    property = text;
}

void getfname::allowdirectorychanges_assign(bool allowed)
{
    lasterrorcode = GETFNAME_ERROR_NO_ERROR;
    allowdirectorychanges_ = allowed;
}

size_t getfname::extensions_count() const
{
    if (extensions.columns() != column_count)
        return 0;
    return extensions.rows() == 1 && extensions.at(1, extension_column).is_empty() ? 0 : extensions.rows();
}

void getfname::extensions_clear()
{
    extensions = host::Array::of({"", ""});
    extensions.resize(1, column_count);
}

void getfname::extension_add(std::string_view extension, std::string_view description)
{
    lasterrorcode = GETFNAME_ERROR_NO_ERROR;
    if (host::is_blank(extension) || host::is_blank(description))
        return fail(GETFNAME_ERROR_PARAMETER_ERROR);

    const size_t row = extensions_count() + 1;
    extensions.resize(row, column_count);
    extensions.at(row, extension_column) = extension;
    extensions.at(row, description_column) = description;
}

/// Such as "Text Files:TXT;Pictures:BMP".
std::string getfname::file_types() const
{
    std::string types;
    for (size_t row = 1; row <= extensions_count(); ++row) {
        if (row > 1)
            types += ';';
        types += extensions.at(row, description_column).text() + ':';
        types += host::upper(extensions.at(row, extension_column).text());
    }
    return types;
}

void getfname::ask()
{
    const host::Running running(*this);
    lasterrorcode = GETFNAME_ERROR_NO_ERROR;
    if (caption_.empty() || initialdirectory_.empty() || extensions_count() == 0)
        return fail(GETFNAME_ERROR_OBJECT_NOT_READY);

    const std::string answer = host::dialogs().choose_file({file_types(), "Open File(s)", "Open", caption_});
    filename = host::trimmed(answer);
    cancelled = filename.empty();
    // A native path has its folder too.
    if (!cancelled && filename.find_first_of("\\/") == std::string::npos)
        filename.insert(0, initialdirectory_);
}

} // namespace classes

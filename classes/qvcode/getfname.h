#pragma once

#include "classes/qvbaseclasses/codebase.h"

namespace classes {

/// Asks the user for a file. Set the caption, the initial directory and at least one file type, call ask(), then
/// read filename and cancelled. The codes are those of GETFNAME_ERROR_.
class getfname : public codebase {
    PUBLISHED_CLASS
public:
    const std::string& caption() const { return caption_; }
    void caption_assign(std::string_view text) { assign_text(caption_, text); }

    /// Goes in front of a chosen name that has no folder. The dialog itself is not told of it.
    const std::string& initialdirectory() const { return initialdirectory_; }
    void initialdirectory_assign(std::string_view folder) { assign_text(initialdirectory_, folder); }

    /// Kept for callers; the dialog always allows them.
    bool allowdirectorychanges() const { return allowdirectorychanges_; }
    void allowdirectorychanges_assign(bool allowed);

    /// A row a file type: its extension and its description. Without types, one blank row.
    host::Array extensions;
    size_t extensions_count() const;
    void extensions_clear();
    void extension_add(std::string_view extension, std::string_view description);

    /// Published as getfname, which in C++ names the constructor.
    void ask();
    std::string filename;
    bool cancelled = false;

protected:
    void Init() override;

private:
    void assign_text(std::string& property, std::string_view text);
    std::string file_types() const;

    std::string caption_;
    std::string initialdirectory_;
    bool allowdirectorychanges_ = false;
};

} // namespace classes

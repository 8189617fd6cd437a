// The lines of a report script. docs/report-scripts.md describes the language.
#pragma once

#include "host/core/value.h"

namespace classes {

enum class Command {
    unknown,
    // Settings
    startjob,
    pagetype,
    bitmap,
    hsize,
    vsize,
    shsize,
    svsize,
    backgroundcolor,
    myfontname,
    myfontsize,
    myfontpercent,
    myfontstyle,
    myfontcolor,
    // Fields
    fieldname,
    fieldtype,
    fieldvalue,
    fieldextravalue,
    fieldextravalue1,
    fieldextravalue2,
    fieldcoordx,
    fieldcoordy,
    fieldheight,
    fieldwidth,
    fieldadd,
    fieldsetvalue,
    fieldclear,
    // Pages
    newpage,
    page,
    pageorientation,
    printpage,
    endpage,
    endjob,
};

struct ScriptLine {
    /// Takes the two sides of the "=" as they were written.
    ScriptLine(std::string_view before, std::string_view after);

    std::string word;
    std::string data;
    Command command;

    double number() const;
    /// A host colour, written as one number or as red, green and blue.
    double colour() const;
};

using Script = std::vector<ScriptLine>;

// As callers see a script: a column a line, with the words in row 1 and the data in row 2.
host::Array as_array(const Script& script);
Script as_script(const host::Array& array);

} // namespace classes

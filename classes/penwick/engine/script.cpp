/*
 * Turns the lines of a report script into commands and converts scripts to and from the arrays
 * that callers see. A ScriptLine cleans up both sides of the "=" and looks its command up once;
 * its data stays text until number() or colour() is asked for. as_script() builds its lines
 * through the same constructor, so an array from a caller gets the same treatment as a script that
 * was read from text.
 */
#include "classes/penwick/engine/script.h"

#include "host/core/colour.h"
#include "host/core/text.h"
#include "host/core/value_text.h"

namespace classes {

namespace {

// Expects the word trimmed and in upper case, as the constructor passes it. PAGE and IMAGE share a
// command, as do the two orientation words. Any word not in the table, such as that of a blank
// line, gives unknown.
Command command_of(std::string_view word)
{
    static const host::NameMap<Command> commands = {
        {"STARTJOB", Command::startjob},
        {"PAGETYPE", Command::pagetype},
        {"BITMAP", Command::bitmap},
        {"HSIZE", Command::hsize},
        {"VSIZE", Command::vsize},
        {"SHSIZE", Command::shsize},
        {"SVSIZE", Command::svsize},
        {"BACKGROUNDCOLOR", Command::backgroundcolor},
        {"MYFONTNAME", Command::myfontname},
        {"MYFONTSIZE", Command::myfontsize},
        {"MYFONTPERCENT", Command::myfontpercent},
        {"MYFONTSTYLE", Command::myfontstyle},
        {"MYFONTCOLOR", Command::myfontcolor},
        {"FIELDNAME", Command::fieldname},
        {"FIELDTYPE", Command::fieldtype},
        {"FIELDVALUE", Command::fieldvalue},
        {"FIELDEXTRAVALUE", Command::fieldextravalue},
        {"FIELDEXTRAVALUE1", Command::fieldextravalue1},
        {"FIELDEXTRAVALUE2", Command::fieldextravalue2},
        {"FIELDCOORDX", Command::fieldcoordx},
        {"FIELDCOORDY", Command::fieldcoordy},
        {"FIELDHEIGHT", Command::fieldheight},
        {"FIELDWIDTH", Command::fieldwidth},
        {"FIELDADD", Command::fieldadd},
        {"FIELDSETVALUE", Command::fieldsetvalue},
        {"FIELDCLEAR", Command::fieldclear},
        {"NEWPAGE", Command::newpage},
        {"PAGE", Command::page},
        {"IMAGE", Command::page},
        {"PAGEORIENTATION", Command::pageorientation},
        {"IMAGEORIENTATION", Command::pageorientation},
        {"PRINTPAGE", Command::printpage},
        {"ENDPAGE", Command::endpage},
        {"ENDJOB", Command::endjob},
    };
    const Command* command = host::find_named(commands, word);
    return command ? *command : Command::unknown;
}

} // namespace

// The command is looked up from the finished word, which works because word is declared before
// command. " hsize = 800 " gives HSIZE and "800"; the data keeps its case.
ScriptLine::ScriptLine(std::string_view before, std::string_view after)
    : word(host::upper(host::trimmed(before))), data(host::trimmed(after)), command(command_of(word))
{
}

double ScriptLine::number() const
{
    return host::number_of(data);
}

double ScriptLine::colour() const
{
    auto channels = host::split(data, ',');
    // A single part is taken as a finished host colour, while "255,0,0" goes on as three channels.
    if (channels.size() == 1)
        return number();
    // Makes the three indexes below valid: two parts get an empty third, and parts after the third
    // are dropped.
    channels.resize(3);
    return host::nearest_rgb(host::number_of(channels[0]), host::number_of(channels[1]), host::number_of(channels[2]));
}

host::Array as_array(const Script& script)
{
    // Has at least one column, so an empty script still gives a 2 by 1 array. Columns count from 1
    // and script lines from 0.
    host::Array array(2, std::max<size_t>(script.size(), 1));
    for (size_t line = 1; line <= script.size(); ++line) {
        array.at(1, line) = script[line - 1].word;
        array.at(2, line) = script[line - 1].data;
    }
    return array;
}

Script as_script(const host::Array& array)
{
    Script script;
    // An array with fewer than two rows has no data row and gives an empty script.
    for (size_t line = 1; array.rows() >= 2 && line <= array.columns(); ++line)
        script.emplace_back(array.at(1, line).text(), array.at(2, line).text());
    return script;
}

} // namespace classes

// Report scripts, from a file through the rendering engine to their pages.
#include "classes/penwick/engine/renderingengine.h"
#include "tests/fuzz/target.h"

#include <fmt/core.h>

namespace fuzz {

namespace {

/// A job of larger pages is sound, but takes so long that it would count as a hang. Its start-up still runs.
constexpr double most_pixels = 100'000;

constexpr std::string_view bare_commands[] = {"STARTJOB", "NEWPAGE",  "PRINTPAGE",     "ENDPAGE",
                                              "ENDJOB",   "FIELDADD", "FIELDSETVALUE", "FIELDCLEAR"};
constexpr std::string_view number_commands[] = {"HSIZE",      "VSIZE",           "SHSIZE",      "SVSIZE",
                                                "MYFONTSIZE", "MYFONTPERCENT",   "MYFONTSTYLE", "PAGE",
                                                "IMAGE",      "PAGEORIENTATION", "FIELDCOORDX", "FIELDCOORDY",
                                                "FIELDWIDTH", "FIELDHEIGHT",     "FIELDVALUE",  "FIELDEXTRAVALUE"};
constexpr std::string_view text_commands[] = {"PAGETYPE",    "BITMAP",     "BACKGROUNDCOLOR",
                                              "MYFONTCOLOR", "MYFONTNAME", "MYFONTSTYLE",
                                              "FIELDNAME",   "FIELDVALUE", "FIELDEXTRAVALUE2"};
constexpr std::string_view field_types[] = {"clabel", "singlelineeditbox", "multilineeditbox", "comment", "hline",
                                            "vline",  "checkbox"};
constexpr std::string_view options[] = {
    "font=", "fontsize=", "fontbold",     "left",       "center",     "right",  "fill",
    "\"",    "",          "fontpercent=", "fontstyle=", "fontcolor=", "valign="};

/// Scripts know no exponents.
std::string number(Dice& dice)
{
    return fmt::format("{:.{}f}", std::stod(dice.number()), dice.one_in(4) ? 40 : 1);
}

std::string option_list(char separator, Dice& dice)
{
    const std::string option = std::string(dice.pick(options)) + (dice.one_in(2) ? number(dice) : dice.text());
    return dice.one_in(2) ? option : option + separator + option_list(separator, dice);
}

class Script : public Target {
public:
    std::string invent_lines(std::string_view, Dice& dice) override
    {
        switch (dice.below(8)) {
        case 0: return fmt::format("{}\n", dice.pick(bare_commands));
        case 1: return fmt::format("{}={}\n", dice.pick(text_commands), dice.text());
        case 2: return fmt::format("FIELDTYPE={}\nFIELDADD\n", dice.pick(field_types));
        case 3: return fmt::format("FIELDEXTRAVALUE={}\n", option_list(',', dice));
        case 4: return fmt::format("FIELDEXTRAVALUE1={}\n", option_list(';', dice));
        default: return fmt::format("{}={}\n", dice.pick(number_commands), number(dice));
        }
    }

private:
    void run(std::string_view input) override
    {
        const auto engine = host::create<classes::renderingengine>();
        const auto status = host::create<host::Object>();
        status->add_property("value", "");

        engine->script_startup(scratch.write("script.txt", input), "", host::Value(status));
        if (engine->succeeded() && engine->rvkheight * engine->rvkwidth <= most_pixels)
            engine->script_scan();
        engine->script_shutdown();
    }
};

} // namespace

std::unique_ptr<Target> make_target()
{
    return std::make_unique<Script>();
}

} // namespace fuzz

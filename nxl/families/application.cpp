// APP_: digits and bases, special folders, the event pump and the array search.
#include "nxl/constants/application.h"
#include "nxl/families/families.h"
#include "nxl/hex.h"
#include "nxl/text.h"
#include "platform/system/special_folders.h"

#include <string>

namespace nxl {

namespace {

constexpr size_t max_folder_length = 259;

void APP_IsHex(Call& call)
{
    const auto text = call.text(1);
    call.answer_logical(text.size() == 1 && HEX_DigitValue(text.front()) >= 0);
}

void APP_IsEven(Call& call)
{
    call.answer_logical(call.matches("N") && NUM_IsEven(call.integer(1)));
}

/// (digits, source base, target base). A target base larger than the source base is refused.
void APP_ConvertBase(Call& call)
{
    const auto digits = call.text(1);
    if (digits.empty())
        return call.answer("*ERROR01");
    if (TEXT_DigitEstimate(call.integer(2), call.integer(3), digits) == 0)
        return call.answer("*ERROR03");
    call.answer(TEXT_ConvertBase(call.integer(2), call.integer(3), digits).value_or("*ERROR05"));
}

void APP_ShellSpecialFolderGet(Call& call)
{
    if (call.count() != 1)
        return call.answer("*Error01");
    if (!call.is_number(1))
        return call.answer("Error02");
    const auto path = platform::special_folder(call.integer(1));
    if (!path)
        return call.answer("*Error04");
    call.answer(path->empty() || path->size() > max_folder_length ? "*Error05" : *path);
}

/// Names the window on top, unless that is the main window. A statement's texts have no escapes, so a title that
/// could end its text or its line is left out.
std::string window_clause()
{
    const NxlWindow window = host().top_window();
    if (window == host().main_window())
        return {};
    char area[NXL_WINDOW_TITLE_SIZE + 1] = {};
    host().window_title(window, area);
    const std::string title = area;
    return title.find_first_of("\"\r\n") == title.npos ? " WINDOW (\"" + title + "\")" : "";
}

/// Gives the host an input event that changes nothing, so that it never waits for one, and lets it handle what is
/// pending. Event handlers may call the library again before this returns.
void APP_FastDoEvents(Call&)
{
    int32_t position[2] = {};
    host().mouse_position(position);
    if (const auto [row, column] = position; row > 0 && column > 0) {
        const auto command = "mouse at " + std::to_string(column) + ", " + std::to_string(row) + window_clause();
        host().run_command(command.c_str());
    } else {
        host().run_command("keyboard \" \"");
        host().read_key();
    }
    host().run_command("doevents");
}

/// (&array, text, column or row, order, &status). Answers the position of the text along that column or row, or 0.
void APP_FastArrayCharSearch(Call& call)
{
    const auto array = call.variable(1);
    const auto status = call.variable(5);
    const auto finish = [&](int answer, int host_error = 0) {
        status.store_number(host_error);
        call.answer(answer);
    };

    const auto size = array.dimensions();
    if (!size)
        return finish(-3);
    const int line = call.integer(3);
    if (line > size->rows && line > size->columns)
        return finish(-2);

    const bool downwards = call.integer(4) == APP_FACS_XY_ORDER;
    for (int position = 1; position <= (downwards ? size->rows : size->columns); ++position) {
        const Loaded element = (downwards ? array.element(position, line) : array.element(line, position)).load();
        if (element.error())
            return finish(-4, element.error());
        if (element.value().type == 'C' && text_of(element.value()) == call.text(2))
            return finish(position);
    }
    finish(0);
}

constexpr Entry functions[] = {
    {"APP_IsHex", "C", APP_IsHex},
    {"APP_IsEven", "N", APP_IsEven},
    {"APP_ConvertBase", "CNN", APP_ConvertBase},
    {"APP_ShellSpecialFolderGet", "N", APP_ShellSpecialFolderGet},
    {"APP_FastDoEvents", "", APP_FastDoEvents},
    {"APP_FastArrayCharSearch", "RCNNR", APP_FastArrayCharSearch},
};

} // namespace

Family application_family()
{
    return publish<functions>();
}

} // namespace nxl

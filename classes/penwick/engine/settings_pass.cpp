// The start of a job: its script is read, its settings are collected, and all that its pages need is made.
#include "classes/penwick/engine/renderingengine.h"

#include "host/core/errors.h"
#include "host/core/extensions.h"
#include "host/core/files.h"
#include "host/core/frontend.h"
#include "host/core/value_text.h"
#include "nxl/constants/burst.h"

namespace classes {

using host::Value;

namespace {

// Sets the physical size of a page, not its pixels: a bitmap 1600 pixels wide measures 8 inches.
constexpr double dots_per_inch = 200;

/// The text of a file, or of a property of an object. Empty when there is none.
std::string script_text(const Value& script_name, const Value& script_source)
{
    // A name that is no object is a path, and the source is then ignored. A file that cannot be
    // read and a property that does not exist both end as empty text, which start_up() turns into
    // a script error.
    host::Object* holder = script_name.object();
    if (!holder)
        return host::read_text(script_name.text()).value_or("");
    return holder->has_property(script_source.text()) ? holder->get(script_source.text()).text() : "";
}

double font_style(const ScriptLine& line)
{
    // A number is used as the style constant itself; other text goes to the host function as a
    // style name.
    if (qvbaseclass::isnumeric(line.data) == qvbaseclass::Score::number)
        return line.number();
    return host::call_function("SCRIPT_RenderingStyleToConstant", {line.data}).number();
}

} // namespace

void renderingengine::forget_last_job()
{
    rvkrecord.cut_to_first_row();
    rvkbitmapnames.resize(1);
    // apply_setting() only ever adds to this count. Without the reset, a job of two pages after
    // one of three would count 5.
    rvkpages = 0;
}

renderingengine::Code renderingengine::start_up(const Value& script_name, const Optional& script_source,
                                                const Optional& status, const Optional& abort)
{
    // Comes before the argument checks, so that a refused startup leaves no pages of the previous
    // job behind.
    forget_last_job();
    clear_status();

    if ((!script_name.is_text() && !script_name.is_object()) || (script_source && !script_source->is_text()))
        return GDIPLUS_ERROR_PARAMETER_ERROR;
    // Drops the controls of the last job, so that a job without its own does not write into them.
    // It follows the type check, whose failure can still be shown in the control that action() has
    // set.
    statuscontrol_assign(nullptr);
    abortcontrol_assign(nullptr);
    if (const Code code = accept_controls(status, abort))
        return code;
    // An object needs the name of a property: leaving it out is a count error, passing it empty a
    // parameter error.
    if (script_name.is_object() && (!script_source || script_source->is_empty()))
        return script_source ? GDIPLUS_ERROR_PARAMETER_ERROR : GDIPLUS_ERROR_PARAMETER_COUNT;

    const std::string text = script_text(script_name, script_source.value_or(""));
    if (host::is_blank(text))
        return GDIPLUS_ERROR_SCRIPT_STRING_ERROR;
    if (const Code code = read_settings(text))
        return code;

    // Only NEWPAGE lines count. A script that prints pages without any NEWPAGE ends here.
    if (rvkpages == 0)
        return GDIPLUS_ERROR_SCRIPT_CONTENT_ERROR;
    // All names are made now, before any page is drawn, so a page can be found by its number.
    if (!randomfilenames(rvkbitmapnames, rvkpages.integer(), "", "GDI", "bmp"))
        return GDIPLUS_ERROR_SCRIPT_INTERNAL_ERROR;
    // Refuses the job if any of the four sizes is below 1. The sizes stay from job to job, so a
    // script may leave out those that an earlier one has set.
    if (std::min({rvkheight, rvkwidth, rvksheight, rvkswidth}) < 1)
        return GDIPLUS_ERROR_SCRIPT_INTERNAL_ERROR;
    // The code comes from the object that failed. What was made before it is not released here:
    // action() does so through end_failed_job(), and callers of script_startup() through
    // script_shutdown().
    if (const gdiobject* failed = create_drawing_objects())
        return failed->lasterrorcode.integer();
    for (auto* rectangle : {&gdigraphics1.gdipoints_rectangle_f1, &gdigraphics1.string_boundingbox}) {
        rectangle->rect_memoryallocate();
        if (rectangle->gdihandle() == 0)
            return GDIPLUS_ERROR_MEMORY_NOT_ALLOCATED;
    }

    show(" Initialization Complete");
    return no_error;
}

renderingengine::Code renderingengine::read_settings(const std::string& text)
{
    show(" Initializing Script Engine");
    // The text is split at carriage returns, so the line feed of each CR LF pair has to be
    // ignored, or it would start the next line.
    bs_ignores = host::Array::of({int{'\n'}});
    host::Array lines;
    const int count = bs_burststring(text, '\r', true, lines);
    if (count < 1) {
        // Zero means that there were no lines, a negative count that the split failed. Either way
        // the previous rvkscript is still in place.
        show_burst_failure(count == 0);
        return GDIPLUS_ERROR_SCRIPT_STRING_ERROR;
    }

    rvkscript.clear();
    std::string before;
    std::string after;
    for (int number = 1; number <= count; ++number) {
        // Asked on each line, because the progress text at the end of the loop runs events that
        // may close the form or quit.
        if (is_abandoned())
            return interrupted;
        parseonchar_ref(lines[static_cast<size_t>(number)].text(), "=", before, after);
        lasterrorcode = no_error; // A line needs no "=".
        // The line is stored before it is applied, so rvkscript also keeps those that are no
        // settings.
        if (const Code code = apply_setting(rvkscript.emplace_back(before, after)))
            return code;
        show(" Initializing Script Engine, Line {} Of {}", number, count);
    }
    rvkreportlines = count;
    // Removes the progress text. Otherwise the general failure text of end_failed_job(), which
    // replaces only an empty one, could not appear for the checks that follow in start_up().
    clear_status();
    return no_error;
}

void renderingengine::show_burst_failure(bool has_no_lines)
{
    const auto library_number = [](std::string_view function) { return host::call_function(function).integer(); };
    // Copied before the host functions are called, so that the text reports the code of the split
    // itself.
    const int code = lasterrorcode.integer();
    const std::string api =
        code == BS_ERROR_API_ERROR ? fmt::format(" API Code {}", library_number("BS_API_ERROR_CODE_GET")) : "";
    show(" Error Bursting Script ({}{}{} Point {})", has_no_lines ? "Zero Returns)" : "Error ", code, api,
         library_number("BS_ERROR_POINT_GET"));
}

// Settings apply in script order and the last one wins. STARTJOB resets the font, so a MYFONTSIZE
// above it is lost. The line is a reference into rvkscript, which a handler may replace, so a case
// must not use it again after showing a text.
renderingengine::Code renderingengine::apply_setting(const ScriptLine& line)
{
    switch (line.command) {
    case Command::startjob: start_new_job(); break;
    case Command::newpage: rvkpages = rvkpages.number() + 1; break;
    case Command::hsize: rvkwidth = line.number(); break;
    case Command::vsize: rvkheight = line.number(); break;
    case Command::shsize: rvkswidth = line.number(); break;
    case Command::svsize: rvksheight = line.number(); break;
    case Command::backgroundcolor: rvkbitmapbackground = line.colour(); break;
    case Command::myfontname: rvkfontname = line.data; break;
    case Command::myfontsize: rvkfontsize = line.number(); break;
    case Command::myfontpercent: rvkfontpercentage = line.number(); break;
    case Command::myfontstyle: rvkfontstyle = font_style(line); break;
    case Command::myfontcolor: rvkfontcolor = line.colour(); break;
    case Command::bitmap:
        rvkprintername = "BITMAP";
        // The height comes first: "1100,850" gives a bitmap 1100 high and 850 wide. Without data
        // the sizes stay, to be set by HSIZE and VSIZE.
        if (!line.data.empty()) {
            parseonchar(line.data, ",");
            rvkheight = host::number_of(parseleft);
            rvkwidth = host::number_of(parseright);
        }
        break;
    case Command::pagetype:
        if (line.data != "gdi") {
            show(" Error - Page Type Must Be GDI (Startup)");
            return GDIPLUS_ERROR_SCRIPT_CONTENT_ERROR;
        }
        break;
    // Field and page commands are left to the command pass, and unknown words pass without an
    // error.
    default: break;
    }
    return no_error;
}

/// The sizes, the background and the font percentage stay.
void renderingengine::start_new_job()
{
    // Shown before the resets, so whatever a handler assigns to these settings meanwhile is
    // overwritten.
    show(" Starting New Rendering Job");
    rvkfontcolor = 0;
    rvkfontname = "";
    rvkfontsize = default_font_size;
    rvkfontstyle = GDIPLUS_FontStyle_FontStyleRegular;
    rvkimageorientation = GDIPLUS_Output_Orientation_Portrait;
    rvkrecord.clear();
    registers = {};
}

/// Stops at the first object that fails, and answers it.
const gdiobject* renderingengine::create_drawing_objects()
{
    gdigraphics& graphics = gdigraphics1;
    // Brush and pen share this colour, so text, lines and fills come out alike.
    const uint32_t ink = opaque(rvkfontcolor);

    graphics.a_brush.create();
    if (!graphics.a_brush.succeeded())
        return &graphics.a_brush;
    graphics.a_brush.gdi_setsolidfillcolor(ink);

    graphics.a_pen.create(ink, 1, GDIPLUS_Unit_UnitPixel);
    if (!graphics.a_pen.succeeded())
        return &graphics.a_pen;

    // Takes the height before the width.
    gdiimage_bmp1.create(rvkheight, rvkwidth);
    if (!gdiimage_bmp1.succeeded())
        return &gdiimage_bmp1;
    // Set before the graphics is made, because a GDI+ graphics takes its resolution from the image
    // at that moment.
    gdiimage_bmp1.gdi_horizontalresolution = dots_per_inch;
    gdiimage_bmp1.gdi_verticalresolution = dots_per_inch;

    graphics.createfromimage(gdiimage_bmp1.gdihandle());
    if (!graphics.succeeded())
        return &graphics;
    graphics.gdi_smoothingmode = GDIPLUS_SmoothingMode_SmoothingModeHighQuality;
    graphics.gdi_compositingquality = GDIPLUS_Compositingquality_compositingqualityhighquality;
    // Draws text without smoothed edges, so its pixels have either the ink colour or the
    // background.
    graphics.gdi_textrenderinghint = GDIPLUS_TextRenderingHint_TextRenderingHintSingleBitPerPixelGridFit;
    graphics.gdip_clear(opaque(rvkbitmapbackground));
    if (!graphics.succeeded())
        return &graphics;

    gdistringformat& format = graphics.a_stringformat;
    format.create();
    if (!format.succeeded())
        return &format;
    // Line alignment is the vertical one, so text sits in the middle of its box's height. With no
    // wrapping, text that is too long is cut after a character.
    format.gdi_stringformatlinealign = GDIPLUS_StringAlignment_StringAlignmentCenter;
    format.gdi_stringformattrimming = GDIPLUS_StringTrimming_StringTrimmingCharacter;
    format.gdi_stringformatflags = GDIPLUS_StringFormatFlags_StringFormatFlagsNoWrap;
    return nullptr;
}

} // namespace classes

// Turns a report script into one BMP file a page; docs/report-scripts.md describes the language.
//
// A job reads the script twice. The settings pass (settings_pass.cpp) learns the sizes and the page count, so that one
// bitmap serves every page. The command pass (command_pass.cpp) builds the field table, and at each PRINTPAGE has it
// drawn and saved (page_output.cpp).
//
// Events run after each status text, so handlers run in the middle of a job. They may change any property, release
// the engine or quit the program; only to start another step on this engine does nothing.
#pragma once

#include "classes/gdiplus/gdioutput.h"
#include "classes/penwick/engine/field_painter.h"
#include "classes/penwick/engine/field_table.h"
#include "classes/penwick/engine/script.h"

#include <fmt/core.h>

#include <cmath>

namespace classes {

class renderingengine : public gdioutput {
    PUBLISHED_CLASS
public:
    renderingengine() { qvclass = "gdioutput.gdioutputpenwick"; }

    using Optional = std::optional<host::Value>;

    /// Runs a whole job: `action(pages, editbox, "value", statusbox, form)`, or `action(pages, path)` for a file.
    /// The status control needs a property `value`, the abort control one named `abortnow`.
    ///
    /// On success `pages` names a file for each NEWPAGE line; a page that is never printed has a name and no file.
    /// Otherwise it stays as it was, and lasterrorcode holds a code of GDIPLUS_ERROR_.
    bool action(host::Array& pages, const host::Value& script_name, const Optional& script_source = {},
                const Optional& status = {}, const Optional& abort = {});
    bool is_rendering() const { return is_rendering_; }

    // The steps of a job. Each leaves its code in lasterrorcode.
    void script_startup(const host::Value& script_name, const Optional& script_source = {}, const Optional& status = {},
                        const Optional& abort = {});
    void script_scan(const Optional& status = {}, const Optional& abort = {});
    void script_output(double page, const Optional& status = {}, const Optional& abort = {});
    void script_shutdown();

    /// Writes into the status control and runs events. Without priority it replaces only an empty text.
    void outmessage(std::string_view text, std::optional<bool> takepriority = {});

    /// A row of the field table, or 0.
    size_t fieldname_seek(std::string_view field_name) const { return rvkrecord.seek(field_name); }

    // The settings, which stay from job to job. Colours are host colours.
    /// The bitmap, in pixels.
    double rvkheight = 0;
    double rvkwidth = 0;
    /// The source page, in the units of the fields.
    double rvksheight = 0;
    double rvkswidth = 0;
    double rvkbitmapbackground = 0;
    /// False in a new engine.
    host::Value rvkfontname;
    double rvkfontsize = 0;
    double rvkfontpercentage = 0;
    double rvkfontstyle = GDIPLUS_FontStyle_FontStyleRegular;
    /// Of lines and fills too.
    double rvkfontcolor = 0;

    // Kept for callers, and false until a job sets them; none changes the drawing.
    host::Value rvkprintername;
    host::Value rvkimageorientation;
    host::Value rvkscriptcurrentline;
    host::Value rvkcurrentpage;

    // The job.
    Script rvkscript;
    int rvkreportlines = 0;
    /// False in a new engine.
    host::Value rvkpages;
    host::Array rvkbitmapnames{1};
    FieldTable rvkrecord;
    /// The field that the script is describing. Its members are published as rvkfieldname and so on.
    Field registers;

protected:
    void Init() override;

private:
    /// One of GDIPLUS_ERROR_. The steps answer it, since a handler may overwrite lasterrorcode at any time.
    using Code = int;
    static constexpr Code no_error = GDIPLUS_ERROR_NO_ERROR;
    /// Ends a job that is abandoned.
    static constexpr Code interrupted = GDIPLUS_ERROR_OBJECT_NOT_READY;

    static constexpr auto default_font_name = "Times New Roman";
    static constexpr double default_font_size = 12;
    static constexpr double default_font_percentage = 50;

    void action_by_name(const host::Args& args);
    bool exclusively(const std::function<Code()>& work);
    /// The program has quit, or the form that holds the engine has closed.
    bool is_abandoned();
    Code end_failed_job(Code code, std::string_view step);
    Code accept_controls(const Optional& status, const Optional& abort);

    /// outmessage() with a format, which costs nothing without a status control.
    template<class... Argument>
    void show(fmt::format_string<Argument...> format, Argument&&... arguments)
    {
        if (statuscontrol())
            outmessage(fmt::format(format, std::forward<Argument>(arguments)...));
    }
    void clear_status() { outmessage(""); }
    static void run_events();
    static uint32_t opaque(double host_colour) { return hstcolor2argb(host::low_32_bits(host_colour)); }
    /// A page goes by the whole part of its number, as an element of rvkbitmapnames does, so that 1.5 is page 1.
    static double page_number(double number) { return std::trunc(number); }

    // settings_pass.cpp
    void forget_last_job();
    Code start_up(const host::Value& script_name, const Optional& script_source, const Optional& status,
                  const Optional& abort);
    Code read_settings(const std::string& text);
    void show_burst_failure(bool has_no_lines);
    Code apply_setting(const ScriptLine& line);
    void start_new_job();
    const gdiobject* create_drawing_objects();

    // command_pass.cpp
    Code scan(const Optional& status, const Optional& abort);
    std::optional<Code> describe_field(const ScriptLine& line);
    Code print_page(std::optional<double> page, const Optional& status, const Optional& abort);

    // page_output.cpp
    Code output(double page, const Optional& status, const Optional& abort);
    void apply_font_fallbacks();
    Code draw_fields(const std::string& page_text);
    FieldPainter::Outcome draw_field(const FieldPainter& painter, const Field& field);
    Code save_page(double page, const std::string& page_text);

    bool is_rendering_ = false;
};

} // namespace classes

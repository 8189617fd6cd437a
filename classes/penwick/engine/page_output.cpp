// One page: the field table is drawn on the job's bitmap, which is then saved.
#include "classes/penwick/engine/renderingengine.h"

#include "host/core/frontend.h"
#include "host/core/value_text.h"

namespace classes {

/// A page without fields, sizes or a name gets no file, and is no error.
renderingengine::Code renderingengine::output(double page, const Optional& status, const Optional& abort)
{
    clear_status();
    if (const Code code = accept_controls(status, abort))
        return code;

    page = page_number(page);
    const std::string page_text = " Rendering Page " + host::whole_text(page);
    apply_font_fallbacks();
    if (!rvkrecord.holds_fields()) {
        show("{} - Nothing to render", page_text);
        return no_error;
    }
    if (rvkheight == 0 || rvkwidth == 0 || rvksheight == 0 || rvkswidth == 0) {
        show("{} - Required Settings Not Found", page_text);
        return no_error;
    }

    gdigraphics1.gdip_clear(opaque(rvkbitmapbackground));
    if (!gdigraphics1.succeeded())
        return gdigraphics1.lasterrorcode.integer();
    if (const Code code = draw_fields(page_text))
        return code;
    gdigraphics1.gdip_flush(GDIPLUS_FlushIntention_FlushIntentionSync);
    return save_page(page, page_text);
}

void renderingengine::apply_font_fallbacks()
{
    if (rvkfontname.is_empty())
        rvkfontname = default_font_name;
    if (rvkfontsize < 1)
        rvkfontsize = default_font_size;
    if (rvkfontpercentage < 1)
        rvkfontpercentage = default_font_percentage;
}

renderingengine::Code renderingengine::draw_fields(const std::string& page_text)
{
    const FieldPainter painter(gdigraphics1, rvkrecord,
                               {.across = rvkwidth / rvkswidth,
                                .down = rvkheight / rvksheight,
                                .ink = opaque(rvkfontcolor),
                                .font_name = rvkfontname.text(),
                                .font_size = rvkfontsize,
                                .font_percentage = rvkfontpercentage,
                                .font_style = host::whole(rvkfontstyle)});

    for (size_t row = 1; row <= rvkrecord.rows(); ++row) {
        const Field& field = rvkrecord[row];
        if (const auto failure = draw_field(painter, field)) {
            show(" Script Error - Field {}, {} (Output)", field.name, failure->word);
            return failure->code;
        }
        show("{} - Rendering {}% Done", page_text, 100 * row / rvkrecord.rows());
        if (is_abandoned())
            return interrupted;
    }
    return no_error;
}

FieldPainter::Outcome renderingengine::draw_field(const FieldPainter& painter, const Field& field)
{
    if (host::is_blank(field.name))
        return std::nullopt;

    FieldOptions options;
    for (const std::string& token : bs_dechar_ref(field.extra))
        options.read_extra(token);

    auto tokens = host::Array::of({field.extra1});
    const bool is_refused = host::contains(field.extra1, ";") && bs_burststring(field.extra1, ';', false, tokens) < 0;
    for (const host::Value& token : tokens)
        options.read_extra1(token.text());
    lasterrorcode = no_error; // Handlers would take the parsers' code of success for an error.

    const auto failure = painter.draw(field, options);
    return is_refused && !failure ? FailedStep{GDIPLUS_ERROR_PARAMETER_ERROR, ""} : failure;
}

renderingengine::Code renderingengine::save_page(double page, const std::string& page_text)
{
    const host::Value* file =
        page >= 1 && page <= rvkpages.number() ? rvkbitmapnames.find(static_cast<size_t>(page)) : nullptr;
    if (!file || host::is_blank(file->text())) {
        show("{} - Page name error", page_text);
        return no_error;
    }

    gdiimage_bmp1.saveasbitmap(file->text());
    if (const Code code = gdiimage_bmp1.lasterrorcode.integer()) {
        show("{} - GDI+ Error {} (Save)", page_text, gdiimage_bmp1.gdistatus.integer());
        return code;
    }

    // Saving takes most of a page's time, so the screen is nearly always due now. Let it show a text, not the blank.
    if (statuscontrol())
        run_events();
    clear_status();
    return no_error;
}

} // namespace classes

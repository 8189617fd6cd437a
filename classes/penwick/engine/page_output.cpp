// One page: the field table is drawn on the job's bitmap, which is then saved.
#include "classes/penwick/engine/renderingengine.h"

#include "classes/penwick/engine/field_painter.h"
#include "host/core/frontend.h"
#include "host/core/value_text.h"

namespace classes {

/// A page without fields, sizes or a name gets no file, and is no error.
renderingengine::Code renderingengine::output(double page)
{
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
        if (!host::is_blank(field.name)) {
            const auto options = options_of(field);
            const auto failure =
                options ? painter.draw(field, *options) : FailedStep{GDIPLUS_ERROR_PARAMETER_ERROR, ""};
            if (failure) {
                show(" Script Error - Field {}, {} (Output)", field.name, failure->word);
                return failure->code;
            }
        }
        show("{} - Rendering {}% Done", page_text, 100 * row / rvkrecord.rows());
        if (is_abandoned())
            return interrupted;
    }
    return no_error;
}

/// Nothing when the burster refuses the second list.
std::optional<FieldOptions> renderingengine::options_of(const Field& field)
{
    FieldOptions options;
    for (const std::string& token : bs_dechar_ref(field.extra))
        options.read_extra(token);

    auto tokens = host::Array::of({field.extra1});
    if (host::contains(field.extra1, ";") && bs_burststring(field.extra1, ';', false, tokens) < 0)
        return std::nullopt;
    for (const host::Value& token : tokens)
        options.read_extra1(token.text());
    return options;
}

renderingengine::Code renderingengine::save_page(double page, const std::string& page_text)
{
    const host::Value* file = page >= 1 && page <= rvkpages ? rvkbitmapnames.find(static_cast<size_t>(page)) : nullptr;
    if (!file || host::is_blank(file->text())) {
        show("{} - Page name error", page_text);
        return no_error;
    }

    gdiimage_bmp1.saveasbitmap(file->text());
    if (const Code code = gdiimage_bmp1.lasterrorcode.integer()) {
        show("{} - GDI+ Error {} (Save)", page_text, gdiimage_bmp1.gdistatus.integer());
        return code;
    }

    // Events wait for the next text. After a save the screen is nearly always due, and would show nothing but blanks.
    if (host::Object* status = statuscontrol())
        status->set("value", "");
    return no_error;
}

} // namespace classes

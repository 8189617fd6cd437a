/*
 * Holds the text and selection of the fields that a user types into, and tells the form's code of
 * changes. select() stores a selection as given, and the getters fit it to the text when it is
 * read, so the text may shrink without the selection being mended. edit() is the user's way in and
 * raises InteractiveChange(), set_seltext() is the code's way and raises ProgrammaticChange(), and
 * store() takes a whole value and raises neither itself. Spinner keeps no number of its own but
 * reads it from the text.
 */
#include "host/ui/text_inputs.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"
#include "host/ui/form.h"

#include <algorithm>

namespace ui {

const host::ClassInfo& TextInput::info()
{
    static const auto info = host::describe<TextInput, Input>("textinput")
                                 .property("readonly", &TextInput::readonly)
                                 .property("maxlength", &TextInput::maxlength)
                                 .property("passwordchar", &TextInput::passwordchar)
                                 .property("format", &TextInput::format)
                                 .property("inputmask", &TextInput::inputmask)
                                 .property("borderstyle", &TextInput::borderstyle)
                                 .property("margin", &TextInput::margin)
                                 .property("hideselection", &TextInput::hideselection)
                                 .property("selectonentry", &TextInput::selectonentry)
                                 .property("selectedbackcolor", &TextInput::selectedbackcolor)
                                 .property("selectedforecolor", &TextInput::selectedforecolor)
                                 .read_only("text", &TextInput::text)
                                 .property("selstart", &TextInput::selstart, &TextInput::set_selstart)
                                 .property("sellength", &TextInput::sellength, &TextInput::set_sellength)
                                 .property("seltext", &TextInput::seltext, &TextInput::set_seltext)
                                 .stored({"imemode", "oledroptextinsertion"}, 0)
                                 .stored({"controlsource", "nulldisplay"}, "")
                                 .stored({"integralheight"}, false);
    return info;
}

int TextInput::selstart() const
{
    return std::clamp(selection_start_, 0, static_cast<int>(text_.size()));
}

int TextInput::sellength() const
{
    // The length is held to what remains after the start: in a text of 5 bytes, a start of 3 and a
    // length of 10 give 2.
    return std::clamp(selection_length_, 0, static_cast<int>(text_.size()) - selstart());
}

std::string TextInput::seltext() const
{
    return text_.substr(static_cast<size_t>(selstart()), static_cast<size_t>(sellength()));
}

void TextInput::select(int start, int length)
{
    selection_start_ = start;
    selection_length_ = length;
    refresh();
}

void TextInput::set_seltext(const std::string& replacement)
{
    // The start is kept from before the replacement, because the getters depend on the text. With
    // "abcdef", start 2 and length 3, an "X" gives "abXf" and the caret goes to 3.
    const int start = selstart();
    text_.replace(static_cast<size_t>(start), static_cast<size_t>(sellength()), replacement);
    select(start + static_cast<int>(replacement.size()), 0);
    ProgrammaticChange();
}

void TextInput::edit(std::string text, int selection_start, int selection_length)
{
    const host::Running running(*this, "interactivechange");
    text_ = std::move(text);
    select(selection_start, selection_length);
    // Comes last, so that a handler sees both the new text and the new selection.
    InteractiveChange();
}

void TextInput::GotFocus()
{
    // The K counts in either case, and the selection is in place before the base class handles the
    // event.
    if (selectonentry || host::contains(host::upper(format.get()), "K"))
        select(0, static_cast<int>(text_.size()));
    Input::GotFocus();
}

void TextInput::show_edit_menu()
{
    // A field without a form, or whose form has no window, shows nothing.
    if (form() && form()->window())
        form()->window()->show_edit_menu(*this);
}

bool TextInput::store(const host::Value& value)
{
    // Any other type is refused and leaves the text and the selection as they were.
    if (!value.is_text() && !value.is_number())
        return false;
    std::string text = host::value_text(value);
    // The same text again keeps the selection. So does a field that was empty, where a selection
    // set beforehand then applies to the new text.
    if (!text_.empty() && text_ != text)
        select(0, 0);
    text_ = std::move(text);
    return true;
}

const host::ClassInfo& EditBox::info()
{
    static const auto info = host::describe<EditBox, TextInput>("editbox")
                                 .property("scrollbars", &EditBox::scrollbars)
                                 .property("allowtabs", &EditBox::allowtabs);
    return info;
}

const host::ClassInfo& TextBox::info()
{
    static const auto info = host::describe<TextBox, TextInput>("textbox");
    return info;
}

const host::ClassInfo& Spinner::info()
{
    static const auto info = host::describe<Spinner, TextInput>("spinner")
                                 .property("increment", &Spinner::increment)
                                 .property("spinnerlowvalue", &Spinner::spinnerlowvalue)
                                 .property("spinnerhighvalue", &Spinner::spinnerhighvalue);
    return info;
}

host::Value Spinner::value() const
{
    return host::number_of(text());
}

void Spinner::spin(int steps)
{
    // The new number starts from what the field shows now. With a value of 5, an increment of 2
    // and -3 steps it is -1, which a low value of 0 raises to 0. The low bound is applied last and
    // wins if the two bounds cross.
    const double wanted = value().number() + steps * increment;
    enter(std::max(spinnerlowvalue.get(), std::min(wanted, spinnerhighvalue.get())));
}

} // namespace ui

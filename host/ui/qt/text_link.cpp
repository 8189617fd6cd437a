/*
 * Carries text and selection between a control, which counts bytes, and its widget, which counts
 * UTF-16 units, by walking the text from a known place. catch_up() brings the control's state to
 * the widget, and commit() brings the user's changes back. Both compare with bytes_, text_ and
 * selection_, the state last agreed on, and write the difference. While the link itself writes to
 * the widget, is_writing_ keeps the resulting signals from counting as typing.
 */
#include "host/ui/qt/text_link.h"

#include "host/ui/qt/convert.h"
#include "host/ui/qt/typing_rules.h"
#include "platform/system/code_page.h"

#include <QScopedValueRollback>

#include <limits>

namespace ui {

namespace {

/// A place in a text, as the control counts and as the widget does.
struct Place {
    qsizetype byte = 0;
    qsizetype unit = 0;
};

constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();

/// Goes on through whole characters until either count reaches its limit.
Place walk(std::string_view text, Place place, Place limit)
{
    constexpr size_t surrogate_pair_bytes = 4;
    // A limit inside a character is passed, not stopped short of. For "a", CR LF and a two-byte
    // letter, the walk ends at byte 5 and unit 3.
    limit.byte = std::min<qsizetype>(limit.byte, std::ssize(text));
    while (place.byte < limit.byte && place.unit < limit.unit) {
        const std::string_view rest(text.data() + place.byte, text.data() + text.size());
        size_t length = 1;
        if (static_cast<unsigned char>(rest.front()) >= 0x80)
            length = platform::first_character_length(rest);
        else if (rest.starts_with("\r\n"))
            length = 2;
        place.byte += static_cast<qsizetype>(length);
        place.unit += length == surrogate_pair_bytes ? 2 : 1;
    }
    return place;
}

std::string typed_bytes(QStringView text)
{
    return host::with_crlf(from_qt(text.toString().replace(QChar::ParagraphSeparator, '\n')));
}

} // namespace

void TextLink::catch_up()
{
    const QScopedValueRollback writing(is_writing_, true);
    const bool has_other_text = bytes_ != field_.text();
    if (has_other_text) {
        bytes_ = field_.text();
        set_widget_text(to_qt_lines(bytes_));
        text_ = widget_text();
        has_typed_text_ = false;
    }
    const Span wanted{field_.selstart(), field_.sellength()};
    // The widget's selection is left alone unless code has changed the text or the selection, so a
    // mere refresh does not move the caret.
    if (!has_other_text && wanted == selection_)
        return;
    selection_ = wanted;
    const Place start = walk(bytes_, {}, {wanted.start, unlimited});
    const Place end = walk(bytes_, start, {wanted.start + wanted.length, unlimited});
    set_widget_selection({static_cast<int>(start.unit), static_cast<int>(end.unit - start.unit)});
}

void TextLink::commit()
{
    // The flag is cleared even when the typing is refused or amounts to no change; then just the
    // selection is handed over.
    if (!std::exchange(has_typed_text_, false) || !read_widget_text())
        return commit_selection();
    selection_ = selected_bytes();
    field_.edit(bytes_, selection_.start, selection_.length);
}

void TextLink::commit_selection()
{
    selection_ = selected_bytes();
    field_.select(selection_.start, selection_.length);
}

void TextLink::text_changed()
{
    has_typed_text_ = has_typed_text_ || !is_writing_;
    selection_changed();
}

void TextLink::selection_changed() const
{
    if (!is_writing_)
        on_user_change();
}

bool TextLink::read_widget_text()
{
    const QString typed = widget_text();
    // A one-line widget keeps a pasted CR LF as two units.
    const QString admitted = admitted_text(field_, text_, QString(typed).replace("\r\n", "\n"));
    // The rules may have altered the typing. Only the stretch that differs is put right in the
    // widget, and is_writing_ keeps that from being reported as a new change.
    if (admitted != typed) {
        const QScopedValueRollback writing(is_writing_, true);
        const TextChange mend(typed, admitted);
        amend_widget_text({static_cast<int>(mend.start), static_cast<int>(mend.removed)},
                          admitted.sliced(mend.start, mend.added));
    }
    if (admitted == text_)
        return false;

    const TextChange change(text_, admitted);
    // The change is counted in units of the old text_, which bytes_ still matches, so both walks
    // must come before either is updated.
    const Place start = walk(bytes_, {}, {unlimited, change.start});
    const Place end = walk(bytes_, start, {unlimited, change.start + change.removed});
    bytes_.replace(static_cast<size_t>(start.byte), static_cast<size_t>(end.byte - start.byte),
                   typed_bytes(QStringView(admitted).sliced(change.start, change.added)));
    // A deletion can join a CR and an LF into one break, or stray bytes into one character.
    if (change.added == 0 && walk(bytes_, {}, {unlimited, unlimited}).unit != admitted.size())
        bytes_ = typed_bytes(admitted);
    text_ = admitted;
    return true;
}

TextLink::Span TextLink::selected_bytes() const
{
    const Span selected = widget_selection();
    const Place start = walk(bytes_, {}, {unlimited, selected.start});
    // Going on from the start saves a second walk over the text before the selection.
    const Place end = walk(bytes_, start, {unlimited, selected.start + selected.length});
    return {static_cast<int>(start.byte), static_cast<int>(end.byte - start.byte)};
}

} // namespace ui

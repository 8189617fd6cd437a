/*
 * Decides how much of the user's typing a field takes in. TextChange finds the single stretch in
 * which two texts differ. admitted_text() puts the added part through the format and the maximum
 * length, then the whole text through the input mask, and answers with the result or, if the
 * typing is refused, the text from before.
 */
#include "host/ui/qt/typing_rules.h"

#include "host/ui/qt/convert.h"

#include <QRegularExpression>

#include <algorithm>

namespace ui {

namespace {

bool is_placeholder(QChar position)
{
    return QStringView(u"9#ANX!").contains(position);
}

bool fits(QChar position, QChar typed)
{
    switch (position.unicode()) {
    case '9': return typed.isDigit();
    case '#': return typed.isDigit() || QStringView(u" +-").contains(typed);
    case 'A': return typed.isLetter();
    case 'N': return typed.isLetterOrNumber();
    default: return true;
    }
}

/// The mask's own characters are filled in as the text reaches them; what fits no position is dropped.
QString masked(QStringView text, QStringView mask)
{
    QString result;
    for (const QChar typed : text) {
        qsizetype next = result.size();
        while (next < mask.size() && !is_placeholder(mask[next]) && mask[next] != typed)
            ++next;
        // With the mask "999-9999" and "555" so far, a typed 1 passes over the hyphen and gives
        // "555-1". A typed hyphen matches the mask's own and is taken as it is.
        if (next == mask.size() || !fits(mask[next], typed))
            continue;
        result += mask.sliced(result.size(), next - result.size());
        result += mask[next] == '!' ? typed.toUpper() : typed;
    }
    return result;
}

QString formatted(const TextInput& field, QString added, qsizetype kept)
{
    const QString format = to_qt(field.format.get()).toUpper();
    if (format.contains('A'))
        added.removeIf([](QChar typed) { return !typed.isLetter(); });
    if (format.contains('!'))
        added = added.toUpper();
    // With a maximum of 10 and 8 units kept, 2 of the added ones remain.
    if (field.maxlength > 0)
        added.truncate(std::max<qsizetype>(field.maxlength - kept, 0));
    // The cut may have split a surrogate pair; its lone first half goes too.
    if (!added.isEmpty() && added.back().isHighSurrogate())
        added.chop(1);
    return added;
}

bool is_start_of_number(const QString& text)
{
    // Unfinished input such as "-" or "." has to pass, or no one could type "-.5".
    static const QRegularExpression number(R"(\A[-+]?[0-9]*\.?[0-9]*\z)");
    return number.match(text).hasMatch();
}

} // namespace

TextChange::TextChange(QStringView before, QStringView after)
{
    start = std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
    if (start > 0 && before[start - 1].isHighSurrogate())
        --start;
    // The ends are compared without the common start, so the two never overlap: "aa" to "aaa"
    // gives start 2, removed 0, added 1.
    before = before.sliced(start);
    after = after.sliced(start);
    qsizetype same_end =
        std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first - before.rbegin();
    // The common end must not begin with the second half of a pair whose first half has changed.
    if (same_end > 0 && before[before.size() - same_end].isLowSurrogate())
        --same_end;
    removed = before.size() - same_end;
    added = after.size() - same_end;
}

QString admitted_text(const TextInput& field, const QString& before, QString after)
{
    const TextChange change(before, after);
    // Deletions skip the rules, even if the rest no longer fits the mask.
    if (change.added == 0)
        return after;
    const QString added = formatted(field, after.sliced(change.start, change.added), after.size() - change.added);
    after.replace(change.start, change.added, added);
    if (!field.inputmask->empty())
        after = masked(after, to_qt(field.inputmask.get()));

    // A key that is refused does not delete the selection either.
    const bool is_refused = added.isEmpty() || (after.size() <= before.size() - change.removed)
                            || (dynamic_cast<const Spinner*>(&field) && !is_start_of_number(after));
    return is_refused ? before : after;
}

} // namespace ui

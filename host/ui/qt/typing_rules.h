#pragma once

#include "host/ui/text_inputs.h"

#include <QString>

namespace ui {

/// Where two texts differ.
struct TextChange {
    TextChange(QStringView before, QStringView after);

    qsizetype start;
    qsizetype removed;
    qsizetype added;
};

/// What the field's maximum length, format and input mask leave of the user's change of its text.
QString admitted_text(const TextInput& field, const QString& before, QString after);

} // namespace ui

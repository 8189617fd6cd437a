// The host's texts, colours and fonts as Qt has them.
#pragma once

#include "host/ui/control.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ui {

QString to_qt(std::string_view text);
std::string from_qt(QStringView text);

/// Every line break is one LF.
QString to_qt_lines(std::string_view text);
/// For buttons and menus, which would take an ampersand for the mark of an access key.
QString to_qt_caption(std::string_view text);

QColor qt_colour(int colour);

QFont qt_font(std::string_view name, int points);
QFont qt_font(const TextControl& control);

Qt::Alignment qt_alignment(Alignment alignment);

} // namespace ui

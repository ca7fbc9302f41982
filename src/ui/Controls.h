#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QToolButton;
class QWidget;

namespace kelvory {

/// A font of the given family at a size in pixels, as the windows are laid out in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

/// A text button with the program's gradient look (colour E0 E9 F5, lit yellow under the pointer, orange when
/// pressed), in Tahoma 11 pixels, at its place in the parent.
QToolButton* textButton(QWidget* parent, const char* name, const QString& text, const QRect& place);

} // namespace kelvory

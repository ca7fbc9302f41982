// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QToolButton;
class QWidget;

namespace kelvory {

/// A font of the given family at a size in pixels, as the windows are laid out in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

/// A text button with the program's gradient look (colour E0 E9 F5, lit yellow under the pointer, orange when
/// pressed), in Tahoma 11 pixels, at its place in the parent.
QToolButton* textButton(QWidget* parent, const char* name, const QString& text, const QRect& place);

/// The width a line of text takes in the font: its advance or its ink, whichever is wider.
int textWidth(const QFont& font, const QString& text);
/// Widens a text button made by textButton to hold the widest of the texts it shows inside its border, with room
/// pixels to spare on each side; one wide enough keeps its size. Returns by how much it grew.
int fitTextButton(QToolButton* button, const QStringList& texts, int room = 1);
/// Grows a label to hold its text in its own font: a single line in width and height, a word-wrapped text in
/// height at its width; a label big enough keeps its size. Returns by how much it grew.
QSize fitLabel(QLabel* label);

} // namespace kelvory

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/Controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace kelvory {

namespace {

constexpr int kButtonBorder = 1; ///< as the text buttons' style sheet draws it

} // namespace

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    QFont f(family);
    // Pixels rather than points, so the text size does not follow the screen's DPI setting.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QToolButton* textButton(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    b->setGeometry(place);
    // Where several states hold at once the later rule wins, so pressed has to stay after hover.
    b->setStyleSheet(QStringLiteral(
        "QToolButton { color: black; border: 1px solid #7f9db9; border-radius: 2px; padding: 0px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e0e9f5); }"
        "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffdc, stop:1 #f7c05b); }"
        "QToolButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e87f08, stop:1 #f7da7c); }"
        "QToolButton:disabled { color: #a0a0a0; }"
        "QToolButton:focus { border-color: #000000; }"));
    return b;
}

int textWidth(const QFont& font, const QString& text)
{
    // Fractional advances add up past the rounded one; some glyphs reach beyond their advance.
    const QFontMetrics metrics(font);
    const int advance = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    return std::max({advance, metrics.horizontalAdvance(text), metrics.boundingRect(text).width()});
}

int fitTextButton(QToolButton* button, const QStringList& texts, int room)
{
    int needed = 0;
    for (const QString& text : texts)
        needed = std::max(needed, textWidth(button->font(), text) + 2 * (kButtonBorder + room));
    const int grown = std::max(0, needed - button->width());
    button->resize(button->width() + grown, button->height());
    return grown;
}

QSize fitLabel(QLabel* label)
{
    // A style sheet's font reaches the label when it is polished.
    label->ensurePolished();
    const QMargins margins =
        label->contentsMargins() + QMargins(label->margin(), label->margin(), label->margin(), label->margin());
    QSize needed;
    if (label->wordWrap()) {
        // The label's own measure, or the painter's where a glyph from a fallback font or the lines' leading
        // make that taller: the text is drawn by the painter's.
        const QRect room = label->rect().marginsRemoved(margins);
        const QRect drawn = QFontMetrics(label->font())
                                .boundingRect(QRect(0, 0, room.width(), 100000),
                                              int(Qt::TextWordWrap | label->alignment()), label->text());
        needed = QSize(label->width(), std::max(label->heightForWidth(label->width()),
                                                drawn.height() + margins.top() + margins.bottom()));
    } else {
        const QFontMetrics metrics(label->font());
        int width = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            width = std::max(width, textWidth(label->font(), line));
        const int height = std::max(metrics.height(), metrics.boundingRect(QRect(), 0, label->text()).height());
        needed = QSize(width, height).grownBy(margins);
    }
    const QSize grown(std::max(0, needed.width() - label->width()), std::max(0, needed.height() - label->height()));
    label->resize(label->size() + grown);
    return grown;
}

} // namespace kelvory

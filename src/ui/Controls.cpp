#include "ui/Controls.h"

#include <QToolButton>

namespace kelvory {

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    QFont f(family);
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
    b->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #7f9db9; border-radius: 2px; padding: 0px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e0e9f5); }"
        "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffdc, stop:1 #f7c05b); }"
        "QToolButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e87f08, stop:1 #f7da7c); }"
        "QToolButton:disabled { color: #a0a0a0; }"));
    return b;
}

} // namespace kelvory

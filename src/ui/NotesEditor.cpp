#include "ui/NotesEditor.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>

namespace kelvory {

void AddressHighlighter::highlightBlock(const QString& text)
{
    static const QRegularExpression address(QStringLiteral(R"(\b(?:(?:https?|ftp|file)://|www\.|mailto:)[^\s<>"']+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QTextCharFormat link;
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        int length = int(m.capturedLength());
        // A sentence's full stop or comma after an address is not part of it.
        while (length > 0 && QStringLiteral(".,;:!?)").contains(text.at(m.capturedStart() + length - 1)))
            --length;
        setFormat(int(m.capturedStart()), length, link);
    }
}

NotesEditor::NotesEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    mono.setPixelSize(12);
    setFont(mono);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabStopDistance(4 * QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')));
    setTabChangesFocus(false);
    new AddressHighlighter(document());
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_quiet)
            return;
        emit textEdited(toPlainText());
    });
}

void NotesEditor::setTextQuietly(const QString& text)
{
    if (toPlainText() == text)
        return;
    m_quiet = true;
    setPlainText(text); // also clears the undo history: another row's steps are not this one's
    m_quiet = false;
}

void NotesEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace kelvory

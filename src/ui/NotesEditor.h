#pragma once

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

namespace kelvory {

/// Underlines web addresses in blue.
class AddressHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

  public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

  protected:
    void highlightBlock(const QString& text) override;
};

/// A plain notes editor: fixed-pitch font, no wrapping, tab stops four blanks apart, web addresses underlined
/// in blue. Undo reaches back at least kUndoDepth steps: QTextDocument keeps its whole history and cannot drop
/// single old steps, and a notes field's history stays small, so it is not cut.
class NotesEditor : public QPlainTextEdit
{
    Q_OBJECT

  public:
    static constexpr int kUndoDepth = 100;

    explicit NotesEditor(QWidget* parent = nullptr);
    /// Sets the text from code: no undo step, no textEdited.
    void setTextQuietly(const QString& text);

  signals:
    /// The user changed the text (typing, paste, cut, undo).
    void textEdited(const QString& text);
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool m_quiet = false;
};

} // namespace kelvory

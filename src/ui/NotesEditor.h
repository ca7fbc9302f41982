// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

#include <deque>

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
/// in blue. Its undo history is its own and keeps the last kUndoDepth steps, as QTextDocument keeps every step
/// and cannot drop single old ones. Typed characters of one word are one step; a blank, a new line, a cursor
/// move, a switch between typing and deleting, and a paste start the next one.
class NotesEditor : public QPlainTextEdit
{
    Q_OBJECT

  public:
    static constexpr int kUndoDepth = 100;

    explicit NotesEditor(QWidget* parent = nullptr);
    /// Sets the text from code: no undo step, no textEdited. A different text clears the history; the text
    /// shown already leaves the editor alone, history and cursor included (the echo of an edit).
    void setTextQuietly(const QString& text);
    /// Forgets every undo and redo step, as for another event whose notes happen to be the same.
    void clearHistory();
    bool canUndo() const;
    bool canRedo() const;

  public slots:
    /// Takes back the last step: its text and the cursor as it stood before it. Hides QPlainTextEdit::undo,
    /// whose history is switched off.
    void undo();
    /// Does the last step taken back again, the cursor after its text.
    void redo();

  signals:
    /// The user changed the text (typing, paste, cut, undo, redo).
    void textEdited(const QString& text);
    void escapePressed();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    /// What made a change: merging depends on it.
    enum class Kind
    {
        Typing,
        Backspace,
        Delete,
        Other
    };
    /// One undo step: the text at position was removed and added took its place.
    struct Step
    {
        int position = 0;
        QString removed;
        QString added;
        int anchorBefore = 0;
        int cursorBefore = 0;
        Kind kind = Kind::Other;
    };

    void documentChanged(int position);
    void record(Step step);
    bool merges(const Step& last, const Step& next) const;
    void cursorMoved();
    void apply(int position, int length, const QString& text, int anchor, int cursor);
    void emitEdited();
    void updateAvailability();

    std::deque<Step> m_steps;
    std::size_t m_done = 0; ///< Steps in effect; those after it can be redone.
    bool m_open = false;    ///< The last step can still take the next typed character or deletion.
    QString m_shadow;       ///< The document's text as of the last change, to see what a change removed.
    int m_anchor = 0;       ///< The cursor as the user last left it: a change's "before".
    int m_cursor = 0;
    Kind m_keyKind = Kind::Other; ///< What the key being handled does, and the text it types.
    QString m_keyText;
    bool m_quiet = false;
    bool m_applying = false;
    bool m_couldUndo = false;
    bool m_couldRedo = false;
};

} // namespace kelvory

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/NotesEditor.h"

#include <QGuiApplication>
#include <QPalette>

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace kelvory {

namespace {

// Edits plain text with an undo history of its own, held as a list of steps of which the first
// m_done are in effect. keyPressEvent notes the kind of edit before the base class changes the
// text; documentChanged then compares the text with the copy in m_shadow, and record stores the
// difference or merges it into the last step. undo and redo move m_done and replay a step through
// apply. m_quiet and m_applying keep the editor's own changes out of the history, while the shadow
// copy follows these as well.
bool isUndoKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Undo);
}

// Ctrl+Shift+Z and Ctrl+Y both redo, whichever of them the desktop's key scheme names.
bool isRedoKey(const QKeyEvent* event)
{
    const QKeyCombination key = event->keyCombination();
    return event->matches(QKeySequence::Redo) || key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           key == (Qt::CTRL | Qt::Key_Y);
}

// The raw text that the steps are cut from has a paragraph separator between blocks, not "\n".
bool isNewLine(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::Nbsp;
}

} // namespace

void AddressHighlighter::highlightBlock(const QString& text)
{
    static const QRegularExpression address(QStringLiteral(R"(\b(?:(?:https?|ftp|file)://|www\.|mailto:)[^\s<>"']+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QTextCharFormat link;
    // The palette's link colour reads on the palette's own base, light or dark.
    link.setForeground(QGuiApplication::palette().color(QPalette::Link));
    link.setFontUnderline(true);
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Trailing marks are cut one at a time, so a closing bracket followed by a full stop loses
        // both.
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
    // The Tab key types a tab instead of leaving the editor, and keyPressEvent counts it as
    // typing.
    setTabChangesFocus(false);
    // The document's own history would grow without end beside this one.
    document()->setUndoRedoEnabled(false);
    new AddressHighlighter(document());
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int) { documentChanged(position); });
    // Quiet changes are told to nobody, and apply reports its own once the cursor is back in
    // place.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_quiet && !m_applying)
            emitEdited();
    });
    // Both signals are needed, as a selection can collapse onto the cursor without the position
    // changing.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &NotesEditor::cursorMoved);
    connect(this, &QPlainTextEdit::selectionChanged, this, &NotesEditor::cursorMoved);
}

void NotesEditor::setTextQuietly(const QString& text)
{
    // Setting the same text again keeps the cursor and the history.
    if (toPlainText() == text)
        return;
    m_quiet = true;
    setPlainText(text);
    m_quiet = false;
    clearHistory(); // another text's steps do not fit this one
}

// m_shadow is left alone, since documentChanged keeps it equal to the document even for quiet
// changes.
void NotesEditor::clearHistory()
{
    m_steps.clear();
    m_done = 0;
    m_open = false;
    const QTextCursor c = textCursor();
    m_anchor = c.anchor();
    m_cursor = c.position();
    updateAvailability();
}

bool NotesEditor::canUndo() const
{
    return m_done > 0 && !isReadOnly();
}

bool NotesEditor::canRedo() const
{
    return m_done < m_steps.size() && !isReadOnly();
}

void NotesEditor::undo()
{
    if (!canUndo())
        return;
    // Undo swaps the step's texts: for "abc" added at 5 it removes three characters there and puts
    // back what they replaced. m_done moves first because apply ends by working out what can be
    // undone and redone.
    const Step& step = m_steps[--m_done];
    apply(step.position, int(step.added.size()), step.removed, step.anchorBefore, step.cursorBefore);
}

void NotesEditor::redo()
{
    if (!canRedo())
        return;
    const Step& step = m_steps[m_done++];
    // A redone step leaves the cursor behind its added text, with nothing selected.
    const int after = step.position + int(step.added.size());
    apply(step.position, int(step.removed.size()), step.added, after, after);
}

// Replaces length characters at position with text, then selects from anchor to cursor; equal
// values just place the cursor.
void NotesEditor::apply(int position, int length, const QString& text, int anchor, int cursor)
{
    m_applying = true;
    QTextCursor edit(document());
    // The edit block makes the removal and the insertion one change, so documentChanged does not
    // run on the state between them.
    edit.beginEditBlock();
    edit.setPosition(position);
    edit.setPosition(position + length, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.insertText(text);
    edit.endEditBlock();
    // The count includes the document's final separator, so the last valid cursor position is one
    // less.
    const int last = document()->characterCount() - 1;
    QTextCursor restored(document());
    restored.setPosition(std::clamp(anchor, 0, last));
    restored.setPosition(std::clamp(cursor, 0, last), QTextCursor::KeepAnchor);
    setTextCursor(restored);
    m_anchor = restored.anchor();
    m_cursor = restored.position();
    // Typing after an undo or redo starts a new step instead of growing the replayed one.
    m_open = false;
    m_applying = false;
    ensureCursorVisible();
    updateAvailability();
    emitEdited();
}

void NotesEditor::documentChanged(int position)
{
    // The signal's counts also cover format-only changes and the final block: the texts tell what changed.
    const QString now = document()->toRawText();
    const qsizetype common = std::min(m_shadow.size(), now.size());
    qsizetype prefix = 0;
    // The prefix stops at the reported position, which matters in runs of equal characters. An "a"
    // typed at 1 into "aa" is recorded at 1; without the limit it would be recorded at 2 and not
    // merge with the typing before it.
    const qsizetype prefixLimit = std::min<qsizetype>(position, common);
    while (prefix < prefixLimit && m_shadow.at(prefix) == now.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bound keeps the suffix from overlapping the prefix. From "cat" to "cart", changed at 2,
    // the prefix is 2 and the suffix 1, which leaves "r" as added and nothing as removed.
    while (suffix < common - prefix && m_shadow.at(m_shadow.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
        ++suffix;
    Step step;
    step.position = int(prefix);
    step.removed = m_shadow.mid(prefix, m_shadow.size() - prefix - suffix);
    step.added = now.mid(prefix, now.size() - prefix - suffix);
    // Updated before the return below, or the next difference would also contain the quiet or
    // replayed change.
    m_shadow = now;
    if (m_quiet || m_applying || (step.removed.isEmpty() && step.added.isEmpty()))
        return;
    // These hold the cursor as cursorMoved last saw it, before the edit, so undo can bring back a
    // selection that was typed over.
    step.anchorBefore = m_anchor;
    step.cursorBefore = m_cursor;
    // A key that typed something else than its text (a paste, a completion) made no typing step.
    step.kind = m_keyKind == Kind::Typing && step.added != m_keyText ? Kind::Other : m_keyKind;
    record(std::move(step));
}

void NotesEditor::record(Step step)
{
    m_steps.erase(m_steps.begin() + std::ptrdiff_t(m_done), m_steps.end()); // a new step ends what could be redone
    const bool open = step.kind != Kind::Other;
    // A merged step keeps the older step's cursor and anchor, so undoing it returns to where the
    // run began.
    if (m_open && !m_steps.empty() && merges(m_steps.back(), step)) {
        Step& last = m_steps.back();
        if (step.kind == Kind::Typing) {
            last.added += step.added;
        } else if (step.kind == Kind::Backspace) {
            // Backspace eats leftwards: after "c" at 2, removing "b" at 1 gives one step at 1 with
            // "bc" removed.
            last.position = step.position;
            last.removed = step.removed + last.removed;
        } else {
            last.removed += step.removed;
        }
    } else {
        // At the depth limit the oldest step is dropped and can no longer be undone.
        if (m_steps.size() == std::size_t(kUndoDepth))
            m_steps.pop_front();
        m_steps.push_back(std::move(step));
    }
    m_done = m_steps.size();
    m_open = open;
    updateAvailability();
}

// Says whether next carries on last: the same kind of edit, touching it without a gap.
bool NotesEditor::merges(const Step& last, const Step& next) const
{
    if (last.kind != next.kind)
        return false;
    switch (next.kind) {
    case Kind::Typing: {
        if (!next.removed.isEmpty() || next.added.isEmpty() || last.added.isEmpty() ||
            next.position != last.position + last.added.size())
            return false;
        const QChar first = next.added.front();
        const QChar previous = last.added.back();
        // A blank after a word and a new line start a step; a word joins the blanks before it.
        if (isNewLine(first))
            return false;
        // Typing "one two" makes the steps "one" and " two": the blank after "e" starts a step and
        // "t" joins it. Blanks and words typed after a new line stay in that line's step.
        return !isBlank(first) || isBlank(previous) || isNewLine(previous);
    }
    case Kind::Backspace:
        // The removed text must end where the last removal began, as 1 + 1 = 2 for "b" at 1 after
        // "c" at 2.
        return next.added.isEmpty() && last.added.isEmpty() && next.position + next.removed.size() == last.position;
    case Kind::Delete:
        // Delete pulls the following text to the cursor, so the position stays the same through a
        // run.
        return next.added.isEmpty() && last.added.isEmpty() && next.position == last.position;
    case Kind::Other:
        break;
    }
    return false;
}

void NotesEditor::cursorMoved()
{
    // apply sets the remembered cursor itself once its final selection stands.
    if (m_applying)
        return;
    const QTextCursor c = textCursor();
    // The cursor after an edit stands at the end of its step; anywhere else it was moved, and the step closes.
    if (m_open &&
        (c.hasSelection() || m_steps.empty() || c.position() != m_steps.back().position + m_steps.back().added.size()))
        m_open = false;
    m_anchor = c.anchor();
    m_cursor = c.position();
}

void NotesEditor::emitEdited()
{
    emit textEdited(toPlainText());
}

void NotesEditor::updateAvailability()
{
    if (canUndo() != m_couldUndo) {
        // Stored before the signal goes out, so a slot that leads back here does not set it off
        // again.
        m_couldUndo = canUndo();
        emit undoAvailable(m_couldUndo);
    }
    if (canRedo() != m_couldRedo) {
        m_couldRedo = canRedo();
        emit redoAvailable(m_couldRedo);
    }
}

bool NotesEditor::event(QEvent* event)
{
    // The keys must reach keyPressEvent even where a window shortcut holds them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isUndoKey(key) || isRedoKey(key)) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering the shortcut.
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void NotesEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    // These keys end here even with nothing to undo or redo, so the base class never sees them.
    if (isUndoKey(event) || isRedoKey(event)) {
        isUndoKey(event) ? undo() : redo();
        event->accept();
        return;
    }
    const QString text = event->text();
    // The keypad flag is masked out so that the keypad's Delete counts like the main one.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier)
        m_keyKind = Kind::Backspace;
    else if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier)
        m_keyKind = Kind::Delete;
    else if (!modifiers.testFlag(Qt::ControlModifier) && !text.isEmpty() &&
             (text.front().isPrint() || text == QLatin1String("\r") || text == QLatin1String("\t")))
        m_keyKind = Kind::Typing;
    else
        m_keyKind = Kind::Other;
    // Return reports "\r" but the raw text gains a paragraph separator; without the swap
    // documentChanged would find a mismatch and not treat a new line as typing.
    m_keyText = text == QLatin1String("\r") ? QString(QChar::ParagraphSeparator) : text;
    QPlainTextEdit::keyPressEvent(event);
    // The change signals ran inside the call above. Edits that come without a key, such as a paste
    // from the menu, must find Other here.
    m_keyKind = Kind::Other;
}

void NotesEditor::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    // The standard entries work on the document's switched-off history: they give way to entries on this one.
    for (QAction* standard : menu->actions()) {
        // The entries are recognised by object name, because their texts are translated.
        const bool isUndo = standard->objectName() == QLatin1String("edit-undo");
        if (!isUndo && standard->objectName() != QLatin1String("edit-redo"))
            continue;
        auto* own = new QAction(standard->icon(), standard->text(), menu.get());
        own->setObjectName(standard->objectName());
        own->setEnabled(isUndo ? canUndo() : canRedo());
        connect(own, &QAction::triggered, this, isUndo ? &NotesEditor::undo : &NotesEditor::redo);
        // Inserted before the standard entry and only then is that one removed, so the new entry
        // takes its place in the menu.
        menu->insertAction(standard, own);
        menu->removeAction(standard);
        // The loop runs over a copy of the action list, so deleting an entry does not disturb it.
        delete standard;
    }
    menu->exec(event->globalPos());
}

} // namespace kelvory

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/NotesEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace kelvory;

namespace {

// Two letters, so a paste inserts more than one typed key would; the expected texts in the tables,
// such as "abXY", depend on this value.
const QString kClipboard = QStringLiteral("XY");

// Holds the handler that initTestCase() replaced, so that quietPlatform() can pass on the messages
// it does not swallow.
QtMessageHandler previousHandler = nullptr;

/// The offscreen platform warns on every raise and keyboard grab of a menu; those say nothing about the editor.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The texts are compared whole and only for warnings, so a message that differs in any way
    // still reaches the test log.
    if (type == QtWarningMsg && (text == QLatin1String("This plugin does not support raise()") ||
                                 text == QLatin1String("This plugin does not support grabbing the keyboard")))
        return;
    previousHandler(type, context, text);
}

/// Presses keys in the editor: ← and → move the cursor, ⌫ is Backspace, ⌦ Delete, ⎘ pastes the clipboard, a new
/// line is Return; any other character is typed.
void type(NotesEditor& editor, const QString& keys)
{
    // The loop goes by UTF-16 code unit. The key symbols work as case labels because each of them
    // fits into a single unit.
    for (const QChar c : keys) {
        switch (c.unicode()) {
        case u'←':
            QTest::keyClick(&editor, Qt::Key_Left);
            break;
        case u'→':
            QTest::keyClick(&editor, Qt::Key_Right);
            break;
        case u'⌫':
            QTest::keyClick(&editor, Qt::Key_Backspace);
            break;
        case u'⌦':
            QTest::keyClick(&editor, Qt::Key_Delete);
            break;
        case u'⎘':
            QTest::keySequence(&editor, QKeySequence::Paste);
            break;
        case u'\n':
            QTest::keyClick(&editor, Qt::Key_Return);
            break;
        default:
            QTest::keyClicks(&editor, QString(c));
        }
    }
}

// Sets the selection from anchor to position. The first setPosition() moves both ends, the second
// only the cursor end, so 7 and 4 give a backwards selection with the cursor in front of it.
// textCursor() returns a copy, hence the setTextCursor() at the end.
void place(NotesEditor& editor, int anchor, int position)
{
    QTextCursor c = editor.textCursor();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
}

// Both flags stay false when no menu came up or when it has no action of the wanted name, so
// callers must look at shown before they read anything into a false enabled.
struct Entry
{
    bool shown = false;
    bool enabled = false;
};

/// Opens the context menu as a right click does and, while it shows, reads the entry of that object name and
/// clicks it when asked.
Entry contextEntry(NotesEditor& editor, const QString& name, bool click)
{
    Entry entry;
    // Queued before the event is sent, because the callback has to run from the event loop of the
    // open menu, while sendEvent() is still under way. It captures locals by reference and fills
    // the entry that is returned right after that call.
    QTimer::singleShot(0, &editor, [&] {
        // Finds the menu through its parent, so the menu has to be a child of the editor or of one
        // of its child widgets.
        auto* menu = editor.findChild<QMenu*>();
        if (!menu || !menu->isVisible())
            return;
        for (QAction* action : menu->actions()) {
            if (action->objectName() != name)
                continue;
            entry.shown = true;
            entry.enabled = action->isEnabled();
            // Clicks the middle of the entry's rectangle, so the action is triggered by the mouse
            // as for a user. A disabled entry is not clicked.
            if (click && entry.enabled)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        // A clicked entry closes the menu by itself. After a mere look, or with a disabled entry,
        // it is still open and must be closed here for the caller to go on.
        if (menu->isVisible())
            menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor.viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor.viewport(), &event);
    return entry;
}

enum class Via
{
    CtrlZ,
    CtrlShiftZ,
    CtrlY,
    MenuUndo,
    MenuRedo
};

// Undoes or redoes one step by the given route. The menu routes demand that the entry is shown but
// not that it is enabled, so a call with nothing left to undo passes and does nothing. A failing
// QVERIFY here records the failure and leaves this helper only; the calling test carries on.
void perform(NotesEditor& editor, Via via)
{
    switch (via) {
    case Via::CtrlZ:
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        break;
    case Via::CtrlShiftZ:
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Via::CtrlY:
        QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
        break;
    case Via::MenuUndo:
        QVERIFY(contextEntry(editor, QStringLiteral("edit-undo"), true).shown);
        break;
    case Via::MenuRedo:
        QVERIFY(contextEntry(editor, QStringLiteral("edit-redo"), true).shown);
        break;
    }
}

/// How one separate undo step is made.
enum class StepBy
{
    Word,
    Line,
    Paste,
    CursorAwayAndBack,
    DeletionAfterAMove
};

} // namespace

// Lets the enum values travel through the QVariant-based columns of addColumn() and QFETCH. The
// macro has to stand outside any namespace and ahead of those uses.
Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(StepBy)

class NotesEditorTest : public QObject
{
    Q_OBJECT

  private slots:
    // Runs once before the first test, whereas init() runs before every data row, so each row
    // starts with the same clipboard.
    void initTestCase() { previousHandler = qInstallMessageHandler(quietPlatform); }
    void init() { QApplication::clipboard()->setText(kClipboard); }

    void keepsTheLastHundredSteps_data()
    {
        QTest::addColumn<StepBy>("stepBy");
        QTest::addColumn<QString>("initial");
        QTest::newRow("words") << StepBy::Word << QString();
        QTest::newRow("lines") << StepBy::Line << QString();
        QTest::newRow("pastes") << StepBy::Paste << QString();
        QTest::newRow("cursor moved away and back") << StepBy::CursorAwayAndBack << QString();
        // Every step moves left by one and deletes one character, which takes the cursor back by
        // two. 150 steps need 300 characters in front of the cursor, and the text has 400.
        QTest::newRow("deletions after a move")
            << StepBy::DeletionAfterAMove << QStringLiteral("0123456789").repeated(40);
    }

    // Makes 150 separate steps, then undoes and redoes 150 times. Only the latest kUndoDepth steps
    // may come back; the surplus key presses must change nothing.
    void keepsTheLastHundredSteps()
    {
        QFETCH(StepBy, stepBy);
        QFETCH(QString, initial);
        NotesEditor editor;
        editor.setTextQuietly(initial);
        // The deletion steps need text in front of the cursor; with an empty text this does
        // nothing.
        editor.moveCursor(QTextCursor::End);
        QStringList texts{editor.toPlainText()}; // the text after each step
        for (int i = 1; i <= 150; ++i) {
            switch (stepBy) {
            case StepBy::Word:
                type(editor, QStringLiteral(" w%1").arg(i));
                break;
            case StepBy::Line:
                type(editor, QStringLiteral("\nline%1").arg(i));
                break;
            case StepBy::Paste:
                type(editor, QStringLiteral("⎘"));
                break;
            case StepBy::CursorAwayAndBack:
                // The cursor ends up where it was, but the movement in between must still keep
                // this x apart from the previous one.
                type(editor, QStringLiteral("←→x"));
                break;
            case StepBy::DeletionAfterAMove:
                type(editor, QStringLiteral("←⌫"));
                break;
            }
            texts << editor.toPlainText();
        }
        QCOMPARE(texts.size(), 151);
        // removeDuplicates() returns how many entries it dropped. With none dropped, all 151 texts
        // differ, so the comparisons below can tell any step from its neighbours.
        QCOMPARE(texts.removeDuplicates(), 0);
        for (int undone = 1; undone <= 150; ++undone) {
            QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
            // texts.at(n) is the text after n steps. With a depth of 100, the first undo gives
            // texts.at(149), the hundredth texts.at(50), and the other fifty stay at 50.
            QCOMPARE(editor.toPlainText(), texts.at(150 - std::min(undone, NotesEditor::kUndoDepth)));
        }
        QVERIFY(!editor.canUndo());
        for (int redone = 1; redone <= 150; ++redone) {
            QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            // Starts from the oldest text that could be reached, 150 - 100 = 50, so the literal
            // fits a kUndoDepth of 100. The hundredth redo is back at texts.at(150), and later
            // ones stay there.
            QCOMPARE(editor.toPlainText(), texts.at(50 + std::min(redone, NotesEditor::kUndoDepth)));
        }
        QVERIFY(!editor.canRedo());
    }

    // afterEachUndo lists the text after each undo, latest step first. Its last item has to equal
    // initial, since the test ends by comparing with that.
    void groupsStepsLikeATextEditor_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("afterEachUndo");
        QTest::newRow("one word") << QString() << "hello" << QStringList{""};
        QTest::newRow("a blank starts a step") << QString() << "hi there" << QStringList{"hi", ""};
        QTest::newRow("blanks join the next word") << QString() << "a   b" << QStringList{"a", ""};
        // A line break belongs to the step of the word typed after it: the first undo takes away
        // "\nef" together. The line break before it is a step of its own, because another one
        // follows directly.
        QTest::newRow("a new line starts a step")
            << QString() << "ab\ncd\n\nef" << QStringList{"ab\ncd\n", "ab\ncd", "ab", ""};
        QTest::newRow("backspaces after typing") << QString() << "hello⌫⌫" << QStringList{"hello", ""};
        QTest::newRow("typing after backspaces") << QString() << "hello⌫⌫p" << QStringList{"hel", "hello", ""};
        QTest::newRow("a run of deletes") << "abcd"
                                          << "⌦⌦⌦" << QStringList{"abcd"};
        // The cursor starts at 0 and moves to 2. Backspace removes the b, giving "acd", and Delete
        // the c, giving "ad"; the two directions must not merge into one step.
        QTest::newRow("backspace then delete") << "abcd"
                                               << "→→⌫⌦" << QStringList{"acd", "abcd"};
        QTest::newRow("cursor moved away and back") << QString() << "ab←→c" << QStringList{"ab", ""};
        QTest::newRow("typing elsewhere") << QString() << "ac←b" << QStringList{"ac", ""};
        // The paste merges neither with the typing before it nor with that after it, so "abXYcd"
        // takes three undos.
        QTest::newRow("a paste") << QString() << "ab⎘cd" << QStringList{"abXY", "ab", ""};
        QTest::newRow("two pastes") << QString() << "⎘⎘" << QStringList{"XY", ""};
    }

    void groupsStepsLikeATextEditor()
    {
        QFETCH(QString, initial);
        QFETCH(QString, keys);
        QFETCH(QStringList, afterEachUndo);
        NotesEditor editor;
        editor.setTextQuietly(initial);
        type(editor, keys);
        for (const QString& text : afterEachUndo) {
            QVERIFY(editor.canUndo());
            editor.undo();
            QCOMPARE(editor.toPlainText(), text);
        }
        QVERIFY(!editor.canUndo());
        // An undo on an empty history must leave the text alone.
        editor.undo();
        QCOMPARE(editor.toPlainText(), initial);
    }

    // anchor and position give the selection before the edit, which undo must bring back. redoneAt
    // is where the cursor stands after the redo, with nothing selected: three letters typed at 3
    // give 6, while deletes at 4 leave it at 4.
    void undoAndRedoRestoreTheCursor_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("redoneAt");
        QTest::newRow("a typed word") << 3 << 3 << "xyz"
                                      << "onexyz two" << 6;
        QTest::newRow("backspaces") << 3 << 3 << "⌫⌫"
                                    << "o two" << 1;
        QTest::newRow("deletes") << 4 << 4 << "⌦⌦"
                                 << "one o" << 4;
        QTest::newRow("typing over a selection") << 4 << 7 << "six"
                                                 << "one six" << 7;
        // The anchor lies behind the cursor, so this row fails if undo restores the selected range
        // but not its direction.
        QTest::newRow("a backwards selection deleted") << 7 << 4 << "⌫"
                                                       << "one " << 4;
        QTest::newRow("a new line") << 3 << 3 << "\n"
                                    << "one\n two" << 4;
    }

    void undoAndRedoRestoreTheCursor()
    {
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, keys);
        QFETCH(QString, edited);
        QFETCH(int, redoneAt);
        NotesEditor editor;
        editor.setTextQuietly(QStringLiteral("one two"));
        place(editor, anchor, position);
        type(editor, keys);
        QCOMPARE(editor.toPlainText(), edited);
        // Moves the cursor off the edit, so the positions checked below must come from the history
        // and not from where typing left it.
        place(editor, 0, 0); // wherever the cursor went since
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("one two"));
        QCOMPARE(editor.textCursor().anchor(), anchor);
        QCOMPARE(editor.textCursor().position(), position);
        editor.redo();
        QCOMPARE(editor.toPlainText(), edited);
        QCOMPARE(editor.textCursor().anchor(), redoneAt);
        QCOMPARE(editor.textCursor().position(), redoneAt);
    }

    // The typing makes three steps: "one", " two" and " three". Two undos leave "one" with the
    // cursor at its end, and the new step " four" takes the place of the two that could be redone.
    void typingAfterAnUndoDropsTheRedoSteps()
    {
        NotesEditor editor;
        type(editor, QStringLiteral("one two three"));
        editor.undo();
        editor.undo();
        QVERIFY(editor.canRedo());
        type(editor, QStringLiteral(" four"));
        QVERIFY(!editor.canRedo());
        QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), QStringLiteral("one four"));
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("one"));
        editor.undo();
        QCOMPARE(editor.toPlainText(), QString());
        QVERIFY(!editor.canUndo());
    }

    void keysAndMenuWorkTheHistory_data()
    {
        QTest::addColumn<Via>("undoBy");
        QTest::addColumn<Via>("redoBy");
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z") << Via::CtrlZ << Via::CtrlShiftZ;
        QTest::newRow("Ctrl+Z, Ctrl+Y") << Via::CtrlZ << Via::CtrlY;
        QTest::newRow("menu entries") << Via::MenuUndo << Via::MenuRedo;
    }

    void keysAndMenuWorkTheHistory()
    {
        QFETCH(Via, undoBy);
        QFETCH(Via, redoBy);
        NotesEditor editor;
        type(editor, QStringLiteral("one two"));
        for (const QString text : {"one", ""}) {
            perform(editor, undoBy);
            QCOMPARE(editor.toPlainText(), text);
        }
        // For the menu row the entry is now disabled, so perform() finds it but does not click.
        perform(editor, undoBy); // nothing left to take back
        QCOMPARE(editor.toPlainText(), QString());
        for (const QString text : {"one", "one two"}) {
            perform(editor, redoBy);
            QCOMPARE(editor.toPlainText(), text);
        }
        perform(editor, redoBy);
        QCOMPARE(editor.toPlainText(), QStringLiteral("one two"));
    }

    void menuEntriesFollowTheHistory()
    {
        NotesEditor editor;
        QSignalSpy undoAvailable(&editor, &QPlainTextEdit::undoAvailable);
        QSignalSpy redoAvailable(&editor, &QPlainTextEdit::redoAvailable);
        // Opens the menu twice, once per entry, and returns the enabled states as undo, then redo.
        const auto entries = [&] {
            return std::pair(contextEntry(editor, QStringLiteral("edit-undo"), false).enabled,
                             contextEntry(editor, QStringLiteral("edit-redo"), false).enabled);
        };
        // entries() reports false for an absent entry just as for a disabled one, so presence is
        // checked separately first.
        QVERIFY(contextEntry(editor, QStringLiteral("edit-undo"), false).shown);
        QVERIFY(contextEntry(editor, QStringLiteral("edit-redo"), false).shown);
        QCOMPARE(entries(), std::pair(false, false));
        type(editor, QStringLiteral("one two"));
        QCOMPARE(entries(), std::pair(true, false));
        editor.undo();
        QCOMPARE(entries(), std::pair(true, true));
        editor.undo();
        QCOMPARE(entries(), std::pair(false, true));
        // One can still redo at this point, yet a read-only editor must offer neither entry.
        editor.setReadOnly(true);
        QCOMPARE(entries(), std::pair(false, false));
        // The signals report a change of availability, not each step: undo became available with
        // the typing and unavailable with the second undo, while redo became available once, with
        // the first undo. Switching to read-only adds no signal.
        QCOMPARE(undoAvailable.size(), 2);
        QCOMPARE(undoAvailable.last().first().toBool(), false);
        QCOMPARE(redoAvailable.size(), 1);
        QCOMPARE(redoAvailable.last().first().toBool(), true);
    }

    // "one two" makes two steps, so undoing 0, 1 or 2 of them leaves a history of undo steps
    // alone, of both kinds, or of redo steps alone.
    void setTextQuietlyClearsTheHistory_data()
    {
        QTest::addColumn<int>("undone");
        QTest::newRow("undo steps") << 0;
        QTest::newRow("undo and redo steps") << 1;
        QTest::newRow("redo steps") << 2;
    }

    void setTextQuietlyClearsTheHistory()
    {
        QFETCH(int, undone);
        NotesEditor editor;
        type(editor, QStringLiteral("one two"));
        for (int i = 0; i < undone; ++i)
            editor.undo();
        // Created after the typing and undoing, which emit the signal themselves, so the count
        // covers just the new text and the two dead key presses.
        QSignalSpy edited(&editor, &NotesEditor::textEdited);
        editor.setTextQuietly(QStringLiteral("another event"));
        QCOMPARE(editor.toPlainText(), QStringLiteral("another event"));
        QVERIFY(!editor.canUndo());
        QVERIFY(!editor.canRedo());
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), QStringLiteral("another event"));
        QCOMPARE(edited.size(), 0);
    }

    // Setting the text that is shown already must not reset anything: the cursor stays at 7,
    // behind the last letter, and the steps remain. clearHistory() is what drops them, without
    // touching the text.
    void theTextShownAlreadyKeepsTheHistoryUntilCleared()
    {
        NotesEditor editor;
        type(editor, QStringLiteral("one two"));
        editor.setTextQuietly(QStringLiteral("one two"));
        QCOMPARE(editor.textCursor().position(), 7);
        QVERIFY(editor.canUndo());
        editor.clearHistory();
        QVERIFY(!editor.canUndo());
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("one two"));
    }

    void undoAndRedoEmitTextEdited()
    {
        NotesEditor editor;
        // As the wizard does: every edit is shown back to the editor.
        connect(&editor, &NotesEditor::textEdited, &editor, &NotesEditor::setTextQuietly);
        QSignalSpy edited(&editor, &NotesEditor::textEdited);
        type(editor, QStringLiteral("one two"));
        // One signal per typed character, and "one two" has seven. An undo takes back a whole word
        // but counts as a single edit.
        QCOMPARE(edited.size(), 7);
        QCOMPARE(edited.last().first().toString(), QStringLiteral("one two"));
        edited.clear();
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.last().first().toString(), QStringLiteral("one"));
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edited.size(), 2);
        QCOMPARE(edited.last().first().toString(), QStringLiteral("one two"));
        // These two undos empty the history; their signals are cleared so that the next undo is
        // counted alone.
        editor.undo();
        editor.undo();
        edited.clear();
        editor.undo(); // nothing to take back: no edit
        QCOMPARE(edited.size(), 0);
    }

    void keepsItsLook()
    {
        NotesEditor editor;
        QVERIFY(editor.font().fixedPitch());
        QCOMPARE(editor.font().family(), QStringLiteral("Courier New"));
        QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(editor.tabStopDistance(), 4 * QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char(' ')));
        QVERIFY(editor.document()->findChild<AddressHighlighter*>());
        editor.setTextQuietly(QStringLiteral("see www.example.org."));
        // The highlighter puts its formats on the block's layout and leaves the document text
        // unchanged, so they are read from there.
        const QList<QTextLayout::FormatRange> formats = editor.document()->firstBlock().layout()->formats();
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats.first().start, 4);
        QCOMPARE(formats.first().length, 15);
        QVERIFY(formats.first().format.fontUnderline());
        QSignalSpy escape(&editor, &NotesEditor::escapePressed);
        QSignalSpy edited(&editor, &NotesEditor::textEdited);
        QTest::keyClick(&editor, Qt::Key_Escape);
        QCOMPARE(escape.size(), 1);
        QCOMPARE(edited.size(), 0);
        // Tab must insert a character and not move the focus. It lands in front of the text
        // because setTextQuietly() left the cursor at the start.
        QTest::keyClick(&editor, Qt::Key_Tab);
        QCOMPARE(editor.toPlainText(), QStringLiteral("\tsee www.example.org."));
    }
};

// Supplies main() with the QApplication that widgets and the clipboard need. The .moc include
// below it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(NotesEditorTest)
#include "NotesEditorTest.moc"

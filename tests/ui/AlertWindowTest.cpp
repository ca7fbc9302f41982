// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/AlertWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>

using kelvory::AlertWindow;
using State = kelvory::AlertWindow::State;

namespace {

// Opacity of a fully faded-in alert that the pointer is not on: level 180 of 255, about 0.71.
// Fades run between 0 and this value, and hovering lifts it to 1.0.
constexpr qreal kResting = 180 / 255.0;

// The text expected for message i of fill(). Kind, time and date are repeated here by hand, so a
// change to the arguments in fill() has to be made here too.
QString messageText(int i)
{
    return QStringLiteral("Subject: S%1 Event: Only Alarm Time: 14:05,21.12.2024").arg(i);
}

/// Fills the list with S0..S(count-1) and makes the fades run as fast as events allow.
void fill(AlertWindow& w, int count, int displayTime = 60000)
{
    // Messages go in while the window is still hidden, so message i sits at index i and nothing is
    // shown until the test calls ShowAlert().
    for (int i = 0; i < count; ++i)
        w.AddAlertMessage(QStringLiteral("S%1").arg(i), QStringLiteral("Only Alarm"), QStringLiteral("14:05"),
                          QStringLiteral("21.12.2024"));
    // A timer with interval 0 fires on each pass of the event loop, so fades need events but no
    // waiting. Tests that must catch a fade midway set a longer interval after calling fill().
    w.setFadeInterval(0);
    // The default of 60 s outlasts the tests that do not wait for the alert to go away by itself.
    w.setDisplayTime(displayTime);
}

// Runs the event loop, and with it the window's timers, until the state is reached; false after
// the timeout. The state is polled between rounds of events, so callers wrap this in QVERIFY and
// check further values right after it.
bool waitForState(const AlertWindow& w, State s, int timeout = 5000)
{
    return QTest::qWaitFor([&] { return w.state() == s; }, timeout);
}

// Looks a button up by object name, at any depth below the window, and gives null if there is
// none. The object names set in the window are therefore part of what these tests rely on.
QAbstractButton* button(const AlertWindow& w, const char* name)
{
    return w.findChild<QAbstractButton*>(QLatin1String(name));
}

QLabel* label(const AlertWindow& w, const char* name)
{
    return w.findChild<QLabel*>(QLatin1String(name));
}

// Gives access to the window's own timers, so tests can tell "nothing is pending" from "nothing
// has happened yet".
QTimer* timer(const AlertWindow& w, const char* name)
{
    return w.findChild<QTimer*>(QLatin1String(name));
}

// The handler that was installed before quietPlatform(). It is filled in by initTestCase() and
// needed there for forwarding, and cleanupTestCase() puts it back.
QtMessageHandler previousHandler = nullptr;

/// The offscreen platform warns on every opacity step and raise; those say nothing about the alert.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Type and whole text must both match, so any other warning, even a similar one, still gets
    // through.
    if (type == QtWarningMsg && (text == QLatin1String("This plugin does not support setting window opacity") ||
                                 text == QLatin1String("This plugin does not support raise()")))
        return;
    // Without this hand-over, all other messages of the run would be lost, since only one handler
    // is installed at a time.
    previousHandler(type, context, text);
}

// Equal to within half of one 8-bit opacity level. That forgives rounding, yet 178/255 and
// 180/255, one fade step apart, still count as different.
bool near(qreal a, qreal b)
{
    return std::abs(a - b) < 0.5 / 255.0;
}

// Delivers an enter event straight to the window, without a real pointer. sendEvent() returns only
// after the window has handled it, so its effect can be checked on the next line. The window is
// top-level, so the local point also serves as the scene point.
void enter(AlertWindow& w)
{
    const QPointF local(150, 50);
    QEnterEvent e(local, local, w.mapToGlobal(local));
    QApplication::sendEvent(&w, &e);
}

// Counterpart of enter(), also handled before it returns.
void leave(AlertWindow& w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
}

} // namespace

// Drives a real AlertWindow through its public calls, its named child widgets and synthetic input,
// then checks list, index, labels, opacity and timers. Each test builds its own window, so no
// state but the message handler is shared. The usual path is fill(), ShowAlert(), then clicks or
// waits; clicks act at once, while fades and the display time move on only when a wait runs the
// event loop. Functions ending in _data supply the rows for the test of the same name.
class AlertWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    // Runs once before the tests, so the platform warnings are filtered from the first window on.
    void initTestCase() { previousHandler = qInstallMessageHandler(quietPlatform); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void composesMessageText_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Meeting"
                               << "Only Alarm"
                               << "14:05"
                               << "21.12.2024"
                               << "Subject: Meeting Event: Only Alarm Time: 14:05,21.12.2024";
        // Markup and entities have to come through letter for letter, neither rendered nor
        // escaped.
        QTest::newRow("markup") << "<b>x</b> &amp; y"
                                << "Alarm"
                                << "09:00"
                                << "01.01.2025"
                                << "Subject: <b>x</b> &amp; y Event: Alarm Time: 09:00,01.01.2025";
        // Empty parts leave the fixed words and separators standing: two spaces after "Subject:"
        // and "Event:", and a lone comma at the end.
        QTest::newRow("empty parts") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "Subject:  Event:  Time: ,";
    }

    void composesMessageText()
    {
        QFETCH(QString, subject);
        QFETCH(QString, kind);
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        AlertWindow w;
        w.AddAlertMessage(subject, kind, time, date);
        QCOMPARE(w.messages(), QStringList{expected});
        QVERIFY(!w.isVisible());
        // An index of -1 means that no message is on screen, even though the list already holds
        // one.
        QCOMPARE(w.shownIndex(), -1);

        w.ShowAlert();
        QLabel* text = label(w, "messageLabel");
        QVERIFY(text);
        QCOMPARE(text->text(), expected);
        // With automatic format detection the label could render the "markup" row as rich text and
        // hide its tags. Plain text shows what the user typed.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QVERIFY(text->wordWrap());
    }

    void showAlertOnEmptyListShowsNothing()
    {
        AlertWindow w;
        w.ShowAlert();
        QVERIFY(!w.isVisible());
        // Visibility, the on-screen query, the state and the index are checked separately, as all
        // four must agree that nothing was shown.
        QVERIFY(!w.isOnScreen());
        QCOMPARE(w.state(), State::Hidden);
        QCOMPARE(w.shownIndex(), -1);
    }

    void addingWhileHiddenShowsNothing()
    {
        AlertWindow w;
        fill(w, 2);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.messages().size(), 2);
    }

    // Walks the list to its end and one step back. The index counts from 0 and the position line
    // from 1, so index 1 of three messages reads "2 of 3".
    void browsesThreeMessages()
    {
        AlertWindow w;
        fill(w, 3);
        w.ShowAlert();
        QVERIFY(w.isVisible());
        QCOMPARE(w.shownIndex(), 0);
        QCOMPARE(label(w, "messageLabel")->text(), messageText(0));
        QLabel* position = label(w, "positionLabel");
        QVERIFY(position->isVisible());
        QCOMPARE(position->text(), QStringLiteral("1 of 3"));
        QAbstractButton* previous = button(w, "previousButton");
        QAbstractButton* next = button(w, "nextButton");
        QVERIFY(previous->isVisible() && next->isVisible());
        // Browsing does not wrap around: Previous is disabled on the first message, and Next is
        // disabled on the last.
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(w.shownIndex(), 1);
        QCOMPARE(position->text(), QStringLiteral("2 of 3"));
        QVERIFY(previous->isEnabled() && next->isEnabled());

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(w.shownIndex(), 2);
        QCOMPARE(label(w, "messageLabel")->text(), messageText(2));
        QCOMPARE(position->text(), QStringLiteral("3 of 3"));
        QVERIFY(!next->isEnabled());
        QVERIFY(previous->isEnabled());

        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(w.shownIndex(), 1);
        QCOMPARE(position->text(), QStringLiteral("2 of 3"));
    }

    // A message that arrives while the alert is open must not move the reader. Index and text stay
    // on S1, and only the total changes, from "2 of 3" to "2 of 4".
    void newMessageWhileShownJoinsAsLast()
    {
        AlertWindow w;
        fill(w, 3);
        w.ShowAlert();
        button(w, "nextButton")->click();
        QCOMPARE(w.shownIndex(), 1);

        w.AddAlertMessage(QStringLiteral("S3"), QStringLiteral("Only Alarm"), QStringLiteral("14:05"),
                          QStringLiteral("21.12.2024"));
        QCOMPARE(w.messages().size(), 4);
        QCOMPARE(w.messages().last(), messageText(3));
        QCOMPARE(w.shownIndex(), 1);
        QCOMPARE(label(w, "messageLabel")->text(), messageText(1));
        QCOMPARE(label(w, "positionLabel")->text(), QStringLiteral("2 of 4"));
        // Checked because the Next button depends on the list's length and has to be brought up to
        // date on each addition.
        QVERIFY(button(w, "nextButton")->isEnabled());
    }

    void secondMessageBringsPositionLine()
    {
        AlertWindow w;
        fill(w, 1);
        w.ShowAlert();
        // With a single message there is nothing to browse, so the position line is hidden.
        QVERIFY(!label(w, "positionLabel")->isVisible());
        w.AddAlertMessage(QStringLiteral("S1"), QStringLiteral("Only Alarm"), QStringLiteral("14:05"),
                          QStringLiteral("21.12.2024"));
        QVERIFY(label(w, "positionLabel")->isVisible());
        QCOMPARE(label(w, "positionLabel")->text(), QStringLiteral("1 of 2"));
        // Both browsing aids have to appear in the open window, without another ShowAlert().
        QVERIFY(button(w, "nextButton")->isVisible() && button(w, "nextButton")->isEnabled());
        QCOMPARE(w.shownIndex(), 0);
    }

    void reShowGoesBackToFirstAndRestartsDisplayTime()
    {
        const int displayTime = 400;
        AlertWindow w;
        fill(w, 3, displayTime);
        w.ShowAlert();
        // The display timer starts only when the fade-in is complete, so its remaining time means
        // nothing before this.
        QVERIFY(waitForState(w, State::Shown));
        const QPoint where = w.pos();
        button(w, "nextButton")->click();
        button(w, "nextButton")->click();
        // Half the display time runs down before the alert is shown again.
        QTRY_VERIFY(timer(w, "displayTimer")->remainingTime() <= displayTime / 2);
        // An inactive timer reports -1 ms remaining, which would also satisfy the wait above. This
        // makes sure the alert is still in its display time.
        QCOMPARE(w.state(), State::Shown);

        // Started before ShowAlert(), so the measured span cannot come out shorter than the new
        // display time because of the order of calls.
        QElapsedTimer sinceReShow;
        sinceReShow.start();
        w.ShowAlert();
        QCOMPARE(w.shownIndex(), 0);
        QCOMPARE(label(w, "positionLabel")->text(), QStringLiteral("1 of 3"));
        QCOMPARE(w.pos(), where);
        QVERIFY(waitForState(w, State::FadingOut));
        // At most 200 ms of the old count were left, so 360 ms or more proves that the full 400 ms
        // began anew. The tenth of slack is for timers that fire a little early.
        QVERIFY2(sinceReShow.elapsed() >= displayTime * 9 / 10, qPrintable(QString::number(sinceReShow.elapsed())));
        QTRY_VERIFY(!w.isVisible());
        // Fading away by itself removes no message; only deleting and snoozing do.
        QCOMPARE(w.messages().size(), 3);
    }

    void reShowWhileFadingOutComesBack()
    {
        AlertWindow w;
        fill(w, 2, 50);
        w.ShowAlert();
        QVERIFY(waitForState(w, State::Shown));
        // Slows only the fade-out, as the fade-in is already over. Its 90 steps now take about 1.8
        // s, which leaves time to call ShowAlert() in the middle of it.
        w.setFadeInterval(20);
        button(w, "nextButton")->click();
        QVERIFY(waitForState(w, State::FadingOut));
        const QPoint where = w.pos();

        w.ShowAlert();
        // The alert returns to its resting state at once, with no second fade-in, at the same
        // place and on the first message. The display timer has to run again, or the alert would
        // stay up for good.
        QCOMPARE(w.state(), State::Shown);
        QVERIFY(w.isVisible());
        QVERIFY(near(w.windowOpacity(), kResting));
        QCOMPARE(w.shownIndex(), 0);
        QCOMPARE(w.pos(), where);
        QVERIFY(w.findChild<QTimer*>(QStringLiteral("displayTimer"))->isActive());
    }

    void reShowWhileFadingInKeepsFading()
    {
        AlertWindow w;
        fill(w, 2);
        // Set before ShowAlert(), so the fade-in takes about 1.8 s and is still running for the
        // checks that follow.
        w.setFadeInterval(20);
        w.ShowAlert();
        QCOMPARE(w.state(), State::FadingIn);
        button(w, "nextButton")->click();
        w.ShowAlert();
        // Showing again during the fade-in resets the index to the first message but neither
        // restarts nor cuts short the fade.
        QCOMPARE(w.state(), State::FadingIn);
        QCOMPARE(w.shownIndex(), 0);
        // The display time starts only once the fade completes.
        auto* display = w.findChild<QTimer*>(QStringLiteral("displayTimer"));
        QVERIFY(!display->isActive());
        // Lets the rest of the fade run without delay, so the wait for Shown is short.
        w.setFadeInterval(0);
        QVERIFY(waitForState(w, State::Shown));
        QVERIFY(display->isActive());
    }

    void closeHidesAndKeepsMessages()
    {
        AlertWindow w;
        fill(w, 2);
        w.ShowAlert();
        QTest::mouseClick(button(w, "closeButton"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // Closing skips the fade-out: the state is Hidden as soon as the click returns. The
        // messages stay, and the next ShowAlert() starts from the first one again.
        QCOMPARE(w.state(), State::Hidden);
        QCOMPARE(w.shownIndex(), -1);
        QCOMPARE(w.messages(), (QStringList{messageText(0), messageText(1)}));

        w.ShowAlert();
        QVERIFY(w.isVisible());
        QCOMPARE(w.shownIndex(), 0);
    }

    // The number is the least count of answered() signals each input must cause. Rows ending in
    // "Button" are object names that the test looks up; the others choose a branch in it.
    void eachButtonAndKeyIsAnAnswerAndTheRestIsNot_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answers");
        QTest::newRow("close") << "closeButton" << 1;
        QTest::newRow("delete") << "deleteButton" << 1;
        QTest::newRow("snooze") << "snoozeButton" << 1;
        QTest::newRow("next") << "nextButton" << 1;
        QTest::newRow("a key on the window") << "key" << 1;
        QTest::newRow("a key on a button") << "key on button" << 1;
        QTest::newRow("the pointer over it") << "hover" << 0;
        QTest::newRow("a drag of its caption") << "drag" << 0;
    }

    void eachButtonAndKeyIsAnAnswerAndTheRestIsNot()
    {
        QFETCH(QString, how);
        QFETCH(int, answers);
        AlertWindow w;
        // Two messages, so that the Next button is enabled and its click counts.
        fill(w, 2);
        w.ShowAlert();
        // Created after ShowAlert(), so only signals caused by the input below are recorded.
        QSignalSpy answered(&w, &AlertWindow::answered);
        if (how == QLatin1String("key")) {
            QTest::keyClick(&w, Qt::Key_Escape);
        } else if (how == QLatin1String("key on button")) {
            // The key event goes directly to the button, which works although the buttons take no
            // focus.
            QTest::keyClick(button(w, "closeButton"), Qt::Key_Space);
        } else if (how == QLatin1String("hover")) {
            QEnterEvent enter(QPointF(50, 50), QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)));
            QApplication::sendEvent(&w, &enter);
        } else if (how == QLatin1String("drag")) {
            // The press at y = 5 lies in the caption strip, so this is a real drag and not just a
            // stray press on the window.
            QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(40, 5));
            QTest::mouseMove(&w, QPoint(60, 9));
            QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(60, 9));
        } else {
            QTest::mouseClick(button(w, how.toLatin1().constData()), Qt::LeftButton);
        }
        // More than one signal is accepted for an answer, since a single input may reach the
        // window by more than one way. For hover and drag the count must be exactly zero.
        QVERIFY(answered.size() >= answers);
        if (answers == 0)
            QCOMPARE(answered.size(), 0);
    }

    void deletingOnlyMessageHides()
    {
        AlertWindow w;
        fill(w, 1);
        w.ShowAlert();
        QVERIFY(!label(w, "positionLabel")->isVisible());
        QTest::mouseClick(button(w, "deleteButton"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(w.messages().isEmpty());
        // With the list empty again, ShowAlert() has to do nothing, as on a new window.
        w.ShowAlert();
        QVERIFY(!w.isVisible());

        // The emptied window stays usable: a new message becomes the first and only one, with no
        // position line or browsing buttons left over from before.
        w.AddAlertMessage(QStringLiteral("S0"), QStringLiteral("Only Alarm"), QStringLiteral("14:05"),
                          QStringLiteral("21.12.2024"));
        w.ShowAlert();
        QVERIFY(w.isVisible());
        QCOMPARE(label(w, "messageLabel")->text(), messageText(0));
        QVERIFY(!label(w, "positionLabel")->isVisible());
        QVERIFY(!button(w, "previousButton")->isVisible());
        QVERIFY(!button(w, "nextButton")->isVisible());
        QVERIFY(button(w, "deleteButton")->isVisible());
        QVERIFY(button(w, "closeButton")->isVisible());
    }

    // After a delete the index stays, so the following message moves into view; only when the last
    // one goes does the index step back. Deleting S1 of three leaves index 1 showing S2, while
    // deleting S2 leaves index 1 showing S1.
    void deleteShowsNeighbour_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shownMessage");
        QTest::addColumn<QString>("position");
        QTest::newRow("first") << 0 << 0 << 1 << "1 of 2";
        QTest::newRow("middle") << 1 << 1 << 2 << "2 of 2";
        QTest::newRow("last") << 2 << 1 << 1 << "2 of 2";
    }

    void deleteShowsNeighbour()
    {
        QFETCH(int, deleted);
        QFETCH(int, index);
        QFETCH(int, shownMessage);
        QFETCH(QString, position);
        AlertWindow w;
        fill(w, 3);
        w.ShowAlert();
        // ShowAlert() starts at index 0, so this many clicks on Next reach the message to delete.
        for (int i = 0; i < deleted; ++i)
            button(w, "nextButton")->click();
        QCOMPARE(w.shownIndex(), deleted);

        QTest::mouseClick(button(w, "deleteButton"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(w.messages().size(), 2);
        QVERIFY(!w.messages().contains(messageText(deleted)));
        QCOMPARE(w.shownIndex(), index);
        QCOMPARE(label(w, "messageLabel")->text(), messageText(shownMessage));
        QCOMPARE(label(w, "positionLabel")->text(), position);
    }

    // The reverse of secondMessageBringsPositionLine(): the browsing aids go when one message is
    // left, and the window goes with the last.
    void deletingDownToOneDropsPositionLine()
    {
        AlertWindow w;
        fill(w, 2);
        w.ShowAlert();
        button(w, "deleteButton")->click();
        QCOMPARE(w.messages(), QStringList{messageText(1)});
        QVERIFY(!label(w, "positionLabel")->isVisible());
        QVERIFY(!button(w, "nextButton")->isVisible());
        button(w, "deleteButton")->click();
        QVERIFY(!w.isVisible());
    }

    void hoverKeepsOpaqueAndRestartsCountOnLeave()
    {
        const int displayTime = 150;
        AlertWindow w;
        fill(w, 1, displayTime);
        w.ShowAlert();
        QVERIFY(waitForState(w, State::Shown));
        enter(w);
        // Full opacity can be compared exactly, while the resting value needs near().
        QCOMPARE(w.windowOpacity(), 1.0);
        QCOMPARE(w.targetOpacity(), 1.0);
        // Nothing is left running that could take the alert away while the pointer is on it.
        QVERIFY(!timer(w, "displayTimer")->isActive());
        QVERIFY(!timer(w, "fadeTimer")->isActive());
        QCOMPARE(w.state(), State::Shown);
        QCOMPARE(w.windowOpacity(), 1.0);

        // The clock starts before the pointer leaves, so it covers the whole new count.
        QElapsedTimer sinceLeave;
        sinceLeave.start();
        leave(w);
        // Leaving drops the opacity to the resting value in one go, without a fade.
        QVERIFY(near(w.windowOpacity(), kResting));
        QVERIFY(near(w.targetOpacity(), kResting));
        QVERIFY(waitForState(w, State::FadingOut));
        // The count starts over at 150 ms when the pointer leaves, whatever had run down before;
        // 135 ms is the lower limit with a tenth of slack.
        QVERIFY2(sinceLeave.elapsed() >= displayTime * 9 / 10, qPrintable(QString::number(sinceLeave.elapsed())));
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.messages().size(), 1);
    }

    // Entering during either fade ends it at once, with state Shown and full opacity. The 20 ms
    // interval stretches each fade to about 1.8 s, so that both can be caught midway.
    void hoverStopsAFade()
    {
        AlertWindow w;
        fill(w, 1, 20);
        w.setFadeInterval(20);
        w.ShowAlert();
        QCOMPARE(w.state(), State::FadingIn);
        enter(w);
        QCOMPARE(w.state(), State::Shown);
        QCOMPARE(w.windowOpacity(), 1.0);
        leave(w);
        QVERIFY(waitForState(w, State::FadingOut));
        enter(w);
        QCOMPARE(w.state(), State::Shown);
        QCOMPARE(w.windowOpacity(), 1.0);
        // Both timers must be stopped, or a pending one could fade the alert out under the
        // pointer.
        QVERIFY(!timer(w, "displayTimer")->isActive());
        QVERIFY(!timer(w, "fadeTimer")->isActive());
        QVERIFY(w.isVisible());
    }

    void fadesInAndOutInSteps()
    {
        AlertWindow w;
        fill(w, 1, 30);
        auto* fade = w.findChild<QTimer*>(QStringLiteral("fadeTimer"));
        QVERIFY(fade);
        QList<int> levels;
        // Slots run in the order they were connected, and the window's own was connected first, so
        // each entry is the level after that tick's step. That is why the first entry is 2 and not
        // 0.
        connect(fade, &QTimer::timeout, &w, [&] { levels.append(qRound(w.windowOpacity() * 255)); });

        w.ShowAlert();
        QCOMPARE(w.state(), State::FadingIn);
        QCOMPARE(w.windowOpacity(), 0.0);
        QVERIFY(waitForState(w, State::Shown));
        QVERIFY(near(w.windowOpacity(), kResting));
        QList<int> up;
        // Steps of 2 up to 180 make 90 ticks, the number that the timing of other tests rests on.
        for (int level = 2; level <= 180; level += 2)
            up.append(level);
        QCOMPARE(levels, up);

        // No events are handled between the end of the wait and this line, so no step of the
        // fade-out can be lost.
        levels.clear();
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.state(), State::Hidden);
        QList<int> down;
        // The first tick already leaves the resting level of 180, so the list starts at 178. It
        // ends with 0, again after 90 ticks, and the window is hidden then.
        for (int level = 178; level >= 0; level -= 2)
            down.append(level);
        QCOMPARE(levels, down);
        QCOMPARE(w.messages().size(), 1);
    }

    void fadeInIsQuickByDefault()
    {
        AlertWindow w;
        // Added directly because fill() would replace the default times that this test is about.
        w.AddAlertMessage(QStringLiteral("S0"), QStringLiteral("Only Alarm"), QStringLiteral("14:05"),
                          QStringLiteral("21.12.2024"));
        QCOMPARE(w.displayTime(), 60000);
        // With 90 steps to the resting level, this allows an interval of 11 ms at most: 990 ms
        // passes, while 12 ms would give 1080 ms.
        QVERIFY(w.fadeInterval() * 90 < 1000);
        w.ShowAlert();
        QVERIFY(waitForState(w, State::Shown, 2000));
        QVERIFY(near(w.windowOpacity(), kResting));
    }

    void opensAtBottomRightOfWorkArea()
    {
        AlertWindow w;
        fill(w, 1);
        w.ShowAlert();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w.size(), QSize(300, 100));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(w.minimumSize(), QSize(300, 100));
        QCOMPARE(w.maximumSize(), QSize(300, 100));
        QCOMPARE(w.geometry().bottomRight(), area.bottomRight());
        // QRect's right() and bottom() are the last pixels inside, hence 299 and 99 for a window
        // of 300 by 100. In a work area of 800 by 600 at the origin they are 799 and 599, and the
        // alert opens at (500, 500).
        QCOMPARE(w.pos(), QPoint(area.right() - 299, area.bottom() - 99));
    }

    void dragMovesAndLaterAlertsOpenAtDrop()
    {
        AlertWindow w;
        fill(w, 2);
        w.ShowAlert();
        const QPoint start = w.pos();
        // Empty until a drag has been completed; until then the alert opens in its corner.
        QVERIFY(!w.droppedPosition());

        // A press below the caption strip does not drag.
        QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(150, 60));
        QTest::mouseMove(&w, QPoint(100, 40));
        QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(w.pos(), start);

        const QPoint delta(-150, -200);
        // A point inside the caption strip, where a press starts a drag.
        const QPoint grab(40, 8);
        QTest::mousePress(&w, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&w, grab + delta);
        QCOMPARE(w.pos(), start + delta);
        // The window has followed the pointer by now, so the same spot on the screen is again at
        // the grab point in window coordinates.
        QTest::mouseRelease(&w, Qt::LeftButton, {}, grab);
        QCOMPARE(w.droppedPosition(), std::optional<QPoint>(start + delta));

        button(w, "closeButton")->click();
        QVERIFY(!w.isVisible());
        // The drop position outlives closing, so the next alert opens there and not in the corner.
        w.ShowAlert();
        QCOMPARE(w.pos(), start + delta);
    }

    void floatsWithoutFocus()
    {
        AlertWindow w;
        fill(w, 1);
        // The flags are read before the first show, since they have to be in place when the window
        // appears in order to keep it from taking the focus.
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(w.isWindow());
        QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(w.focusPolicy(), Qt::NoFocus);

        w.ShowAlert();
        QVERIFY(w.isVisible());
        QVERIFY(QApplication::activeWindow() != &w);
        QVERIFY(!w.hasFocus());
    }

    void buttonHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("previous") << "previousButton"
                                  << "Previous";
        QTest::newRow("next") << "nextButton"
                              << "Next";
        QTest::newRow("close") << "closeButton"
                               << "Close";
        QTest::newRow("delete") << "deleteButton"
                                << "Delete";
        QTest::newRow("snooze") << "snoozeButton"
                                << "Snooze";
    }

    void buttonHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        AlertWindow w;
        auto* b = w.findChild<QAbstractButton*>(name);
        QVERIFY(b);
        QCOMPARE(b->toolTip(), hint);
        // A click on a button must not pull the focus into the alert either.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // Ties the table to the window: a sixth button fails here until it gets a row of its own
        // and this count is raised.
        QCOMPARE(w.findChildren<QAbstractButton*>().size(), 5);
    }

    // A plain click snoozes for 5 minutes, and the menu entries are found by their exact text. The
    // rows cover the first, middle and last message, as each leaves a different pair behind.
    void snoozePutsTheShownEventOff_data()
    {
        QTest::addColumn<int>("shown");   // message on screen when snoozing, of S0..S2
        QTest::addColumn<QString>("how"); // "click" or a menu entry
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("click on the first") << 0 << "click" << 5 << QStringList{"S1", "S2"};
        QTest::newRow("click on the last") << 2 << "click" << 5 << QStringList{"S0", "S1"};
        QTest::newRow("menu 5") << 1 << "5 minutes" << 5 << QStringList{"S0", "S2"};
        QTest::newRow("menu 10") << 1 << "10 minutes" << 10 << QStringList{"S0", "S2"};
        QTest::newRow("menu 30") << 1 << "30 minutes" << 30 << QStringList{"S0", "S2"};
        QTest::newRow("menu 60") << 0 << "60 minutes" << 60 << QStringList{"S1", "S2"};
    }

    void snoozePutsTheShownEventOff()
    {
        QFETCH(int, shown);
        QFETCH(QString, how);
        QFETCH(int, minutes);
        QFETCH(QStringList, left);
        AlertWindow w;
        for (int i = 0; i < 3; ++i) {
            kelvory::AlertEvent e;
            // Most fields carry the message's number, so a signal that mixes fields of two events
            // is noticed.
            e.subject = QStringLiteral("S%1").arg(i);
            e.kind = QStringLiteral("Run Program");
            e.time = QStringLiteral("14:05");
            e.date = QStringLiteral("21.12.2024");
            e.path = QStringLiteral("/bin/prog%1").arg(i);
            e.sound = QStringLiteral("/snd/%1.wav").arg(i);
            e.priority = QString::number(i);
            e.notes = QStringLiteral("note %1").arg(i);
            w.AddAlertMessage(e);
        }
        // The texts beyond the message do not show.
        QCOMPARE(w.messages().first(), QStringLiteral("Subject: S0 Event: Run Program Time: 14:05,21.12.2024"));
        w.setFadeInterval(0);
        w.ShowAlert();
        for (int i = 0; i < shown; ++i)
            button(w, "nextButton")->click();
        QCOMPARE(w.shownIndex(), shown);

        QSignalSpy spy(&w, &AlertWindow::snoozeRequested);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(button(w, "snoozeButton"), Qt::LeftButton);
        } else {
            QAction* entry = nullptr;
            // The entry is triggered through its action, without opening the menu, which would
            // wait for input.
            for (QAction* a : w.snoozeMenu()->actions())
                if (a->text() == how)
                    entry = a;
            QVERIFY(entry);
            entry->trigger();
        }
        QCOMPARE(spy.size(), 1);
        // The signal's first argument is the whole event, including the fields that the window
        // does not show; the second is the number of minutes.
        const auto event = spy.at(0).at(0).value<kelvory::AlertEvent>();
        QCOMPARE(event.subject, QStringLiteral("S%1").arg(shown));
        QCOMPARE(event.kind, QStringLiteral("Run Program"));
        QCOMPARE(event.path, QStringLiteral("/bin/prog%1").arg(shown));
        QCOMPARE(event.sound, QStringLiteral("/snd/%1.wav").arg(shown));
        QCOMPARE(event.priority, QString::number(shown));
        QCOMPARE(event.notes, QStringLiteral("note %1").arg(shown));
        QCOMPARE(spy.at(0).at(1).toInt(), minutes);
        // The message left the list, and each remaining message keeps its own event.
        QStringList subjects;
        for (const auto& e : w.events())
            subjects << e.subject;
        QCOMPARE(subjects, left);
        QCOMPARE(w.messages().size(), 2);
        // Two messages are left, so the alert stays open.
        QVERIFY(w.isOnScreen());
    }

    // Texts that a careless packing could damage: empty ones, characters outside ASCII, one that
    // takes two UTF-16 units, 560 characters of notes, and zero characters that would end a C
    // string early, turning "a", zero, "b" into just "a".
    void everyTextOfTheHistoryComesBackWhole_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("notes");
        QTest::newRow("plain") << QStringLiteral("tea") << QStringLiteral("green");
        QTest::newRow("empty texts") << QString() << QString();
        QTest::newRow("umlauts and beyond the BMP")
            << QStringLiteral("Zahnärzt\u00edn \U0001F9B7") << QStringLiteral("Grüße, ½ Stunde vorher");
        QTest::newRow("long notes") << QStringLiteral("report") << QStringLiteral("line of notes\n").repeated(40);
        QTest::newRow("a zero character")
            << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("x") + QChar(0);
    }

    // The alert keeps its history packed: what a snooze writes back and what the window shows are the texts
    // that came in, whatever their length or characters.
    void everyTextOfTheHistoryComesBackWhole()
    {
        QFETCH(QString, subject);
        QFETCH(QString, notes);
        AlertWindow w;
        kelvory::AlertEvent event;
        event.subject = subject;
        event.kind = QStringLiteral("Run Program");
        event.time = QStringLiteral("14:05");
        event.date = QStringLiteral("21.12.2024");
        // The subject is part of the path, so the unusual characters of each row pass through this
        // field as well.
        event.path = QStringLiteral("/opt/ärger/%1").arg(subject);
        event.sound = QStringLiteral("/snd/ding.wav");
        event.priority = QStringLiteral("4");
        event.notes = notes;
        // Added before the event, so the note is at index 0 and the event at index 1. A note
        // appears in the list as its bare text, without the "Subject:" wording.
        w.AddAlertNote(notes + QStringLiteral(" (note)"));
        w.AddAlertMessage(event);
        QCOMPARE(w.messages(), (QStringList{notes + QStringLiteral(" (note)"), event.message()}));
        w.setFadeInterval(0);
        w.ShowAlert();
        // Moves from the note to the event, which has to be the shown message for snoozeShown() to
        // send it.
        button(w, "nextButton")->click();
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("messageLabel"))->text(), event.message());
        QSignalSpy spy(&w, &AlertWindow::snoozeRequested);
        w.snoozeShown(5);
        QCOMPARE(spy.size(), 1);
        const auto back = spy.at(0).at(0).value<kelvory::AlertEvent>();
        // Compares the fields one by one through member pointers. A field added to AlertEvent is
        // checked only once it is listed here.
        for (auto field : {&kelvory::AlertEvent::subject, &kelvory::AlertEvent::kind, &kelvory::AlertEvent::time,
                           &kelvory::AlertEvent::date, &kelvory::AlertEvent::path, &kelvory::AlertEvent::sound,
                           &kelvory::AlertEvent::priority, &kelvory::AlertEvent::notes})
            QCOMPARE(back.*field, event.*field);
    }

    void snoozeMenuOffersTheLengths()
    {
        AlertWindow w;
        QStringList texts;
        for (QAction* a : w.snoozeMenu()->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"5 minutes", "10 minutes", "30 minutes", "60 minutes"}));
        // With this policy a right click on the button emits a signal that the window can answer
        // with its menu.
        QCOMPARE(button(w, "snoozeButton")->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void snoozingTheLastMessageClosesTheAlert()
    {
        AlertWindow w;
        fill(w, 1);
        w.ShowAlert();
        QSignalSpy spy(&w, &AlertWindow::snoozeRequested);
        QTest::mouseClick(button(w, "snoozeButton"), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // Snoozing takes the message off the list, and an empty list closes the alert, just as
        // deleting the only message does.
        QVERIFY(!w.isOnScreen());
        QVERIFY(w.messages().isEmpty());
        QVERIFY(w.events().isEmpty());
        // Nothing is on screen to snooze now.
        w.snoozeShown(5);
        // Still one: snoozing with nothing shown sends no signal.
        QCOMPARE(spy.size(), 1);
    }

    // Messages and events must shrink together. Deleting S1 at index 1 brings S2 there, so the
    // snooze has to send S2; had only the text been removed, it would send S1. S0 alone remains.
    void deleteKeepsEventsBesideTheirMessages()
    {
        AlertWindow w;
        fill(w, 3);
        w.ShowAlert();
        button(w, "nextButton")->click();
        button(w, "deleteButton")->click();
        QSignalSpy spy(&w, &AlertWindow::snoozeRequested);
        w.snoozeShown(10);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<kelvory::AlertEvent>().subject, QStringLiteral("S2"));
        QCOMPARE(w.messages(), QStringList{messageText(0)});
    }

    void longTextWrapsInside()
    {
        AlertWindow w;
        // 150 characters, far more than one line of the 300 pixel wide window can hold.
        w.AddAlertMessage(QString(QStringLiteral("word ")).repeated(30), QStringLiteral("Only Alarm"),
                          QStringLiteral("14:05"), QStringLiteral("21.12.2024"));
        w.ShowAlert();
        QLabel* text = label(w, "messageLabel");
        QVERIFY(text->wordWrap());
        QVERIFY(w.rect().contains(text->geometry()));
        QCOMPARE(text->contentsMargins(), QMargins(4, 1, 4, 1));
        QCOMPARE(text->font().pixelSize(), 11);
        // At its actual width the text needs more than two lines, which shows that it really wraps
        // and is not just allowed to.
        QVERIFY(text->heightForWidth(text->width()) > text->fontMetrics().height() * 2);
    }
};

// Creates the application object and runs the private slots as tests. The class is declared in a
// .cpp file, so the moc output has to be included after it.
QTEST_MAIN(AlertWindowTest)
#include "AlertWindowTest.moc"

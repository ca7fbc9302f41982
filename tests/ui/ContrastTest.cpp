// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "ui/AlertWindow.h"
#include "ui/DatePicker.h"
#include "ui/EventListModel.h"
#include "ui/PageControl.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// The dark desktop palette the e2e suite gives through qt6ct: its colour scheme file, read as qt6ct reads it.
QPalette darkPalette()
{
    QSettings scheme(QStringLiteral("/usr/share/qt6ct/colors/darker.conf"), QSettings::IniFormat);
    QPalette palette;
    const std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"ColorScheme/active_colors", QPalette::Active},
        {"ColorScheme/inactive_colors", QPalette::Inactive},
        {"ColorScheme/disabled_colors", QPalette::Disabled},
    };
    for (const auto& [key, group] : groups) {
        // The colours stand in one comma-separated entry, which QSettings hands out as a list. A
        // missing file or key gives an empty list and leaves the group at its defaults.
        const QStringList colors = scheme.value(QLatin1String(key)).toStringList();
        // The position in the list is the number of the role. Entries beyond the roles Qt knows
        // are ignored, and roles without an entry keep their default.
        for (int role = 0; role < colors.size() && role < QPalette::NColorRoles; ++role)
            palette.setColor(group, QPalette::ColorRole(role), QColor(colors[role].trimmed()));
    }
    return palette;
}

double luminance(const QColor& c)
{
    // Undoes the sRGB curve, because the weights below apply to linear light. A grey of 110 is
    // 0.431 as stored but only about 0.156 in linear light.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double x = luminance(a), y = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, and black on white gives 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

/// A text's colour against the ground drawn behind it: the pixels of the widget's window along the text's right
/// end, over the rows its line takes; the lowest contrast of them.
double againstDrawn(QWidget* window, const QWidget* text, const QColor& ink)
{
    // Only the ground is read from the drawn pixels. The ink comes from the caller, since smoothed
    // letters seldom show their pure colour.
    const QImage drawn = window->grab().toImage();
    const QRect r(text->mapTo(window, QPoint(0, 0)), text->size());
    const int line = text->fontMetrics().height();
    // The line is taken as centred in its widget: in a height of 40, a line of 16 starts 12 down.
    // A widget lower than its line starts at its own top.
    const int top = r.top() + std::max(0, (r.height() - line) / 2);
    double lowest = 1e9;
    for (int y = top; y < std::min(r.bottom(), top + line); ++y)
        lowest = std::min(lowest, contrast(ink, drawn.pixelColor(r.right() - 2, y)));
    return lowest;
}

} // namespace

// One test run once per palette. It gathers the ratios of all texts first and judges them at the
// end, so a single run names every text that is too low.
class ContrastTest : public QObject
{
    Q_OBJECT

  private slots:
    void everyTextHasItsContrast_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    // A table of every text and the ground it stands on, each at 4.5:1 or more under both palettes.
    void everyTextHasItsContrast()
    {
        QFETCH(bool, dark);
        // Without the scheme file darkPalette() would return the default colours, and the dark row
        // would pass without testing anything dark.
        QVERIFY(!dark || QFile::exists(QStringLiteral("/usr/share/qt6ct/colors/darker.conf")));
        const QPalette before = QApplication::palette();
        // Set before the project starts, so the windows are built under this palette. The block
        // below destroys them before the old palette returns.
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        {
            UiFixture fx;
            Project1 project;
            QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
            QList<std::pair<QString, double>> pairs;

            AlertWindow& alert = *project.windows.alert;
            alert.AddAlertMessage(QStringLiteral("Tea"), QStringLiteral("Only Alarm"), QStringLiteral("09:05"),
                                  QStringLiteral("22.12.2026"));
            // The note is a second entry beside the message, which is what makes the position
            // label read 1 of 2.
            alert.AddAlertNote(QStringLiteral("told"));
            alert.ShowAlert();
            auto* position = alert.findChild<QLabel*>(QStringLiteral("positionLabel"));
            auto* message = alert.findChild<QLabel*>(QStringLiteral("messageLabel"));
            QCOMPARE(position->text(), QStringLiteral("1 of 2"));
            pairs << std::pair{QStringLiteral("alert: 1 of 2"),
                               againstDrawn(&alert, position, position->palette().color(QPalette::WindowText))};
            pairs << std::pair{QStringLiteral("alert: message"),
                               againstDrawn(&alert, message, message->palette().color(QPalette::WindowText))};

            TForm2& wizard = project.windows.wizard();
            wizard.openForAdd();
            wizard.RzPageControl1->setCurrentIndex(3); // Finish with Step 1 empty: the refusal
            QVERIFY(wizard.SaveMessage->isVisible());
            // Applies the widget's style now, so that the palette read next holds the colour the
            // text is drawn in.
            wizard.SaveMessage->ensurePolished();
            pairs << std::pair{
                QStringLiteral("wizard: refusal"),
                againstDrawn(&wizard, wizard.SaveMessage, wizard.SaveMessage->palette().color(QPalette::WindowText))};

            // The calendar pop-up: the colours its cells are drawn in.
            QCalendarWidget* calendar = wizard.DBPlannerDatePicker2->calendar();
            // QCalendarWidget offers no access to its table, so the model is found through the
            // inner view. Its roles give the colours without opening the pop-up.
            QAbstractItemModel* days = calendar->findChild<QTableView*>()->model();
            // All seven columns, because weekend days may have a colour of their own.
            for (int c = 0; c < 7; ++c) {
                for (int row : {0, 3}) { // the weekday names, a week of days
                    const QModelIndex cell = days->index(row, c);
                    pairs << std::pair{QStringLiteral("calendar: %1 %2")
                                           .arg(row == 0 ? QStringLiteral("weekday") : QStringLiteral("day"))
                                           .arg(days->data(cell).toString()),
                                       contrast(days->data(cell, Qt::ForegroundRole).value<QColor>(),
                                                days->data(cell, Qt::BackgroundRole).value<QColor>())};
                }
            }

            // The main window's text buttons and the list's own colours.
            TForm4& main = *project.windows.Form4;
            for (QToolButton* b : {main.RzToolButton3, main.RzToolButton4, main.RzToolButton6}) {
                // A disabled button would give the colour of the disabled group instead.
                b->setEnabled(true);
                b->ensurePolished();
                pairs << std::pair{QStringLiteral("main: %1").arg(b->text()),
                                   againstDrawn(&main, b, b->palette().color(QPalette::ButtonText))};
            }
            pairs << std::pair{QStringLiteral("list: never due"),
                               contrast(EventListModel::neverDueForeground(), EventListModel::neverDueBackground())};
            // The two colours are written out here and work out at about 5.1:1.
            pairs << std::pair{QStringLiteral("list: refused"), contrast(QColor(110, 110, 110), Qt::white)};

            QStringList low;
            for (const auto& [what, ratio] : pairs) {
                qInfo("%s: %.2f:1", qPrintable(what), ratio);
                // Exactly 4.5 still passes.
                if (ratio < 4.5)
                    low << QStringLiteral("%1: %2").arg(what).arg(ratio, 0, 'f', 2);
            }
            QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("; "))));
            wizard.close();
            alert.close();
        }
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"

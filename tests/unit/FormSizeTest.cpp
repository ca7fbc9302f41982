// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/FormSize.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/WorkFolder.h"
#include "ui/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace kelvory;

namespace {

// A 1024 x 768 screen with a 40-pixel panel along the bottom.
const QRect kScreen(0, 0, 1024, 768);
// The panel takes 40 of the 768 rows, so the work area ends at 728.
const QRect kBottomPanelArea(0, 0, 1024, 728);
// A panel 60 pixels wide on the left: the area starts at 60 and still ends at 60 + 964 = 1024.
const QRect kLeftPanelArea(60, 0, 964, 768);
// With this size the bottom-right corner of the 1024 x 728 area is reached at position (552, 438).
const QSize kWindow(472, 290);

// One call of the magnet: a window of the given size asks for a position and must get the expected
// one. Positions are top-left corners, so the cases write a bottom edge as the edge minus the
// height.
struct MagnetCase
{
    const char* name;
    QRect workArea;
    QSize size;
    QPoint requested;
    QPoint expected;
};

class Magnet : public ::testing::TestWithParam<MagnetCase>
{
};

// Calls the calculation directly, without a window. An edge moves onto the work area's edge when
// its gap is smaller than the distance or when it lies outside. With 32, a gap of 31 closes and
// one of 32 stays.
TEST_P(Magnet, PullsEdgesOntoTheWorkArea)
{
    const MagnetCase& c = GetParam();
    EXPECT_EQ(TFormSize::applyMagnet(c.requested, c.size, c.workArea, 32), c.expected);
}

// Each axis is settled on its own: (-30, 5000) gives 0 across and 728 - 290 = 438 down. A window
// 1100 wide first fits the left edge and then the right one, which puts it at 1024 - 1100 = -76.
// In the extreme case INT_MAX plus the width does not fit an int, so the sum must not be formed in
// that type.
INSTANTIATE_TEST_SUITE_P(
    Cases, Magnet,
    ::testing::Values(
        // Bottom edge at 700: a gap of 28 closes onto 728; at 696 (a gap of 32) it stays, at 697 it closes.
        MagnetCase{"BottomAt700Snaps", kBottomPanelArea, kWindow, {300, 700 - 290}, {300, 728 - 290}},
        MagnetCase{"BottomAt696Stays", kBottomPanelArea, kWindow, {300, 696 - 290}, {300, 696 - 290}},
        MagnetCase{"BottomAt697Snaps", kBottomPanelArea, kWindow, {300, 697 - 290}, {300, 728 - 290}},
        MagnetCase{"BelowThePanelComesBack", kBottomPanelArea, kWindow, {300, 600}, {300, 728 - 290}},
        MagnetCase{"TenPastTheLeftEdge", kBottomPanelArea, kWindow, {-10, 200}, {0, 200}},
        MagnetCase{"TenPastALeftPanel", kLeftPanelArea, kWindow, {50, 200}, {60, 200}},
        MagnetCase{"LeftGap31Closes", kLeftPanelArea, kWindow, {91, 200}, {60, 200}},
        MagnetCase{"LeftGap32Stays", kLeftPanelArea, kWindow, {92, 200}, {92, 200}},
        MagnetCase{"TopGap31Closes", kBottomPanelArea, kWindow, {300, 31}, {300, 0}},
        MagnetCase{"TopGap32Stays", kBottomPanelArea, kWindow, {300, 32}, {300, 32}},
        MagnetCase{"AboveTheTop", kBottomPanelArea, kWindow, {300, -100}, {300, 0}},
        MagnetCase{"RightGap31Closes", kBottomPanelArea, kWindow, {1024 - 472 - 31, 200}, {1024 - 472, 200}},
        MagnetCase{"RightGap32Stays", kBottomPanelArea, kWindow, {1024 - 472 - 32, 200}, {1024 - 472 - 32, 200}},
        MagnetCase{"PastTheRight", kBottomPanelArea, kWindow, {5000, 200}, {1024 - 472, 200}},
        MagnetCase{"IntoTheCorner", kBottomPanelArea, kWindow, {-30, 5000}, {0, 728 - 290}},
        // Bottom and right come last: a window larger than the work area ends on its bottom or right edge.
        MagnetCase{"WiderThanTheWorkArea", kBottomPanelArea, {1100, 290}, {0, 200}, {1024 - 1100, 200}},
        MagnetCase{"TallerThanTheWorkArea", kBottomPanelArea, {472, 800}, {300, 0}, {300, 728 - 800}},
        MagnetCase{"ExtremeRequestsDoNotOverflow", kBottomPanelArea, kWindow, {INT_MAX, INT_MIN}, {1024 - 472, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

/// A window with its component, in a fresh working folder, on a fake 1024 x 768 screen with a bottom panel.
class FormSizeTest : public ::testing::Test
{
  protected:
    // Changes into a temporary folder first, because the default file name ./FORM.INI is relative
    // to the current one. The window then starts at (200, 100), the place that the tests expect
    // whenever nothing is restored.
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->setObjectName(QStringLiteral("Form4"));
        window->setGeometry(QRect(QPoint(200, 100), kWindow));
        // The window owns the component as its child, so destroying the window destroys both and
        // writes the placement.
        formSize = new TFormSize(window.get());
        formSize->setEnvironment(fakeEnvironment());
    }
    // The order matters. The error handler goes first because it may refer to variables of a test
    // that has ended. The window goes next, while the temporary folder is still current, since its
    // end may write FORM.INI there. Only then is the old folder restored.
    void TearDown() override
    {
        setErrorHandler({});
        window.reset();
        QDir::setCurrent(m_previous);
    }
    // The lambdas read the fixture's fields at each call, so a test can change the work area, user
    // or computer after the component has been set up.
    PlacementEnvironment fakeEnvironment()
    {
        PlacementEnvironment env;
        env.workArea = [this] {
            ++workAreaRequests;
            return workArea;
        };
        env.screen = [] { return kScreen; };
        env.userName = [this] { return user; };
        env.computerName = [this] { return computer; };
        return env;
    }
    // Replaces the whole file. The text is on disk when the function returns, because QFile closes
    // at the end of the scope.
    static void put(const QByteArray& content)
    {
        QFile f(QStringLiteral("FORM.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A missing file reads as empty here; a test that needs to know the difference checks
    // QFile::exists.
    static QByteArray content()
    {
        QFile f(QStringLiteral("FORM.INI"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QRect workArea = kBottomPanelArea;
    // Counts the calls of the work area function, which shows whether the component asks again or
    // keeps an old answer.
    int workAreaRequests = 0;
    QString user = QStringLiteral("clerk");
    QString computer = QStringLiteral("DESK7");
    std::unique_ptr<QWidget> window;
    TFormSize* formSize = nullptr;

  private:
    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(FormSizeTest, DefaultsPropertiesAndVersion)
{
    EXPECT_FALSE(formSize->SaveMachine());
    EXPECT_FALSE(formSize->SaveUser());
    EXPECT_TRUE(formSize->SavePosition());
    EXPECT_TRUE(formSize->SaveSize());
    EXPECT_EQ(formSize->SaveName(), "./FORM.INI");
    EXPECT_EQ(formSize->SaveKey(), "Form4");
    EXPECT_FALSE(formSize->DragAlways());
    EXPECT_FALSE(formSize->Magnet());
    EXPECT_EQ(formSize->MagnetDistance(), 32);

    const QMetaObject* meta = formSize->metaObject();
    // Starting at propertyOffset() leaves out what QObject declares itself. The list is compared
    // in order, so adding, renaming or moving a property fails here.
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    EXPECT_EQ(names, QStringList({"DragAlways", "Magnet", "MagnetDistance", "SavePosition", "SaveSize", "SaveUser",
                                  "SaveMachine", "SaveName", "SaveKey", "Version"}));
    QStringList declared;
    for (int i = meta->classInfoOffset(); i < meta->classInfoCount(); ++i)
        declared << QString::fromLatin1(meta->classInfo(i).name()) + "=" + meta->classInfo(i).value();
    EXPECT_EQ(declared, QStringList({"default:DragAlways=false", "default:Magnet=false", "default:SavePosition=true",
                                     "default:SaveSize=true"}));

    EXPECT_EQ(formSize->VersionNumber(), 0x01010000u);
    EXPECT_EQ(formSize->property("Version").toString(), "1.1.0.0");
    // Setting the version is accepted, so a stored property can be loaded without an error, but
    // the value does not change.
    EXPECT_TRUE(formSize->setProperty("Version", QStringLiteral("9.9")));
    EXPECT_EQ(formSize->Version(), "1.1.0.0");
}

// Tries three wrong owners: a widget inside another, an object that is no widget, and none at all.
// Each constructor call must throw the same error.
TEST_F(FormSizeTest, OnlyAWindowCarriesIt)
{
    QWidget child(window.get());
    QObject plain;
    for (QObject* owner : {static_cast<QObject*>(&child), &plain, static_cast<QObject*>(nullptr)}) {
        try {
            TFormSize bad(owner);
            ADD_FAILURE() << "no error";
        } catch (const EFormSizeError& e) {
            EXPECT_EQ(e.message(), "Control parent must be a form!");
        }
    }
    // The failed constructor must not leave a component behind among the child's children.
    EXPECT_TRUE(child.findChildren<TFormSize*>().isEmpty());
}

// The second constructor throws, so the language frees its memory, and the window keeps just its
// first component.
TEST_F(FormSizeTest, ASecondComponentOnTheWindowFails)
{
    try {
        new TFormSize(window.get());
        ADD_FAILURE() << "no error";
    } catch (const EFormSizeError& e) {
        EXPECT_EQ(e.message(), "The form already contains a TFormSize component");
    }
    EXPECT_EQ(window->findChildren<TFormSize*>(), QList<TFormSize*>({formSize}));
}

struct SectionCase
{
    bool user;
    bool machine;
    const char* section;
};

// Runs the four combinations of the two switches. The user comes before the computer, each joined
// with a hyphen to the SaveKey, which is Form4 by default.
class Section : public FormSizeTest, public ::testing::WithParamInterface<SectionCase>
{
};

TEST_P(Section, UserBeforeComputer)
{
    formSize->setSaveUser(GetParam().user);
    formSize->setSaveMachine(GetParam().machine);
    EXPECT_EQ(formSize->PlacementSection(), GetParam().section);
}

INSTANTIATE_TEST_SUITE_P(Switches, Section,
                         ::testing::Values(SectionCase{false, false, "Form4"}, SectionCase{true, false, "Form4-clerk"},
                                           SectionCase{false, true, "Form4-DESK7"},
                                           SectionCase{true, true, "Form4-clerk-DESK7"}));

TEST_F(FormSizeTest, TheSystemNamesAreTheLoginAndHostNames)
{
    const PlacementEnvironment env = PlacementEnvironment::system();
    EXPECT_FALSE(env.userName().isEmpty());
    // One byte longer than the size passed on and filled with zeros, so the name is terminated
    // even if it is cut.
    char host[257] = {};
    ASSERT_EQ(::gethostname(host, 256), 0);
    EXPECT_EQ(env.computerName(), QString::fromLocal8Bit(host));
}

// Two users on one computer save different places into one file. Each gets a section of its own,
// in the order of the first save, and reading back as either user gives that user's place.
TEST_F(FormSizeTest, UsersAndComputersSharingTheFileKeepTheirOwnSections)
{
    formSize->setSaveUser(true);
    formSize->setSaveMachine(true);
    window->move(111, 122);
    formSize->SavePlacement();
    // Takes effect at the next save, because the component asks for the user name through the
    // lambda.
    user = QStringLiteral("boss");
    window->move(333, 344);
    formSize->SavePlacement();
    const IniFile ini(QStringLiteral("FORM.INI"));
    EXPECT_EQ(ini.sections(), QList<QByteArray>({"Form4-clerk-DESK7", "Form4-boss-DESK7"}));

    user = QStringLiteral("clerk");
    formSize->RestorePlacement();
    EXPECT_EQ(window->pos(), QPoint(111, 122));
    user = QStringLiteral("boss");
    formSize->RestorePlacement();
    EXPECT_EQ(window->pos(), QPoint(333, 344));
}

// The content of FORM.INI and the position the window must have after loading it. The window
// stands at (200, 100) before.
struct RestoreCase
{
    const char* name;
    const char* file;
    QPoint expected;
};

class Restore : public FormSizeTest, public ::testing::WithParamInterface<RestoreCase>
{
};

// Numbers may be decimal or hexadecimal with 0x, 0X or $: 0x64 is 100, $96 is 150 and 0X12C is
// 300. A text that is not wholly a number, such as 12px, counts as missing and keeps the current
// value of that coordinate alone.
TEST_P(Restore, PlacesTheWindow)
{
    put(GetParam().file);
    // Only the position is restored then, so the size must stay as it was.
    formSize->setSaveSize(false);
    formSize->Loaded();
    EXPECT_EQ(window->pos(), GetParam().expected);
    EXPECT_EQ(window->size(), kWindow);
    EXPECT_FALSE(window->isMaximized());
}

// The last two cases use the whole screen and not the work area. A left of 900 would end at 1372
// and comes back to 552; a top of 700 would end at 990 and comes back to 478, which is still lower
// than the 438 the magnet would allow.
INSTANTIATE_TEST_SUITE_P(
    Files, Restore,
    ::testing::Values(RestoreCase{"Decimal", "[Form4]\nLeft=300\nTop=250\n", {300, 250}},
                      RestoreCase{"Hexadecimal", "[Form4]\nLeft=0x64\nTop=$96\n", {100, 150}},
                      RestoreCase{"GarbageKeepsTheCurrentValue", "[Form4]\nLeft=abc\nTop=12px\n", {200, 100}},
                      RestoreCase{"MissingKeyKeepsTheCurrentValue", "[Form4]\nTop=0X12C\n", {200, 300}},
                      RestoreCase{"OtherSectionOnly", "[Form2]\nLeft=1\nTop=2\n", {200, 100}},
                      RestoreCase{"NoFile", "", {200, 100}},
                      // The right edge beyond the screen's width comes back onto it.
                      RestoreCase{"BeyondTheScreensRight", "[Form4]\nLeft=900\nTop=250\n", {1024 - 472, 250}},
                      RestoreCase{"BeyondTheScreensBottom", "[Form4]\nLeft=300\nTop=700\n", {300, 768 - 290}}),
    [](const auto& row) { return std::string(row.param.name); });

// Left -40 lies outside and becomes 0. Top 420 puts the bottom edge at 710, a gap of 18 to the
// panel, so it closes to 438.
TEST_F(FormSizeTest, TheMagnetActsOnTheRestoreWhenOn)
{
    put("[Form4]\nLeft=-40\nTop=420\n");
    formSize->setSaveSize(false);
    formSize->setMagnet(true);
    formSize->Loaded();
    EXPECT_EQ(window->pos(), QPoint(0, 728 - 290));
}

// The same file as with the magnet. The right edge at 432 and the bottom edge at 710 are on the
// screen, so nothing is corrected, and a left edge off the screen is left alone.
TEST_F(FormSizeTest, WithoutTheMagnetTheScreenCorrectionIsAllThereIs)
{
    put("[Form4]\nLeft=-40\nTop=420\n");
    formSize->setSaveSize(false);
    formSize->Loaded();
    EXPECT_EQ(window->pos(), QPoint(-40, 420));
}

// Maximized is read even without SaveSize, and a number other than 0, here 7, counts as yes.
TEST_F(FormSizeTest, MaximizedPutInByHandWithoutSaveSize)
{
    // Lifts any size limit, so that nothing keeps the window from being maximized.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    put("[Form4]\nLeft=10\nTop=20\nMaximized=7\n");
    formSize->setSaveSize(false);
    formSize->Loaded();
    EXPECT_TRUE(window->isMaximized());
    window.reset();
    // Nothing writes the size or the state without SaveSize.
    EXPECT_EQ(IniFile(QStringLiteral("FORM.INI")).keys("Form4"), QList<QByteArray>({"Left", "Top", "Maximized"}));
}

TEST_F(FormSizeTest, MaximizedZeroIsNotMaximized)
{
    put("[Form4]\nMaximized=0\n");
    formSize->Loaded();
    EXPECT_FALSE(window->isMaximized());
}

// Right and Bottom are position plus size, 150 + 500 = 650 and 120 + 300 = 420, so each is one
// more than QRect::right() or bottom() would give. Reading them back has to subtract the same way
// or the window would change its size at each run.
TEST_F(FormSizeTest, SizeRoundTripsWithSaveSize)
{
    window->setGeometry(150, 120, 500, 300);
    window.reset();
    EXPECT_EQ(content(), "[Form4]\nLeft=150\nTop=120\nRight=650\nBottom=420\nMaximized=0\n");

    // A new window under the same object name finds the same section. The environment must be set
    // before Loaded(), which already uses it.
    window = std::make_unique<QWidget>(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("Form4"));
    formSize = new TFormSize(window.get());
    formSize->setEnvironment(fakeEnvironment());
    formSize->Loaded();
    EXPECT_EQ(window->geometry(), QRect(150, 120, 500, 300));
}

// The window is moved before it is destroyed, so a save that ignored the switch would show up as
// Left=10 in the file.
TEST_F(FormSizeTest, SavePositionOffReadsAndWritesNothing)
{
    put("[Form4]\nLeft=300\nTop=250\n");
    formSize->setSavePosition(false);
    formSize->Loaded();
    EXPECT_EQ(window->pos(), QPoint(200, 100));
    window->move(10, 10);
    window.reset();
    EXPECT_EQ(content(), "[Form4]\nLeft=300\nTop=250\n");
}

// Tries the empty key first and then, with the key set again, the empty file name. Loading must
// leave the window at (200, 100), and neither SavePlacement() nor the window's end may touch the
// file.
TEST_F(FormSizeTest, AnEmptyNameOrKeySwitchesReadingAndWritingOff)
{
    put("[Form4]\nLeft=300\nTop=250\n");
    formSize->setSaveKey(QString());
    formSize->Loaded();
    EXPECT_EQ(window->pos(), QPoint(200, 100));
    formSize->SavePlacement();
    formSize->setSaveKey(QStringLiteral("Form4"));
    formSize->setSaveName(QString());
    formSize->Loaded();
    EXPECT_EQ(window->pos(), QPoint(200, 100));
    window.reset();
    EXPECT_EQ(content(), "[Form4]\nLeft=300\nTop=250\n");
}

// Covers a first start without FORM.INI and the end of that run, with both windows set up through
// createProgramFormSize.
TEST_F(FormSizeTest, FirstRunThenAFileWithBothProgramWindows)
{
    // Without this the fixture's own window would write a Form4 section as it goes, and the folder
    // would no longer be that of a first run.
    formSize->setSavePosition(false);
    window.reset();
    auto form4 = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    auto form2 = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    form4->setFixedSize(472, 290);
    form2->setFixedSize(464, 282);
    for (QWidget* w : {form4.get(), form2.get()}) {
        TFormSize* c = createProgramFormSize(w, w == form4.get() ? QStringLiteral("Form4") : QStringLiteral("Form2"),
                                             WorkFolder::current().placementFile());
        c->setEnvironment(fakeEnvironment());
        c->Loaded();
        EXPECT_EQ(w->pos(), QPoint(0, 0)); // the top-left corner of the work area
    }
    // Loading only reads; the file first appears when a window is destroyed.
    EXPECT_FALSE(QFile::exists(QStringLiteral("FORM.INI")));
    form4->move(300, 200);
    form4.reset();
    form2.reset(); // the wizard was never shown: its place is written as well
    const IniFile ini(QStringLiteral("FORM.INI"));
    // The sections stand in the order in which the windows were destroyed. Just Left and Top are
    // in them, so the helper leaves the size out.
    EXPECT_EQ(ini.sections(), QList<QByteArray>({"Form4", "Form2"}));
    EXPECT_EQ(ini.keys("Form4"), QList<QByteArray>({"Left", "Top"}));
    EXPECT_EQ(ini.keys("Form2"), QList<QByteArray>({"Left", "Top"}));
    EXPECT_EQ(ini.readInteger("Form4", "Left", -1), 300);
    EXPECT_EQ(ini.readInteger("Form4", "Top", -1), 200);
}

// The save happens while the window is being destroyed, where an exception could not be passed on.
// It reaches the error handler as one report instead, and the file keeps its old content.
TEST_F(FormSizeTest, AReadOnlyFileAtTheEndIsLoggedAndTheWindowStillGoes)
{
    put("[Form4]\nLeft=1\nTop=2\n");
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("FORM.INI"), QFile::ReadOwner | QFile::ReadOther));
    QList<ErrorReport> reports;
    // Captures a local list by reference, which is why TearDown removes the handler before
    // anything else.
    setErrorHandler([&](const ErrorReport& r) { reports.append(r); });
    window.reset();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].className, "EIniFileException");
    EXPECT_TRUE(reports[0].message.contains("FORM.INI")) << reports[0].message.toStdString();
    EXPECT_EQ(content(), "[Form4]\nLeft=1\nTop=2\n");
}

// The same request gives 0 with the bottom panel and 60 once the panel is on the left. The work
// area must therefore not be kept from one request to the next, and two requests ask for it
// exactly twice.
TEST_F(FormSizeTest, TheWorkAreaIsAskedForAtEachRequest)
{
    formSize->setMagnet(true);
    EXPECT_EQ(formSize->filterPosition({-10, 300}), QPoint(0, 300));
    workArea = kLeftPanelArea;
    EXPECT_EQ(formSize->filterPosition({-10, 300}), QPoint(60, 300));
    EXPECT_EQ(workAreaRequests, 2);
    formSize->setMagnet(false);
    // With the magnet off the requested position comes back unchanged.
    EXPECT_EQ(formSize->filterPosition({-10, 300}), QPoint(-10, 300));
}

// At 100 pixels high the bottom edge is at 700, a gap of 28, so the top moves to 628. With the
// fixture's height of 290 the result would have been 438.
TEST_F(FormSizeTest, TheMagnetUsesTheCurrentSize)
{
    formSize->setMagnet(true);
    window->setFixedSize(100, 100);
    EXPECT_EQ(formSize->filterPosition({500, 600}), QPoint(500, 628));
}

// Here move() is called directly and not through filterPosition(), so the component has to notice
// the move and correct it. The wait runs the event loop until the window is in place, for at most
// five seconds.
TEST_F(FormSizeTest, AMoveByProgramIsHeldInside)
{
    formSize->setMagnet(true);
    window->show();
    window->move(-50, 900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(0, 728 - 290); }, 5000))
        << window->pos().x() << "," << window->pos().y();
}

struct WorkAreaCase
{
    const char* name;
    QPoint before;   ///< where the window stands, inside the work area of a 40-pixel bottom panel
    QRect workArea;  ///< the work area after the change
    QPoint expected; ///< where the window stands then
};

// GoogleTest finds this overload through the type's namespace and prints the case's name where it
// would otherwise print the raw bytes.
void PrintTo(const WorkAreaCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkAreaChange : public FormSizeTest, public ::testing::WithParamInterface<WorkAreaCase>
{
};

// The magnet must be on and the window visible for the component to act on a changed work area.
TEST_P(WorkAreaChange, MovesAVisibleWindowInside)
{
    const WorkAreaCase& c = GetParam();
    formSize->setMagnet(true);
    window->show();
    window->move(c.before);
    // Lets the first move settle, so that what is seen later comes from the new work area alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == c.before; }, 5000));
    workArea = c.workArea;
    formSize->workAreaChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == c.expected; }, 5000))
        << window->pos().x() << "," << window->pos().y();
}

// Where the screen shrinks to 800 x 560, a window at (500, 400) would end at (972, 690) and goes
// to (328, 270). An area smaller than the window gives negative positions, as the right and bottom
// edges win. When the panel goes, the bottom edge at 728 has a gap of 40 to the new 768, which is
// too far to be pulled down.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkAreaChange,
    ::testing::Values(
        // The bottom panel grows to 100 pixels: a window resting on it rises with it.
        WorkAreaCase{"TheBottomPanelGrows", {300, 728 - 290}, {0, 0, 1024, 668}, {300, 668 - 290}},
        WorkAreaCase{"APanelAppearsOnTheLeft", {0, 200}, kLeftPanelArea, {60, 200}},
        WorkAreaCase{"APanelAppearsAtTheTop", {300, 0}, {0, 40, 1024, 688}, {300, 40}},
        WorkAreaCase{"APanelAppearsOnTheRight", {1024 - 472, 200}, {0, 0, 964, 728}, {964 - 472, 200}},
        WorkAreaCase{"TheScreenShrinks", {500, 400}, {0, 0, 800, 560}, {800 - 472, 560 - 290}},
        WorkAreaCase{"TheScreenShrinksBelowTheWindow", {500, 400}, {0, 0, 400, 250}, {400 - 472, 250 - 290}},
        WorkAreaCase{"AWindowWellInsideStays", {300, 200}, {0, 0, 1024, 688}, {300, 200}},
        WorkAreaCase{"TheWorkAreaGrows", {300, 728 - 290}, kScreen, {300, 728 - 290}}),
    [](const auto& row) { return std::string(row.param.name); });

// The change is not applied to a hidden window but must not be lost either: showing the window
// again brings its bottom edge from 728 up to 668.
TEST_F(FormSizeTest, AWindowHiddenWhileThePanelCameIsInsideWhenShownAgain)
{
    formSize->setMagnet(true);
    window->show();
    window->move(300, 728 - 290);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(300, 728 - 290); }, 5000));
    window->hide();
    workArea = QRect(0, 0, 1024, 668);
    formSize->workAreaChanged();
    EXPECT_EQ(window->pos(), QPoint(300, 728 - 290)) << "a hidden window is not moved";
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(300, 668 - 290); }, 5000))
        << window->pos().x() << "," << window->pos().y();
}

// The window would have to rise by 60 pixels if the magnet were on.
TEST_F(FormSizeTest, WithoutTheMagnetAWorkAreaChangeMovesNothing)
{
    window->show();
    window->move(300, 728 - 290);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(300, 728 - 290); }, 5000));
    workArea = QRect(0, 0, 1024, 668);
    formSize->workAreaChanged();
    // Gives a correction that was only queued the chance to run; without it the check could pass
    // too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->pos(), QPoint(300, 728 - 290));
}

// Nobody calls workAreaChanged() here, so the window moves only if the component is connected to
// the screen's signal.
TEST_F(FormSizeTest, TheScreenSignalsReachTheWindowWhenTheScreenChanges)
{
    // The offscreen screen never changes by itself: the screen's own signal stands in for a panel's strut.
    formSize->setMagnet(true);
    window->show();
    window->move(300, 728 - 290);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(300, 728 - 290); }, 5000));
    workArea = QRect(0, 0, 1024, 668);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The rectangle sent along is the real one and has not changed. The new position comes from
    // the fixture's work area, which the component asks for again.
    emit screen->availableGeometryChanged(screen->availableGeometry());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(300, 668 - 290); }, 5000))
        << window->pos().x() << "," << window->pos().y();
}

// Builds a mouse event from a global position and delivers it at once, so the result can be
// checked without waiting. Qt wants NoButton as the cause of a move; the buttons held down are
// passed separately, and a drag depends on them.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, target->mapFromGlobal(QPointF(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The press is at (400, 300) on the screen, on free background and clear of the button. Each move
// is measured from that press: +100, +50 takes the window from (200, 100) to (300, 150), where no
// edge is near enough to be pulled.
TEST_F(FormSizeTest, DragAlwaysDragsByTheFreeBackgroundThroughTheMagnet)
{
    auto* button = new QPushButton(QStringLiteral("OK"), window.get());
    button->setGeometry(10, 10, 80, 24);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    formSize->setDragAlways(true);
    formSize->setMagnet(true);
    const QPoint start = window->pos() + QPoint(200, 200);
    sendMouse(window.get(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(window.get(), QEvent::MouseMove, start + QPoint(100, 50), Qt::LeftButton);
    EXPECT_EQ(window->pos(), QPoint(300, 150));
    // Measured from the press again and not from the last place: 200 - 190 = 10, which the magnet
    // closes to 0.
    sendMouse(window.get(), QEvent::MouseMove, start + QPoint(-190, 50), Qt::LeftButton);
    EXPECT_EQ(window->pos(), QPoint(0, 150)); // 10 from the left edge: onto it
    sendMouse(window.get(), QEvent::MouseButtonRelease, start, Qt::NoButton);
    // The button was released, so this move must no longer drag the window.
    sendMouse(window.get(), QEvent::MouseMove, start + QPoint(100, 100), Qt::NoButton);
    EXPECT_EQ(window->pos(), QPoint(0, 150));

    // A control takes its own presses.
    const QPoint onButton = button->mapToGlobal(QPoint(5, 5));
    sendMouse(button, QEvent::MouseButtonPress, onButton, Qt::LeftButton);
    // The window sees a move with the button held but did not get the press itself, so no drag may
    // start.
    sendMouse(window.get(), QEvent::MouseMove, onButton + QPoint(100, 100), Qt::LeftButton);
    EXPECT_EQ(window->pos(), QPoint(0, 150));
    sendMouse(button, QEvent::MouseButtonRelease, onButton, Qt::NoButton);

    // With the switch off, a press on the same free background starts nothing either.
    formSize->setDragAlways(false);
    sendMouse(window.get(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(window.get(), QEvent::MouseMove, start + QPoint(100, 50), Qt::LeftButton);
    EXPECT_EQ(window->pos(), QPoint(0, 150));
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget is created, so the tests have their
    // own main().
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

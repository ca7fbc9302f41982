// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QScreen;
class QWidget;

namespace kelvory {

/// Where the placement component gets the screen and the names from; tests put fakes in.
struct PlacementEnvironment
{
    std::function<QRect()> workArea;       ///< the primary screen's work area, asked for each position request
    std::function<QRect()> screen;         ///< the primary screen's whole rectangle
    std::function<QString()> userName;     ///< the login name
    std::function<QString()> computerName; ///< the host name

    /// The primary screen's geometry and available geometry (which follows the panels' struts), the login name
    /// of the effective user and gethostname.
    static PlacementEnvironment system();
};

/// Remembers where its window was (an INI file, one section per window), holds the window inside the work area
/// and pulls its edges onto the work area's edges (the magnet), and optionally lets the window's free
/// background drag it. It is a child of the window it serves and watches it through an event filter.
class TFormSize : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool DragAlways READ DragAlways WRITE setDragAlways)
    Q_PROPERTY(bool Magnet READ Magnet WRITE setMagnet)
    Q_PROPERTY(int MagnetDistance READ MagnetDistance WRITE setMagnetDistance)
    Q_PROPERTY(bool SavePosition READ SavePosition WRITE setSavePosition)
    Q_PROPERTY(bool SaveSize READ SaveSize WRITE setSaveSize)
    Q_PROPERTY(bool SaveUser READ SaveUser WRITE setSaveUser)
    Q_PROPERTY(bool SaveMachine READ SaveMachine WRITE setSaveMachine)
    Q_PROPERTY(QString SaveName READ SaveName WRITE setSaveName)
    Q_PROPERTY(QString SaveKey READ SaveKey WRITE setSaveKey)
    Q_PROPERTY(QString Version READ Version WRITE setVersion)
    // The defaults the properties declare; the others declare none, so a window always states them.
    Q_CLASSINFO("default:DragAlways", "false")
    Q_CLASSINFO("default:Magnet", "false")
    Q_CLASSINFO("default:SavePosition", "true")
    Q_CLASSINFO("default:SaveSize", "true")

  public:
    /// The owner must be a window (a top-level widget) that carries no other TFormSize; otherwise throws
    /// EFormSizeError, and the window's construction fails with it.
    explicit TFormSize(QObject* owner);
    ~TFormSize() override;

    /// Called by the window once its settings for the component are applied: restores the placement when
    /// SavePosition is on.
    virtual void Loaded();
    /// The packed version: major, minor, release, build from the highest byte down.
    virtual quint32 VersionNumber() const;

    /// Reads the placement file and places the window.
    void RestorePlacement();
    /// Writes the window's place (and size and maximised state with SaveSize) to the placement file; throws
    /// EIniFileException when the file cannot be written.
    void SavePlacement();
    /// SaveKey, then "-" and the user's name with SaveUser, then "-" and the computer's name with SaveMachine.
    QString PlacementSection() const;

    /// Where a position request for the window ends up: the magnet's rules with the window's current size
    /// against the work area as it is now, or the request itself with the magnet off.
    QPoint filterPosition(const QPoint& requested) const;
    /// The magnet's rules: left, top, bottom, right, in that order; an edge closer than distance to the work
    /// area's matching edge lies on it, and the window never leaves the work area (bottom and right win).
    static QPoint applyMagnet(const QPoint& requested, const QSize& size, const QRect& workArea, int distance);
    /// The work area changed (a panel reserved its strip, the screen shrank, another screen became the primary
    /// one): a visible window in its normal state is moved by the magnet's rules against the new work area, so
    /// it does not stay under a panel or off the screen. The primary screen's signals call it.
    void workAreaChanged();

    void setEnvironment(PlacementEnvironment environment) { m_environment = std::move(environment); }
    QWidget* form() const { return m_form; }

    bool DragAlways() const { return m_dragAlways; }
    void setDragAlways(bool on) { m_dragAlways = on; }
    bool Magnet() const { return m_magnet; }
    void setMagnet(bool on) { m_magnet = on; }
    int MagnetDistance() const { return m_magnetDistance; }
    void setMagnetDistance(int pixels) { m_magnetDistance = pixels; }
    bool SavePosition() const { return m_savePosition; }
    void setSavePosition(bool on) { m_savePosition = on; }
    bool SaveSize() const { return m_saveSize; }
    void setSaveSize(bool on) { m_saveSize = on; }
    bool SaveUser() const { return m_saveUser; }
    void setSaveUser(bool on) { m_saveUser = on; }
    bool SaveMachine() const { return m_saveMachine; }
    void setSaveMachine(bool on) { m_saveMachine = on; }
    QString SaveName() const { return m_saveName; }
    void setSaveName(const QString& name) { m_saveName = name; }
    QString SaveKey() const { return m_saveKey; }
    void setSaveKey(const QString& key) { m_saveKey = key; }
    QString Version() const;
    void setVersion(const QString&) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void windowDestroyed();
    /// Follows the primary screen's work area and geometry; the screen watched before is let go.
    void watchScreen(QScreen* screen);
    /// Moves the window to where the magnet's rules put its current position.
    void holdInside();
    /// The window's place and size as the placement file holds them: its outer rectangle when neither
    /// maximised nor full-screen.
    QRect normalRect() const;
    void setBounds(const QRect& r);

    QWidget* m_form = nullptr;
    PlacementEnvironment m_environment = PlacementEnvironment::system();
    bool m_saveMachine = false;
    bool m_saveUser = false;
    bool m_savePosition = true;
    bool m_saveSize = true;
    QString m_saveName = QStringLiteral("./FORM.INI");
    QString m_saveKey;
    bool m_dragAlways = false;
    bool m_magnet = false;
    int m_magnetDistance = 32;

    std::optional<QPoint> m_dragOffset; ///< while the background drags the window
    bool m_correcting = false;          ///< a move the component makes itself
    QPointer<QScreen> m_screen;         ///< the primary screen whose changes it follows
};

/// While one exists, a window that is destroyed writes no placement: the windows a failed start made go without
/// touching the placement file, which stays as it was (or absent).
class PlacementWritesHeld
{
  public:
    PlacementWritesHeld();
    ~PlacementWritesHeld();
    PlacementWritesHeld(const PlacementWritesHeld&) = delete;
    PlacementWritesHeld& operator=(const PlacementWritesHeld&) = delete;

    /// Whether one exists now.
    static bool active();
};

/// The component as the program's windows carry it, named FormSize1: magnet on at 32 pixels, position only,
/// file "./FORM.INI", the given section key. The window calls Loaded() once it is built.
TFormSize* createProgramFormSize(QWidget* window, const QString& key, const QString& placementFile);

} // namespace kelvory

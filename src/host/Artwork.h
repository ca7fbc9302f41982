// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QBitmap>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <vector>

class QPainter;
class QRect;
class QRectF;

// Every picture of the program, drawn at run time. Call only once the application object exists; each call
// draws afresh, so callers that need a picture often keep their own copy.
namespace kelvory::Artwork {

/// Indexes into imageList().
enum ImageIndex : int
{
    FolderOpen = 0,
    FolderDisabled = 1,
    CrossSmall = 2,
    CrossSmallPressed = 3,
    Bell = 4,
    ClipboardEmpty = 5,
    ClipboardTicked = 6,
    Logo = 11,
    LogoDisabled = 12,
    Minimise = 13,
    MinimisePressed = 14,
    Close = 15,
    ClosePressed = 16,
    HelpPressed = 17,
    Help = 18,
    ImageCount = 19,
};

/// The main window's picture, 471 x 290, opaque; outside its rounded panel every pixel is transparentColor().
QPixmap windowPicture();

/// A picture as a window keeps it for painting: each distinct row once, and which rows repeat it. The main
/// window's panel is one row many times over below its title, so it costs a sixth of the whole picture.
class PictureRows
{
  public:
    PictureRows() = default;
    explicit PictureRows(const QPixmap& picture);

    QSize size() const { return m_size; }
    /// Paints the part `area` of the picture at the same place, as drawing the whole picture would.
    void paint(QPainter& painter, const QRect& area) const;

  private:
    struct Run
    {
        int first; ///< the picture's first row of the run
        int count; ///< rows in the run, each the same
        int row;   ///< that row in m_rows
    };
    std::vector<Run> m_runs;
    QPixmap m_rows;
    QSize m_size;
};

/// The colour that stands for "no window here" in windowPicture(): its bottom-left pixel (fuchsia).
QColor transparentColor();

/// A mask of clientSize whose set (color1) bits are the picture's pixels that are not its transparent colour;
/// everything beyond the picture is unset.
QBitmap windowMask(const QPixmap& picture, QSize clientSize);

/// The shared 16 x 16 images, ImageCount of them, on transparent backgrounds.
QList<QPixmap> imageList();

/// The product logo, a blue arrow, at size x size.
QPixmap logoPixmap(int size);

/// The logo at 16, 22, 32 and 48 px (tray and window icon).
QIcon logoIcon();

/// A small yellow bell, 16 x 16.
QPixmap bellPixmap();

/// The bell of a repeating event: the bell with a small circling arrow at its foot.
QPixmap repeatingBellPixmap();

/// A clipboard, 16 x 16, with a green tick when ticked.
QPixmap clipboardPixmap(bool ticked);

/// The glyphs of the alert's caption buttons.
enum class CaptionGlyph
{
    Previous,
    Next,
    Delete,
    Close,
    Snooze, ///< a small alarm clock
};

/// Draws a caption glyph centred in r in the given ink (the button draws its own lit background).
void drawCaptionGlyph(QPainter& p, CaptionGlyph glyph, const QRectF& r, const QColor& ink);

} // namespace kelvory::Artwork

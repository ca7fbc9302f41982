// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/Artwork.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelvory::Artwork {

namespace {

// Only windowPicture reads these two; the mask and the row copies take their sizes from the
// picture they are given.
constexpr int kPictureWidth = 471;
constexpr int kPictureHeight = 290;
// Shared by the painted rims and by the fuchsia corners. Both have to follow the same curve, or
// the rim would be cut off or leave a gap.
constexpr qreal kPanelRadius = 14.0;
/// The light inner rim of the panel.
const QColor kRimLight(255, 255, 255, 110);
// Marks the pixels outside the panel. transparentColor and windowMask do not use this constant but
// read the colour back from the picture's bottom-left pixel, so that pixel has to stay outside the
// panel.
constexpr QRgb kFuchsia = 0xFFFF00FF;

// The palette shared by all pictures.
const QColor kPanelEdge(0x9F, 0xBC, 0xE8);
const QColor kPanelMiddle(0xF4, 0xF8, 0xFE);
const QColor kPanelBorder(0x5A, 0x80, 0xBE);
const QColor kTitleText(0x1B, 0x3A, 0x78);
const QColor kArrowLight(0x86, 0xBC, 0xFF);
const QColor kArrowDeep(0x1E, 0x5C, 0xCC);
const QColor kArrowOutline(0x12, 0x36, 0x7A);
const QColor kYellowLight(0xFF, 0xE4, 0x7A);
const QColor kYellow(0xF2, 0xC1, 0x3A);
const QColor kYellowDark(0xDB, 0xA0, 0x2A);
const QColor kYellowOutline(0x9A, 0x72, 0x16);

QImage blankImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory, so it has to be cleared before anything is
    // painted over it.
    image.fill(Qt::transparent);
    return image;
}

// Designs use a 16-unit square so one drawing serves every size.
void beginDesign(QPainter& p, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    // After this, coordinates and pen widths are in design units: at size 48 one unit is 3 pixels,
    // at size 16 exactly one.
    p.scale(size / 16.0, size / 16.0);
}

QPainterPath arrowPath()
{
    QPainterPath path;
    path.moveTo(1.5, 5.5);
    path.lineTo(8.0, 5.5);
    path.lineTo(8.0, 1.5);
    path.lineTo(14.75, 8.0);
    path.lineTo(8.0, 14.5);
    path.lineTo(8.0, 10.5);
    path.lineTo(1.5, 10.5);
    path.closeSubpath();
    return path;
}

// Draws the logo into the square box (in the painter's current coordinates).
void drawArrow(QPainter& p, const QRectF& box)
{
    p.save();
    // Does its own scaling instead of calling beginDesign, because the box may lie anywhere in a
    // larger picture, as in the title of windowPicture. The save and restore pair hands the
    // painter back unchanged.
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 16.0, box.height() / 16.0);
    const QPainterPath path = arrowPath();

    QLinearGradient body(0, 1.5, 0, 14.5);
    body.setColorAt(0.0, kArrowLight);
    body.setColorAt(0.55, QColor(0x3C, 0x82, 0xF0));
    body.setColorAt(1.0, kArrowDeep);
    p.fillPath(path, body);

    // A soft gloss on the upper half gives the arrow some depth.
    p.save();
    // The clip keeps the gloss rectangle inside the arrow. It is undone before the outline is
    // drawn, which lies half outside the path and would otherwise lose that half.
    p.setClipPath(path);
    QLinearGradient gloss(0, 1.5, 0, 8.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 20));
    p.fillRect(QRectF(0, 0, 16, 8.0), gloss);
    p.restore();

    // The outline stays thin in device pixels; scaled with the design it turns heavy at large sizes.
    QPen outline(kArrowOutline, qMax(1.0, box.width() / 24.0));
    outline.setJoinStyle(Qt::MiterJoin);
    outline.setCosmetic(true);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

QImage greyed(const QImage& source)
{
    // Straight alpha is needed here: in the premultiplied format the colours of half-transparent
    // edge pixels are already darkened and would turn too dark a grey.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // Lifted towards white so the disabled look reads as faded, not just colourless.
            const int g = 80 + qGray(c) * 150 / 255;
            line[x] = qRgba(g, g, g, qAlpha(c) * 3 / 4);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage folderImage()
{
    QImage image = blankImage(16);
    QPainter p(&image);
    beginDesign(p, 16);
    const QPen outline(kYellowOutline, 1.0);

    // Drawn from back to front: the rear cover, the paper, then the flap, which hides the lower
    // part of both.
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.0);
    back.lineTo(5.5, 3.0);
    back.lineTo(7.0, 4.5);
    back.lineTo(12.5, 4.5);
    back.lineTo(12.5, 7.5);
    // Runs straight back to the start, under the area the flap covers later.
    back.lineTo(1.5, 13.5);
    p.setPen(outline);
    p.setBrush(kYellowDark);
    p.drawPath(back);

    // A sheet of paper peeks out of the open folder.
    p.setPen(QPen(QColor(0xB8, 0xB0, 0x98), 0.8));
    p.setBrush(QColor(0xFF, 0xFD, 0xF4));
    p.drawRect(QRectF(3.5, 5.5, 7.5, 4.0));

    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4.2, 7.5);
    front.lineTo(15.0, 7.5);
    front.lineTo(12.4, 13.5);
    front.closeSubpath();
    QLinearGradient flap(0, 7.5, 0, 13.5);
    flap.setColorAt(0.0, kYellowLight);
    flap.setColorAt(1.0, kYellow);
    p.setPen(outline);
    p.setBrush(flap);
    p.drawPath(front);
    return image;
}

// Both strokes run between the same two coordinates, so the cross is square and centred on the
// design when from and to add up to 16, as they do for both callers.
void drawCross(QPainter& p, qreal from, qreal to, qreal width, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(from, from), QPointF(to, to));
    p.drawLine(QPointF(from, to), QPointF(to, from));
}

QImage crossImage(bool bold, bool pressed)
{
    QImage image = blankImage(16);
    QPainter p(&image);
    beginDesign(p, 16);
    // Pressed buttons sink one pixel and darken.
    if (pressed)
        p.translate(0.75, 0.75);
    // The bold, larger cross serves the Close pictures, the thin one the CrossSmall pictures; the
    // pressed state is the same change for both.
    const QColor colour = pressed ? QColor(0x38, 0x38, 0x38) : QColor(0x70, 0x70, 0x70);
    if (bold)
        drawCross(p, 4.0, 12.0, 2.2, colour);
    else
        drawCross(p, 4.75, 11.25, 1.5, colour);
    return image;
}

QImage minimiseImage(bool pressed)
{
    QImage image = blankImage(16);
    QPainter p(&image);
    beginDesign(p, 16);
    const QColor colour = pressed ? QColor(0x38, 0x38, 0x38) : QColor(0x70, 0x70, 0x70);
    // The same sink of three quarters of a pixel as in crossImage, added to the position here
    // instead of moving the painter.
    const qreal shift = pressed ? 0.75 : 0.0;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(4.0 + shift, 10.5 + shift, 8.0, 2.2), 0.8, 0.8);
    return image;
}

QImage helpImage(bool pressed)
{
    QImage image = blankImage(16);
    QPainter p(&image);
    beginDesign(p, 16);

    // The gradient's centre lies up and to the left of the disc's centre at (8, 8), which makes
    // the disc look lit from that side. Pressed, it takes deeper blues and stays in place.
    QRadialGradient disc(QPointF(6.5, 5.5), 9.0);
    disc.setColorAt(0.0, pressed ? QColor(0xC4, 0xD8, 0xF6) : QColor(0xFF, 0xFF, 0xFF));
    disc.setColorAt(1.0, pressed ? QColor(0x9C, 0xBC, 0xEC) : QColor(0xCF, 0xE0, 0xFA));
    p.setPen(QPen(QColor(0x2A, 0x64, 0xC8), 1.3));
    p.setBrush(disc);
    p.drawEllipse(QPointF(8.0, 8.0), 6.7, 6.7);

    const QColor mark(0x1A, 0x4C, 0xA6);
    QPainterPath hook;
    hook.moveTo(5.9, 6.3);
    hook.cubicTo(5.9, 4.7, 7.0, 3.9, 8.1, 3.9);
    hook.cubicTo(9.4, 3.9, 10.3, 4.8, 10.3, 5.9);
    hook.cubicTo(10.3, 7.4, 8.1, 7.6, 8.1, 9.5);
    p.setPen(QPen(mark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The hook is an open path; with the disc's brush still set, painting it would also fill the
    // area it encloses.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QPointF(8.1, 11.7), 1.0, 1.0);
    return image;
}

QImage bellImage()
{
    QImage image = blankImage(16);
    QPainter p(&image);
    beginDesign(p, 16);
    const QPen outline(kYellowOutline, 1.0);

    // Clapper and knob first so the body overlaps them.
    p.setPen(outline);
    p.setBrush(kYellowDark);
    p.drawEllipse(QPointF(8.0, 13.3), 1.5, 1.5);
    p.drawEllipse(QPointF(8.0, 2.2), 1.1, 1.1);

    QPainterPath body;
    body.moveTo(8.0, 3.0);
    // The right half below mirrors these curves about x = 8: 4.4 on this side answers to 11.6 on
    // the other. A change to one side needs the same change on the other.
    body.cubicTo(5.3, 3.0, 4.4, 5.0, 4.4, 7.3);
    body.cubicTo(4.4, 9.6, 3.7, 10.6, 2.3, 11.8);
    body.lineTo(13.7, 11.8);
    body.cubicTo(12.3, 10.6, 11.6, 9.6, 11.6, 7.3);
    body.cubicTo(11.6, 5.0, 10.7, 3.0, 8.0, 3.0);
    body.closeSubpath();
    // Runs across the bell, with its brightest point left of the middle, so the body looks round.
    QLinearGradient shine(3.0, 0, 13.0, 0);
    shine.setColorAt(0.0, kYellow);
    shine.setColorAt(0.35, QColor(0xFF, 0xF2, 0xB0));
    shine.setColorAt(1.0, kYellowDark);
    p.setBrush(shine);
    p.drawPath(body);
    return image;
}

QImage clipboardImage(bool ticked)
{
    QImage image = blankImage(16);
    QPainter p(&image);
    beginDesign(p, 16);

    QLinearGradient board(0, 2.5, 0, 15.5);
    board.setColorAt(0.0, QColor(0xD2, 0x9C, 0x5E));
    board.setColorAt(1.0, QColor(0xA8, 0x72, 0x3A));
    p.setPen(QPen(QColor(0x6E, 0x48, 0x22), 1.0));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11.0, 13.0), 1.5, 1.5);

    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 7.0, 9.5));

    // The clip comes after the paper because it overlaps the upper edges of both board and paper.
    QLinearGradient metal(0, 1.0, 0, 4.5);
    metal.setColorAt(0.0, QColor(0xEE, 0xEE, 0xEE));
    metal.setColorAt(1.0, QColor(0x9A, 0x9A, 0x9A));
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.0));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(5.5, 1.5, 5.0, 3.0), 1.0, 1.0);

    if (ticked) {
        QPainterPath tick;
        tick.moveTo(5.2, 9.0);
        tick.lineTo(7.3, 11.4);
        tick.lineTo(12.2, 5.4);
        // A dark rim under the green keeps the tick legible on the white paper.
        p.setBrush(Qt::NoBrush);
        // The same path is stroked twice, 2.8 wide and then 1.6, which leaves a rim of 0.6 on each
        // side.
        p.setPen(QPen(QColor(0x10, 0x5A, 0x22), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setPen(QPen(QColor(0x2C, 0xB8, 0x48), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }
    return image;
}

QImage logoImage(int size)
{
    QImage image = blankImage(size);
    QPainter p(&image);
    drawArrow(p, QRectF(0, 0, size, size));
    return image;
}

} // namespace

QPixmap windowPicture()
{
    // No alpha channel: the area outside the panel is marked by colour, which transparentColor and
    // windowMask rely on.
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    // The border colour beneath keeps the antialiased rim free of any pinkish blend.
    image.fill(kPanelBorder);
    {
        // The painter lives in its own block so that it has finished before the corner pass below
        // writes into the image's memory and the image becomes a pixmap.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);

        // The sky runs left to right only: one line drawn with the gradient, copied down every row. Filling
        // the whole panel through the gradient would hand the rows to a pool of painter threads.
        QLinearGradient sky(0, 0, kPictureWidth, 0);
        // The stops are symmetric about the middle, light in the centre and darker towards both
        // edges.
        sky.setColorAt(0.0, kPanelEdge);
        sky.setColorAt(0.2, QColor(0xD0, 0xE0, 0xF6));
        sky.setColorAt(0.5, kPanelMiddle);
        sky.setColorAt(0.8, QColor(0xD0, 0xE0, 0xF6));
        sky.setColorAt(1.0, kPanelEdge);
        QImage line(kPictureWidth, 1, QImage::Format_RGB32);
        {
            QPainter l(&line);
            l.fillRect(line.rect(), sky);
        }
        // Both images have the same width and format, 4 bytes a pixel, so a row can be copied byte
        // for byte. This overwrites the whole border-colour fill.
        for (int y = 0; y < kPictureHeight; ++y)
            std::memcpy(image.scanLine(y), line.constScanLine(0), size_t(kPictureWidth) * sizeof(QRgb));

        // The rims: the painter draws the rounded corners, each clipped to its square so it hands the
        // rasteriser few spans at a time (long runs of spans go to a pool of painter threads); the straight
        // stretches are single pixel rows and columns, set below.
        const int r = int(std::ceil(kPanelRadius));
        p.setBrush(Qt::NoBrush);
        for (const QRect& corner :
             {QRect(0, 0, r, r), QRect(kPictureWidth - r, 0, r, r), QRect(0, kPictureHeight - r, r, r),
              QRect(kPictureWidth - r, kPictureHeight - r, r, r)}) {
            p.setClipRect(corner);
            p.setPen(QPen(kPanelBorder, 1.0));
            // A pen one pixel wide runs along the middle of its line, so the half-pixel inset puts
            // the border exactly on the outermost pixels. The radius shrinks by the same half,
            // which keeps the stroke's outer edge at 14. The light rim is inset by one more pixel.
            p.drawRoundedRect(QRectF(0.5, 0.5, kPictureWidth - 1.0, kPictureHeight - 1.0), kPanelRadius - 0.5,
                              kPanelRadius - 0.5);
            p.setPen(QPen(kRimLight, 1.0));
            p.drawRoundedRect(QRectF(1.5, 1.5, kPictureWidth - 3.0, kPictureHeight - 3.0), kPanelRadius - 1.5,
                              kPanelRadius - 1.5);
        }
        p.setClipping(false);
        const QRgb border = kPanelBorder.rgb();
        // Blends the rim's translucent white over a pixel by hand, as the painter does in the
        // corners. Adding 127 rounds to the nearest value: over a channel of 200 it gives (255 *
        // 110 + 200 * 145 + 127) / 255 = 224.
        auto light = [](QRgb under) {
            const int a = kRimLight.alpha();
            auto mix = [a](int top, int below) { return (top * a + below * (255 - a) + 127) / 255; };
            return qRgb(mix(kRimLight.red(), qRed(under)), mix(kRimLight.green(), qGreen(under)),
                        mix(kRimLight.blue(), qBlue(under)));
        };
        auto px = [&image](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(image.scanLine(y))[x]; };
        // Starts and ends where the corner squares do, here columns 14 to 456. Any overlap would
        // lighten pixels that the painter has already lightened once.
        for (int x = r; x < kPictureWidth - r; ++x) {
            px(x, 0) = px(x, kPictureHeight - 1) = border;
            px(x, 1) = light(px(x, 1));
            px(x, kPictureHeight - 2) = light(px(x, kPictureHeight - 2));
        }
        for (int y = r; y < kPictureHeight - r; ++y) {
            px(0, y) = px(kPictureWidth - 1, y) = border;
            px(1, y) = light(px(1, y));
            px(kPictureWidth - 2, y) = light(px(kPictureWidth - 2, y));
        }

        drawArrow(p, QRectF(14, 8, 22, 22));

        QFont font;
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        const QRectF title(42, 8, 200, 22);
        // A translucent white copy one pixel lower goes first and gives the dark title a light
        // lower edge.
        p.setPen(QColor(255, 255, 255, 170));
        p.drawText(title.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvory"));
        p.setPen(kTitleText);
        p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvory"));
    }

    // Outside the exact panel outline is pure fuchsia, so the window's mask has a crisp edge. Only the four
    // corners lie outside: a pixel is in when its centre is within the corner's circle.
    for (int y = 0; y < kPictureHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Pixels are judged by their centres, hence the half. dy is how far the centre lies above
        // or below the corner circles' centres, and 0 in the rows between them, which are skipped.
        const qreal cy = y + 0.5;
        const qreal dy = cy < kPanelRadius                    ? kPanelRadius - cy
                         : cy > kPictureHeight - kPanelRadius ? cy - (kPictureHeight - kPanelRadius)
                                                              : 0.0;
        if (dy <= 0.0)
            continue;
        for (int x = 0; x < kPictureWidth; ++x) {
            const qreal cx = x + 0.5;
            const qreal dx = cx < kPanelRadius                   ? kPanelRadius - cx
                             : cx > kPictureWidth - kPanelRadius ? cx - (kPictureWidth - kPanelRadius)
                                                                 : 0.0;
            // In the top row dy is 13.5, so pixels with dx over about 3.7 are outside: the first
            // ten and the last ten columns turn fuchsia. A whole pixel is either replaced or kept,
            // with no blending, which is why a mask can be cut by exact colour.
            if (dx > 0.0 && dx * dx + dy * dy > kPanelRadius * kPanelRadius)
                line[x] = kFuchsia;
        }
    }
    return QPixmap::fromImage(image);
}

// Stores each run of equal neighbouring rows once. The picture is mostly a sky that is the same
// from row to row, so few rows remain. Only neighbours are compared; equal rows further apart are
// kept separately.
PictureRows::PictureRows(const QPixmap& picture) : m_size(picture.size())
{
    const QImage image = picture.toImage();
    const auto bytes = size_t(image.bytesPerLine());
    std::vector<int> distinct; // the picture's row of each distinct row
    for (int y = 0; y < image.height(); ++y) {
        if (y > 0 && std::memcmp(image.constScanLine(y), image.constScanLine(y - 1), bytes) == 0) {
            ++m_runs.back().count;
            continue;
        }
        // The new run's row index is the size of the list before this row joins it, so the run has
        // to be added first.
        m_runs.push_back({y, 1, int(distinct.size())});
        distinct.push_back(y);
    }
    // The same width and format as the source, which gives both images the same number of bytes
    // per line; the copy below depends on that.
    QImage rows(image.width(), int(distinct.size()), image.format());
    for (int i = 0; i < int(distinct.size()); ++i)
        std::memcpy(rows.scanLine(i), image.constScanLine(distinct[size_t(i)]), bytes);
    m_rows = QPixmap::fromImage(std::move(rows));
}

void PictureRows::paint(QPainter& painter, const QRect& area) const
{
    // The area is in the painter's coordinates, with the picture's top-left corner at (0, 0).
    // Parts beyond the picture are cut off.
    const QRect r = area & QRect(QPoint(0, 0), m_size);
    if (r.isEmpty())
        return;
    // Row by row: a blit of one row never hands the painter's work to its pool of threads.
    for (const Run& run : m_runs) {
        // The rows shared by the run and the area. QRect's bottom is the last row inside, hence
        // the -1: a run from 40 with count 200 ends at 239, and an area of rows 100 to 120 draws
        // just those. A run outside the area gives from > to and draws nothing.
        const int from = std::max(run.first, r.top());
        const int to = std::min(run.first + run.count - 1, r.bottom());
        for (int y = from; y <= to; ++y)
            painter.drawPixmap(QPoint(r.left(), y), m_rows, QRect(r.left(), run.row, r.width(), 1));
    }
}

QColor transparentColor()
{
    // Draws the whole picture anew to read one pixel, so callers that need the colour often should
    // keep it. The bottom-left pixel lies outside the rounded corner and is therefore fuchsia.
    const QImage image = windowPicture().toImage();
    return image.pixelColor(0, image.height() - 1);
}

QBitmap windowMask(const QPixmap& picture, QSize clientSize)
{
    QImage mask(clientSize, QImage::Format_MonoLSB);
    // QBitmap reads index 1 (black) as color1, the set bits.
    mask.setColorCount(2);
    mask.setColor(0, QColor(Qt::white).rgb());
    mask.setColor(1, QColor(Qt::black).rgb());
    // Starts with every pixel outside the window. A client area larger than the picture keeps this
    // beyond the picture's edges, and a null picture leaves the whole mask that way.
    mask.fill(0);
    if (!picture.isNull()) {
        // One known format of 4 bytes a pixel, so the lines can be read as QRgb below whatever
        // format the pixmap returns.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb clear = image.pixel(0, image.height() - 1);
        const int width = qMin(image.width(), clientSize.width());
        const int height = qMin(image.height(), clientSize.height());
        // The bits are set in the lines themselves (MonoLSB: the lowest bit of a byte is its leftmost pixel):
        // setPixel() would check and detach the image for each of the window's pixels at every start.
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            uchar* bits = mask.scanLine(y);
            for (int x = 0; x < width; ++x) {
                // Only the colour is compared; the top byte means nothing in this format. Pixel
                // 10, for example, sets bit 2 of byte 1.
                if ((line[x] & 0xFFFFFF) != (clear & 0xFFFFFF))
                    bits[x >> 3] |= uchar(1u << (x & 7));
            }
        }
    }
    return QBitmap::fromImage(mask);
}

QList<QPixmap> imageList()
{
    // The list is indexed by the picture names, so the order of the assignments does not matter.
    // An index that is not assigned below stays a blank picture.
    QList<QImage> images(ImageCount, blankImage(16));
    const QImage folder = folderImage();
    images[FolderOpen] = folder;
    // The disabled pictures are derived from the enabled ones, so a change to the folder or the
    // logo carries over to both.
    images[FolderDisabled] = greyed(folder);
    images[CrossSmall] = crossImage(false, false);
    images[CrossSmallPressed] = crossImage(false, true);
    images[Bell] = bellImage();
    images[ClipboardEmpty] = clipboardImage(false);
    images[ClipboardTicked] = clipboardImage(true);
    const QImage logo = logoImage(16);
    images[Logo] = logo;
    images[LogoDisabled] = greyed(logo);
    images[Minimise] = minimiseImage(false);
    images[MinimisePressed] = minimiseImage(true);
    images[Close] = crossImage(true, false);
    images[ClosePressed] = crossImage(true, true);
    images[HelpPressed] = helpImage(true);
    images[Help] = helpImage(false);

    QList<QPixmap> list;
    list.reserve(images.size());
    for (const QImage& image : images)
        list.append(QPixmap::fromImage(image));
    return list;
}

QPixmap logoPixmap(int size)
{
    return QPixmap::fromImage(logoImage(size));
}

QIcon logoIcon()
{
    QIcon icon;
    // Each size is drawn on its own, not scaled from one picture, so the outline keeps its proper
    // width in pixels.
    for (int size : {16, 22, 32, 48})
        icon.addPixmap(logoPixmap(size));
    return icon;
}

QPixmap bellPixmap()
{
    return QPixmap::fromImage(bellImage());
}

QPixmap repeatingBellPixmap()
{
    QImage image = bellImage();
    QPainter p(&image);
    // bellImage's painter and its settings are gone, so smoothing is switched on again. No scaling
    // is needed, as one design unit is one pixel at this size.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(QRgb(0x002D96));
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Three quarters of a circle and its arrow head, in the bottom-right corner.
    const QRectF ring(9.5, 9.5, 5.5, 5.5);
    // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The arc
    // starts at the top and runs through left and bottom to the right, which leaves the upper
    // right quarter open for the arrow head.
    p.drawArc(ring, 90 * 16, 270 * 16);
    p.setBrush(ink);
    const QPointF head[] = {{12.25, 8.0}, {14.5, 9.5}, {12.25, 11.0}};
    p.drawPolygon(head, 3);
    // Painting has to be finished before the image is handed on for conversion.
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap clipboardPixmap(bool ticked)
{
    return QPixmap::fromImage(clipboardImage(ticked));
}

void drawCaptionGlyph(QPainter& p, CaptionGlyph glyph, const QRectF& r, const QColor& ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    // The glyphs have fixed sizes around the rectangle's centre: a larger rectangle moves a glyph
    // but does not enlarge it, and the smallest should leave room for about 5 units on each side.
    const QPointF c = r.center();
    switch (glyph) {
    case CaptionGlyph::Previous: {
        // The tip lies on the left, at c.x() - 2.5; Next below is its mirror image. The round pen
        // adds 0.8 around the filled shape and softens its corners.
        const QPointF tri[] = {{c.x() + 2.5, c.y() - 4}, {c.x() + 2.5, c.y() + 4}, {c.x() - 2.5, c.y()}};
        p.drawPolygon(tri, 3);
        break;
    }
    case CaptionGlyph::Next: {
        const QPointF tri[] = {{c.x() - 2.5, c.y() - 4}, {c.x() - 2.5, c.y() + 4}, {c.x() + 2.5, c.y()}};
        p.drawPolygon(tri, 3);
        break;
    }
    case CaptionGlyph::Close:
        p.drawLine(QPointF(c.x() - 3.5, c.y() - 3.5), QPointF(c.x() + 3.5, c.y() + 3.5));
        p.drawLine(QPointF(c.x() - 3.5, c.y() + 3.5), QPointF(c.x() + 3.5, c.y() - 3.5));
        break;
    case CaptionGlyph::Delete: {
        // A small bin: lid, handle and a tapered can.
        p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(c.x() - 4.5, c.y() - 3.5), QPointF(c.x() + 4.5, c.y() - 3.5));
        p.drawLine(QPointF(c.x() - 1.5, c.y() - 5), QPointF(c.x() + 1.5, c.y() - 5));
        // The can is left open at the top and unfilled, so the line down its middle stays visible.
        p.setBrush(Qt::NoBrush);
        QPainterPath can;
        can.moveTo(c.x() - 3.5, c.y() - 2);
        can.lineTo(c.x() - 2.5, c.y() + 5);
        can.lineTo(c.x() + 2.5, c.y() + 5);
        can.lineTo(c.x() + 3.5, c.y() - 2);
        p.drawPath(can);
        p.drawLine(QPointF(c.x(), c.y() - 0.5), QPointF(c.x(), c.y() + 3.5));
        break;
    }
    case CaptionGlyph::Snooze: {
        // An alarm clock: the face, its hands at ten past, and two bells on top.
        p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Moved down a little so that the bells fit above the face within the glyph's height.
        const QPointF face(c.x(), c.y() + 0.75);
        p.drawEllipse(face, 4.25, 4.25);
        p.drawLine(face, QPointF(face.x(), face.y() - 2.75));
        p.drawLine(face, QPointF(face.x() + 2.0, face.y() + 0.75));
        // The bells are solid, so the brush that was switched off for the face comes back.
        p.setBrush(ink);
        p.drawEllipse(QPointF(c.x() - 4.0, c.y() - 4.0), 1.25, 1.25);
        p.drawEllipse(QPointF(c.x() + 4.0, c.y() - 4.0), 1.25, 1.25);
        break;
    }
    }
    p.restore();
}

} // namespace kelvory::Artwork

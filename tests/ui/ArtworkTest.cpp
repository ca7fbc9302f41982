// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/Artwork.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <cmath>

using namespace kelvory;

namespace {

// Checks the pictures from Artwork by reading their pixels back, judging size, colour key,
// transparency and mean colour instead of comparing with stored images. The free helpers turn a
// pixmap into an image of a known format and reduce it to one value, which the test slots hold
// against a limit. The window picture is opaque and is read without alpha, with fuchsia marking
// what lies outside the panel; the icons are read with their alpha. The tests share no state,
// since each fetches its pictures anew.
constexpr QRgb kFuchsia = 0xFF00FF;

QImage rgb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Keeps the alpha, with the colour channels not multiplied by it, so that meanColour() and
// meanSaturation() can weigh it in themselves.
QImage argb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isFuchsia(const QImage& image, int x, int y)
{
    // pixel() gives an opaque fuchsia as 0xFFFF00FF while kFuchsia has no alpha bits, so without
    // the mask the two would never be equal.
    return (image.pixel(x, y) & 0xFFFFFF) == kFuchsia;
}

double distanceFromFuchsia(QRgb c)
{
    // The straight-line distance in RGB. Green needs no subtraction because fuchsia has none:
    // #F000F0 gives the square root of 15*15 + 15*15, about 21.
    const double dr = qRed(c) - 0xFF, dg = qGreen(c), db = qBlue(c) - 0xFF;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

bool fullyTransparent(const QImage& image)
{
    // One pixel with any alpha at all ends the search, so a faint shadow already counts as drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// The alpha-weighted mean colour of the visible pixels.
QColor meanColour(const QImage& image)
{
    double r = 0, g = 0, b = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const double a = qAlpha(c) / 255.0;
            r += qRed(c) * a;
            g += qGreen(c) * a;
            b += qBlue(c) * a;
            weight += a;
        }
    // With nothing visible there is no mean, and the division below would be by zero; the caller
    // gets an invalid colour.
    if (weight == 0)
        return {};
    // The cast cuts off the fraction. A red of 200 at full alpha and one of 100 at alpha 51 (0.2)
    // give 220 / 1.2, which becomes 183.
    return QColor(int(r / weight), int(g / weight), int(b / weight));
}

// The alpha-weighted mean HSV saturation of the visible pixels, 0..255.
double meanSaturation(const QImage& image)
{
    double sum = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const double a = qAlpha(c) / 255.0;
            // Saturation is averaged pixel by pixel, not taken from the mean colour, where
            // opposite hues would cancel out: a red and a cyan pixel average to grey, yet each has
            // a saturation of 255.
            sum += QColor(c).hsvSaturation() * a;
            weight += a;
        }
    return weight == 0 ? 0 : sum / weight;
}

void dumpIfAsked()
{
    // A variable that is set but empty counts as not set, so an ordinary run writes no files.
    if (qEnvironmentVariableIsEmpty("KELVORY_ARTWORK_DUMP"))
        return;
    const QString dir = QDir::tempPath();
    const QImage picture = Artwork::windowPicture().toImage();
    picture.save(dir + QStringLiteral("/kelvory-window.png"));
    // The top left part at four times its size (130 x 44 to 520 x 176). The fast transformation
    // repeats pixels without smoothing, so single pixels stay visible.
    picture.copy(0, 0, 130, 44)
        .scaled(520, 176, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(dir + QStringLiteral("/kelvory-window-title-x4.png"));

    QList<QPixmap> row = Artwork::imageList();
    row << Artwork::bellPixmap() << Artwork::clipboardPixmap(false) << Artwork::clipboardPixmap(true);
    const int cell = 20;
    // Two rows of 20-pixel cells, each holding a 16-pixel image with a margin of 2. The same
    // images stand on a light ground above and a dark one below, so that edges wrong for either
    // can be seen.
    QImage strip(row.size() * cell, cell * 2, QImage::Format_ARGB32);
    strip.fill(QColor(0xF4, 0xF8, 0xFE));
    {
        // The block ends the painter before the strip is saved and scaled.
        QPainter p(&strip);
        p.fillRect(0, cell, strip.width(), cell, QColor(0x40, 0x40, 0x48));
        for (int i = 0; i < row.size(); ++i) {
            p.drawPixmap(i * cell + 2, 2, row[i]);
            p.drawPixmap(i * cell + 2, cell + 2, row[i]);
        }
    }
    strip.save(dir + QStringLiteral("/kelvory-images.png"));
    strip.scaled(strip.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(dir + QStringLiteral("/kelvory-images-x4.png"));

    // The logos take 118 pixels of the width. The other 50 are 4 on the left, three gaps of 10 and
    // 16 left over on the right; the height is the largest logo with 4 above and below.
    QImage logos(16 + 22 + 32 + 48 + 50, 56, QImage::Format_ARGB32);
    logos.fill(QColor(0xF4, 0xF8, 0xFE));
    {
        QPainter p(&logos);
        int x = 4;
        for (int size : {16, 22, 32, 48}) {
            p.drawPixmap(x, 4, Artwork::logoPixmap(size));
            x += size + 10;
        }
    }
    logos.scaled(logos.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(dir + QStringLiteral("/kelvory-logos-x3.png"));
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs this slot once before the tests, so the pictures are written even when a test
    // fails later.
    void initTestCase() { dumpIfAsked(); }

    void pictureHasTheWindowSize() { QCOMPARE(Artwork::windowPicture().size(), QSize(471, 290)); }

    void pictureCornersAreFuchsia()
    {
        const QImage image = rgb(Artwork::windowPicture());
        QVERIFY(isFuchsia(image, 0, 289));
        QVERIFY(isFuchsia(image, 0, 0));
        QVERIFY(isFuchsia(image, 470, 0));
        QVERIFY(isFuchsia(image, 470, 289));
        // Two pixels in along the diagonal is still outside, so the corners are cut in a shape and
        // not by a single pixel.
        QVERIFY(isFuchsia(image, 2, 2));
        QVERIFY(isFuchsia(image, 468, 287));
    }

    void transparentColorIsTheBottomLeftPixel()
    {
        // The key is held against both the fixed colour and the picture's own pixel, so changing
        // one without the other fails.
        QCOMPARE(Artwork::transparentColor(), QColor(0xFF, 0x00, 0xFF));
        QCOMPARE(Artwork::transparentColor(), rgb(Artwork::windowPicture()).pixelColor(0, 289));
    }

    void panelInsideIsNotFuchsia()
    {
        const QImage image = rgb(Artwork::windowPicture());
        // The last four points are the middles of the edges: the panel reaches the picture's
        // border, and only the corners are cut away.
        for (const QPoint& at : {QPoint(235, 145), QPoint(20, 20), QPoint(450, 20), QPoint(20, 269), QPoint(450, 269),
                                 QPoint(0, 145), QPoint(470, 145), QPoint(235, 0), QPoint(235, 289)})
            QVERIFY2(!isFuchsia(image, at.x(), at.y()), qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
    }

    void noPixelIsAlmostFuchsia()
    {
        const QImage image = rgb(Artwork::windowPicture());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                // The mask cuts out exact fuchsia only. An edge pixel blended with it would stay
                // visible as a pink fringe, so every other colour has to keep a distance of 60.
                if (c != kFuchsia && distanceFromFuchsia(c) < 60)
                    QFAIL(qPrintable(QStringLiteral("%1,%2 is #%3").arg(x).arg(y).arg(c, 6, 16, QLatin1Char('0'))));
            }
    }

    void gradientIsLighterInTheMiddle()
    {
        const QImage image = rgb(Artwork::windowPicture());
        // The side samples at x 3 and 467 both lie three pixels in from their edge, on the same
        // row as the middle one.
        const int middle = image.pixelColor(235, 150).lightness();
        QVERIFY(middle > image.pixelColor(3, 150).lightness());
        QVERIFY(middle > image.pixelColor(467, 150).lightness());
        QVERIFY(middle > 230);
    }

    void listAndStripAreaIsCalm()
    {
        // A plain horizontal gradient: every row of the calm areas matches the list's top row.
        const QImage image = rgb(Artwork::windowPicture());
        // Returns the first differing position, or an empty string when there is none, so that a
        // failed QCOMPARE prints where it is. Row 39 is the reference for the strip too, which
        // therefore has to continue the list's gradient.
        const auto calm = [&image](int left, int top, int right, int bottom) {
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    if (image.pixel(x, y) != image.pixel(x, 39))
                        return QStringLiteral("at %1,%2").arg(x).arg(y);
            return QString();
        };
        QCOMPARE(calm(13, 39, 463, 260), QString());
        // The strip's ends meet the panel's rounded corners.
        QCOMPARE(calm(16, 262, 454, 286), QString());
    }

    void titleIsDrawn()
    {
        const QImage image = rgb(Artwork::windowPicture());
        int dark = 0;
        int blue = 0;
        for (int y = 8; y < 31; ++y)
            for (int x = 14; x < 120; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The comparison adds 0 or 1, so this counts pixels among the 106 x 23 searched.
                // One pixel may count as both dark and blue.
                dark += c.lightness() < 100;
                blue += c.blue() > c.red() + 60 && c.saturation() > 150;
            }
        QVERIFY(dark > 20);
        QVERIFY(blue > 20);
    }

    void maskCoversThePanelOnly()
    {
        const QPixmap picture = Artwork::windowPicture();
        // The mask is asked for one column wider than the picture. Column 471 has no picture
        // behind it and must stay outside the region.
        const QBitmap mask = Artwork::windowMask(picture, QSize(472, 290));
        QCOMPARE(mask.size(), QSize(472, 290));
        const QRegion region(mask);
        for (int y = 0; y < 290; ++y)
            QVERIFY(!region.contains(QPoint(471, y)));
        for (const QPoint& at : {QPoint(0, 0), QPoint(470, 0), QPoint(0, 289), QPoint(470, 289)})
            QVERIFY(!region.contains(at));
        QVERIFY(region.contains(QPoint(235, 145)));
        QVERIFY(region.contains(QPoint(20, 20)));
        QVERIFY(region.contains(QPoint(0, 145)));

        const QImage image = rgb(picture);
        // The full rule, for each pixel of the picture: inside the region exactly when it is not
        // fuchsia.
        for (int y = 0; y < 290; ++y)
            for (int x = 0; x < 471; ++x)
                QCOMPARE(region.contains(QPoint(x, y)), !isFuchsia(image, x, y));
    }

    void pictureRowsPaintThePicture_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("whole") << QRect(0, 0, 471, 290);
        QTest::newRow("title into panel") << QRect(10, 5, 200, 60);
        QTest::newRow("one row of the panel") << QRect(100, 150, 50, 1);
        QTest::newRow("bottom right corner") << QRect(440, 260, 31, 30);
        // This area ends at 499,319, past both the picture and the canvas of the test, so only the
        // 11 x 10 pixels that overlap the picture may be painted.
        QTest::newRow("beyond the picture") << QRect(460, 280, 40, 40);
    }

    void pictureRowsPaintThePicture()
    {
        QFETCH(QRect, area);
        const QPixmap picture = Artwork::windowPicture();
        const Artwork::PictureRows rows(picture);
        QCOMPARE(rows.size(), picture.size());
        QImage painted(472, 300, QImage::Format_RGB32);
        QImage expected(painted.size(), QImage::Format_RGB32);
        // A new QImage has undefined contents. With the same black in both, anything painted
        // outside the area also shows up as a difference.
        for (QImage* image : {&painted, &expected})
            image->fill(Qt::black);
        {
            QPainter p(&painted);
            rows.paint(p, area);
        }
        {
            QPainter p(&expected);
            p.setClipRect(area);
            p.drawPixmap(area.topLeft(), picture, area);
        }
        QCOMPARE(painted, expected);
    }

    void imageListHasEverySlot()
    {
        const QList<QPixmap> images = Artwork::imageList();
        // The tests below index this list directly, up to 18, so it needs at least 19 entries.
        QVERIFY(images.size() >= 19);
        for (const QPixmap& image : images)
            QCOMPARE(image.size(), QSize(16, 16));
    }

    void namedImagesAreDrawnWithClearCorners()
    {
        const QList<QPixmap> images = Artwork::imageList();
        for (int index : {0, 1, 2, 3, 11, 13, 15, 18}) {
            const QImage image = argb(images[index]);
            QVERIFY2(!fullyTransparent(image), qPrintable(QString::number(index)));
            QVERIFY(image.hasAlphaChannel());
            for (const QPoint& at : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
                QVERIFY2(qAlpha(image.pixel(at)) == 0, qPrintable(QString::number(index)));
        }
    }

    void folderIsYellowAndDisabledFolderGrey()
    {
        const QList<QPixmap> images = Artwork::imageList();
        const QColor folder = meanColour(argb(images[Artwork::FolderOpen]));
        QVERIFY2(folder.hsvHue() >= 40 && folder.hsvHue() <= 60, qPrintable(QString::number(folder.hsvHue())));
        QVERIFY(meanSaturation(argb(images[Artwork::FolderOpen])) > 100);
        // A grey has no meaningful hue, so the disabled folder is judged by its saturation alone.
        QVERIFY(meanSaturation(argb(images[Artwork::FolderDisabled])) < 20);
    }

    void pressedCrossIsDarker()
    {
        const QList<QPixmap> images = Artwork::imageList();
        QVERIFY(meanColour(argb(images[3])).lightness() < meanColour(argb(images[2])).lightness());
    }

    void logoIsBlue()
    {
        for (int size : {16, 22, 32, 48}) {
            const QPixmap logo = Artwork::logoPixmap(size);
            QCOMPARE(logo.size(), QSize(size, size));
            const QColor mean = meanColour(argb(logo));
            QVERIFY(mean.hsvHue() >= 200 && mean.hsvHue() <= 240);
            QVERIFY(mean.blue() > mean.red() + 60);
        }
        const QColor listed = meanColour(argb(Artwork::imageList()[Artwork::Logo]));
        QVERIFY(listed.hsvHue() >= 200 && listed.hsvHue() <= 240);
    }

    void logoIconHasEverySize()
    {
        const QIcon icon = Artwork::logoIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 22, 32, 48})
            QVERIFY(sizes.contains(QSize(size, size)));
    }

    void helpIsBlue()
    {
        const QColor mean = meanColour(argb(Artwork::imageList()[Artwork::Help]));
        QVERIFY(mean.blue() > mean.red());
    }

    void bellIsASmallYellowBell()
    {
        const QImage bell = argb(Artwork::bellPixmap());
        QCOMPARE(bell.size(), QSize(16, 16));
        QVERIFY(!fullyTransparent(bell));
        QCOMPARE(qAlpha(bell.pixel(0, 0)), 0);
        const int hue = meanColour(bell).hsvHue();
        QVERIFY2(hue >= 35 && hue <= 60, qPrintable(QString::number(hue)));
    }

    void clipboardShowsTheTick()
    {
        const QImage empty = argb(Artwork::clipboardPixmap(false));
        const QImage ticked = argb(Artwork::clipboardPixmap(true));
        QCOMPARE(empty.size(), QSize(16, 16));
        QCOMPARE(ticked.size(), QSize(16, 16));
        QVERIFY(!fullyTransparent(empty));
        QVERIFY(empty != ticked);
        int green = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor c = ticked.pixelColor(x, y);
                // The alpha limit leaves out soft edges, and the margins leave out greys and pale
                // tints: 40,160,60 counts, 120,160,120 does not.
                green += c.alpha() > 200 && c.green() > c.red() + 60 && c.green() > c.blue() + 40;
            }
        QVERIFY(green > 5);
    }
};

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"

#include "ui/Artwork.h"

#include <QTest>

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void draws() { QCOMPARE(kelvory::Artwork::windowPicture().size(), QSize(471, 290)); }
};

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"

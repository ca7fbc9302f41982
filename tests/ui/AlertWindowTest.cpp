#include "scheduler/AlertWindow.h"

#include <QTest>

class AlertWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void creates() { kelvory::AlertWindow w; }
};

QTEST_MAIN(AlertWindowTest)
#include "AlertWindowTest.moc"

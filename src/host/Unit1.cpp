// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/Unit1.h"

#include "core/Guard.h"
#include "host/Artwork.h"

namespace kelvory {

TForm1::TForm1(const QString& eventFile, const Clock& clock, EarlyRead* early, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ADOConnection1(eventFile, early), ADOTable1(ADOConnection1, QStringLiteral("ADOTable1"), this), m_clock(clock)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kelvory"));
    setFixedSize(542, 434);

    ImageList1 = Artwork::imageList();

    ADOConnection1.setConnected(true);
    ADOTable1.Open();

    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    Timer1.start();
}

TForm1::~TForm1()
{
    Timer1.stop();
    ADOTable1.Close();
}

void TForm1::Timer1Timer()
{
    // Ticks fall just after each second begins, so a new minute is seen within a few milliseconds: one
    // shortened interval pulls a drifting clock back, then the interval is 1000 ms again.
    // The UTC clock has the same milliseconds and needs no look at the time zone.
    const int intoSecond = int(m_clock.msecsSinceEpoch() % 1000);
    const int wanted = intoSecond > kTickLateMs ? 1000 - intoSecond + kTickOffsetMs : 1000;
    if (Timer1.interval() != wanted)
        Timer1.setInterval(wanted);
    // One stat a second: a file moved into the event file's place is read from then on, and a file gone is
    // told at once, not when the next event fails to fire.
    switch (ADOConnection1.fileState()) {
    case Connection::FileState::Replaced:
        m_goneTold = false;
        emit storeReplaced(ADOConnection1.path());
        break;
    case Connection::FileState::Gone:
        if (!m_goneTold) {
            m_goneTold = true;
            emit storeGone(ADOConnection1.path());
        }
        break;
    case Connection::FileState::Same:
        m_goneTold = false;
        break;
    }
    // One cheap question a second, so rows other programs write show within two seconds.
    if (ADOTable1.changedElsewhere())
        emit storeChangedElsewhere();
    emit clockTick();
}

} // namespace kelvory

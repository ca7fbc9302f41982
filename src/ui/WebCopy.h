// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/NetModule.h"
#include "scheduler/AlertSurfaces.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMargins>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace kelvory {

/// The progress window of one download: not modal, so the program's other windows stay usable.
class DownloadProgress : public QDialog
{
    Q_OBJECT

  public:
    explicit DownloadProgress(QWidget* parent = nullptr);
    void setFile(const QString& fileName, const QString& server);
    void setProgress(qint64 received, qint64 total, double bytesPerSecond);
    /// The transfer has had no data for this many seconds.
    void setStalled(int seconds);
    /// The download failed: the window stays with the reason until the user closes it.
    void setFailed(const QString& reason);
    /// Shows the window sized to its texts; cascaded from the other window when one is given and open.
    void showAfter(const QWidget* other);

    QLabel* fileLine;
    QLabel* progressLine;
    QLabel* rateLine;
    /// Empty while the transfer runs; the reason once it failed.
    QLabel* statusLine;
    QPushButton* cancelButton;

  signals:
    void cancelRequested();

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// Sizes the window to its texts, word-wrapped within the screen, and keeps a placed window on the screen.
    void fitToText();
    /// One title bar down and right of the other window, or at the top left of the screen's free area when
    /// the window would leave it there.
    void placeAfter(const QWidget& other);

    bool m_failed = false;
    QString m_fileText;
    QString m_reason;
    QMargins m_assumedFrame;
    bool m_fitWhenExposed = false;
};

/// One transfer and its window. It runs by itself; the call that started it returned at once.
class Download : public QObject, private net::TransferEvents
{
    Q_OBJECT

  public:
    enum class Outcome
    {
        Running,
        Saved,
        Cancelled,
        Failed,
    };
    Q_ENUM(Outcome)

    /// network: the module's downloads; null when it cannot be loaded (why: unavailable), and the download fails.
    Download(net::Fetcher* network, const QString& unavailable, const QString& address, const QString& folder,
             int stallMs, QObject* parent = nullptr);
    ~Download() override;

    const QString& address() const { return m_address; }
    Outcome outcome() const { return m_outcome; }
    /// The error class and the reason of a failed download.
    const QString& failureClass() const { return m_failureClass; }
    const QString& failure() const { return m_failure; }
    DownloadProgress* window() const { return m_window.get(); }

    /// Shows the window, cascaded from the given one, and lets the request run; an unusable address fails at
    /// once.
    void start(const QWidget* after = nullptr);
    /// Stops the transfer without a report; nothing is saved.
    void cancel();

  signals:
    /// The transfer ended (saved, cancelled or failed); the window of a failed one stays up.
    void finished(kelvory::Download* download);

  private:
    void begin();
    void receive();
    void end();
    void fail(const QString& className, const QString& reason);
    void finish(Outcome outcome);
    QString networkFailure() const;
    void headersCame() override;
    void dataCame() override { receive(); }
    void progressed(qint64 received, qint64 total) override;
    void ended() override { end(); }

    QString m_address;
    QString m_folder;
    QString m_name;
    QUrl m_url;
    QString m_unavailable;
    std::unique_ptr<DownloadProgress> m_window;
    std::unique_ptr<net::Transfer> m_reply;
    QSaveFile m_file;
    bool m_opened = false;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceData;
    QTimer m_watch;
    int m_stallMs;
    bool m_stalled = false;
    Outcome m_outcome = Outcome::Running;
    QString m_failureClass;
    QString m_failure;
};

/// Starts downloads of addresses into the download folder, fetching each anew from the server. Each runs in its
/// own window, cascaded from the last one still open; ending the program (destroying this object) cancels those
/// still running.
class WebCopy : public QObject, public Downloads
{
    Q_OBJECT

  public:
    static constexpr int kDefaultStallMs = 60000;

    explicit WebCopy(QObject* parent = nullptr);
    ~WebCopy() override;

    void setDownloadFolder(const QString& folder) { m_folder = folder; }
    const QString& downloadFolder() const { return m_folder; }
    /// Gives up when no data arrives for this long.
    void setTransferTimeout(int milliseconds) { m_stallMs = milliseconds; }

    /// What remains of the address after its last "/" and then its last "\"; "", "." and ".." mean none.
    static QString fileNameOf(const QString& address);

    /// Starts saving the address's body as the download folder's file of that name and returns at once. An
    /// address that cannot be requested, a final status of 300 or more, no usable file name, a file that
    /// cannot be created or written, or no data for the transfer timeout fail the download: failed() reports
    /// it and its window stays with the reason. A cancelled or failed transfer leaves an earlier file of that
    /// name as it was.
    Download* DownloadFile(const QString& address);
    void startDownload(const QString& address) override { DownloadFile(address); }

    /// The downloads still running or whose failure is still shown.
    std::vector<Download*> downloads() const;
    /// The first download's progress window, else null.
    DownloadProgress* progressWindow() const;

  signals:
    /// Emitted when a download's window is up (tests press "Cancel" through it).
    void started(kelvory::DownloadProgress* window);
    void finished(kelvory::Download* download);
    /// A download failed; the error class and the reason, for the exception log.
    void failed(const QString& className, const QString& reason);

  private:
    /// The network module's downloads, made at the first one: a start that downloads nothing never loads it.
    std::unique_ptr<net::Fetcher> m_network;
    QString m_unavailable;
    QString m_folder;
    int m_stallMs = kDefaultStallMs;
    std::vector<QPointer<Download>> m_downloads;
};

} // namespace kelvory

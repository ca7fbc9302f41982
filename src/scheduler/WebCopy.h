#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QSaveFile;

namespace kelvory {

/// The progress window of one download: not modal, so the program's other windows stay usable.
class DownloadProgress : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadProgress(QWidget* parent = nullptr);
    void setFile(const QString& fileName, const QString& server);
    void setProgress(qint64 received, qint64 total, double bytesPerSecond);

    QLabel* fileLine;
    QLabel* progressLine;
    QLabel* rateLine;
    QPushButton* cancelButton;

signals:
    void cancelRequested();

protected:
    void reject() override;
};

/// Downloads one address into the download folder, fetching it anew from the server. The call returns when
/// the transfer has ended; the program stays live meanwhile.
class WebCopy : public QObject
{
    Q_OBJECT

public:
    explicit WebCopy(QObject* parent = nullptr);
    ~WebCopy() override;

    void setDownloadFolder(const QString& folder) { m_folder = folder; }
    const QString& downloadFolder() const { return m_folder; }
    /// Gives up when no data arrives for this long.
    void setTransferTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    /// What remains of the address after its last "/" and then its last "\"; "", "." and ".." mean none.
    static QString fileNameOf(const QString& address);

    /// Saves the address's body as the download folder's file of that name. Nothing is saved, and nothing
    /// reported, when the address cannot be requested, the final status is 300 or more, there is no usable
    /// file name or the file cannot be created; a failure while writing raises EInOutError. A cancelled or
    /// failed transfer leaves an earlier file of that name as it was.
    void DownloadFile(const QString& address);

    /// The progress window while a download runs, else null.
    DownloadProgress* progressWindow() const { return m_progress; }

signals:
    /// Emitted when a download's window is up (tests press "Cancel" through it).
    void started(kelvory::DownloadProgress* window);

private:
    QNetworkAccessManager* m_network;
    QString m_folder;
    int m_timeoutMs = 60000;
    DownloadProgress* m_progress = nullptr;
};

} // namespace kelvory

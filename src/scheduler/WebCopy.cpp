/*
 * Downloads one http or https address into a folder while a small non-modal window shows file,
 * progress and rate. The download call blocks its caller but keeps the interface alive: it runs an
 * event loop of its own until the reply finishes, the user cancels or the program quits. Handlers
 * on the reply and the window share the call's local flags, and the outcome is judged from those
 * flags once the loop ends. Only a failed write or a failed final rename raises EInOutError; a
 * refused address, a network error or a cancel returns quietly.
 */
#include "scheduler/WebCopy.h"

#include "core/Exceptions.h"
#include "core/Quitting.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace kelvory {

namespace {

// Steps are of 1024, with one decimal from KB up: 1023 gives "1023 bytes", 1536 gives "1.5 KB",
// 1048576 gives "1.0 MB".
QString amount(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(bytes / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(bytes / (1024.0 * 1024.0), 0, 'f', 1);
}

} // namespace

DownloadProgress::DownloadProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DownloadProgress"));
    setWindowTitle(QStringLiteral("Downloading"));
    setModal(false);
    setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    fileLine = new QLabel(QStringLiteral("File :"), this);
    progressLine = new QLabel(QStringLiteral("Progress :"), this);
    rateLine = new QLabel(QStringLiteral("Transfer rate :"), this);
    for (QLabel* label : {fileLine, progressLine, rateLine}) {
        // The file name comes from the address, so markup in it must show as text and not be
        // rendered.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    // The button only asks for the cancel; the window goes when DownloadFile returns and its local
    // dialog is destroyed.
    connect(cancelButton, &QPushButton::clicked, this, &DownloadProgress::cancelRequested);
}

void DownloadProgress::reject()
{
    // Closing the window is a cancel, and the window goes, so that ending the program is never held up.
    emit cancelRequested();
    QDialog::reject();
}

void DownloadProgress::setFile(const QString& fileName, const QString& server)
{
    fileLine->setText(QStringLiteral("File : %1 from %2").arg(fileName, server));
}

void DownloadProgress::setProgress(qint64 received, qint64 total, double bytesPerSecond)
{
    // A total of zero or less means the size is not known, so only the received amount is shown.
    progressLine->setText(total > 0 ? QStringLiteral("Progress : %1 of %2").arg(amount(received), amount(total))
                                    : QStringLiteral("Progress : %1").arg(amount(received)));
    rateLine->setText(QStringLiteral("Transfer rate : %1/s").arg(amount(qint64(bytesPerSecond))));
}

// The network stack is made ready at the first download, not at start-up.
WebCopy::WebCopy(QObject* parent) : QObject(parent), m_network(nullptr) {}

WebCopy::~WebCopy() = default;

QString WebCopy::fileNameOf(const QString& address)
{
    QString name = address.mid(address.lastIndexOf(u'/') + 1);
    name = name.mid(name.lastIndexOf(u'\\') + 1);
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return {};
    return name;
}

void WebCopy::DownloadFile(const QString& address)
{
    const QString name = fileNameOf(address);
    const QUrl url(address, QUrl::TolerantMode);

    DownloadProgress window;
    window.setFile(name, url.host());
    window.show();
    m_progress = &window;
    // Declared after the window, so it runs before the window is destroyed and m_progress never
    // points to a dead dialog.
    const auto done = qScopeGuard([this] { m_progress = nullptr; });
    // Emitted before the address is checked, so listeners get the window even when the call then
    // returns at once.
    emit started(&window);

    const QString scheme = url.scheme().toLower();
    if (quitting())
        return;
    if (!url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) ||
        url.host().isEmpty())
        return;
    // No usable name: the target would be the folder itself or leave it.
    if (name.isEmpty())
        return;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(m_timeoutMs);
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkReply* reply = m_network->get(request);
    // Runs on each way out below, after the later locals are gone. The signals are disconnected
    // first because abort() emits finished, and the progress handler refers to those locals.
    const auto dropReply = qScopeGuard([reply] {
        reply->disconnect();
        if (!reply->isFinished())
            reply->abort();
        reply->deleteLater();
    });

    // Written beside the target and renamed into place at the end, so an earlier file survives a failure.
    QSaveFile file;
    bool opened = false;
    bool refused = false;
    bool cancelled = false;
    QString writeError;
    QElapsedTimer clock;
    clock.start();

    // Runs at the first data, not at the request, so an error answer creates neither folder nor
    // file. Without an HTTP answer the status reads 0, and the reply's error decides.
    auto begin = [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 || reply->error() != QNetworkReply::NoError) {
            refused = true;
            return;
        }
        const QDir folder(m_folder);
        if (!QDir().mkpath(folder.absolutePath())) {
            refused = true;
            return;
        }
        const QString target = folder.absoluteFilePath(name);
        // A link at the target's name would lead the download out of the folder.
        if (QFileInfo(target).isSymLink()) {
            refused = true;
            return;
        }
        file.setFileName(target);
        if (!file.open(QIODevice::WriteOnly)) {
            refused = true;
            return;
        }
        opened = true;
    };
    // Opens the file on its first call, then appends what has arrived. The check at the top keeps
    // late signals from writing after a refusal, cancel or write error.
    auto receive = [&] {
        if (refused || cancelled || !writeError.isEmpty())
            return;
        if (!opened) {
            begin();
            if (refused) {
                reply->abort();
                return;
            }
        }
        const QByteArray chunk = reply->readAll();
        if (file.write(chunk) != chunk.size()) {
            writeError = file.errorString();
            reply->abort();
        }
    };

    QEventLoop loop;
    connect(reply, &QNetworkReply::readyRead, &loop, receive);
    connect(reply, &QNetworkReply::downloadProgress, &window, [&](qint64 received, qint64 total) {
        // The rate is the average since the start: 3145728 bytes after 2000 ms show as 1.5 MB/s.
        // Counting at least 1 ms avoids a division by zero.
        const double seconds = std::max(clock.elapsed(), qint64(1)) / 1000.0;
        window.setProgress(received, total, received / seconds);
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // abort() makes the reply emit finished, which ends the loop.
    connect(&window, &DownloadProgress::cancelRequested, &loop, [&] {
        cancelled = true;
        reply->abort();
    });
    loop.exec();

    // The loop also ends when the program quits meanwhile; an unfinished transfer counts as cancelled.
    if (!reply->isFinished())
        cancelled = true;
    if (!cancelled && writeError.isEmpty() && !refused && reply->error() == QNetworkReply::NoError)
        receive(); // what arrived with the end, and an empty body's file
    // Tested afresh, since the last receive() may itself have refused the file or failed to write.
    const bool complete = !cancelled && !refused && writeError.isEmpty() && reply->error() == QNetworkReply::NoError;
    if (!complete) {
        if (opened) {
            file.cancelWriting();
            file.commit(); // discards the temporary file
        }
        if (!writeError.isEmpty())
            throw EInOutError(QStringLiteral("I/O error: %1").arg(writeError));
        return;
    }
    if (!file.commit())
        throw EInOutError(QStringLiteral("I/O error: %1").arg(file.errorString()));
}

} // namespace kelvory

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/WebCopy.h"

#include "core/Quitting.h"
#include "core/SaveWhole.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace kelvory {

namespace {

QString amount(qint64 bytes)
{
    if (bytes < 1024)
        return QCoreApplication::translate("kelvory::DownloadProgress", "%1 bytes").arg(bytes);
    if (bytes < 1024 * 1024)
        return QCoreApplication::translate("kelvory::DownloadProgress", "%1 KB").arg(bytes / 1024.0, 0, 'f', 1);
    return QCoreApplication::translate("kelvory::DownloadProgress", "%1 MB").arg(bytes / (1024.0 * 1024.0), 0, 'f', 1);
}

const QString kActionError = QStringLiteral("EActionError");
const QString kInOutError = QStringLiteral("EInOutError");

/// A stall shows in the window after this long without data.
constexpr int kStallShownMs = 2000;

/// The window grows no wider than this for a long text; the text wraps instead.
constexpr int kWidestWindow = 640;

QMargins frameMarginsOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

/// Lets word wrap break a word (an address, a file name) that is wider than a line on its own, by putting
/// zero-width spaces between its characters; other words stay as they are.
QString breakableWithin(const QString& text, const QFontMetrics& metrics, int lineWidth)
{
    QString out;
    out.reserve(text.size());
    const QStringList words = text.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += u' ';
        const QString& word = words[i];
        if (metrics.horizontalAdvance(word) <= lineWidth) {
            out += word;
            continue;
        }
        for (qsizetype c = 0; c < word.size(); ++c) {
            out += word[c];
            // Never between the halves of a surrogate pair.
            if (c + 1 < word.size() && !word[c + 1].isLowSurrogate())
                out += QChar(0x200B);
        }
    }
    return out;
}

} // namespace

DownloadProgress::DownloadProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DownloadProgress"));
    setWindowTitle(tr("Downloading"));
    setModal(false);
    setMinimumWidth(360);
    // The window comes up in the middle of an alarm: the user's typing stays where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    fileLine = new QLabel(tr("File :"), this);
    fileLine->setWordWrap(true);
    progressLine = new QLabel(tr("Progress :"), this);
    rateLine = new QLabel(tr("Transfer rate :"), this);
    statusLine = new QLabel(this);
    statusLine->setWordWrap(true);
    statusLine->hide();
    for (QLabel* label : {fileLine, progressLine, rateLine, statusLine}) {
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    cancelButton = new QPushButton(tr("Cancel"), this);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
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
    m_fileText = tr("File : %1 from %2").arg(fileName, server);
    fileLine->setText(m_fileText);
}

void DownloadProgress::setProgress(qint64 received, qint64 total, double bytesPerSecond)
{
    progressLine->setText(total > 0 ? tr("Progress : %1 of %2").arg(amount(received), amount(total))
                                    : tr("Progress : %1").arg(amount(received)));
    rateLine->setText(tr("Transfer rate : %1/s").arg(amount(qint64(bytesPerSecond))));
}

void DownloadProgress::setStalled(int seconds)
{
    if (!m_failed)
        rateLine->setText(tr("Transfer rate : no data for %1 s").arg(seconds));
}

void DownloadProgress::setFailed(const QString& reason)
{
    m_failed = true;
    m_reason = reason;
    setWindowTitle(tr("Download failed"));
    statusLine->show();
    cancelButton->setText(tr("Close"));
    // Shown already at its first size, the window grows to the reason, so every line of it can be read.
    fitToText();
}

void DownloadProgress::fitToText()
{
    const QRect area = screen()->availableGeometry();
    // Known once the window manager has framed the window; until then the frame it was placed for.
    const QMargins own = frameMarginsOf(*this);
    const QMargins frame = own.isNull() ? m_assumedFrame : own;
    const int widest = std::max(minimumWidth(), std::min(kWidestWindow, area.width() - frame.left() - frame.right()));
    const QMargins margins = layout()->contentsMargins();
    const int lineWidth = widest - margins.left() - margins.right();
    fileLine->setText(breakableWithin(m_fileText, fileLine->fontMetrics(), lineWidth));
    if (m_failed)
        statusLine->setText(breakableWithin(m_reason, statusLine->fontMetrics(), lineWidth));
    // Shown but not yet on the screen, the window may have the window manager's placement still on its way:
    // a resize now would send it back to where it was before. It is fitted once it is exposed.
    if (isVisible() && !windowHandle()->isExposed()) {
        m_fitWhenExposed = true;
        return;
    }
    m_fitWhenExposed = false;
    layout()->activate();
    const int width = std::clamp(sizeHint().width(), minimumWidth(), widest);
    resize(width, layout()->totalHeightForWidth(width));

    // A window on the screen, or one the program placed, stays inside the free area as it grows; one not
    // placed yet is centred when it is shown.
    if (!isVisible() && !testAttribute(Qt::WA_Moved))
        return;
    QRect outer = geometry().marginsAdded(frame);
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    if (outer != geometry().marginsAdded(frame))
        setGeometry(outer.marginsRemoved(frame));
}

void DownloadProgress::showAfter(const QWidget* other)
{
    fitToText();
    if (other && other->isVisible() && !isVisible())
        placeAfter(*other);
    show();
    windowHandle()->installEventFilter(this);
}

bool DownloadProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fitWhenExposed && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        fitToText();
    return QDialog::eventFilter(watched, event);
}

void DownloadProgress::placeAfter(const QWidget& other)
{
    const QRect area = other.screen()->availableGeometry();
    // This window is not framed yet: it gets the frame the other one has.
    const QMargins frame = frameMarginsOf(other);
    m_assumedFrame = frame;
    const QRect otherOuter = other.geometry().marginsAdded(frame);
    // One title bar's height, so the other window's caption stays in sight.
    const int step = std::max(frame.top(), style()->pixelMetric(QStyle::PM_TitleBarHeight));
    QRect outer(otherOuter.topLeft() + QPoint(step, step), size().grownBy(frame));
    if (!area.contains(outer))
        outer.moveTopLeft(area.topLeft());
    // The geometry without the frame: platforms differ in whether a window not shown yet is moved by its
    // frame's corner or its own.
    setGeometry(outer.marginsRemoved(frame));
}

Download::Download(net::Fetcher* network, const QString& unavailable, const QString& address, const QString& folder,
                   int stallMs, QObject* parent)
    : QObject(parent), m_address(address), m_folder(folder), m_name(WebCopy::fileNameOf(address)),
      m_url(address, QUrl::TolerantMode), m_unavailable(unavailable), m_window(std::make_unique<DownloadProgress>()),
      m_stallMs(stallMs)
{
    m_window->setFile(m_name, m_url.host());
    connect(m_window.get(), &DownloadProgress::cancelRequested, this, [this] {
        if (m_outcome == Outcome::Running)
            cancel();
        else
            deleteLater(); // the user has read the failure
    });
    m_clock.start();
    m_sinceData.start();

    const QString scheme = m_url.scheme().toLower();
    if (!m_url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) ||
        m_url.host().isEmpty())
        return;
    // No usable name: the target would be the folder itself or leave it.
    if (m_name.isEmpty() || !network)
        return;
    m_reply = network->get(m_url, *this);
    // Our own watch rather than the request's transfer timeout: the window shows the stall as it grows, and
    // the failure names it.
    m_watch.setInterval(std::clamp(m_stallMs / 4, 10, 1000));
    connect(&m_watch, &QTimer::timeout, this, [this] {
        const qint64 idle = m_sinceData.elapsed();
        if (idle >= m_stallMs)
            fail(kActionError, tr("no data for %1 s").arg((m_stallMs + 500) / 1000));
        else if (idle >= std::min(kStallShownMs, m_stallMs / 2))
            m_window->setStalled(int(idle / 1000));
    });
}

Download::~Download()
{
    if (m_outcome == Outcome::Running)
        cancel();
}

void Download::headersCame()
{
    m_sinceData.restart();
}

void Download::progressed(qint64 received, qint64 total)
{
    m_sinceData.restart();
    const double seconds = std::max(m_clock.elapsed(), qint64(1)) / 1000.0;
    if (m_outcome == Outcome::Running)
        m_window->setProgress(received, total, received / seconds);
}

void Download::start(const QWidget* after)
{
    if (quitting()) {
        cancel();
        return;
    }
    const QString scheme = m_url.scheme().toLower();
    if (!m_url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) ||
        m_url.host().isEmpty())
        fail(kActionError, tr("not a web address"));
    else if (m_name.isEmpty())
        fail(kActionError, tr("the address names no file"));
    else if (!m_reply)
        fail(kActionError, tr("Kelvory's network module cannot be loaded (%1)").arg(m_unavailable));
    // Shown once its texts are final, so it is placed at the size it keeps.
    m_window->showAfter(after);
    if (m_outcome == Outcome::Running)
        m_watch.start();
}

QString Download::networkFailure() const
{
    // The last answer of a redirect loop is itself a redirect.
    if (m_reply->tooManyRedirects())
        return tr("too many redirects (%1)").arg(m_reply->errorString());
    const int status = m_reply->status();
    if (status >= 300) {
        const QString phrase = m_reply->reasonPhrase();
        return phrase.isEmpty() ? QStringLiteral("HTTP %1").arg(status)
                                : QStringLiteral("HTTP %1 %2").arg(status).arg(phrase);
    }
    return m_reply->errorString();
}

void Download::begin()
{
    if (const QString failure = networkFailure(); !failure.isEmpty()) {
        fail(kActionError, failure);
        return;
    }
    const QDir folder(m_folder);
    if (!QDir().mkpath(folder.absolutePath())) {
        fail(kActionError, tr("cannot create the folder '%1'").arg(folder.absolutePath()));
        return;
    }
    const QString target = folder.absoluteFilePath(m_name);
    // A link at the target's name would lead the download out of the folder.
    if (QFileInfo(target).isSymLink()) {
        fail(kActionError, tr("'%1' is a link; nothing is written through it").arg(target));
        return;
    }
    // Written beside the target and renamed into place at the end, so an earlier file survives a failure.
    m_file.setFileName(target);
    if (!m_file.open(QIODevice::WriteOnly)) {
        fail(kActionError, tr("cannot create '%1': %2").arg(target, m_file.errorString()));
        return;
    }
    m_opened = true;
}

void Download::receive()
{
    if (m_outcome != Outcome::Running)
        return;
    m_sinceData.restart();
    if (!m_opened) {
        begin();
        if (m_outcome != Outcome::Running)
            return;
    }
    const QByteArray chunk = m_reply->readAll();
    if (m_file.write(chunk) != chunk.size())
        fail(kInOutError, tr("I/O error: %1").arg(m_file.errorString()));
}

void Download::end()
{
    if (m_outcome != Outcome::Running)
        return;
    if (const QString failure = networkFailure(); !failure.isEmpty()) {
        fail(kActionError, failure);
        return;
    }
    receive(); // what arrived with the end, and an empty body's file
    if (m_outcome != Outcome::Running)
        return;
    if (!reachedFile(m_file) || !m_file.commit()) {
        m_file.cancelWriting();
        fail(kInOutError, tr("I/O error: %1").arg(m_file.errorString()));
        return;
    }
    m_opened = false;
    finish(Outcome::Saved);
}

void Download::cancel()
{
    if (m_outcome != Outcome::Running)
        return;
    finish(Outcome::Cancelled);
}

void Download::fail(const QString& className, const QString& reason)
{
    if (m_outcome != Outcome::Running)
        return;
    m_failureClass = className;
    m_failure = className == kInOutError ? tr("%1 (download of '%2')").arg(reason, m_address)
                                         : tr("Download of '%1' failed: %2").arg(m_address, reason);
    m_window->setFailed(m_failure);
    finish(Outcome::Failed);
}

void Download::finish(Outcome outcome)
{
    m_outcome = outcome;
    m_watch.stop();
    // Ending the transfer stops it without a report (the module deletes its reply).
    m_reply.reset();
    if (m_opened) {
        m_file.cancelWriting();
        m_file.commit(); // discards the temporary file
        m_opened = false;
    }
    if (outcome != Outcome::Failed) {
        m_window->hide();
        deleteLater();
    }
    emit finished(this);
}

// The network module is loaded at the first download, not at start-up.
WebCopy::WebCopy(QObject* parent) : QObject(parent) {}

WebCopy::~WebCopy()
{
    // Before the network manager goes: each running download is cancelled while its reply still exists.
    for (const QPointer<Download>& d : m_downloads)
        delete d.data();
}

QString WebCopy::fileNameOf(const QString& address)
{
    QString name = address.mid(address.lastIndexOf(u'/') + 1);
    name = name.mid(name.lastIndexOf(u'\\') + 1);
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return {};
    return name;
}

Download* WebCopy::DownloadFile(const QString& address)
{
    m_downloads.erase(std::remove_if(m_downloads.begin(), m_downloads.end(), [](const auto& d) { return !d; }),
                      m_downloads.end());
    // The window opened last among those still open: the new one cascades from it instead of covering it.
    const DownloadProgress* previous = nullptr;
    for (auto d = m_downloads.rbegin(); d != m_downloads.rend() && !previous; ++d) {
        if ((*d)->window()->isVisible())
            previous = (*d)->window();
    }
    if (!m_network) {
        if (net::Network* network = net::network(&m_unavailable))
            m_network = network->fetcher(this);
    }
    auto* download = new Download(m_network.get(), m_unavailable, address, m_folder, m_stallMs, this);
    m_downloads.emplace_back(download);
    connect(download, &Download::finished, this, [this](Download* d) {
        if (d->outcome() == Download::Outcome::Failed)
            emit failed(d->failureClass(), d->failure());
        emit finished(d);
    });
    download->start(previous);
    if (download->outcome() == Download::Outcome::Running || download->outcome() == Download::Outcome::Failed)
        emit started(download->window());
    return download;
}

std::vector<Download*> WebCopy::downloads() const
{
    std::vector<Download*> out;
    for (const QPointer<Download>& d : m_downloads) {
        if (d)
            out.push_back(d.data());
    }
    return out;
}

DownloadProgress* WebCopy::progressWindow() const
{
    for (const QPointer<Download>& d : m_downloads) {
        if (d && d->outcome() == Download::Outcome::Running)
            return d->window();
    }
    return nullptr;
}

} // namespace kelvory

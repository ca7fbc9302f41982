// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/SoundOutput.h"

#include "core/Warnings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <pulse/error.h>
#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace kelvory {

namespace {

/// Seconds decoded ahead; the rest is decoded by the output thread while the head plays.
constexpr int kHeadSeconds = 2;
/// Samples are written in pieces of this length, so a cut-off or stop takes effect within one piece.
constexpr int kPieceMs = 20;

/// libsndfile and the PulseAudio client, loaded at the first sound that is prepared or played rather than with the
/// program: a reminder that waits for its next alarm maps neither. Loaded once and kept (a library with threads
/// of its own is not safe to unload).
struct AudioLibrary
{
    decltype(&::sf_open_fd) sf_open_fd = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
    decltype(&::sf_readf_short) sf_readf_short = nullptr;
    decltype(&::sf_seek) sf_seek = nullptr;
    decltype(&::pa_frame_size) pa_frame_size = nullptr;
    decltype(&::pa_sample_spec_equal) pa_sample_spec_equal = nullptr;
    decltype(&::pa_threaded_mainloop_new) pa_threaded_mainloop_new = nullptr;
    decltype(&::pa_threaded_mainloop_free) pa_threaded_mainloop_free = nullptr;
    decltype(&::pa_threaded_mainloop_start) pa_threaded_mainloop_start = nullptr;
    decltype(&::pa_threaded_mainloop_stop) pa_threaded_mainloop_stop = nullptr;
    decltype(&::pa_threaded_mainloop_lock) pa_threaded_mainloop_lock = nullptr;
    decltype(&::pa_threaded_mainloop_unlock) pa_threaded_mainloop_unlock = nullptr;
    decltype(&::pa_threaded_mainloop_wait) pa_threaded_mainloop_wait = nullptr;
    decltype(&::pa_threaded_mainloop_signal) pa_threaded_mainloop_signal = nullptr;
    decltype(&::pa_threaded_mainloop_get_api) pa_threaded_mainloop_get_api = nullptr;
    decltype(&::pa_proplist_new) pa_proplist_new = nullptr;
    decltype(&::pa_proplist_sets) pa_proplist_sets = nullptr;
    decltype(&::pa_proplist_free) pa_proplist_free = nullptr;
    decltype(&::pa_context_new_with_proplist) pa_context_new_with_proplist = nullptr;
    decltype(&::pa_context_set_state_callback) pa_context_set_state_callback = nullptr;
    decltype(&::pa_context_connect) pa_context_connect = nullptr;
    decltype(&::pa_context_get_state) pa_context_get_state = nullptr;
    decltype(&::pa_context_disconnect) pa_context_disconnect = nullptr;
    decltype(&::pa_context_unref) pa_context_unref = nullptr;
    decltype(&::pa_stream_new_with_proplist) pa_stream_new_with_proplist = nullptr;
    decltype(&::pa_stream_set_state_callback) pa_stream_set_state_callback = nullptr;
    decltype(&::pa_stream_set_write_callback) pa_stream_set_write_callback = nullptr;
    decltype(&::pa_stream_connect_playback) pa_stream_connect_playback = nullptr;
    decltype(&::pa_stream_get_state) pa_stream_get_state = nullptr;
    decltype(&::pa_stream_writable_size) pa_stream_writable_size = nullptr;
    decltype(&::pa_stream_write) pa_stream_write = nullptr;
    decltype(&::pa_stream_drain) pa_stream_drain = nullptr;
    decltype(&::pa_stream_flush) pa_stream_flush = nullptr;
    decltype(&::pa_stream_disconnect) pa_stream_disconnect = nullptr;
    decltype(&::pa_stream_unref) pa_stream_unref = nullptr;
    decltype(&::pa_stream_proplist_update) pa_stream_proplist_update = nullptr;
    decltype(&::pa_operation_get_state) pa_operation_get_state = nullptr;
    decltype(&::pa_operation_unref) pa_operation_unref = nullptr;
    bool loaded = false;

    AudioLibrary()
    {
        QLibrary sndfile(QStringLiteral("sndfile"), 1);
        QLibrary pulse(QStringLiteral("pulse"), 0);
        for (QLibrary* library : {&sndfile, &pulse}) {
            if (!library->load()) {
                warn(QStringLiteral("alarms are silent: %1").arg(library->errorString()));
                return;
            }
        }
        bool all = true;
        auto take = [&all](QLibrary& library, auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function != nullptr;
        };
#define KELVORY_TAKE(library, name) take(library, name, #name)
        KELVORY_TAKE(sndfile, sf_open_fd);
        KELVORY_TAKE(sndfile, sf_close);
        KELVORY_TAKE(sndfile, sf_readf_short);
        KELVORY_TAKE(sndfile, sf_seek);
        KELVORY_TAKE(pulse, pa_frame_size);
        KELVORY_TAKE(pulse, pa_sample_spec_equal);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_new);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_free);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_start);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_stop);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_lock);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_unlock);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_wait);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_signal);
        KELVORY_TAKE(pulse, pa_threaded_mainloop_get_api);
        KELVORY_TAKE(pulse, pa_proplist_new);
        KELVORY_TAKE(pulse, pa_proplist_sets);
        KELVORY_TAKE(pulse, pa_proplist_free);
        KELVORY_TAKE(pulse, pa_context_new_with_proplist);
        KELVORY_TAKE(pulse, pa_context_set_state_callback);
        KELVORY_TAKE(pulse, pa_context_connect);
        KELVORY_TAKE(pulse, pa_context_get_state);
        KELVORY_TAKE(pulse, pa_context_disconnect);
        KELVORY_TAKE(pulse, pa_context_unref);
        KELVORY_TAKE(pulse, pa_stream_new_with_proplist);
        KELVORY_TAKE(pulse, pa_stream_set_state_callback);
        KELVORY_TAKE(pulse, pa_stream_set_write_callback);
        KELVORY_TAKE(pulse, pa_stream_connect_playback);
        KELVORY_TAKE(pulse, pa_stream_get_state);
        KELVORY_TAKE(pulse, pa_stream_writable_size);
        KELVORY_TAKE(pulse, pa_stream_write);
        KELVORY_TAKE(pulse, pa_stream_drain);
        KELVORY_TAKE(pulse, pa_stream_flush);
        KELVORY_TAKE(pulse, pa_stream_disconnect);
        KELVORY_TAKE(pulse, pa_stream_unref);
        KELVORY_TAKE(pulse, pa_stream_proplist_update);
        KELVORY_TAKE(pulse, pa_operation_get_state);
        KELVORY_TAKE(pulse, pa_operation_unref);
#undef KELVORY_TAKE
        loaded = all;
        if (!loaded)
            warn(QStringLiteral("alarms are silent: the sound libraries lack a function"));
    }
};

/// The loaded libraries; call their functions only where audioAvailable() said yes.
const AudioLibrary& lib()
{
    static const AudioLibrary library;
    return library;
}

bool audioAvailable()
{
    return lib().loaded;
}

pa_sample_spec specOf(const SoundClip& clip)
{
    pa_sample_spec format;
    format.format = PA_SAMPLE_S16LE;
    format.rate = uint32_t(clip.rate);
    format.channels = uint8_t(clip.channels);
    return format;
}

/// A playback stream with the properties a desktop's sound rules go by: the alarm role (role volumes, ducking,
/// Do Not Disturb) and the application's name, id and icon (per-application volume). The calls block as
/// pa_simple's do, on a PulseAudio main loop thread of the stream's own.
struct AlarmStream
{
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
};

void fillProperties(pa_proplist* properties)
{
    const auto& l = lib();
    l.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Kelvory");
    l.pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, KELVORY_APP_ID);
    l.pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, KELVORY_APP_ID);
    l.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "alarm");
}

void signalLoop(void* loop)
{
    lib().pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

bool streamGood(const AlarmStream& s)
{
    return PA_CONTEXT_IS_GOOD(lib().pa_context_get_state(s.context)) &&
           PA_STREAM_IS_GOOD(lib().pa_stream_get_state(s.stream));
}

void closeStream(AlarmStream* s)
{
    if (!s)
        return;
    const auto& l = lib();
    if (s->loop)
        l.pa_threaded_mainloop_stop(s->loop);
    if (s->stream) {
        l.pa_stream_disconnect(s->stream);
        l.pa_stream_unref(s->stream);
    }
    if (s->context) {
        l.pa_context_disconnect(s->context);
        l.pa_context_unref(s->context);
    }
    if (s->loop)
        l.pa_threaded_mainloop_free(s->loop);
    delete s;
}

/// Waits, with the loop locked, until the operation ends or the stream fails.
bool waitFor(AlarmStream& s, pa_operation* operation)
{
    const auto& l = lib();
    if (!operation)
        return false;
    bool good = true;
    while (l.pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
        if (!streamGood(s)) {
            good = false;
            break;
        }
        l.pa_threaded_mainloop_wait(s.loop);
    }
    l.pa_operation_unref(operation);
    return good;
}

void drainStream(AlarmStream* s)
{
    const auto& l = lib();
    l.pa_threaded_mainloop_lock(s->loop);
    waitFor(*s, l.pa_stream_drain(
                    s->stream, [](pa_stream*, int, void* loop) { signalLoop(loop); }, s->loop));
    l.pa_threaded_mainloop_unlock(s->loop);
}

void flushStream(AlarmStream* s)
{
    const auto& l = lib();
    l.pa_threaded_mainloop_lock(s->loop);
    waitFor(*s, l.pa_stream_flush(
                    s->stream, [](pa_stream*, int, void* loop) { signalLoop(loop); }, s->loop));
    l.pa_threaded_mainloop_unlock(s->loop);
}

/// Names what the stream plays now (media.name), as a sound server's volume controls show it.
void nameStream(AlarmStream* s, const QString& name)
{
    const auto& l = lib();
    pa_proplist* properties = l.pa_proplist_new();
    l.pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, name.toUtf8().constData());
    l.pa_threaded_mainloop_lock(s->loop);
    waitFor(*s, l.pa_stream_proplist_update(
                    s->stream, PA_UPDATE_REPLACE, properties, [](pa_stream*, int, void* loop) { signalLoop(loop); },
                    s->loop));
    l.pa_threaded_mainloop_unlock(s->loop);
    l.pa_proplist_free(properties);
}

/// Writes all of data, waiting for room; false when the stream or the server failed.
bool writeStream(AlarmStream* s, const void* data, size_t length)
{
    const auto& l = lib();
    l.pa_threaded_mainloop_lock(s->loop);
    const auto* bytes = static_cast<const uint8_t*>(data);
    bool good = true;
    while (length > 0) {
        size_t room = 0;
        while (good && (room = l.pa_stream_writable_size(s->stream)) == 0) {
            l.pa_threaded_mainloop_wait(s->loop);
            good = streamGood(*s);
        }
        if (!good || room == size_t(-1) || !streamGood(*s)) {
            good = false;
            break;
        }
        room = std::min(room, length);
        if (l.pa_stream_write(s->stream, bytes, room, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            good = false;
            break;
        }
        bytes += room;
        length -= room;
    }
    l.pa_threaded_mainloop_unlock(s->loop);
    return good;
}

AlarmStream* openStream(const pa_sample_spec& format)
{
    if (!audioAvailable())
        return nullptr;
    const auto& l = lib();
    // A short target buffer and prebuffering of one piece: the first piece written is heard at once, and
    // an open stream with nothing written stays silent instead of playing out a long buffer.
    const uint32_t frame = uint32_t(l.pa_frame_size(&format));
    const uint32_t piece = frame * format.rate * kPieceMs / 1000;
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = piece * 4;
    attr.prebuf = piece;
    attr.minreq = piece;
    attr.fragsize = uint32_t(-1);

    auto* s = new AlarmStream;
    s->loop = l.pa_threaded_mainloop_new();
    if (!s->loop) {
        closeStream(s);
        return nullptr;
    }
    pa_proplist* clientProperties = l.pa_proplist_new();
    fillProperties(clientProperties);
    s->context = l.pa_context_new_with_proplist(l.pa_threaded_mainloop_get_api(s->loop), "Kelvory", clientProperties);
    l.pa_proplist_free(clientProperties);
    if (!s->context) {
        closeStream(s);
        return nullptr;
    }
    l.pa_context_set_state_callback(
        s->context, [](pa_context*, void* loop) { signalLoop(loop); }, s->loop);
    if (l.pa_context_connect(s->context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        closeStream(s);
        return nullptr;
    }
    l.pa_threaded_mainloop_lock(s->loop);
    if (l.pa_threaded_mainloop_start(s->loop) < 0) {
        l.pa_threaded_mainloop_unlock(s->loop);
        closeStream(s);
        return nullptr;
    }
    bool good = true;
    for (;;) {
        const pa_context_state_t state = l.pa_context_get_state(s->context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            good = false;
            break;
        }
        l.pa_threaded_mainloop_wait(s->loop);
    }
    if (good) {
        pa_proplist* streamProperties = l.pa_proplist_new();
        fillProperties(streamProperties);
        s->stream = l.pa_stream_new_with_proplist(s->context, "alarm", &format, nullptr, streamProperties);
        l.pa_proplist_free(streamProperties);
        good = s->stream != nullptr;
    }
    if (good) {
        l.pa_stream_set_state_callback(
            s->stream, [](pa_stream*, void* loop) { signalLoop(loop); }, s->loop);
        l.pa_stream_set_write_callback(
            s->stream, [](pa_stream*, size_t, void* loop) { signalLoop(loop); }, s->loop);
        good = l.pa_stream_connect_playback(s->stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) >= 0;
    }
    while (good) {
        const pa_stream_state_t state = l.pa_stream_get_state(s->stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state) || !PA_CONTEXT_IS_GOOD(l.pa_context_get_state(s->context)))
            good = false;
        else
            l.pa_threaded_mainloop_wait(s->loop);
    }
    l.pa_threaded_mainloop_unlock(s->loop);
    if (!good) {
        closeStream(s);
        return nullptr;
    }
    return s;
}

QString errorText(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("SoundOutput", "no such file");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SoundOutput", "no permission to read it");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

/// Why a file of this kind is not read as a sound, empty for a regular file.
QString kindProblem(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SoundOutput", "a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SoundOutput", "a device");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SoundOutput", "a pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SoundOutput", "a socket");
    return QCoreApplication::translate("SoundOutput", "no regular file");
}

/// Opens a regular file for reading, never a folder, a device or a pipe: opening a pipe waits for a writer and a
/// device such as /dev/zero never ends, either of which would hold up the thread that plays the alarms. The kind
/// is looked at before the open and again on the open descriptor, in case the name changed in between.
/// Returns the descriptor, or -1 with the reason.
int openRegular(const QString& path, QString& problem)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st; // filled by stat() before any use
    if (::stat(name.constData(), &st) != 0) {
        problem = errorText(errno);
        return -1;
    }
    if (problem = kindProblem(st.st_mode); !problem.isEmpty())
        return -1;
    // Non-blocking, so that even a pipe put there since the look cannot hold up the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        problem = errorText(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !(problem = kindProblem(st.st_mode)).isEmpty()) {
        if (problem.isEmpty())
            problem = errorText(errno);
        ::close(fd);
        return -1;
    }
    // A regular file's reads never wait; the descriptor goes back to blocking mode for libsndfile.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

const char* const kNoSoundKind = QT_TRANSLATE_NOOP("SoundOutput", "no WAV, MP3, OGG or FLAC sound");

/// libsndfile over a regular file opened by Qt, so paths need no conversion to the locale's encoding.
struct SoundFile
{
    QFile file;
    SF_INFO info{};
    SNDFILE* sf = nullptr;
    QString problem; ///< why it cannot be decoded, when it cannot

    explicit SoundFile(const QString& path, bool checkKind = false)
    {
        const int fd = openRegular(path, problem);
        // Unbuffered: libsndfile reads the descriptor from where Qt leaves it.
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0) {
                ::close(fd);
                problem = file.errorString();
            }
            return;
        }
        if (checkKind && (!SoundOutput::isSupportedKind(file.read(12)) || !file.seek(0))) {
            problem = QCoreApplication::translate("SoundOutput", kNoSoundKind);
            return;
        }
        if (!audioAvailable()) {
            problem = QCoreApplication::translate("SoundOutput", "the sound libraries could not be loaded");
            return;
        }
        sf = lib().sf_open_fd(file.handle(), SFM_READ, &info, 0);
        if (!ok())
            problem = sf ? QCoreApplication::translate("SoundOutput", "a sound of a form that cannot be played")
                         : QCoreApplication::translate("SoundOutput", "damaged or of an unknown form");
    }
    ~SoundFile()
    {
        if (sf)
            lib().sf_close(sf);
    }
    bool ok() const { return sf && info.channels > 0 && info.channels <= 8 && info.samplerate > 0; }
};

} // namespace

SoundOutput::SoundOutput() = default;

SoundOutput::~SoundOutput()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        ++m_generation;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

bool SoundOutput::isSupportedKind(const QByteArray& head)
{
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        return true;
    if (head.startsWith("ID3") || head.startsWith("OggS") || head.startsWith("fLaC"))
        return true;
    // An MPEG audio frame begins with eleven set bits.
    return head.size() >= 2 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0;
}

QString SoundOutput::fileProblem(const QString& path)
{
    QString problem;
    const int fd = openRegular(path, problem);
    if (fd < 0)
        return problem;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return isSupportedKind(file.read(12)) ? QString() : kNoSoundKind;
}

std::shared_ptr<const SoundClip> SoundOutput::decode(const QString& path, QString* problem)
{
    const QFileInfo info(path);
    SoundFile file(info.absoluteFilePath(), true);
    if (!file.ok()) {
        if (problem)
            *problem = file.problem;
        return nullptr;
    }
    auto clip = std::make_shared<SoundClip>();
    clip->path = info.absoluteFilePath();
    clip->size = info.size();
    clip->modified = info.lastModified();
    clip->rate = file.info.samplerate;
    clip->channels = file.info.channels;
    const sf_count_t want = sf_count_t(clip->rate) * kHeadSeconds;
    clip->head.resize(size_t(want * clip->channels));
    const sf_count_t got = lib().sf_readf_short(file.sf, clip->head.data(), want);
    if (got <= 0) {
        if (problem)
            *problem = QCoreApplication::translate("SoundOutput", "it holds no sound");
        return nullptr;
    }
    clip->head.resize(size_t(got * clip->channels));
    clip->complete = got < want;
    return clip;
}

bool SoundOutput::serverReachable()
{
    // Where a PulseAudio client (PipeWire's included) would connect, looked up without loading the client: a
    // server named in PULSE_SERVER, else the socket in the user's runtime folder or the system-wide one.
    const QByteArray servers = qgetenv("PULSE_SERVER");
    if (!servers.isEmpty()) {
        for (QByteArray server : servers.split(' ')) {
            if (server.startsWith('{'))
                server = server.mid(server.indexOf('}') + 1);
            if (server.startsWith("unix:"))
                server = server.mid(5);
            if (server.isEmpty())
                continue;
            if (!server.startsWith('/'))
                return true; // a network server: only a connection could tell
            if (QFileInfo::exists(QFile::decodeName(server)))
                return true;
        }
        return false;
    }
    QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (runtime.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        runtime = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/native")))
        return true;
    return QFileInfo::exists(QStringLiteral("/run/user/%1/pulse/native").arg(::getuid())) ||
           QFileInfo::exists(QStringLiteral("/var/run/pulse/native"));
}

bool SoundOutput::canOpenOutput()
{
    pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 1};
    AlarmStream* stream = openStream(format);
    if (!stream)
        return false;
    closeStream(stream);
    return true;
}

std::shared_ptr<const SoundClip> SoundOutput::clipFor(const QString& path)
{
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    std::lock_guard lock(m_mutex);
    auto it = m_clips.find(key);
    // A file changed or removed since it was decoded is decoded again, or is silent.
    if (it != m_clips.end() &&
        (!info.isFile() || info.size() != it->second->size || info.lastModified() != it->second->modified))
        it = m_clips.erase(it);
    if (it != m_clips.end())
        return it->second;
    return nullptr;
}

void SoundOutput::prepare(const std::vector<QString>& paths)
{
    std::shared_ptr<const SoundClip> first;
    for (const QString& path : paths) {
        auto clip = clipFor(path);
        if (!clip) {
            clip = decode(path);
            if (!clip)
                continue;
            std::lock_guard lock(m_mutex);
            m_clips[clip->path] = clip;
        }
        if (!first)
            first = clip;
    }
    if (!first)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_ready = first;
        ensureWorker();
    }
    m_wake.notify_all();
}

QString SoundOutput::play(const QString& path, const Ring& ring)
{
    QString problem;
    auto clip = clipFor(path);
    if (!clip) {
        clip = decode(path, &problem);
        if (clip) {
            std::lock_guard lock(m_mutex);
            m_clips[clip->path] = clip;
        }
    }
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        m_next = clip;
        m_nextRing = ring;
        if (clip)
            ensureWorker();
    }
    m_wake.notify_all();
    return problem;
}

void SoundOutput::stop()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        m_next.reset();
    }
    m_wake.notify_all();
}

void SoundOutput::setReleaseDelay(int milliseconds)
{
    {
        std::lock_guard lock(m_mutex);
        m_releaseDelayMs = milliseconds;
    }
    m_wake.notify_all();
}

bool SoundOutput::sounding() const
{
    std::lock_guard lock(m_mutex);
    return m_next != nullptr || m_writing;
}

double SoundOutput::riseGain(qint64 atMs, int riseMs)
{
    if (riseMs <= 0 || atMs >= riseMs)
        return 1.0;
    if (atMs <= 0)
        return kLowGain;
    return std::pow(kLowGain, 1.0 - double(atMs) / riseMs);
}

bool SoundOutput::active() const
{
    std::lock_guard lock(m_mutex);
    return !m_workerEnded;
}

std::uint64_t SoundOutput::started() const
{
    std::lock_guard lock(m_mutex);
    return m_started;
}

void SoundOutput::ensureWorker()
{
    // Called with m_mutex held.
    if (!m_workerEnded)
        return;
    if (m_worker.joinable())
        m_worker.join(); // it has ended already; joining takes no time
    m_workerEnded = false;
    m_worker = std::thread([this] { work(); });
}

void SoundOutput::work()
{
    using Clock = std::chrono::steady_clock;
    AlarmStream* stream = nullptr;
    pa_sample_spec streamSpec{};
    bool written = false; // something was written since the stream opened or was flushed
    QString streamName;   // the stream's media.name
    std::uint64_t seen = 0;
    std::unique_lock lock(m_mutex);
    seen = m_generation - (m_next ? 1 : 0); // a play requested before the thread began is still to do

    auto release = [&] {
        if (stream) {
            const bool quitting = m_quit;
            lock.unlock();
            // Idle long enough: what was written has played out; at the end of the program it is cut off. A
            // stream made ready and never written has nothing to play out (and its drain waits for nothing).
            if (!quitting && written)
                drainStream(stream);
            closeStream(stream);
            lock.lock();
            stream = nullptr;
        }
    };
    auto openFor = [&](const SoundClip& clip) {
        const pa_sample_spec format = specOf(clip);
        if (stream && lib().pa_sample_spec_equal(&format, &streamSpec))
            return;
        lock.unlock();
        if (stream)
            closeStream(stream);
        AlarmStream* opened = openStream(format);
        lock.lock();
        stream = opened;
        streamSpec = format;
        streamName = QStringLiteral("alarm");
        written = false;
    };

    Clock::time_point idleSince = Clock::now();
    while (!m_quit) {
        if (m_generation != seen) {
            seen = m_generation;
            std::shared_ptr<const SoundClip> clip = m_next;
            const Ring ring = m_nextRing;
            m_next.reset();
            m_writing = clip != nullptr;
            if (stream && written) {
                // The sound before is cut off: what it queued is dropped.
                lock.unlock();
                flushStream(stream);
                lock.lock();
                written = false;
            }
            if (clip) {
                openFor(*clip);
                const QString name = ring.name.isEmpty() ? QStringLiteral("alarm") : ring.name;
                if (stream && name != streamName) {
                    lock.unlock();
                    nameStream(stream, name);
                    lock.lock();
                    streamName = name;
                }
                // Frames written since the start, which time the ring's end and rise.
                qint64 playedFrames = 0;
                const qint64 lastFrame = qint64(clip->rate) * ring.lastsMs / 1000;
                std::vector<qint16> scaled;
                // Writes the head from memory, then decodes the rest piece by piece; a new request ends it.
                const size_t piece = size_t(clip->rate) * kPieceMs / 1000 * size_t(clip->channels);
                std::unique_ptr<SoundFile> rest;
                std::vector<qint16> buffer;
                size_t at = 0;
                bool begun = false;
                // A ring plays the sound again from its start until its end; a sound played once ends here.
                auto restart = [&] {
                    if (lastFrame <= 0 || playedFrames == 0)
                        return false;
                    at = 0;
                    rest.reset();
                    return true;
                };
                while (stream && m_generation == seen && !m_quit) {
                    const qint16* data = nullptr;
                    size_t count = 0;
                    if (at < clip->head.size()) {
                        data = clip->head.data() + at;
                        count = std::min(piece, clip->head.size() - at);
                        at += count;
                    } else if (!clip->complete) {
                        lock.unlock();
                        if (!rest) {
                            rest = std::make_unique<SoundFile>(clip->path);
                            if (rest->ok())
                                lib().sf_seek(rest->sf, sf_count_t(clip->head.size() / size_t(clip->channels)),
                                              SEEK_SET);
                        }
                        buffer.resize(piece);
                        const sf_count_t frames = rest->ok() ? lib().sf_readf_short(rest->sf, buffer.data(),
                                                                                    sf_count_t(piece) / clip->channels)
                                                             : 0;
                        lock.lock();
                        if (frames <= 0) {
                            if (!restart())
                                break;
                            continue;
                        }
                        data = buffer.data();
                        count = size_t(frames) * size_t(clip->channels);
                    } else {
                        if (!restart())
                            break;
                        continue;
                    }
                    if (lastFrame > 0) {
                        // A ring is cut off at its end, within the piece.
                        const qint64 left = lastFrame - playedFrames;
                        if (left <= 0)
                            break;
                        count = std::min(count, size_t(left) * size_t(clip->channels));
                    }
                    const double gain = SoundOutput::riseGain(playedFrames * 1000 / clip->rate, ring.riseMs);
                    if (gain < 1.0) {
                        scaled.assign(data, data + count);
                        for (qint16& sample : scaled)
                            sample = qint16(std::lround(sample * gain));
                        data = scaled.data();
                    }
                    playedFrames += qint64(count / size_t(clip->channels));
                    if (!begun) {
                        begun = true;
                        ++m_started;
                    }
                    lock.unlock();
                    const bool ok = writeStream(stream, data, count * sizeof(qint16));
                    lock.lock();
                    written = true;
                    if (!ok) {
                        // The server went away: a later sound opens a new stream.
                        lock.unlock();
                        closeStream(stream);
                        lock.lock();
                        stream = nullptr;
                    }
                }
                m_writing = false;
            }
            idleSince = Clock::now();
            continue;
        }
        if (m_ready) {
            const auto ready = m_ready;
            m_ready.reset();
            openFor(*ready);
            idleSince = Clock::now();
            continue;
        }
        const auto deadline = idleSince + std::chrono::milliseconds(m_releaseDelayMs);
        if (Clock::now() >= deadline) {
            release();
            // The stream is let go without the lock: a sound asked for meanwhile found this thread running and
            // started none, so it is this thread's to play.
            if (m_generation == seen && !m_ready)
                break;
            idleSince = Clock::now();
            continue;
        }
        m_wake.wait_until(lock, deadline);
    }
    release();
    m_clips.clear();
    m_workerEnded = true;
}

} // namespace kelvory

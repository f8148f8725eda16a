/*
 * Starts a private null sink, records its monitor through parec and measures loudness in that
 * recording. useOwnSink() comes first, because start() records from whichever server PULSE_SERVER
 * names. Output reaches read() while events are processed and becomes samples plus a running
 * energy sum, which the loudness and sound queries share. The wait methods run the event loop
 * themselves, so the recording grows as they wait.
 */
#include "SinkRecorder.h"

#include "TestEventLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kelu::test {

namespace {

// Empty until a sink has started, which lets useOwnSink() start one only once per process.
std::string& sinkFolder() {
    static std::string folder;
    return folder;
}

void stopOwnSink() {
    if (sinkFolder().empty())
        return;
    const std::string command =
        std::string("'") + KELU_AUDIO_SINK_SCRIPT + "' stop '" + sinkFolder() + "' >/dev/null 2>&1";
    [[maybe_unused]] const int rc = std::system(command.c_str());
    QDir(QString::fromStdString(sinkFolder())).removeRecursively();
    sinkFolder().clear();
}

} // namespace

QString SinkRecorder::useOwnSink() {
    if (!sinkFolder().empty())
        return {};
    // Short: a socket's path is limited to 108 bytes.
    const QString folder =
        QStringLiteral("/tmp/kelu-rec-%1").arg(QCoreApplication::applicationPid());
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(KELU_AUDIO_SINK_SCRIPT), {QStringLiteral("start"), folder});
    if (!script.waitForFinished(20000) || script.exitStatus() != QProcess::NormalExit ||
        script.exitCode() != 0)
        return QStringLiteral("the null sink did not start: ") +
               QString::fromLocal8Bit(script.readAll()).trimmed();
    sinkFolder() = folder.toStdString();
    // Registered after the static string was constructed, so the handler runs before that string
    // is destroyed.
    std::atexit(stopOwnSink);
    qputenv("PULSE_SERVER", "unix:" + folder.toLocal8Bit() + "/native");
    return {};
}

// Stops parec while the vectors still exist: m_parec is declared first, so it is destroyed last,
// and its signal calls read().
SinkRecorder::~SinkRecorder() {
    stop();
}

QString SinkRecorder::start() {
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty())
        return QStringLiteral("parec is not installed (pulseaudio-utils)");
    QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { read(); });
    // A short latency: samples arrive every few tens of milliseconds, so now() stays close to
    // what has been recorded.
    m_parec.start(parec, {QStringLiteral("-d"), QStringLiteral("null.monitor"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    if (!m_parec.waitForStarted(10000))
        return QStringLiteral("parec did not start: ") + m_parec.errorString();
    if (!processEventsUntil([&] { return !m_samples.empty(); }, 30000))
        return QStringLiteral("parec recorded nothing: ") +
               QString::fromLocal8Bit(m_parec.readAllStandardError()).trimmed();
    return {};
}

void SinkRecorder::stop() {
    if (m_parec.state() == QProcess::NotRunning)
        return;
    m_parec.kill();
    m_parec.waitForFinished(5000);
}

void SinkRecorder::read() {
    m_pending += m_parec.readAllStandardOutput();
    // A read may end inside a sample: of 5 bytes, 4 are used and the last waits in m_pending for
    // its other half.
    const qsizetype whole = m_pending.size() / 2 * 2;
    const auto* bytes = reinterpret_cast<const uchar*>(m_pending.constData());
    for (qsizetype i = 0; i < whole; i += 2) {
        // Low byte first; the cast restores the sign, so FF FF becomes 65535 and then -1.
        const auto sample = static_cast<qint16>(bytes[i] | (bytes[i + 1] << 8));
        m_samples.push_back(sample);
        // Keeps m_energy one entry longer than m_samples: entry n is the sum of squares of the
        // first n samples.
        m_energy.push_back(m_energy.back() + double(sample) * sample);
    }
    m_pending.remove(0, whole);
    m_sinceRead.start();
}

double SinkRecorder::now() const {
    const double recorded = double(m_samples.size()) / kRate;
    // Between two reads the sink goes on: at most one read's worth is added.
    const double since = m_sinceRead.isValid() ? m_sinceRead.elapsed() / 1000.0 : 0.0;
    // With 16000 samples and 40 ms since the last read this gives 1.04; a stalled parec cannot
    // push it past 1.1.
    return recorded + std::min(since, 0.1);
}

double SinkRecorder::loudnessAt(double seconds) const {
    const auto window = static_cast<qsizetype>(kWindowSeconds * kRate);
    const auto from = static_cast<qsizetype>(std::llround(seconds * kRate));
    if (from < 0 || from + window > qsizetype(m_samples.size()))
        return -100.0;
    const double energy = m_energy[from + window] - m_energy[from];
    const double rms = std::sqrt(energy / window) / 32768.0;
    // Steady samples of 328 have an RMS near 0.01, so about -40 dB. The floor keeps log10 away
    // from zero.
    return rms > 1e-5 ? 20.0 * std::log10(rms) : -100.0;
}

// Searches backwards in 10 ms steps, so the first hit is the latest; windows reaching past the
// recording count as silent.
double SinkRecorder::lastSound(double from, double until) const {
    for (double t = until - kWindowSeconds; t >= from; t -= 0.01)
        if (soundAt(t))
            return t;
    return -1.0;
}

QString SinkRecorder::envelope(double from, double to) const {
    QString out;
    // The tolerance keeps the last window despite rounding: from 0 to 0.3, the third window ends
    // at 0.30000000000000004.
    for (double t = from; t + kWindowSeconds <= to + 1e-9; t += kWindowSeconds)
        out += soundAt(t) ? QLatin1Char('#') : QLatin1Char('.');
    return out;
}

bool SinkRecorder::waitUntilQuiet(double after, double quietSeconds, int timeoutMs) {
    return processEventsUntil(
        [&] {
            const double t = now();
            // With `after` 2 and `quietSeconds` 1, nothing can succeed before 3; at 4 only the
            // span from 3 to 4 must be silent.
            return t >= after + quietSeconds && lastSound(std::max(after, t - quietSeconds), t) < 0;
        },
        timeoutMs);
}

bool SinkRecorder::waitUntil(double seconds, int timeoutMs) {
    return processEventsUntil([&] { return now() >= seconds; }, timeoutMs);
}

} // namespace kelu::test

/*
 * Reduces a clip to a row of sound or silence flags and finds where that row fits a recording
 * best. decode() uses the recorder's rate, window length, threshold and loudness formula, so flags
 * from both sides can be compared one to one; change them together.
 */
#include "SpokenClip.h"

#include "SinkRecorder.h"

#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace kelu::test {

SpokenClip SpokenClip::decode(const QString& name, const QString& path) {
    SpokenClip clip;
    clip.name = name;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return clip;
    QProcess p;
    p.start(ffmpeg, {"-nostdin", "-v", "error", "-i", path, "-f", "s16le", "-ac", "1", "-ar",
                     QString::number(SinkRecorder::kRate), "-"});
    p.closeWriteChannel();
    // Generous: a loaded machine starts processes slowly.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return clip;
    const QByteArray bytes = p.readAllStandardOutput();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    const auto window = static_cast<qsizetype>(SinkRecorder::kWindowSeconds * SinkRecorder::kRate);
    // A tail shorter than a window gets no flag but still counts in `seconds`: 4000 samples give
    // two windows and 0.25 s.
    for (qsizetype from = 0; from + window <= count; from += window) {
        double energy = 0;
        for (qsizetype i = from; i < from + window; ++i) {
            const auto s = static_cast<qint16>(data[2 * i] | (data[2 * i + 1] << 8));
            energy += double(s) * s;
        }
        const double rms = std::sqrt(energy / window) / 32768.0;
        const double db = rms > 1e-5 ? 20.0 * std::log10(rms) : -100.0;
        clip.windows.push_back(db > SinkRecorder::kSoundDb);
    }
    clip.seconds = double(count) / SinkRecorder::kRate;
    return clip;
}

ClipMatch findClip(const SinkRecorder& recording, const SpokenClip& clip, double from, double to) {
    ClipMatch best;
    if (clip.windows.empty())
        return best;
    for (double at = from; at <= to + 1e-9; at += 0.01) {
        int agree = 0;
        // Silent windows count as much as sounding ones, and places outside the recording read as
        // silence.
        for (size_t j = 0; j < clip.windows.size(); ++j)
            agree += recording.soundAt(at + j * SinkRecorder::kWindowSeconds) == clip.windows[j];
        const double share = double(agree) / clip.windows.size();
        // Strictly greater, so the earliest of equal starts wins, and `at` stays -1 when no window
        // agrees anywhere.
        if (share > best.agreement)
            best = {at, share};
    }
    return best;
}

} // namespace kelu::test

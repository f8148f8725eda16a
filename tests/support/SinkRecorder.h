#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <vector>

namespace kelu::test {

// What reaches a PulseAudio null sink of this process's own, recorded from its monitor at 16 kHz,
// mono, 16 bits (parec), with its loudness per 100 ms window. The sink is the process's own so
// that nothing else the suite plays at the same time is heard: useOwnSink() must run before
// anything in the process opens audio (Qt Multimedia reads PULSE_SERVER when it first connects).
class SinkRecorder {
public:
    static constexpr int kRate = 16000;
    static constexpr double kWindowSeconds = 0.1;
    // A window louder than this (RMS, dB below full scale) holds sound; the null sink's silence
    // is digital zero and the clips are spoken far above it.
    static constexpr double kSoundDb = -50.0;

    // Starts the sink (tools/audio-sink.sh) on a folder of this process and points PULSE_SERVER
    // at it; it is stopped when the process exits. Empty on success, else what failed.
    static QString useOwnSink();

    SinkRecorder() = default;
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Starts parec on the sink and waits for its first samples; empty on success, else why not.
    QString start();
    void stop();

    // The recording's time now, in seconds from its first sample (events must be processed for
    // the samples to arrive).
    double now() const;
    const std::vector<qint16>& samples() const { return m_samples; }
    // RMS loudness in dB of the window that starts at `seconds`; -100 for digital silence and
    // beyond the recording.
    double loudnessAt(double seconds) const;
    bool soundAt(double seconds) const { return loudnessAt(seconds) > kSoundDb; }
    // Start of the last window with sound before `until`, at or after `from`; -1 for none.
    double lastSound(double from, double until) const;
    // One character per window from `from` to `to`: '#' sound, '.' silence (for failure texts).
    QString envelope(double from, double to) const;
    // Runs the event loop until the recording reaches `after` and has then been silent for
    // `quietSeconds`, or `timeoutMs` of real time passed; true when it went quiet.
    bool waitUntilQuiet(double after, double quietSeconds, int timeoutMs = 20000);
    // Runs the event loop until the recording reaches `seconds`.
    bool waitUntil(double seconds, int timeoutMs = 20000);

private:
    void read();

    QProcess m_parec;
    std::vector<qint16> m_samples;
    // Running sums of squares, so that any window's loudness costs two look-ups.
    std::vector<double> m_energy{0.0};
    QByteArray m_pending;
    QElapsedTimer m_sinceRead;
};

} // namespace kelu::test

#pragma once

#include <QString>

#include <vector>

namespace kelu::test {

class SinkRecorder;

// A clip as the recording should hold it: which of its 100 ms windows hold sound, from the file
// decoded the way the sink is recorded (16 kHz, mono).
struct SpokenClip {
    QString name;
    std::vector<bool> windows;
    double seconds = 0;

    // Decodes `path` with ffmpeg; a clip without windows when that fails.
    static SpokenClip decode(const QString& name, const QString& path);
    bool isValid() const { return !windows.empty(); }
};

// Where a clip sounds in a recording: the start that agrees best with the clip's windows, and the
// share of its windows that agree there (1 for every one).
struct ClipMatch {
    double at = -1;
    double agreement = 0;
};

// Tries every start from `from` to `to` in 10 ms steps.
ClipMatch findClip(const SinkRecorder& recording, const SpokenClip& clip, double from, double to);

} // namespace kelu::test

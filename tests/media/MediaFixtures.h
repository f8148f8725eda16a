#pragma once

#include "QtPrinters.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <ostream>

namespace kelu::test {

// Runs ffmpeg with `args` (after "-v error -y"); false when ffmpeg is missing or fails.
inline bool runFfmpeg(const QStringList& args) {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        return false;
    QProcess p;
    p.start(ffmpeg, QStringList{"-v", "error", "-y"} + args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A 2-second 160x120 H.264 test picture at 10 frames per second.
inline bool makeTestVideo(const QString& path) {
    return runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t", "2", "-pix_fmt",
                      "yuv420p", "-c:v", "libx264", "-movflags", "+faststart", path});
}

// A short sine tone as MP3.
inline bool makeTone(const QString& path, int frequency, double seconds) {
    return runFfmpeg({"-f", "lavfi", "-i",
                      QString("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds), "-ac",
                      "1", "-c:a", "libmp3lame", path});
}

} // namespace kelu::test

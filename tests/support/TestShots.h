#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace kelu::test {

// Saves a picture a test took into the folder named by KELU_TEST_SHOTS, for a person to look
// at; without that variable nothing is written.
inline bool saveTestShot(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("KELU_TEST_SHOTS");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    return image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace kelu::test

#pragma once

#include "Scene.h"
#include "ThemeVariant.h"

#include <QString>
#include <QStringList>

namespace kelu::shots {

// What one run of a scene in one variant did.
struct SceneResult {
    bool ok = false;
    QStringList pictures; // files written, in order
    QString log;          // one line per step, for a failure report
};

// Runs a scene in one theme variant against the service at `apiBaseUrl`: a fresh module in its
// own phone-sized window, each `shot NAME` written to <outDir>/<scene>-<NAME>-<variant>.png.
class SceneRunner {
public:
    SceneRunner(QString outDir, QString apiBaseUrl, QString apiKey);

    // Blocks (running the event loop) until the scene ends, fails, or runs out of time.
    SceneResult run(const Scene& scene, const ThemeVariant& variant, int timeoutMs = 120000);

    static constexpr int kWidth = 390;
    static constexpr int kHeight = 844;

private:
    QString m_outDir;
    QString m_apiBaseUrl;
    QString m_apiKey;
};

} // namespace kelu::shots

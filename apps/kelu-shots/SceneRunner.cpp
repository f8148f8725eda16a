/*
 * Plays one scene in one theme variant and reports which pictures came out. The scene's steps are
 * computed first, so a faulty scene text returns with a log before any module or window exists.
 * Shot names are then turned into full file paths, and a host::FlowRunner works through the steps
 * in a local event loop until it finishes or the watchdog fires. The runner's log is both the
 * failure report and the source for the list of pictures.
 */
#include "SceneRunner.h"

#include "FlowRunner.h"
#include "kelu/KeluModule.h"
#include "kelu_components/common_widgets/ModuleScope.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <stdexcept>

namespace kelu::shots {

namespace {
// Pushes any QML page on top of the module's pages, named after its file.
QString openPage(KeluModule& module, const QUrl& url, const QVariantMap& properties) {
    // Returns an empty string on success and an error message otherwise. Each lookup depends on
    // the one before, so a null at any point ends in the same message.
    QObject* root = module.rootItem();
    QQmlEngine* engine = root ? qmlEngine(root) : nullptr;
    ModuleScope* scope = engine ? ModuleScope::ofEngine(engine) : nullptr;
    if (!scope || !scope->navigator())
        return QStringLiteral("the module shows no pages");
    // Compile first, so a broken page fails the scene instead of showing a blank picture.
    QQmlComponent component(engine, url);
    // The component serves only this check; the navigator is given the URL, not the compiled
    // component.
    if (component.isError())
        return component.errorString().trimmed();
    PageRoute route;
    route.name = QFileInfo(url.path()).completeBaseName();
    route.page = url;
    route.properties = properties;
    scope->navigator()->push(route);
    return {};
}
} // namespace

SceneRunner::SceneRunner(QString outDir, QString apiBaseUrl, QString apiKey)
    : m_outDir(std::move(outDir))
    , m_apiBaseUrl(std::move(apiBaseUrl))
    , m_apiKey(std::move(apiKey)) {}

SceneResult SceneRunner::run(const Scene& scene, const ThemeVariant& variant, int timeoutMs) {
    SceneResult result;
    QList<host::FlowStep> steps;
    try {
        steps = scene.steps({{QStringLiteral("API_BASE_URL"), m_apiBaseUrl},
                             {QStringLiteral("API_KEY"), m_apiKey},
                             {QStringLiteral("THEME"), variant.launchMembers}});
    } catch (const std::invalid_argument& e) {
        result.log = QString::fromUtf8(e.what());
        return result;
    }
    const QDir out(m_outDir);
    QStringList planned;
    for (auto& step : steps) {
        if (step.kind != host::FlowStep::Kind::Shot)
            continue;
        // Shot "Menu" of scene "gallery" in variant "branded" becomes gallery-Menu-branded.png in
        // the output folder. The same string goes into planned, to be looked up in the log
        // afterwards.
        step.text =
            out.filePath(QStringLiteral("%1-%2-%3.png").arg(scene.name(), step.text, variant.name));
        planned << step.text;
    }

    // Each run gets its own media cache, so runs do not see each other's downloads.
    QTemporaryDir cache;
    // Declared after the cache folder, so the module is destroyed before the folder is removed.
    KeluModule module({QStringLiteral("com.kelu.shots"), cache.path()});
    QQuickWindow window;
    window.setTitle(QStringLiteral("kelu-shots ") + scene.name());
    window.resize(kWidth, kHeight);
    window.show();

    QTextStream log(&result.log);
    host::FlowRunner runner(module, window, steps, log);
    runner.setPageOpener([&module](const QUrl& url, const QVariantMap& properties) {
        return openPage(module, url, properties);
    });

    QEventLoop loop;
    // Starts as a failure, so only a finished signal with code 0 makes the run ok.
    int exitCode = 1;
    QObject::connect(&runner, &host::FlowRunner::finished, &loop, [&](int code) {
        exitCode = code;
        loop.quit();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        log << "timed out after " << timeoutMs << " ms" << Qt::endl;
        exitCode = 1;
        loop.quit();
    });
    watchdog.start(timeoutMs);
    runner.start();
    loop.exec();
    module.close();

    // Only shots the log confirms are listed, in scene order, even when a later step failed the
    // run.
    for (const QString& path : planned)
        if (result.log.contains(QStringLiteral("shot ok ") + path))
            result.pictures << path;
    result.ok = exitCode == 0;
    return result;
}

} // namespace kelu::shots

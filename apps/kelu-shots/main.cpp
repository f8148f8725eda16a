// kelu-shots: renders the module's pages to PNG files at phone size, for review by eye. Every
// scene of the scene folder runs once per theme variant against the sandbox service, started
// in this process; each picture written is printed on its own line.

#include "Scene.h"
#include "SceneRunner.h"
#include "ThemeVariant.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The gallery's pages are shot from its resource folder, :/qt/qml/Kelu/Gallery.
Q_IMPORT_QML_PLUGIN(Kelu_GalleryPlugin)

int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders the module's pages to PNG files (%1 x %2).")
            .arg(kelu::shots::SceneRunner::kWidth)
            .arg(kelu::shots::SceneRunner::kHeight));
    parser.addHelpOption();
    QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Write pictures to DIR."),
                                 QStringLiteral("DIR"), QStringLiteral("shots"));
    QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Run only SCENE."),
                                  QStringLiteral("SCENE"));
    QCommandLineOption variantOption(QStringLiteral("variant"),
                                     QStringLiteral("Run only the theme variant NAME."),
                                     QStringLiteral("NAME"));
    QCommandLineOption scenesOption(QStringLiteral("scenes"),
                                    QStringLiteral("Read *.scene files from DIR instead of the "
                                                   "built-in scenes."),
                                    QStringLiteral("DIR"), QStringLiteral(":/kelu-shots/scenes"));
    QCommandLineOption listOption(QStringLiteral("list"),
                                  QStringLiteral("Print the scene names, one a line, and exit."));
    parser.addOptions({outOption, onlyOption, variantOption, scenesOption, listOption});

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto sceneFilesIn = [&parser, &scenesOption](QDir& dir) {
        dir = QDir(parser.value(scenesOption));
        return dir.entryList({QStringLiteral("*.scene")}, QDir::Files, QDir::Name);
    };

    // The help and the list need no display: they come before the GUI application starts.
    // Arguments that do not parse here may still be Qt's own, left to the GUI application.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (parser.parse(arguments) &&
        (parser.isSet(QStringLiteral("help")) || parser.isSet(listOption))) {
        QCoreApplication core(argc, argv);
        core.setApplicationName(QStringLiteral("kelu-shots"));
        parser.process(core); // prints the help and exits when asked for it
        QDir dir;
        for (const QString& file : sceneFilesIn(dir))
            out << QFileInfo(file).completeBaseName() << Qt::endl;
        return 0;
    }

    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kelu-shots"));
    parser.process(app);

    QDir sceneDir;
    QStringList sceneFiles = sceneFilesIn(sceneDir);
    if (parser.isSet(onlyOption)) {
        const QString wanted = parser.value(onlyOption) + QStringLiteral(".scene");
        if (!sceneFiles.contains(wanted)) {
            err << "kelu-shots: no scene named " << parser.value(onlyOption) << " (have "
                << sceneFiles.join(QStringLiteral(", ")).remove(QStringLiteral(".scene")) << ")"
                << Qt::endl;
            return 2;
        }
        sceneFiles = {wanted};
    }
    QList<kelu::shots::ThemeVariant> variants = kelu::shots::ThemeVariant::all();
    if (parser.isSet(variantOption)) {
        const QString wanted = parser.value(variantOption);
        variants.removeIf([&](const auto& v) { return v.name != wanted; });
        if (variants.isEmpty()) {
            err << "kelu-shots: no theme variant named " << wanted << Qt::endl;
            return 2;
        }
    }
    const QString outDir = parser.value(outOption);
    if (!QDir().mkpath(outDir)) {
        err << "kelu-shots: cannot create " << outDir << Qt::endl;
        return 2;
    }

    // The sandbox runs on loopback with a key made for this run; it is never printed.
    const QString apiKey = QString::number(QRandomGenerator::system()->generate64(), 16);
    std::unique_ptr<kelu::sandbox::SandboxServer> sandbox;
    QString apiBaseUrl;
    try {
        sandbox = std::make_unique<kelu::sandbox::SandboxServer>(
            kelu::sandbox::SandboxServer::Options{apiKey.toStdString()});
        apiBaseUrl = QString::fromStdString(sandbox->start());
    } catch (const std::exception& e) {
        err << "kelu-shots: the sandbox service did not start: " << e.what() << Qt::endl;
        return 2;
    }

    kelu::shots::SceneRunner runner(outDir, apiBaseUrl, apiKey);
    int failures = 0;
    for (const QString& file : sceneFiles) {
        std::optional<kelu::shots::Scene> scene;
        try {
            scene = kelu::shots::Scene::readFile(sceneDir.filePath(file));
        } catch (const std::exception& e) {
            err << "kelu-shots: " << e.what() << Qt::endl;
            ++failures;
            continue;
        }
        for (const auto& variant : variants) {
            const kelu::shots::SceneResult result = runner.run(*scene, variant);
            for (const QString& picture : result.pictures)
                out << picture << Qt::endl;
            if (!result.ok) {
                ++failures;
                err << "kelu-shots: scene " << scene->name() << " (" << variant.name
                    << ") failed:\n"
                    << result.log << Qt::flush;
            }
        }
    }
    sandbox->stop();
    if (failures > 0) {
        err << "kelu-shots: " << failures << " scene run(s) failed" << Qt::endl;
        return 1;
    }
    return 0;
}

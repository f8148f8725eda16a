// The sample host app: a phone-sized window that embeds the Kelu module, against the built-in
// sandbox service (default) or a real one.

#include "FlowRunner.h"
#include "HostController.h"
#include "kelu/KeluModule.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTextStream>

#include <memory>

#include <unistd.h>

// Runs the program in one pass: read the options, pick the service, build the module and its
// window, then either leave the window to a person or drive it with a flow. The service address
// and key settled early go into the host controller, which fills them into launch messages. Setup
// errors caught here print to standard error and return 2 before the event loop starts; after that
// the exit code is the loop's own. The objects live on the stack and refer to one another, so
// their declaration order is also their teardown order in reverse.
int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample host app of the Kelu module."));
    parser.addHelpOption();
    QCommandLineOption flowOption(
        QStringLiteral("flow"),
        QStringLiteral("Run the flow in FILE; with -, read the steps from standard input."),
        QStringLiteral("FILE"));
    QCommandLineOption launchOption(QStringLiteral("launch"),
                                    QStringLiteral("Launch message sent first (a flow step)."),
                                    QStringLiteral("JSON"));
    QCommandLineOption prefixOption(QStringLiteral("channel-prefix"),
                                    QStringLiteral("Prefix of the channel name."),
                                    QStringLiteral("PREFIX"), QStringLiteral("com.kelu.host"));
    QCommandLineOption urlOption(QStringLiteral("api-base-url"),
                                 QStringLiteral("Use this service instead of the sandbox."),
                                 QStringLiteral("URL"));
    QCommandLineOption keyOption(QStringLiteral("api-key"),
                                 QStringLiteral("API key for --api-base-url."),
                                 QStringLiteral("KEY"));
    QCommandLineOption faultOption(
        QStringLiteral("sandbox-fault"),
        QStringLiteral(
            "Make the sandbox fail PATH: 503 | malformed | cut | delay:MS (repeatable)."),
        QStringLiteral("PATH=FAULT"));
    QCommandLineOption themeOption(
        QStringLiteral("theme"),
        QStringLiteral("Brand the module: the launch keys in FILE (a JSON object such as "
                       "share/kelu/themes/branded.json of the install) go into every launch "
                       "message that does not set them itself."),
        QStringLiteral("FILE"));
    QCommandLineOption cacheOption(QStringLiteral("cache-dir"),
                                   QStringLiteral("Folder of the media cache."),
                                   QStringLiteral("DIR"));
    parser.addOptions({flowOption, launchOption, prefixOption, urlOption, keyOption, faultOption,
                       themeOption, cacheOption});

    // Help is printed before the GUI application starts, so it needs no display. Arguments that
    // do not parse here may still be Qt's own (-platform ...), left to the GUI application.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (parser.parse(arguments) && parser.isSet(QStringLiteral("help"))) {
        // The parser needs an application object to process the arguments. The process ends inside
        // this block, so the GUI application below is never a second one.
        QCoreApplication core(argc, argv);
        core.setApplicationName(QStringLiteral("kelu-host"));
        parser.process(core); // prints the help and exits
    }

    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kelu-host"));
    // Runs after the GUI application has taken out the options Qt knows itself, so whatever is
    // still unknown here is a real mistake and ends the process with an error.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);

    // The sandbox runs in-process on loopback with a key made for this run.
    std::unique_ptr<kelu::sandbox::SandboxServer> sandbox;
    QString apiBaseUrl = parser.value(urlOption);
    QString apiKey = parser.value(keyOption);
    // An empty address selects the sandbox. A key given on the command line is then overwritten,
    // and fault entries are read only in this branch.
    if (apiBaseUrl.isEmpty()) {
        apiKey = QString::number(QRandomGenerator::system()->generate64(), 16);
        try {
            sandbox = std::make_unique<kelu::sandbox::SandboxServer>(
                kelu::sandbox::SandboxServer::Options{apiKey.toStdString()});
            apiBaseUrl = QString::fromStdString(sandbox->start());
            // Faults are set before the module exists, so its first request already meets them.
            for (const QString& entry : parser.values(faultOption)) {
                const qsizetype eq = entry.indexOf(u'=');
                // Splits at the first equals sign: "/a=delay:200" has eq = 2, giving path "/a" and
                // fault "delay:200". Requiring eq > 0 turns down both a missing sign (-1) and an
                // empty path (0).
                const auto fault =
                    eq > 0 ? kelu::sandbox::Fault::parse(entry.mid(eq + 1).toStdString())
                           : std::nullopt;
                if (!fault) {
                    err << "kelu-host: bad --sandbox-fault " << entry << Qt::endl;
                    return 2;
                }
                sandbox->setFault(entry.left(eq).toStdString(), *fault);
            }
        } catch (const std::exception& e) {
            err << "kelu-host: the sandbox service did not start: " << e.what() << Qt::endl;
            return 2;
        }
    }

    QJsonObject themeKeys;
    if (parser.isSet(themeOption)) {
        QFile file(parser.value(themeOption));
        QJsonParseError error{};
        const QJsonDocument doc = file.open(QIODevice::ReadOnly)
                                      ? QJsonDocument::fromJson(file.readAll(), &error)
                                      : QJsonDocument();
        // A file that cannot be opened, text that is not JSON and a JSON array all end up here,
        // since none yields an object. An empty object passes and adds no keys.
        if (!doc.isObject()) {
            err << "kelu-host: --theme " << parser.value(themeOption)
                << " is not a readable JSON object" << Qt::endl;
            return 2;
        }
        themeKeys = doc.object();
    }

    kelu::KeluModule module({parser.value(prefixOption), parser.value(cacheOption)});
    QQuickView view;
    view.setTitle(QStringLiteral("Kelu sample host"));
    view.resize(390, 844);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // The controller is on the stack although the view is its parent. Declared after the view, it
    // is destroyed first and leaves the parent's child list; declared before it, the view would
    // delete a stack object.
    HostController host(module, apiBaseUrl, apiKey, &view);
    // Must come before the launch option is expanded below, or that message would miss the theme
    // keys.
    host.setLaunchDefaults(themeKeys);
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QUrl homeUrl(QStringLiteral("qrc:/qt/qml/KeluHost/HostHome.qml"));
    auto* homeComponent = new QQmlComponent(view.engine(), homeUrl, &view);
    // The controller is handed over as an initial property, so the page's bindings find it set
    // when they are first evaluated.
    QObject* home = homeComponent->createWithInitialProperties(
        {{QStringLiteral("host"), QVariant::fromValue(static_cast<QObject*>(&host))}});
    view.setContent(homeUrl, homeComponent, home);
    view.show();

    const bool flowFromInput = parser.value(flowOption) == u"-";
    QList<kelu::host::FlowStep> steps;
    try {
        // The launch step goes in ahead of the steps from the file, so it runs on the screen those
        // steps expect.
        if (parser.isSet(launchOption))
            steps << *kelu::host::FlowStep::parse(QStringLiteral("launch ") +
                                                  host.expand(parser.value(launchOption)));
        if (parser.isSet(flowOption) && !flowFromInput)
            steps << kelu::host::FlowRunner::readFile(parser.value(flowOption));
    } catch (const std::exception& e) {
        err << "kelu-host: " << e.what() << Qt::endl;
        return 2;
    }

    if (!parser.isSet(flowOption)) {
        // The report goes to the host's screen and, for the person at the terminal, here.
        QObject::connect(&module, &kelu::KeluModule::usageReportReceived, &app,
                         [&out](const kelu::UsageReport& report) {
                             out << "receiveResult " << report.json << Qt::endl;
                         });
        // Without a flow, the list holds at most the launch step, so the first entry is that
        // message.
        if (!steps.isEmpty())
            host.openModule(steps.first().text);
        return app.exec();
    }

    kelu::host::FlowRunner runner(module, view, steps, out);
    runner.setLaunchExpander([&host](const QString& json) { return host.expand(json); });
    runner.setPageOpener([&host](const QUrl& page, const QVariantMap& properties) {
        return host.showPage(page, properties);
    });
    // The runner's code becomes the exit code of the process, by way of the event loop.
    QObject::connect(&runner, &kelu::host::FlowRunner::finished, &app,
                     [&](int code) { app.exit(code); });
    // With "--flow -" each line of standard input is a step, run as soon as it arrives.
    std::unique_ptr<QSocketNotifier> input;
    if (flowFromInput) {
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, &runner, [&] {
            char buffer[4096];
            // Takes what is there, up to 4096 bytes, with no regard to line ends: a step of 5000
            // bytes arrives in at least two pieces, and one piece may hold several steps.
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n > 0) {
                runner.feed(QByteArray(buffer, static_cast<qsizetype>(n)));
            } else {
                // Zero means end of input and a negative count an error; both end the steps. At
                // end of input the descriptor stays readable, so an enabled notifier would keep
                // firing.
                input->setEnabled(false);
                runner.endOfInput();
            }
        });
        // Carries no bytes, but ensures feed() has been called before start() even when no input
        // has arrived yet.
        runner.feed({});
    }
    runner.start();
    const int code = app.exec();
    // Closes the module while the view, the controller and the sandbox still exist; the exit code
    // is kept aside until this is done.
    module.close();
    return code;
}

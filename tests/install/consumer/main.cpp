// An outside host, built against the installed package only (README, docs/INTEGRATION.md and
// include/kelu/): themes the module, starts it on every start page against a service that
// refuses connections, hears the failure, leaves and prints the typed usage report.
#include <kelu/KeluModule.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTimer>

#include <cstdio>
#include <functional>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    window.show();

    // A loopback port where nothing listens.
    int port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }

    kelu::KeluModule module({QStringLiteral("com.example.consumer"), QString()});
    bool serviceFailed = false;
    QObject::connect(&module, &kelu::KeluModule::errorOccurred, &app,
                     [&](const kelu::ModuleError& error) {
                         if (error.code == QLatin1String(kelu::ModuleError::kServiceFailed))
                             serviceFailed = true;
                     });
    QObject::connect(&module, &kelu::KeluModule::usageReportReceived, &app,
                     [&](const kelu::UsageReport& report) {
                         std::printf("service error %s\n", serviceFailed ? "seen" : "missing");
                         std::printf("report %d %d %d %d %d\n", report.assessmentsStarted,
                                     report.assessmentsSubmitted, report.exercisesViewed,
                                     report.workoutsStarted, report.workoutsCompleted);
                         std::printf("%s\n", qPrintable(report.json));
                         app.quit();
                     });
    module.open(&window);

    kelu::LaunchOptions options;
    options.apiKey = QStringLiteral("consumer-key");
    options.userId = QStringLiteral("consumer-user");
    options.apiBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
    options.assessmentId = 1;
    options.reliefId = 1;
    kelu::ThemeOptions theme;
    theme.colors.emplace().assessments = QStringLiteral("#7A1F5C");
    kelu::TextStyleOptions heading;
    heading.weight = 800;
    theme.textStyles.emplace().headlineLarge = heading;
    options.theme = theme;
    options.primaryColor = QStringLiteral("#7A1F5C");

    const QStringList pages{"directory",
                            "assessments",
                            "assessment",
                            "prescriptions",
                            "workout",
                            "minis",
                            "movement-health-dashboard",
                            "relief"};
    // Lives until exec() returns, past every call it schedules; a shared copy that captured
    // itself would never be freed.
    std::function<void(int)> launchNext;
    launchNext = [&](int i) {
        if (i == pages.size()) {
            // Give the last page's requests their answer, then leave as the user does.
            QTimer::singleShot(1500, &app, [&] { module.leave(); });
            return;
        }
        options.startingPage = pages[i];
        module.launch(options, [&, i](const kelu::KeluReply& reply) {
            std::printf("%s %s\n", qPrintable(pages[i]), reply.ok ? "ok" : "refused");
            QTimer::singleShot(200, &app, [&launchNext, i] { launchNext(i + 1); });
        });
    };
    std::printf("kelu %s\n", kelu::version());
    launchNext(0);
    QTimer::singleShot(20000, &app, [&] { app.exit(2); });
    return app.exec();
}

// An outside host, built against the installed package only: opens the module, launches it,
// leaves it and prints the usage report.
#include <kelu/KeluModule.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    kelu::KeluModule module;
    module.open(&window);
    QObject::connect(&module, &kelu::KeluModule::usageReportReceived, &app,
                     [&](const QString& json) {
                         std::printf("%s\n", qPrintable(json));
                         app.quit();
                     });
    module.sendLaunchMessage(QStringLiteral("{}"), [&](const kelu::KeluReply& reply) {
        if (reply.ok)
            module.leave();
        else
            app.exit(1);
    });
    QTimer::singleShot(10000, &app, [&] { app.exit(2); });
    return app.exec();
}

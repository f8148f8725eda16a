#pragma once

// The one header a host app includes to embed the Kelu module.
//
//     kelu::KeluModule module({.channelPrefix = "com.example.host"});
//     QObject::connect(&module, &kelu::KeluModule::usageReportReceived, ...);
//     QObject::connect(&module, &kelu::KeluModule::errorOccurred, ...);
//     module.open(window);                       // full size over the window's content
//     module.launch({.apiKey = "…", .userId = "…", .apiBaseUrl = "https://…"});
//
// The module closes itself when the user leaves it (after sending the usage report) and
// emits closed(). Everything runs on the GUI thread. docs/INTEGRATION.md has the whole
// contract.

#include "kelu/KeluExport.h"
#include "kelu/LaunchOptions.h"
#include "kelu/ModuleError.h"
#include "kelu/UsageReport.h"
#include "kelu/Version.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QQuickWindow;

namespace kelu {

class KeluModulePrivate;

struct KELU_EXPORT KeluModuleOptions {
    // Reverse-domain prefix agreed with the module; the channel is
    // prefix + ".test_kelu_module/result".
    QString channelPrefix = QStringLiteral("com.kelu.host");
    // Folder of the media cache; empty: under the platform cache location.
    QString cacheDirectory;
};

// The reply to a call on the channel.
struct KELU_EXPORT KeluReply {
    bool ok = false;      // false: error reply, or nobody handled the method
    QVariant value;       // the reply's value when ok
    QString errorCode;    // when !ok
    QString errorMessage; // when !ok
};

class KELU_EXPORT KeluModule : public QObject {
    Q_OBJECT
public:
    explicit KeluModule(KeluModuleOptions options = {}, QObject* parent = nullptr);
    ~KeluModule() override;

    // Starts the module and shows it over the whole content of `window`; with no window it
    // opens its own phone-sized window. Opening an open module does nothing.
    void open(QQuickWindow* window = nullptr);
    // Leaves the module as the user does: sends the usage report, then closes the view.
    void leave();
    // The platform's back action (a phone's back key or gesture), for hosts that have one:
    // closes the dialog or sheet on top, else goes back one page. False when there was
    // nothing to close or go back from (the first page stays; leaving is the user's choice).
    bool back();
    // Closes the module's view without a usage report.
    void close();
    bool isOpen() const;

    QString channelName() const;

    // The host's end of the channel. Calls are delivered on the event loop; `onReply` runs once.
    void invokeMethod(const QString& method, const QVariant& argument,
                      std::function<void(const KeluReply&)> onReply = {});
    // "getResult" with the launch JSON.
    void sendLaunchMessage(const QString& json, std::function<void(const KeluReply&)> onReply = {});
    // The same launch message from typed options.
    void launch(const LaunchOptions& options, std::function<void(const KeluReply&)> onReply = {});
    // Handles calls from the module other than the usage report (which is signalled); the
    // returned value is the reply.
    void setMethodCallHandler(
        std::function<QVariant(const QString& method, const QVariant& argument)> handler);

    // The root item of the module's pages while open (for tools that look inside), else null.
    QObject* rootItem() const;

signals:
    void opened();
    // The module's usage report ("receiveResult"), read into its five counters; the JSON text
    // is report.json.
    void usageReportReceived(const kelu::UsageReport& report);
    // A failure the host may want to know of (ModuleError's codes); the user sees the page's
    // own error state.
    void errorOccurred(const kelu::ModuleError& error);
    void closed();

private:
    std::unique_ptr<KeluModulePrivate> d;
};

} // namespace kelu

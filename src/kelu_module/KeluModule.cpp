/*
 * Runs the module's runtime for the host and joins the two by a method channel inside the process:
 * the runtime gets the module end of the messenger, the host channel the other. Host calls leave
 * through invokeMethod and come back as a KeluReply. Calls from the module arrive at answer, which
 * turns usage reports into a signal and hands the rest to the host's handler. Opening, going back
 * and closing are passed to the runtime, whose signals are emitted again from here.
 */
#include "kelu/KeluModule.h"

#include "ModuleRuntime.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/MethodChannel.h"
#include "kelu_components/platform/MissingPluginException.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/services/ExitSdk.h"
#include "kelu_components/services/MethodChannelService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

namespace kelu {

class KeluModulePrivate {
public:
    explicit KeluModulePrivate(const KeluModuleOptions& options)
        : channelName(options.channelPrefix +
                      QString::fromLatin1(MethodChannelService::kChannelSuffix))
        , runtime(messenger.moduleEnd(), ModuleContextOptions{channelName, options.cacheDirectory})
        , hostChannel(channelName, messenger.hostEnd()) {}

    // Declaration order matters: the runtime and the host channel are built from the name and the
    // messenger, so they come after both and are destroyed before them.
    QString channelName;
    InProcessMessenger messenger;
    ModuleRuntime runtime;
    MethodChannel hostChannel;
    std::function<QVariant(const QString&, const QVariant&)> handler;
};

namespace {
// Text that is not a JSON object, or a count that is missing or not an integer, gives 0 instead of
// an error; the original text stays available in `json`.
UsageReport readReport(const QString& json) {
    UsageReport report;
    report.json = json;
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    report.assessmentsStarted = o.value(QLatin1String("assessmentsStarted")).toInt();
    report.assessmentsSubmitted = o.value(QLatin1String("assessmentsSubmitted")).toInt();
    report.exercisesViewed = o.value(QLatin1String("exercisesViewed")).toInt();
    report.workoutsStarted = o.value(QLatin1String("workoutsStarted")).toInt();
    report.workoutsCompleted = o.value(QLatin1String("workoutsCompleted")).toInt();
    return report;
}

// `call` is taken by value so the coroutine's frame owns it. An exception, the handler's own
// included, is kept in the task and reaches whoever awaits it.
QCoro::Task<QVariant> answer(KeluModule* module, KeluModulePrivate* d, MethodCall call) {
    // Usage reports end here and do not reach the host's handler, even when one is set.
    if (call.method == QStringLiteral("receiveResult")) {
        emit module->usageReportReceived(readReport(call.arguments.toString()));
        co_return QVariant();
    }
    if (d->handler)
        co_return d->handler(call.method, call.arguments);
    throw MissingPluginException(d->channelName, call.method);
}
} // namespace

KeluModule::KeluModule(KeluModuleOptions options, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<KeluModulePrivate>(options)) {
    connect(&d->runtime, &ModuleRuntime::opened, this, &KeluModule::opened);
    connect(&d->runtime, &ModuleRuntime::closed, this, &KeluModule::closed);
    connect(&d->runtime, &ModuleRuntime::errorOccurred, this, &KeluModule::errorOccurred);
    d->hostChannel.setMethodCallHandler(
        [this](MethodCall call) { return answer(this, d.get(), std::move(call)); });
}

KeluModule::~KeluModule() {
    // The channel's handler captures this object and `d`, so it is removed before the runtime
    // closes and the members go.
    d->hostChannel.setMethodCallHandler({});
    d->runtime.close();
}

void KeluModule::open(QQuickWindow* window) {
    d->runtime.open(window);
}

void KeluModule::leave() {
    // Unlike close, this leaves through exitSDK, which needs the context's container; without a
    // context nothing happens.
    if (ModuleContext* context = d->runtime.context())
        exitSDK(context->container());
}

bool KeluModule::back() {
    return d->runtime.back();
}

void KeluModule::close() {
    d->runtime.close();
}

bool KeluModule::isOpen() const {
    return d->runtime.isOpen();
}

QString KeluModule::channelName() const {
    return d->channelName;
}

QObject* KeluModule::rootItem() const {
    return d->runtime.rootItem();
}

void KeluModule::invokeMethod(const QString& method, const QVariant& argument,
                              std::function<void(const KeluReply&)> onReply) {
    d->hostChannel.invokeMethod(method, argument, [onReply](MethodResult result) {
        if (!onReply)
            return;
        KeluReply reply;
        // Reading the value rethrows the call's failure. The specific types are caught before
        // std::exception, which would otherwise take them and lose their error codes.
        try {
            reply.value = result.value();
            reply.ok = true;
        } catch (const PlatformException& e) {
            reply.errorCode = e.code();
            reply.errorMessage = e.message().value_or(QString());
        } catch (const MissingPluginException& e) {
            reply.errorCode = QStringLiteral("unhandled");
            reply.errorMessage = QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            reply.errorCode = QStringLiteral("error");
            reply.errorMessage = QString::fromUtf8(e.what());
        }
        // Called outside the try, so an exception from the host's callback is not mistaken for a
        // failed call.
        onReply(reply);
    });
}

void KeluModule::sendLaunchMessage(const QString& json,
                                   std::function<void(const KeluReply&)> onReply) {
    invokeMethod(QStringLiteral("getResult"), json, std::move(onReply));
}

void KeluModule::launch(const LaunchOptions& options,
                        std::function<void(const KeluReply&)> onReply) {
    sendLaunchMessage(options.toJson(), std::move(onReply));
}

void KeluModule::setMethodCallHandler(
    std::function<QVariant(const QString&, const QVariant&)> handler) {
    // Replaces the earlier handler from the next call on; an empty one makes calls other than
    // usage reports fail with MissingPluginException.
    d->handler = std::move(handler);
}

} // namespace kelu

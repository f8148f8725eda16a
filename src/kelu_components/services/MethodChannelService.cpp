/*
 * Connects the module to its host: launch messages come in through handleCall(), and usage data
 * goes out through sendData(). A launch message is decoded completely before the session and key
 * notifiers are told, so a refused one changes neither. Refusals go both to the context's error
 * report and back to the caller as a PlatformException. Without a channel the service still
 * exists, but sends nothing.
 */
#include "kelu_components/services/MethodChannelService.h"

#include "kelu_api/JsonText.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/persistence/ViewSessionManager.h"
#include "kelu_components/platform/MethodChannel.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/services/ModuleContext.h"

#include <nlohmann/json.hpp>

namespace kelu {

const state::Provider<std::shared_ptr<MethodChannelService>>
    invokeMethodChannelProvider("invokeMethodChannelProvider", [](state::Ref& ref) {
        auto service = std::make_shared<MethodChannelService>(ref.container());
        service->initChannel();
        return service;
    });

namespace {

using nlohmann::json;

const QString kInvalidLaunch = QStringLiteral("invalid-launch-message");

// Being noreturn, it lets the checks in applyLaunchMessage() stand as plain guards: the code after
// them can rely on the condition.
[[noreturn]] void reject(const QString& why) {
    throw PlatformException(kInvalidLaunch, QStringLiteral("getResult: ") + why);
}

} // namespace

MethodChannelService::MethodChannelService(state::Container& container)
    : m_container(container) {}

MethodChannelService::~MethodChannelService() = default;

void MethodChannelService::initChannel() {
    try {
        ModuleContext* context = m_container.read(moduleContextProvider.cell());
        m_channel = std::make_unique<MethodChannel>(context->channelName(), context->messenger());
        // The handler holds a bare `this`, so it must not be called once the service is gone.
        m_channel->setMethodCallHandler([this](MethodCall call) { return handleCall(call); });
    } catch (...) {
        // This also drops a channel that was created but failed to take its handler, so sendData()
        // finds null and returns early.
        m_channel.reset(); // without a channel the module simply hears nothing
    }
}

// Methods other than "getResult" are not refused: they get the same empty QVariant as a launch
// message that was applied.
QCoro::Task<QVariant> MethodChannelService::handleCall(MethodCall call) {
    if (call.method == QStringLiteral("getResult")) {
        // The counters start again with every launch message, even a malformed one.
        m_container.invalidate(usageDataManagerProvider.cell());
        try {
            applyLaunchMessage(call.arguments);
        } catch (const PlatformException& e) {
            m_container.read(moduleContextProvider.cell())
                ->reportError({QString::fromLatin1(ModuleError::kLaunchRefused),
                               e.message().value_or(e.code()),
                               {},
                               0});
            // Rethrows the same exception after reporting it, so the code and message reach the
            // caller unchanged.
            throw;
        }
    }
    co_return QVariant();
}

void MethodChannelService::applyLaunchMessage(const QVariant& argument) {
    if (argument.typeId() != QMetaType::QString)
        reject(QStringLiteral("the argument must be a string holding a JSON object"));
    // The string_view passed to the parser points into this buffer, so the buffer needs a name and
    // must outlive the parse.
    const QByteArray utf8 = argument.toString().toUtf8();
    QString why;
    std::optional<json> parsed = JsonText::parse(std::string_view(utf8.data(), utf8.size()), &why);
    if (!parsed)
        reject(QStringLiteral("the argument ") + why);
    json message = std::move(*parsed);
    // Valid JSON is not enough: "[1,2]" parses, yet is refused here because it is an array.
    if (!message.is_object())
        reject(QStringLiteral("the argument must be a JSON object"));

    ModuleKeysUpdate update;
    try {
        update = ModuleKeysUpdate::fromLaunchMessage(message);
    } catch (const launch_keys::LaunchKeyError& e) {
        reject(QString::fromUtf8(e.what()));
    }
    m_container.notifier(viewSessionManagerProvider.notifier()).launchApplied();
    m_container.notifier(moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
}

void MethodChannelService::sendData(const QString& json) {
    if (!m_channel)
        return;
    try {
        // The host may not listen at all; the module does not notice.
        m_channel->invokeMethod(QStringLiteral("receiveResult"), json, {});
    } catch (...) {
    }
}

} // namespace kelu

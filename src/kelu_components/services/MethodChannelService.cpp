/*
 * Receives launch messages from the host over a method channel and sends results back. A getResult
 * call goes through handleCall() to applyLaunchMessage(), which parses the JSON text, checks the
 * fields with small typed readers and hands one ModuleKeysUpdate to the keys manager. That happens
 * only after the whole message has passed, so a rejected one leaves the keys untouched, although
 * the usage counters are already reset. When no channel could be made, sendData() does nothing.
 */
#include "kelu_components/services/MethodChannelService.h"

#include "kelu_api/JsonText.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/platform/MethodChannel.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/services/ModuleContext.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace kelu {

const state::Provider<std::shared_ptr<MethodChannelService>>
    invokeMethodChannelProvider("invokeMethodChannelProvider", [](state::Ref& ref) {
        auto service = std::make_shared<MethodChannelService>(ref.container());
        // The channel is set up before the service is handed out, so its first user already has
        // one that listens to the host.
        service->initChannel();
        return service;
    });

namespace {

using nlohmann::json;

const QString kInvalidLaunch = QStringLiteral("invalid-launch-message");

// Leaves the reading of a message from any depth by throwing. The typed readers depend on it not
// returning, as they convert the value right after their check.
[[noreturn]] void reject(const QString& why) {
    throw PlatformException(kInvalidLaunch, QStringLiteral("getResult: ") + why);
}

QString quoted(const char* key) {
    return u'"' + QString::fromUtf8(key) + u'"';
}

// Treats a missing key and an explicit null alike, so a sender may use either for "not given". The
// result points into the object and is valid only while that object lives unchanged.
const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Absent gives nullopt, a wrong type rejects the whole message; the readers below follow the same
// pattern.
std::optional<QString> text(const json& object, const char* key) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        reject(quoted(key) + QStringLiteral(" must be a string"));
    return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> integer(const json& object, const char* key) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    // Checked before the signed conversion because 9223372036854775808, one above the qint64
    // maximum, also counts as an integer in the JSON library and would turn negative.
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
        reject(quoted(key) + QStringLiteral(" is out of range"));
    // The literal matters: 3 passes, while 3.0 is parsed as a floating-point number and is
    // rejected.
    if (!value->is_number_integer())
        reject(quoted(key) + QStringLiteral(" must be an integer"));
    return value->get<qint64>();
}

std::optional<bool> boolean(const json& object, const char* key) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        reject(quoted(key) + QStringLiteral(" must be a boolean"));
    return value->get<bool>();
}

std::optional<json> objectOrNull(const json& object, const char* key) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        reject(quoted(key) + QStringLiteral(" must be an object"));
    return *value;
}

std::optional<json> array(const json& object, const char* key) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        reject(quoted(key) + QStringLiteral(" must be an array"));
    return *value;
}

} // namespace

MethodChannelService::MethodChannelService(state::Container& container)
    : m_container(container) {}

MethodChannelService::~MethodChannelService() = default;

void MethodChannelService::initChannel() {
    try {
        ModuleContext* context = m_container.read(moduleContextProvider.cell());
        m_channel = std::make_unique<MethodChannel>(context->channelName(), context->messenger());
        // The handler captures this, so the channel must not outlive the service; m_channel owns
        // it.
        m_channel->setMethodCallHandler([this](MethodCall call) { return handleCall(call); });
    } catch (...) {
        m_channel.reset(); // without a channel the module simply hears nothing
    }
}

// Method names other than getResult get the same empty reply as a successful launch message. A
// rejection leaves as an exception through the returned task.
QCoro::Task<QVariant> MethodChannelService::handleCall(MethodCall call) {
    if (call.method == QStringLiteral("getResult")) {
        // The counters start again with every launch message, even a malformed one.
        m_container.invalidate(usageDataManagerProvider.cell());
        applyLaunchMessage(call.arguments);
    }
    co_return QVariant();
}

void MethodChannelService::applyLaunchMessage(const QVariant& argument) {
    if (argument.typeId() != QMetaType::QString)
        reject(QStringLiteral("the argument must be a string holding a JSON object"));
    const QByteArray utf8 = argument.toString().toUtf8();
    QString why;
    std::optional<json> parsed = JsonText::parse(std::string_view(utf8.data(), utf8.size()), &why);
    if (!parsed)
        reject(QStringLiteral("the argument ") + why);
    json message = std::move(*parsed);
    if (!message.is_object())
        reject(QStringLiteral("the argument must be a JSON object"));

    ModuleKeysUpdate update;
    // Without a theme both style maps go back to empty (defaults); with one, each of its two
    // maps replaces the previous one only when given.
    update.textTheme = json::object();
    update.colorTheme = json::object();
    if (auto theme = objectOrNull(message, "theme")) {
        // A theme holding only "colors" leaves textTheme unset, which keeps the previous text
        // styles, and replaces just the colours.
        update.textTheme = objectOrNull(*theme, "text_styles");
        update.colorTheme = objectOrNull(*theme, "colors");
    }
    // A missing apiKey or userId becomes an empty string, whereas the optional fields below stay
    // unset, so the keys manager can tell a missing value from a given one.
    update.apiKey = text(message, "apiKey").value_or(QString());
    update.userId = text(message, "userId").value_or(QString());
    update.assessmentId = integer(message, "assessmentId");
    update.primaryColor = text(message, "primaryColor");
    update.isAppBarTransparent = boolean(message, "isAppBarTransparent");
    update.fontFamily = text(message, "fontFamily");
    update.startingPage = text(message, "startingPage");
    update.apiBaseUrl = text(message, "apiBaseUrl");
    update.workoutCategories = array(message, "workout_categories").value_or(json::array());
    update.reliefId = integer(message, "reliefId");
    // A missing list leaves dashboardItems as it is in the fresh update, while an empty array sets
    // an empty list. One element of another type rejects the whole message.
    if (auto items = array(message, "dashboard_items")) {
        QStringList list;
        for (const auto& item : *items) {
            if (!item.is_string())
                reject(QStringLiteral("every element of \"dashboard_items\" must be a string"));
            list << QString::fromStdString(item.get<std::string>());
        }
        update.dashboardItems = list;
    }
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

// Sends arbitrary bytes to the module on the host channel, as a host would, and checks what
// comes back. An input whose first byte is odd is a launch message: the rest is its JSON text,
// sent as "getResult" (so seeds stay meaningful whatever the channel layout); an even first byte
// sends the rest as it stands. Then: every message gets one well-formed reply, a refused message
// leaves the launch keys as they were, and an accepted launch message was one whole JSON object of
// bounded depth whose texts became the keys.
#include "JsonShape.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/CodecError.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/platform/MethodChannel.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/platform/StandardMethodCodec.h"
#include "kelu_components/services/MethodChannelService.h"
#include "kelu_components/services/ModuleContext.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using namespace kelu;

namespace {

const QString kChannel = QStringLiteral("fuzz") + MethodChannelService::kChannelSuffix;
constexpr int kMaxDepth = 64;

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// One module instance for the whole run, as a host keeps one while it sends many messages.
struct Rig {
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ManualClock clock;
    ModuleContext context{messenger.moduleEnd(), platform, {kChannel, {}, &clock}};
    std::shared_ptr<MethodChannelService> service =
        context.container().read(invokeMethodChannelProvider.cell());

    ModuleKeys keys() { return context.container().read(moduleKeysManagerProvider.cell()); }
};

Rig* rig = nullptr;

// A launch message the module accepted: the texts it carried are now the keys.
void checkAccepted(const QVariant& argument, const ModuleKeys& keys) {
    check(argument.typeId() == QMetaType::QString);
    const std::string text = argument.toString().toStdString();
    const std::optional<JsonShape> shape = JsonShape::of(text);
    check(shape && shape->depth <= kMaxDepth);
    const nlohmann::json message = nlohmann::json::parse(text);
    check(message.is_object());
    if (shape->repeatedKey)
        return;
    const auto textOf = [&](const char* key, const QString& fallback) {
        const auto it = message.find(key);
        return it == message.end() || it->is_null()
                   ? fallback
                   : QString::fromStdString(it->get<std::string>());
    };
    check(keys.apiKey == textOf("apiKey", QString()));
    check(keys.userId == textOf("userId", QString()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Kept for the whole run on purpose: the event loop of every message.
    new QCoreApplication(*argc, *argv);
    rig = new Rig;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const StandardMethodCodec codec;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArray bytes =
        data[0] & 1 ? codec.encodeMethodCall({QStringLiteral("getResult"), QString::fromUtf8(rest)})
                    : rest;
    const ModuleKeys before = rig->keys();

    std::optional<std::optional<QByteArray>> reply;
    rig->messenger.hostEnd().send(kChannel, bytes,
                                  [&reply](std::optional<QByteArray> r) { reply = std::move(r); });
    // The reply is queued on the event loop; a message that never gets one is a fault.
    for (int turn = 0; !reply && turn < 100; ++turn)
        QCoreApplication::processEvents();
    check(reply.has_value() && reply->has_value());
    const ModuleKeys after = rig->keys();

    std::optional<MethodCall> call;
    try {
        call = codec.decodeMethodCall(bytes);
    } catch (const CodecError&) {
    }
    try {
        const QVariant result = codec.decodeEnvelope(**reply);
        check(call.has_value() && result.isNull());
        if (call->method == QStringLiteral("getResult"))
            checkAccepted(call->arguments, after);
        else
            check(after == before);
    } catch (const PlatformException& error) {
        const QString expected = call ? QStringLiteral("invalid-launch-message")
                                      : QString::fromLatin1(MethodChannel::kMalformedCallCode);
        check(error.code() == expected);
        check(call ? call->method == QStringLiteral("getResult") : true);
        check(after == before);
    } catch (const CodecError&) {
        check(false); // the module's own reply must always decode
    }
    return 0;
}

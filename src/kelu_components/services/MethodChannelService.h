#pragma once

#include "kelu_components/platform/MethodCall.h"
#include "kelu_components/state/Provider.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace kelu {

class MethodChannel;

// The module's end of the host channel: takes the launch message ("getResult") and sends the
// usage report ("receiveResult").
class MethodChannelService {
public:
    static constexpr const char* kChannelSuffix = ".test_kelu_module/result";

    explicit MethodChannelService(state::Container& container);
    ~MethodChannelService();

    // Registers the handler for calls from the host; a failure to register is swallowed.
    void initChannel();
    // Sends `json` as "receiveResult"; the host's reply, or its failure, is dropped. Nothing waits
    // for it: a reply that never comes (the application quits first) leaves nothing suspended.
    void sendData(const QString& json);

    // Handles one call from the host (public for tests of the decoding rules).
    QCoro::Task<QVariant> handleCall(MethodCall call);

private:
    void applyLaunchMessage(const QVariant& argument);

    state::Container& m_container;
    std::unique_ptr<MethodChannel> m_channel;
};

extern const state::Provider<std::shared_ptr<MethodChannelService>> invokeMethodChannelProvider;

} // namespace kelu

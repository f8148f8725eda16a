#pragma once

#include "kelu_components/platform/BinaryMessenger.h"
#include "kelu_components/platform/MethodCall.h"
#include "kelu_components/platform/MethodResult.h"
#include "kelu_components/platform/StandardMethodCodec.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace kelu {

// A named channel of method calls over a BinaryMessenger.
//
// Calls in flight and running handlers hold only copies (the codec, the channel name, the
// handler), never the channel object, so destroying the channel while they are pending is safe.
// The messenger must outlive the channel.
class MethodChannel {
public:
    // Handles one incoming call; its value is sent back as a success reply (a null QVariant for
    // "nothing to report"). Throw PlatformException for an error reply with its code, message
    // and details; any other exception becomes an error reply with code "error" and its text;
    // MissingPluginException sends no reply at all (the caller sees the method as unhandled).
    using MethodCallHandler = std::function<QCoro::Task<QVariant>(MethodCall call)>;
    using ResultCallback = std::function<void(MethodResult result)>;

    MethodChannel(QString name, BinaryMessenger& messenger,
                  const StandardMethodCodec& codec = StandardMethodCodec());
    ~MethodChannel();

    MethodChannel(const MethodChannel&) = delete;
    MethodChannel& operator=(const MethodChannel&) = delete;

    const QString& name() const { return m_name; }

    // The reply's value. Throws PlatformException for an error reply, MissingPluginException
    // when nobody answers, CodecError when the argument cannot be encoded or the reply is
    // malformed.
    QCoro::Task<QVariant> invokeMethod(const QString& method, const QVariant& arguments = {}) const;
    // The same for callers that cannot co_await: `onResult` (may be empty) runs once, later, on
    // the event loop.
    void invokeMethod(const QString& method, const QVariant& arguments,
                      ResultCallback onResult) const;

    // Replaces the handler for incoming calls; an empty handler unregisters it. Calls that
    // arrive after this channel is destroyed are answered as unhandled.
    void setMethodCallHandler(MethodCallHandler handler);

    // Name of the error code sent when an incoming call cannot be decoded.
    static constexpr const char* kMalformedCallCode = "malformed-call";
    // Error code sent for a handler failure that is not a PlatformException.
    static constexpr const char* kHandlerErrorCode = "error";

private:
    QString m_name;
    BinaryMessenger& m_messenger;
    StandardMethodCodec m_codec;
    std::shared_ptr<int> m_registration; // handlers registered by this object live while it does
};

} // namespace kelu

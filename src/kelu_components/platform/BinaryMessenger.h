#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace kelu {

// Sends opaque messages on named channels to the other side (host app or module) and answers
// the messages that arrive from it. Everything runs on the one UI event loop.
class BinaryMessenger {
public:
    // The other side's answer; std::nullopt when nobody handles the channel.
    using Reply = std::function<void(std::optional<QByteArray> reply)>;
    // Handles one incoming message; must call `reply` once (later calls are ignored).
    using MessageHandler = std::function<void(QByteArray message, Reply reply)>;

    virtual ~BinaryMessenger() = default;

    // Delivers `message` to the other side's handler for `channel`. `onReply` (may be empty) runs
    // later on the event loop, never inside send, exactly once while this messenger lives.
    virtual void send(const QString& channel, const QByteArray& message, Reply onReply) = 0;

    // Replaces this side's handler for `channel`; an empty handler unregisters it.
    virtual void setMessageHandler(const QString& channel, MessageHandler handler) = 0;
};

} // namespace kelu

#include "kelu_components/platform/InProcessMessenger.h"

#include "kelu_components/platform/QueuedReply.h"

#include <QObject>
#include <QPointer>

#include <map>

namespace kelu {

class InProcessMessenger::End : public BinaryMessenger {
public:
    void connectTo(End* peer) { m_peer = peer; }

    void send(const QString& channel, const QByteArray& message, Reply onReply) override {
        Reply reply = QueuedReply::wrap(std::move(onReply), &m_events);
        // Runs on the peer's queue, so it is dropped (and the reply with it) if the peer goes.
        End* peer = m_peer;
        QMetaObject::invokeMethod(
            &peer->m_events,
            [peer, channel, message, reply]() { peer->deliver(channel, message, reply); },
            Qt::QueuedConnection);
    }

    void setMessageHandler(const QString& channel, MessageHandler handler) override {
        if (handler)
            m_handlers[channel] = std::move(handler);
        else
            m_handlers.erase(channel);
    }

private:
    void deliver(const QString& channel, const QByteArray& message, const Reply& reply) {
        const auto it = m_handlers.find(channel);
        if (it == m_handlers.end()) {
            reply(std::nullopt);
            return;
        }
        // A copy: the handler may replace or remove itself while it runs.
        const MessageHandler handler = it->second;
        try {
            handler(message, reply);
        } catch (...) {
            // A handler that throws has not answered; the sender sees no reply.
            reply(std::nullopt);
        }
    }

    QObject m_events; // context of the calls queued for this end
    End* m_peer = nullptr;
    std::map<QString, MessageHandler> m_handlers;
};

InProcessMessenger::InProcessMessenger()
    : m_host(std::make_unique<End>())
    , m_module(std::make_unique<End>()) {
    m_host->connectTo(m_module.get());
    m_module->connectTo(m_host.get());
}

InProcessMessenger::~InProcessMessenger() = default;

BinaryMessenger& InProcessMessenger::hostEnd() {
    return *m_host;
}

BinaryMessenger& InProcessMessenger::moduleEnd() {
    return *m_module;
}

} // namespace kelu

/*
 * Turns a reply callback into one whose copies share a single slot. The first answer wins, and
 * when the last copy goes, the slot's destructor sends std::nullopt if none came.
 */
#include "kelu_components/platform/QueuedReply.h"

#include <QPointer>

#include <memory>

namespace kelu {

namespace {

class ReplySlot {
public:
    ReplySlot(BinaryMessenger::Reply target, QObject* context)
        : m_target(std::move(target))
        , m_context(context)
        , m_direct(context == nullptr) {}

    ReplySlot(const ReplySlot&) = delete;
    ReplySlot& operator=(const ReplySlot&) = delete;

    ~ReplySlot() {
        if (!m_answered)
            post(std::nullopt);
    }

    void answer(std::optional<QByteArray> reply) {
        if (m_answered)
            return;
        // Set before posting, because a direct target runs inside post() and may call the wrapper
        // again.
        m_answered = true;
        post(std::move(reply));
    }

private:
    void post(std::optional<QByteArray> reply) {
        if (!m_target)
            return;
        if (m_direct) {
            m_target(std::move(reply));
            return;
        }
        if (!m_context)
            return;
        QMetaObject::invokeMethod(
            m_context.data(),
            [target = std::move(m_target), reply = std::move(reply)]() { target(reply); },
            Qt::QueuedConnection);
        m_target = nullptr;
    }

    BinaryMessenger::Reply m_target;
    QPointer<QObject> m_context;
    // Fixed at construction: later a null m_context can also mean that the context was destroyed,
    // and then the reply is dropped, not delivered directly.
    bool m_direct;
    bool m_answered = false;
};

} // namespace

BinaryMessenger::Reply QueuedReply::wrap(BinaryMessenger::Reply target, QObject* context) {
    auto slot = std::make_shared<ReplySlot>(std::move(target), context);
    return [slot](std::optional<QByteArray> reply) { slot->answer(std::move(reply)); };
}

} // namespace kelu

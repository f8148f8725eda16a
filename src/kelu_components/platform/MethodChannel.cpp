/*
 * Sends method calls as encoded messages and turns the replies into results or exceptions, and
 * does the reverse for incoming calls. Outgoing calls of both forms go through the callback
 * overload of invokeMethod; the coroutine form passes a callback that fills a shared
 * PendingResult, which awaitResult waits on. Incoming messages reach a closure that checks whether
 * its registration is still alive, then starts handleCall to decode, run the handler and encode
 * the answer. An empty optional in place of reply bytes means "unhandled" in both directions.
 */
#include "kelu_components/platform/MethodChannel.h"

#include "kelu_components/platform/CodecError.h"
#include "kelu_components/platform/MissingPluginException.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/platform/QueuedReply.h"

#include <QCoreApplication>

#include <coroutine>
#include <optional>

namespace kelu {

namespace {

// Where replies resume their callers: the application object outlives every channel and call.
QObject* replyContext() {
    return QCoreApplication::instance();
}

// Defers `fn` to a later turn of the event loop. With no application object there is no loop to
// queue on, so `fn` runs at once, inside the caller.
void postToEventLoop(std::function<void()> fn) {
    if (QObject* context = replyContext())
        QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
    else
        fn();
}

MethodResult decodeReply(const StandardMethodCodec& codec, const QString& channel,
                         const QString& method, const std::optional<QByteArray>& reply) {
    // Every failure, including an error envelope that the codec throws for, is captured here, so
    // the callback receives it as a result and nothing is thrown into the code delivering the
    // reply.
    try {
        if (!reply)
            throw MissingPluginException(channel, method);
        return MethodResult::success(codec.decodeEnvelope(*reply));
    } catch (...) {
        return MethodResult::failure(std::current_exception());
    }
}

// A result that arrives later and the coroutine that waits for it.
struct PendingResult {
    std::optional<MethodResult> result;
    // Null until a coroutine suspends on this result; a result that arrives earlier is just stored
    // and found by await_ready.
    std::coroutine_handle<> waiter;

    void complete(MethodResult value) {
        result = std::move(value);
        // The handle is cleared before resuming, because the resumed coroutine may run to its end
        // and free its frame; a stale handle must not remain here.
        if (waiter)
            std::exchange(waiter, {}).resume();
    }
};

// A class with its own constructor: GCC 12 destroys an aggregate temporary awaiter twice.
struct ResultAwaiter {
    explicit ResultAwaiter(std::shared_ptr<PendingResult> p)
        : pending(std::move(p)) {}
    std::shared_ptr<PendingResult> pending;

    bool await_ready() const noexcept { return pending->result.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { pending->waiter = handle; }
    MethodResult await_resume() { return std::move(*pending->result); }
};

QCoro::Task<QVariant> awaitResult(std::shared_ptr<PendingResult> pending) {
    // A named awaiter: GCC 12 destroys a temporary that lives across co_await twice.
    ResultAwaiter awaiter{std::move(pending)};
    const MethodResult result = co_await awaiter;
    // value() rethrows a stored failure, which is how a coroutine caller gets the exception that a
    // callback caller gets as a MethodResult.
    co_return result.value();
}

QByteArray errorEnvelope(const StandardMethodCodec& codec, const QString& code,
                         const std::optional<QString>& message, const QVariant& details) {
    try {
        return codec.encodeErrorEnvelope(code, message, details);
    } catch (const CodecError&) {
        // Details the codec cannot carry must not cost the caller its error reply.
        return codec.encodeErrorEnvelope(code, message);
    }
}

// Runs one incoming call. Takes everything by value: it may outlive the channel.
QCoro::Task<void> handleCall(MethodChannel::MethodCallHandler handler, StandardMethodCodec codec,
                             QByteArray message, BinaryMessenger::Reply reply) {
    std::optional<MethodCall> call;
    try {
        call = codec.decodeMethodCall(message);
    } catch (const CodecError& error) {
        reply(errorEnvelope(codec, QString::fromLatin1(MethodChannel::kMalformedCallCode),
                            QString::fromUtf8(error.what()), {}));
    }
    // Still empty only after a decoding failure, which has already been answered above; going on
    // would reply twice.
    if (!call)
        co_return;

    std::optional<QByteArray> envelope;
    // The handler call, the wait and the encoding share one try block, so a handler that throws
    // before returning its task, or returns a value the codec cannot encode, also ends in an error
    // reply.
    try {
        QCoro::Task<QVariant> task = handler(std::move(*call));
        const QVariant result = co_await task;
        envelope = codec.encodeSuccessEnvelope(result);
    } catch (const MissingPluginException&) {
        // The caller's decodeReply turns this empty reply back into a MissingPluginException. This
        // clause and the next must stay ahead of std::exception, a base of both types, or they
        // would never match.
        envelope = std::nullopt;
    } catch (const PlatformException& error) {
        envelope = errorEnvelope(codec, error.code(), error.message(), error.details());
    } catch (const std::exception& error) {
        envelope = errorEnvelope(codec, QString::fromLatin1(MethodChannel::kHandlerErrorCode),
                                 QString::fromUtf8(error.what()), {});
    } catch (...) {
        envelope = errorEnvelope(codec, QString::fromLatin1(MethodChannel::kHandlerErrorCode),
                                 QStringLiteral("unknown error"), {});
    }
    reply(std::move(envelope));
}

} // namespace

MethodChannel::MethodChannel(QString name, BinaryMessenger& messenger,
                             const StandardMethodCodec& codec)
    : m_name(std::move(name))
    , m_messenger(messenger)
    , m_codec(codec) {}

// Destroying m_registration expires the weak pointer in the registered closure, which from then on
// answers as unhandled.
MethodChannel::~MethodChannel() = default;

void MethodChannel::invokeMethod(const QString& method, const QVariant& arguments,
                                 ResultCallback onResult) const {
    QByteArray message;
    try {
        message = m_codec.encodeMethodCall(MethodCall{method, arguments});
    } catch (...) {
        // An encoding failure is posted, not called directly, so that onResult does not run before
        // invokeMethod has returned, just as with a real reply.
        if (onResult)
            postToEventLoop([onResult = std::move(onResult), error = std::current_exception()]() {
                onResult(MethodResult::failure(error));
            });
        return;
    }
    BinaryMessenger::Reply deliver = [codec = m_codec, channel = m_name, method,
                                      onResult =
                                          std::move(onResult)](std::optional<QByteArray> reply) {
        if (onResult)
            onResult(decodeReply(codec, channel, method, reply));
    };
    // The wrapper also answers if the messenger drops the reply, so no caller waits forever.
    m_messenger.send(m_name, message, QueuedReply::wrap(std::move(deliver), replyContext()));
}

// Not a coroutine itself: the message is encoded and sent before this returns, so the reference
// parameters need not outlive the call even if the task is awaited later.
QCoro::Task<QVariant> MethodChannel::invokeMethod(const QString& method,
                                                  const QVariant& arguments) const {
    auto pending = std::make_shared<PendingResult>();
    invokeMethod(method, arguments,
                 [pending](MethodResult result) { pending->complete(std::move(result)); });
    return awaitResult(std::move(pending));
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) {
    // Expires the previous closure first, so a copy of it that still gets called answers as
    // unhandled instead of running the replaced handler.
    m_registration.reset();
    if (!handler) {
        m_messenger.setMessageHandler(m_name, nullptr);
        return;
    }
    // Only the lifetime of this object matters, its value is never read. The closure holds it
    // weakly, so it cannot keep the registration alive.
    m_registration = std::make_shared<int>(0);
    std::weak_ptr<int> registration = m_registration;
    m_messenger.setMessageHandler(
        m_name, [registration, handler = std::move(handler),
                 codec = m_codec](QByteArray message, BinaryMessenger::Reply reply) {
            if (registration.expired()) {
                reply(std::nullopt);
                return;
            }
            // The returned task is dropped; the coroutine carries on by itself with its own copies
            // of the handler and codec, and replies when the handler finishes.
            handleCall(handler, codec, std::move(message), std::move(reply));
        });
}

} // namespace kelu

/*
 * Runs two MethodChannels against each other over an InProcessMessenger, with both ends on one
 * event loop. Starting a call only queues it: nothing is delivered until the test runs the loop,
 * so the tests can look at the state in between or destroy an object there. finish() runs the loop
 * until the call ends and keeps its outcome, value or exception, in a MethodResult; errorOf()
 * takes the exception out again by type. The last test uses the messenger without channels.
 */
#include "TestEventLoop.h"
#include "ValueMatchers.h"

#include "kelu_components/platform/CodecError.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/MethodChannel.h"
#include "kelu_components/platform/MissingPluginException.h"
#include "kelu_components/platform/PlatformException.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace kelu;
using kelu::test::processEventsUntil;
using kelu::test::sameValue;

namespace {

const QString kChannel = QStringLiteral("com.example.test_kelu_module/result");

// Turns the end of a task, value or exception, into `out`. The coroutine writes through a
// reference after it has returned to its caller, so `out` must live until the task has ended.
QCoro::Task<void> capture(QCoro::Task<QVariant> task, std::optional<MethodResult>& out) {
    try {
        QVariant value = co_await task;
        out = MethodResult::success(std::move(value));
    } catch (...) {
        out = MethodResult::failure(std::current_exception());
    }
}

// Runs the call to its end on the event loop.
MethodResult finish(QCoro::Task<QVariant> task) {
    std::optional<MethodResult> out;
    // The returned task is dropped; the coroutine runs on without it, driven by the events below.
    capture(std::move(task), out);
    if (!processEventsUntil([&] { return out.has_value(); }, 5000))
        throw std::runtime_error("call did not finish");
    return *out;
}

// value() rethrows the exception of a failed call. A success or another exception type becomes a
// runtime_error, which fails the test, so a bare errorOf<E>(...) is already a check.
template<typename E>
E errorOf(const MethodResult& result) {
    try {
        result.value();
    } catch (const E& e) {
        return e;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("unexpected error: ") + e.what());
    }
    throw std::runtime_error("call succeeded");
}

// Wraps a value that is already known in the task a handler has to return.
QCoro::Task<QVariant> ready(QVariant value) {
    co_return value;
}

class MethodChannelTest : public ::testing::Test {
protected:
    // Declared before the channels that use its ends, so it is made first and destroyed last.
    InProcessMessenger pair;
    MethodChannel host{kChannel, pair.hostEnd()};
    MethodChannel module{kChannel, pair.moduleEnd()};
    QList<MethodCall> received;

    void answerWith(std::function<QVariant(const MethodCall&)> fn) {
        // `received` is filled before fn runs, so a call counts even if fn throws. Such an
        // exception leaves the handler directly, before there is a task to hold it.
        module.setMethodCallHandler([this, fn](MethodCall call) {
            received.append(call);
            return ready(fn(call));
        });
    }
};

} // namespace

TEST_F(MethodChannelTest, DeliversCallsAsynchronouslyAndReturnsTheValue) {
    answerWith([](const MethodCall& call) {
        return QVariantMap{{"method", call.method}, {"echo", call.arguments}};
    });
    const QVariant argument = QVariantMap{{"list", QVariantList{1, qlonglong(5000000000), QString("3")}}};
    QCoro::Task<QVariant> task = host.invokeMethod("getResult", argument);
    EXPECT_TRUE(received.isEmpty()); // queued, like a real platform channel
    const MethodResult result = finish(std::move(task));
    ASSERT_TRUE(result.isSuccess());
    EXPECT_TRUE(sameValue(result.value(),
                          QVariantMap{{"method", QString("getResult")}, {"echo", argument}}));
    ASSERT_EQ(received.size(), 1);
}

TEST_F(MethodChannelTest, KeepsTheOrderOfCalls) {
    answerWith([](const MethodCall& call) { return call.arguments; });
    // Both calls are started before the loop runs, so they wait in the queue together.
    std::optional<MethodResult> first, second;
    capture(host.invokeMethod("a", 1), first);
    capture(host.invokeMethod("b", 2), second);
    ASSERT_TRUE(processEventsUntil([&] { return first && second; }));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].method, "a");
    EXPECT_EQ(received[1].method, "b");
    EXPECT_EQ(second->value(), 2);
}

TEST_F(MethodChannelTest, HandlerReturningNullGivesANullValue) {
    answerWith([](const MethodCall&) { return QVariant(); });
    const MethodResult result = finish(host.invokeMethod("receiveResult", QString("{}")));
    // Null is a value: the call succeeds with an invalid QVariant.
    ASSERT_TRUE(result.isSuccess());
    EXPECT_FALSE(result.value().isValid());
}

TEST_F(MethodChannelTest, HandlerFailuresBecomeErrorReplies) {
    const QVariant details = QVariantMap{{"key", QString("apiKey")}};
    // An exception that is not a PlatformException is sent with the code "error" and its what() as
    // message. Details that cannot be encoded, here a QDateTime, are replaced by null, so that
    // code and message still arrive.
    const struct {
        const char* name;
        std::function<void()> fail;
        QString code;
        std::optional<QString> message;
        QVariant details;
    } cases[] = {
        {"platform error", [&] { throw PlatformException("bad-args", QString("no key"), details); },
         "bad-args", QString("no key"), details},
        {"platform error without message",
         [] { throw PlatformException("x"); },
         "x",
         std::nullopt,
         {}},
        {"other exception",
         [] { throw std::runtime_error("not valid JSON"); },
         "error",
         QString("not valid JSON"),
         {}},
        {"details the codec cannot carry",
         [] { throw PlatformException("d", QString("m"), QDateTime::currentDateTimeUtc()); },
         "d",
         QString("m"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerWith([&](const MethodCall&) -> QVariant {
            c.fail();
            return {};
        });
        const auto error = errorOf<PlatformException>(finish(host.invokeMethod("getResult")));
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.message(), c.message);
        EXPECT_TRUE(sameValue(error.details(), c.details));
    }
}

TEST_F(MethodChannelTest, AnAsynchronousHandlerCanCallBackAcrossTheChannel) {
    host.setMethodCallHandler([](MethodCall call) -> QCoro::Task<QVariant> {
        co_return QString("host saw ") + call.arguments.toString();
    });
    // Captures nothing that could dangle: the reply comes from values in the coroutine frame.
    module.setMethodCallHandler([channel = &module](MethodCall call) -> QCoro::Task<QVariant> {
        QTimer timer;
        timer.start(1);
        // Suspends the handler, so the reply comes after it has returned to the channel. The text
        // "{}" then goes back as receiveResult, the host answers "host saw {}", and the module
        // adds the "!".
        co_await timer;
        const QVariant answer = co_await channel->invokeMethod("receiveResult", call.arguments);
        co_return answer.toString() + "!";
    });
    const MethodResult result = finish(host.invokeMethod("getResult", QString("{}")));
    EXPECT_EQ(result.value(), QString("host saw {}!"));
}

TEST_F(MethodChannelTest, NoHandlerGivesMissingPluginException) {
    const auto error = errorOf<MissingPluginException>(finish(host.invokeMethod("getResult")));
    EXPECT_EQ(error.method(), "getResult");
    EXPECT_EQ(error.channel(), kChannel);

    answerWith([](const MethodCall&) { return QVariant(1); });
    EXPECT_TRUE(finish(host.invokeMethod("getResult")).isSuccess());
    module.setMethodCallHandler(nullptr);
    errorOf<MissingPluginException>(finish(host.invokeMethod("getResult")));

    // A handler may decline a method it does not know.
    module.setMethodCallHandler([](MethodCall call) -> QCoro::Task<QVariant> {
        throw MissingPluginException(kChannel, call.method);
        // Never reached, but co_return makes the lambda a coroutine, so the exception ends up in
        // the task and not in the call to the handler.
        co_return {};
    });
    errorOf<MissingPluginException>(finish(host.invokeMethod("other")));
}

TEST_F(MethodChannelTest, MalformedIncomingCallGetsAnErrorReply) {
    answerWith([](const MethodCall&) { return QVariant(); });
    // The outer optional tells whether the callback ran, the inner one whether it brought a reply.
    std::optional<std::optional<QByteArray>> reply;
    // Goes past the host channel, which would encode a proper call. 07 ff is a text tag and the
    // mark of a four-byte size with nothing after it.
    pair.hostEnd().send(kChannel, QByteArray::fromHex("07ff"), [&](auto r) { reply = r; });
    ASSERT_TRUE(processEventsUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->has_value());
    try {
        StandardMethodCodec().decodeEnvelope(**reply);
        ADD_FAILURE() << "no error reply";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), MethodChannel::kMalformedCallCode);
    }
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(MethodChannelTest, AnArgumentThatCannotBeEncodedFailsWithoutSending) {
    answerWith([](const MethodCall&) { return QVariant(); });
    errorOf<CodecError>(finish(host.invokeMethod("getResult", QDateTime::currentDateTimeUtc())));
    // Gives a message sent by mistake the time to arrive; without it an empty `received` would
    // prove nothing.
    kelu::test::processEventsFor(10);
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(MethodChannelTest, CallbackFormReportsTheResultLater) {
    answerWith([](const MethodCall& call) { return call.arguments; });
    std::optional<MethodResult> result;
    host.invokeMethod("getResult", QString("x"), [&](MethodResult r) { result = std::move(r); });
    // The callback must not run inside invokeMethod, only from the event loop.
    EXPECT_FALSE(result);
    ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->value(), QString("x"));
}

TEST(MethodChannelLifetime, DestroyedObjectsWithCallsQueuedAreSafe) {
    // The calling channel goes away: the call still finishes.
    {
        InProcessMessenger pair;
        MethodChannel module(kChannel, pair.moduleEnd());
        module.setMethodCallHandler([](MethodCall) { return ready(42); });
        auto host = std::make_unique<MethodChannel>(kChannel, pair.hostEnd());
        QCoro::Task<QVariant> task = host->invokeMethod("getResult");
        // The call is still queued here, as the loop has not run since invokeMethod.
        host.reset();
        EXPECT_EQ(finish(std::move(task)).value(), 42);
    }
    // The answering channel goes away before the call arrives: nobody handles it.
    {
        InProcessMessenger pair;
        MethodChannel host(kChannel, pair.hostEnd());
        auto module = std::make_unique<MethodChannel>(kChannel, pair.moduleEnd());
        bool called = false;
        module->setMethodCallHandler([&called](MethodCall) {
            called = true;
            return ready({});
        });
        QCoro::Task<QVariant> task = host.invokeMethod("getResult");
        module.reset();
        errorOf<MissingPluginException>(finish(std::move(task)));
        EXPECT_FALSE(called);
    }
    // The whole messenger goes away with the call and its reply queued: the caller is told.
    {
        auto pair = std::make_unique<InProcessMessenger>();
        MethodChannel host(kChannel, pair->hostEnd());
        MethodChannel module(kChannel, pair->moduleEnd());
        module.setMethodCallHandler([](MethodCall) { return ready(1); });
        QCoro::Task<QVariant> queued = host.invokeMethod("getResult");
        // The channels outlive the messenger in this block, so their destructors run without it.
        // The waiting call ends as if there were no handler, rather than waiting for ever.
        pair.reset();
        errorOf<MissingPluginException>(finish(std::move(queued)));
    }
}

TEST(InProcessMessenger, RepliesOnceAndAnswersDroppedReplies) {
    InProcessMessenger pair;
    QList<std::optional<QByteArray>> replies;
    const auto record = [&](std::optional<QByteArray> r) { replies.append(r); };

    // Only the first reply may get through; the second must be dropped.
    pair.moduleEnd().setMessageHandler("twice", [](QByteArray message, auto reply) {
        reply(message + "!");
        reply(QByteArray("again"));
    });
    pair.moduleEnd().setMessageHandler("never", [](QByteArray, auto) {});
    pair.moduleEnd().setMessageHandler(
        "throws", [](QByteArray, auto) { throw std::runtime_error("handler bug"); });

    pair.hostEnd().send("twice", "hi", record);
    EXPECT_TRUE(replies.isEmpty()); // never inside send
    ASSERT_TRUE(processEventsUntil([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0], QByteArray("hi!"));

    // A handler that drops its reply, one that throws and a channel without a handler look the
    // same to the sender: one answer, std::nullopt.
    for (const char* channel : {"never", "throws", "nobody"}) {
        replies.clear();
        pair.hostEnd().send(channel, "x", record);
        ASSERT_TRUE(processEventsUntil([&] { return !replies.isEmpty(); })) << channel;
        EXPECT_EQ(replies[0], std::nullopt) << channel;
    }
    // Time for a late second reply to the last send.
    kelu::test::processEventsFor(10);
    EXPECT_EQ(replies.size(), 1);

    // Each end only sees what the other sent.
    pair.hostEnd().setMessageHandler("back",
                                     [](QByteArray, auto reply) { reply(QByteArray("h")); });
    replies.clear();
    pair.moduleEnd().send("back", {}, record);
    pair.hostEnd().send("back", {}, record); // the module has no "back" handler
    // The order of the two answers is left open, so the checks use contains().
    ASSERT_TRUE(processEventsUntil([&] { return replies.size() == 2; }));
    EXPECT_TRUE(replies.contains(QByteArray("h")));
    EXPECT_TRUE(replies.contains(std::nullopt));
}

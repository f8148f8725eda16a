/*
 * Drives the module through its public interface against a sandbox HTTP server in the same
 * process, and checks what a host sees: replies, reports, errors and log lines. The fixture starts
 * the server, opens the module on a window and collects its signals in two lists. A test then
 * launches with chosen options and runs the event loop until the reply or signal it needs is
 * there. Tests without the fixture check the keys of the launch options and a module context on
 * its own.
 */
#include "kelu/KeluModule.h"
#include "QtPrinters.h"
#include "TestEventLoop.h"
#include "kelu_components/persistence/ModuleKeysUpdate.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/theme/ColorKeys.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <vector>

using kelu::KeluModule;
using kelu::ModuleError;
using kelu::test::processEventsUntil;

namespace {

// Both are searched for as plain substrings in log lines and errors, so neither may occur in text
// that is written for another reason.
constexpr const char* kKey = "KEY-7d41c09be2";
constexpr const char* kUser = "user-q81x";

// Every message written while it lives, every category, with the module's debug lines on.
class LogCapture {
public:
    // The lines are static and outlive a capture, so a new one starts by emptying them. Captures
    // share the one list, so only one may live at a time.
    LogCapture() {
        std::lock_guard lock(s_mutex);
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("kelu.*=true"));
        // Qt takes a plain function pointer here, so the lambda cannot capture this; the list and
        // its mutex are static for that reason.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& text) {
                std::lock_guard lock(s_mutex);
                // The category goes in front of the text, so a test can tell the module's own
                // lines by the prefix kelu.
                s_lines.push_back(QString::fromUtf8(context.category ? context.category : "") +
                                  QStringLiteral(": ") + text);
            });
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    // Returns a copy made under the lock, so the caller can walk it while other threads still log.
    std::vector<QString> lines() const {
        std::lock_guard lock(s_mutex);
        return s_lines;
    }

private:
    static inline std::mutex s_mutex;
    static inline std::vector<QString> s_lines;
    QtMessageHandler m_previous;
};

// A loopback port where nothing listens.
int closedPort() {
    QTcpServer server;
    // With no port given the system picks a free one. The server closes on return, after the
    // number is read, and connections to that port are then refused.
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Teardown order matters: the module closes while the server still runs, and as it is declared
// after cache and window it is destroyed before both.
class KeluModuleTest : public ::testing::Test {
protected:
    KeluModuleTest() {
        kelu::sandbox::SandboxServer::Options options;
        options.apiKey = kKey;
        server = std::make_unique<kelu::sandbox::SandboxServer>(options);
        baseUrl = QString::fromStdString(server->start());
        window.resize(390, 844);
        window.show();
        module.open(&window);
        QObject::connect(&module, &KeluModule::errorOccurred,
                         [this](const ModuleError& e) { errors.push_back(e); });
        QObject::connect(&module, &KeluModule::usageReportReceived,
                         [this](const kelu::UsageReport& r) { reports.push_back(r); });
    }
    ~KeluModuleTest() override {
        module.close();
        server->stop();
    }

    kelu::LaunchOptions options(const QString& page, const QString& base) const {
        kelu::LaunchOptions o;
        o.apiKey = kKey;
        o.userId = kUser;
        o.apiBaseUrl = base;
        o.startingPage = page;
        return o;
    }
    // True only if a reply came before the wait ended and was ok; the && keeps an empty reply from
    // being read. Failures of the service requests that follow arrive as errors instead.
    bool launch(const kelu::LaunchOptions& o) {
        std::optional<kelu::KeluReply> reply;
        module.launch(o, [&](const kelu::KeluReply& r) { reply = r; });
        return processEventsUntil([&] { return reply.has_value(); }) && reply->ok;
    }
    // Sends raw text, for keys and values that LaunchOptions cannot express.
    bool launchText(const QString& json) {
        std::optional<kelu::KeluReply> reply;
        module.sendLaunchMessage(json, [&](const kelu::KeluReply& r) { reply = r; });
        return processEventsUntil([&] { return reply.has_value(); }) && reply->ok;
    }
    // Searches the whole list each time, so an error collected earlier counts too, and the last
    // match wins. To wait for a new error with a code already seen, clear errors first. Empty if
    // none came in time.
    std::optional<ModuleError> waitForError(const QString& code) {
        std::optional<ModuleError> found;
        processEventsUntil([&] {
            for (const ModuleError& e : errors)
                if (e.code == code)
                    found = e;
            return found.has_value();
        });
        return found;
    }

    std::unique_ptr<kelu::sandbox::SandboxServer> server;
    QString baseUrl;
    QTemporaryDir cache;
    QQuickWindow window;
    KeluModule module{{QStringLiteral("com.example.test"), cache.path()}};
    std::vector<ModuleError> errors;
    std::vector<kelu::UsageReport> reports;
};

} // namespace

// Passes the options as JSON text to the reader of launch messages, so a key spelled differently
// on either side shows as a missing value.
TEST_F(KeluModuleTest, TypedOptionsEncodeEveryKeyTheModuleReads) {
    kelu::LaunchOptions o = options(QStringLiteral("assessment"), QStringLiteral("https://x"));
    // This is 4294967297, which does not fit in 32 bits; cut down to 32 it would arrive as 1.
    o.assessmentId = (qint64(1) << 32) + 1;
    o.reliefId = 9;
    o.primaryColor = QStringLiteral("#112233");
    o.isAppBarTransparent = true;
    o.fontFamily = QStringLiteral("Inter");
    kelu::ThemeOptions theme;
    theme.colors.emplace().keluNavy = QStringLiteral("#000000");
    theme.colors->hideDropShadow = true;
    kelu::TextStyleOptions bodyLarge;
    bodyLarge.weight = 700;
    bodyLarge.size = 18;
    theme.textStyles.emplace().bodyLarge = bodyLarge;
    o.theme = theme;
    o.dashboardItems = QStringList{QStringLiteral("minis")};
    o.workoutCategories = {{QStringLiteral("Morning"), {QStringLiteral("am")}}};
    const nlohmann::json message = nlohmann::json::parse(o.toJson().toStdString());
    const kelu::ModuleKeysUpdate update = kelu::ModuleKeysUpdate::fromLaunchMessage(message);
    EXPECT_EQ(update.apiKey, kKey);
    EXPECT_EQ(update.userId, kUser);
    EXPECT_EQ(update.apiBaseUrl, "https://x");
    EXPECT_EQ(update.startingPage, "assessment");
    EXPECT_EQ(update.assessmentId, (qint64(1) << 32) + 1);
    EXPECT_EQ(update.reliefId, 9);
    EXPECT_EQ(update.primaryColor, "#112233");
    EXPECT_EQ(update.isAppBarTransparent, true);
    EXPECT_EQ(update.fontFamily, "Inter");
    EXPECT_EQ(update.colorTheme,
              nlohmann::json::parse(R"({"kelu_navy":"#000000","hide_drop_shadow":true})"));
    EXPECT_EQ(update.textTheme,
              nlohmann::json::parse(R"({"body_large":{"weight":700,"size":18}})"));
    EXPECT_EQ(update.dashboardItems, QStringList{"minis"});
    EXPECT_EQ(update.workoutCategories,
              nlohmann::json::parse(R"([{"name":"Morning","tags":["am"]}])"));

    // Fields not set are left out, so their keys keep their own rules.
    const nlohmann::json bare = nlohmann::json::parse(kelu::LaunchOptions{}.toJson().toStdString());
    // These three keys are written even when their fields are empty.
    EXPECT_EQ(bare, nlohmann::json::parse(R"({"apiKey":"","userId":"","workout_categories":[]})"));
}

TEST(LaunchOptionsColours, EveryColourFieldIsSentUnderAKeyTheModuleReads) {
    kelu::ColorOptions colors;
    for (auto field :
         {&kelu::ColorOptions::keluBeige, &kelu::ColorOptions::keluNavy,
          &kelu::ColorOptions::keluBlack, &kelu::ColorOptions::prescriptions,
          &kelu::ColorOptions::prescriptionsLight, &kelu::ColorOptions::assessments,
          &kelu::ColorOptions::assessmentsLight, &kelu::ColorOptions::sessionBuilder,
          &kelu::ColorOptions::sessionBuilderLight, &kelu::ColorOptions::iconsColor,
          &kelu::ColorOptions::buttonBackgroundColor, &kelu::ColorOptions::sliderInputColor,
          &kelu::ColorOptions::sliderInputBackgroundColor,
          &kelu::ColorOptions::sliderInputIconColor})
        colors.*field = QStringLiteral("#010203");
    colors.hideDropShadow = true;
    colors.showAssessmentPreviewCloseIcon = true;
    kelu::LaunchOptions o;
    o.theme.emplace().colors = colors;
    const nlohmann::json message = nlohmann::json::parse(o.toJson().toStdString());
    std::set<QString> sent;
    for (const auto& [key, value] : message.at("theme").at("colors").items())
        sent.insert(QString::fromStdString(key));
    const QStringList read = kelu::colorHostKeys();
    // Comparing whole sets works both ways: a key sent but not read fails, and so does one read
    // but not sent. The list above gives 14 colours and 2 flags, so 16 keys are expected.
    EXPECT_EQ(sent, std::set<QString>(read.begin(), read.end()));
}

TEST_F(KeluModuleTest, TheReportArrivesAsFiveCountersAndItsText) {
    ASSERT_TRUE(launch(options(QStringLiteral("directory"), baseUrl)));
    // The report is awaited after leaving. Nothing was started or finished in this session, so its
    // counters are 0.
    module.leave();
    ASSERT_TRUE(processEventsUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports[0].assessmentsStarted, 0);
    EXPECT_EQ(reports[0].workoutsCompleted, 0);
    // Compared as text, so key order and the lack of spaces are fixed too.
    EXPECT_EQ(reports[0].json,
              R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
              R"("workoutsStarted":0,"workoutsCompleted":0})");
}

TEST_F(KeluModuleTest, ARefusedLaunchMessageIsAnErrorWithItsReason) {
    std::optional<kelu::KeluReply> reply;
    // A number where text is required. The refusal reaches the host both as a signal and as a
    // reply with the same text, and each is waited for on its own.
    module.sendLaunchMessage(QStringLiteral(R"({"apiKey":7})"),
                             [&](const kelu::KeluReply& r) { reply = r; });
    const auto error = waitForError(QString::fromLatin1(ModuleError::kLaunchRefused));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, R"(getResult: "apiKey" must be a string)");
    ASSERT_TRUE(processEventsUntil([&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->errorMessage, error->message);
}

TEST_F(KeluModuleTest, AServiceThatRefusesConnectionsIsAnErrorNamingTheCall) {
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    // The launch itself succeeds though the service cannot be reached; the failed request shows up
    // as an error, with status 0 because no HTTP answer came.
    ASSERT_TRUE(launch(options(QStringLiteral("assessments"), refused)));
    const auto error = waitForError(QString::fromLatin1(ModuleError::kServiceFailed));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->operation, "GET /api/v1/assessments");
    EXPECT_EQ(error->httpStatus, 0);
    EXPECT_TRUE(error->message.startsWith("GET /api/v1/assessments failed: "))
        << error->message.toStdString();
}

TEST_F(KeluModuleTest, AServiceAnswerAboveFourHundredIsAnErrorWithItsStatus) {
    server->setFault("/api/v1/assessments", kelu::sandbox::SandboxServer::Fault::withStatus(503));
    ASSERT_TRUE(launch(options(QStringLiteral("assessments"), baseUrl)));
    const auto error = waitForError(QString::fromLatin1(ModuleError::kServiceFailed));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->operation, "GET /api/v1/assessments");
    EXPECT_EQ(error->httpStatus, 503);
    EXPECT_EQ(error->message, "GET /api/v1/assessments answered HTTP 503");
}

TEST(ModuleErrors, AMediaCacheFolderThatCannotBeUsedIsToldOnce) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("not-a-folder"));
    // An ordinary file now sits at the path given as the cache folder, so no folder can be made
    // there.
    QFile(file).open(QIODevice::WriteOnly);
    kelu::InProcessMessenger messenger;
    kelu::DesktopPlatformServices platform;
    kelu::ModuleContext context(messenger.moduleEnd(), platform, {QStringLiteral("c"), file});
    std::vector<ModuleError> errors;
    QObject::connect(&context, &kelu::ModuleContext::errorOccurred,
                     [&](const ModuleError& e) { errors.push_back(e); });
    for (int i = 0; i < 2; ++i) {
        try {
            context.mediaCache();
        } catch (const std::exception&) {
        }
    }
    ASSERT_TRUE(processEventsUntil([&] { return !errors.empty(); }));
    // Gives a second report 50 ms to arrive; counting at once could miss one still queued.
    kelu::test::processEventsFor(50);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, ModuleError::kMediaCacheUnavailable);
}

TEST_F(KeluModuleTest, NoLogLineOrErrorEverCarriesTheKeyOrAQueryValue) {
    LogCapture log;
    // Requests that succeed, one the service refuses, one with no answer, and refused messages.
    ASSERT_TRUE(launch(options(QStringLiteral("assessments"), baseUrl)));
    // Waiting for this line shows that the capture works and the module's debug lines are on;
    // without them the searches at the end would prove little.
    ASSERT_TRUE(processEventsUntil([&] {
        for (const QString& line : log.lines())
            if (line.contains("GET /api/v1/assessments 200"))
                return true;
        return false;
    }));
    server->setFault("/api/v1/body_segments/body_segment_exercises",
                     kelu::sandbox::SandboxServer::Fault::withStatus(401));
    ASSERT_TRUE(launch(options(QStringLiteral("prescriptions"), baseUrl)));
    ASSERT_TRUE(waitForError(QString::fromLatin1(ModuleError::kServiceFailed)));
    // Drops the error from the 401, which has the same code; the next wait would otherwise return
    // at once.
    errors.clear();
    ASSERT_TRUE(launch(
        options(QStringLiteral("minis"), QStringLiteral("http://127.0.0.1:%1").arg(closedPort()))));
    ASSERT_TRUE(waitForError(QString::fromLatin1(ModuleError::kServiceFailed)));
    // Accepted, with a key the module does not read, a start page it does not know and a colour
    // it cannot read.
    ASSERT_TRUE(launchText(QStringLiteral(R"({"apiKey":"%1","userId":"%2","apikey":"%1",)"
                                          R"("startingPage":"Assessments","apiBaseUrl":"%3",)"
                                          R"("theme":{"colors":{"kelu_navy":"%1"}}})")
                               .arg(kKey, kUser, baseUrl)));
    // Each contains adds 0 or 1, so the wait ends at three matches. The warnings concern input
    // that holds the key, under the misspelt name and as the colour, and must not quote it.
    ASSERT_TRUE(processEventsUntil([&] {
        int warnings = 0;
        for (const QString& line : log.lines())
            warnings += line.contains("apikey") + line.contains("Assessments") +
                        line.contains("colours cannot be read");
        return warnings >= 3;
    }));
    // Text in reliefId gets this message refused. The text is the key itself, so the refusal must
    // give its reason without repeating the value.
    module.sendLaunchMessage(
        QStringLiteral(R"({"apiKey":"%1","userId":"%2","apikey":"%1",)"
                       R"("theme":{"colors":{"kelu_navy":"%1"}},"reliefId":"%1"})")
            .arg(kKey, kUser));
    ASSERT_TRUE(waitForError(QString::fromLatin1(ModuleError::kLaunchRefused)));

    const auto lines = log.lines();
    EXPECT_FALSE(lines.empty());
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
        // The key is barred from every category, the user id only from lines whose category starts
        // with kelu.
        if (line.startsWith("kelu.")) {
            EXPECT_FALSE(line.contains(kUser)) << line.toStdString();
        }
    }
    for (const ModuleError& e : errors) {
        EXPECT_FALSE(e.message.contains(kKey)) << e.message.toStdString();
        EXPECT_FALSE(e.message.contains(kUser)) << e.message.toStdString();
        EXPECT_FALSE(e.operation.contains(kUser)) << e.operation.toStdString();
    }
}

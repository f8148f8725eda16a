/*
 * Runs an HTTP server that plays the service for a client, with failures that can be injected per
 * path. A routed request passes through Impl::handle(), which checks access, applies a fault set
 * for the path, runs the route's body and turns exceptions into a 500 answer. The bodies check the
 * request, fetch the user's stored answers and let SandboxRules work out the result. Requests may
 * run on several threads, so the faults and the stop flag have a mutex each, while the content is
 * completed before listening begins and only read afterwards. An object can be started
 * successfully once; stop() or the destructor ends it and joins the listening thread.
 */
#include "kelu_sandbox/SandboxServer.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "kelu_sandbox/AnswerStore.h"
#include "kelu_sandbox/SandboxContent.h"
#include "kelu_sandbox/SandboxRules.h"

namespace kelu::sandbox {

namespace {

using Json = nlohmann::ordered_json;
using httplib::Request;
using httplib::Response;

// SandboxRules::workout() falls back to the same number for a template without "partner_id", so
// the two have to change together.
constexpr std::int64_t kPartnerId = 7;
constexpr const char* kJsonType = "application/json; charset=utf-8";

// The route for body segment exercises writes these three members by hand around a ready text, so
// a change to the envelope has to be made there as well.
Json success(Json result) {
    return {{"success", true}, {"result", std::move(result)}, {"error_message", nullptr}};
}

// Has the same three members as success(), with null in "result". The HTTP status is chosen by the
// caller and is not always an error status: generateFromAttributes() sends this envelope with 200.
Json failure(const std::string& message) {
    return {{"success", false}, {"result", nullptr}, {"error_message", message}};
}

// dump() throws on text that is not valid UTF-8. Inside a route's body, handle() catches that and
// sends a 500 instead.
void send(Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), kJsonType);
}

// Accepts digits from the first character to the last and refuses negative numbers. A route
// pattern of digits does not make this check needless: a number too long for 64 bits matches the
// pattern but gives none here, and the routes answer it like an unknown or invalid id.
std::optional<std::int64_t> parseId(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The extension is compared with case, so "photo.PNG" is sent as application/octet-stream. The
// table is built on the first call and only read afterwards, so request threads can share it
// without a lock.
std::string mediaType(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {".mp4", "video/mp4"},  {".png", "image/png"},     {".mp3", "audio/mpeg"},
        {".jpg", "image/jpeg"}, {".svg", "image/svg+xml"}, {".json", "application/json"}};
    auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

bool sameKey(const std::string& given, const std::string& expected) {
    // Compares every byte, so the time taken does not tell how much of a guess was right.
    if (given.size() != expected.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // XOR leaves bits set where the two bytes differ and OR collects them, so diff is 0 at the
        // end exactly when all bytes were equal.
        diff |= static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return diff == 0;
}

// Gives UTC in the form of kContentDate. The milliseconds are a fixed "000", as only whole seconds
// are formatted. gmtime_r fills the local struct, whereas gmtime would share one between request
// threads. The text needs 24 characters and the terminator, so 32 are enough.
std::string nowIso8601() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
    return text;
}

// Keeps an absent parameter apart from an empty one. For matchTemplate() the difference counts:
// without a modality all templates qualify, while an empty modality matches only a template whose
// own is empty.
std::optional<std::string> param(const Request& req, const char* name) {
    if (!req.has_param(name)) {
        return std::nullopt;
    }
    return req.get_param_value(name);
}

// Reads the fault from the admin request, with "status" as the default kind. An unknown kind or a
// number out of range gives none, while a member of the wrong JSON type makes value() throw, which
// handle() answers with a 500.
std::optional<Fault> faultFromJson(const Json& json) {
    static const std::map<std::string, Fault::Kind> kinds = {
        {"status", Fault::Kind::Status},
        {"malformed", Fault::Kind::MalformedBody},
        {"delay", Fault::Kind::Delay},
        {"cut", Fault::Kind::CutBody}};
    auto kind = kinds.find(json.value("kind", "status"));
    if (kind == kinds.end()) {
        return std::nullopt;
    }
    Fault fault;
    fault.kind = kind->second;
    fault.status = json.value("status", fault.kind == Fault::Kind::Status ? 500 : 200);
    fault.body = json.value("body", "");
    fault.delayMs = json.value("delay_ms", 0);
    fault.times = json.value("times", -1);
    // A count of 0 is refused because takeFault() counts down positive numbers only and would
    // treat 0 as lasting, just like -1.
    if (fault.status < 100 || fault.status > 599 || fault.delayMs < 0 || fault.times == 0 ||
        fault.times < -1) {
        return std::nullopt;
    }
    return fault;
}

} // namespace

// Holds the state that the routes share. It has to stay at one address, because the route handlers
// capture `this` and `rules` refers to `content`. The order of the members matters as well:
// `options` comes first since the content is loaded from its folder, and `content` comes before
// the `rules` that refer to it.
struct SandboxServer::Impl {
    enum class Access { ApiKey, Open };
    using Body = std::function<void(const Request&, Response&)>;

    Options options;
    // Keeps the "{base}" marks, because the port, and with it the base URL, is known only after
    // binding.
    SandboxContent rawContent;
    SandboxContent content; // with the base URL filled in, once started
    // Refers to the `content` object rather than to a copy, so the rules see the texts that
    // start() later assigns to it.
    SandboxRules rules{content};
    AnswerStore answers{kPartnerId};

    httplib::Server server;
    std::thread thread;
    std::string baseUrl;
    // Atomic because requests on different threads may draw ids at the same time. Neither a reset
    // nor stop() sets it back.
    std::atomic<std::int64_t> nextWorkoutId{1};

    mutable std::mutex faultMutex;
    // Keyed by a request path or by a prefix ending in "*". Guarded by faultMutex; an entry with a
    // count disappears once the count is used up.
    std::map<std::string, Fault> faults;

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    // Guarded by stopMutex, so a delayed request cannot miss the wake-up between testing the flag
    // and going to sleep.
    bool stopping = false;

    mutable std::mutex lifecycleMutex; // start, stop and the base URL
    // Set once binding has succeeded and not taken back by stop(), so a stopped object cannot be
    // started again, while a failed start may be repeated.
    bool started = false;

    explicit Impl(Options opts)
        : options(std::move(opts))
        , rawContent(SandboxContent::load(options.contentDir))
        , content(rawContent) {}

    // The value must be "Apikey ", with this case and one space, followed by the configured key.
    bool authorized(const Request& req) const {
        // Header names are matched without regard to case, so this covers "authorization" too.
        return req.has_header("Authorization") &&
               sameKey(req.get_header_value("Authorization"), "Apikey " + options.apiKey);
    }

    // The fault for `path`: its own, else that of the longest "PREFIX*" it starts with.
    std::map<std::string, Fault>::iterator faultFor(const std::string& path) {
        // The caller must hold faultMutex and keep it while it uses the iterator, since another
        // thread could otherwise erase the entry.
        auto found = faults.find(path);
        if (found != faults.end()) {
            return found;
        }
        auto best = faults.end();
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            const std::string& key = it->first;
            if (!key.ends_with('*')) {
                continue;
            }
            const std::string_view prefix(key.data(), key.size() - 1);
            if (path.starts_with(prefix) &&
                (best == faults.end() || key.size() > best->first.size())) {
                best = it;
            }
        }
        return best;
    }

    // Looks up the fault and counts the request against it under one lock, so a fault with times =
    // 2 hits exactly two requests even when several arrive together.
    std::optional<Fault> takeFault(const std::string& path) {
        std::lock_guard lock(faultMutex);
        auto found = faultFor(path);
        if (found == faults.end()) {
            return std::nullopt;
        }
        // Copied first, because the entry may be erased in the next step. A count of -1 is not
        // above 0, so a lasting fault is neither counted down nor removed.
        Fault fault = found->second;
        if (found->second.times > 0 && --found->second.times == 0) {
            faults.erase(found);
        }
        return fault;
    }

    // Waits on the signal instead of sleeping, so that stop() need not sit out a long delay. The
    // flag is also tested before the first wait, and a request that gets here after stopping has
    // begun goes on at once.
    void waitUnlessStopping(int ms) {
        std::unique_lock lock(stopMutex);
        stopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }

    // Replaces a finished response by one that announces the whole body and sends half of it.
    static void cutBody(Response& res) {
        // httplib calls the provider after this function has returned, so the body moves into
        // shared storage that the lambda keeps alive.
        auto body = std::make_shared<std::string>(std::move(res.body));
        res.body.clear();
        std::string type = res.get_header_value("Content-Type");
        // The type is set again with the provider and the length follows from the size given
        // there; the old headers could otherwise go out twice.
        res.headers.erase("Content-Type");
        res.headers.erase("Content-Length");
        res.set_content_provider(
            body->size(), type.empty() ? "application/octet-stream" : type,
            [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::size_t half = body->size() / 2;
                // A body of 100 bytes is announced with length 100, bytes 0 to 49 are sent, and
                // the call at offset 50 gives up. A client therefore sees a connection that ends
                // before the promised length.
                if (offset >= half) {
                    return false; // abandons the response and closes the connection
                }
                sink.write(body->data() + offset, std::min(length, half - offset));
                return true;
            });
    }

    // The key is checked before a fault is taken, so an unauthorized request gets its 401 and does
    // not use up a limited fault.
    void handle(const Request& req, Response& res, Access access, const Body& body) {
        if (access == Access::ApiKey && !authorized(req)) {
            send(res, 401, failure("Unauthorized"));
            return;
        }
        // The admin endpoints stay reachable whatever faults are set.
        std::optional<Fault> fault =
            req.path.starts_with("/__sandbox/") ? std::nullopt : takeFault(req.path);
        if (fault) {
            switch (fault->kind) {
            case Fault::Kind::Status:
                // This case and the next return before the route's body runs, so a submission that
                // meets them stores nothing.
                res.status = fault->status;
                res.set_content(
                    fault->body.empty()
                        ? failure("Injected status " + std::to_string(fault->status)).dump()
                        : fault->body,
                    kJsonType);
                return;
            case Fault::Kind::MalformedBody:
                res.status = 200;
                res.set_content("{\"success\": true, \"result\": [{\"id\": ", kJsonType);
                return;
            case Fault::Kind::Delay:
                // Leaves the switch rather than the function: after the wait the route answers as
                // usual, also when stop() has cut the wait short.
                waitUnlessStopping(fault->delayMs);
                break;
            case Fault::Kind::CutBody:
                break;
            }
        }
        // Errors such as a missing content member or a JSON value of the wrong type end up here,
        // so a route's body needs no handling of its own for them.
        try {
            body(req, res);
        } catch (const std::exception& e) {
            send(res, 500, failure(std::string("Sandbox error: ") + e.what()));
            return;
        }
        // Cutting comes last because it needs the finished body of the route. By then the route
        // has done its work, so a cut submission is stored although the client cannot read the
        // whole answer.
        if (fault && fault->kind == Fault::Kind::CutBody) {
            cutBody(res);
        }
    }

    // Wraps the body so that it cannot be reached without handle(). Groups in the pattern reach
    // the body as req.matches, the first one at index 1. post() works the same way.
    void get(const std::string& pattern, Access access, Body body) {
        server.Get(pattern,
                   [this, access, body = std::move(body)](const Request& req, Response& res) {
                       handle(req, res, access, body);
                   });
    }

    void post(const std::string& pattern, Access access, Body body) {
        server.Post(pattern,
                    [this, access, body = std::move(body)](const Request& req, Response& res) {
                        handle(req, res, access, body);
                    });
    }

    // On false the 400 is already written to `res`, and the caller must return without sending
    // anything else. An absent and an empty user_id are treated alike.
    static bool requireUser(const Request& req, Response& res, std::string& userId) {
        userId = req.has_param("user_id") ? req.get_param_value("user_id") : "";
        if (userId.empty()) {
            send(res, 400, failure("user_id is required"));
            return false;
        }
        return true;
    }

    void registerRoutes();
    void registerAssessmentRoutes();
    void registerWorkoutRoutes();
    void registerAdminRoutes();
    void serveMedia(const Request& req, Response& res);
    void submitAnswers(const Request& req, Response& res);
    void nextReliefPage(const Request& req, Response& res);
    void generateFromAttributes(const Request& req, Response& res);
};

void SandboxServer::Impl::registerRoutes() {
    registerAssessmentRoutes();
    registerWorkoutRoutes();
    registerAdminRoutes();
    get(R"(/media/([A-Za-z0-9_-][A-Za-z0-9._-]*))", Access::Open,
        [this](const Request& req, Response& res) { serveMedia(req, res); });
    // httplib calls this for error responses, also for those a route has already filled, so the
    // test for an empty body keeps their own messages. What remains, such as a path that matches
    // no route, gets the common envelope.
    server.set_error_handler([](const Request&, Response& res) {
        if (res.body.empty()) {
            res.set_content(failure("Not found").dump(), kJsonType);
        }
    });
}

// The handlers read `content` when a request arrives, not when they are registered. That is why
// registering them before start() still serves texts with the base URL filled in.
void SandboxServer::Impl::registerAssessmentRoutes() {
    get("/api/v1/assessments", Access::ApiKey,
        [this](const Request&, Response& res) { send(res, 200, success(content.assessments())); });
    get(R"(/api/v1/assessments/(\d+))", Access::ApiKey, [this](const Request& req, Response& res) {
        auto id = parseId(req.matches[1]);
        const Json* assessment = id ? content.assessment(*id) : nullptr;
        if (assessment == nullptr) {
            send(res, 404, failure("Assessment not found"));
            return;
        }
        send(res, 200, success(*assessment));
    });
    get("/api/v1/assessments_dimensions", Access::ApiKey,
        [this](const Request&, Response& res) { send(res, 200, success(content.dimensions())); });
    get("/api/v1/assessment_values", Access::ApiKey, [this](const Request& req, Response& res) {
        std::string userId;
        if (requireUser(req, res, userId)) {
            send(res, 200, success(answers.values(userId)));
        }
    });
    post("/api/v1/assessment_values", Access::ApiKey,
         [this](const Request& req, Response& res) { submitAnswers(req, res); });
    get("/api/v1/body_segments/body_segment_exercises", Access::ApiKey,
        [this](const Request& req, Response& res) {
            std::string userId;
            if (requireUser(req, res, userId)) {
                // Only the exact text "true" leaves out exercises with equipment; "1" or "True"
                // counts as false.
                bool exclude = param(req, "exclude_all_equipment").value_or("") == "true";
                // The envelope of success() around a result written as text.
                res.status = 200;
                res.set_content(
                    R"({"success":true,"result":)" +
                        rules.bodySegmentExercisesText(answers.answers(userId), exclude) +
                        R"(,"error_message":null})",
                    kJsonType);
            }
        });
    get(R"(/api/v1/partner_exercises/(\d+))", Access::ApiKey,
        [this](const Request& req, Response& res) {
            auto id = parseId(req.matches[1]);
            const Json* exercise = id ? content.exercise(*id) : nullptr;
            if (exercise == nullptr) {
                send(res, 404, failure("Exercise not found"));
                return;
            }
            send(res, 200, success(rules.prescribedExercise(*exercise)));
        });
    post(R"(/api/v1/relief/(\d+)/next_page)", Access::ApiKey,
         [this](const Request& req, Response& res) { nextReliefPage(req, res); });
    get("/api/v1/movement_health/score", Access::ApiKey, [this](const Request& req, Response& res) {
        std::string userId;
        if (requireUser(req, res, userId)) {
            // answers() hands over a copy, so the whole score is worked out from one set of
            // answers even if the user submits another meanwhile.
            send(res, 200, success(rules.healthScore(answers.answers(userId))));
        }
    });
    get("/api/v1/body_segments/user_body_flags", Access::ApiKey,
        [this](const Request& req, Response& res) {
            std::string userId;
            if (requireUser(req, res, userId)) {
                send(res, 200, success(rules.bodyFlags(answers.answers(userId))));
            }
        });
}

// Works in two passes: the first checks the entire request and collects the answers, the second
// stores them. An invalid entry therefore rejects the request without storing the valid ones
// before it.
void SandboxServer::Impl::submitAnswers(const Request& req, Response& res) {
    // With exceptions switched off, broken JSON gives a discarded value. That is not an array, so
    // the test below covers it too.
    Json body = Json::parse(req.body, nullptr, false);
    if (!body.is_array() || body.empty()) {
        send(res, 400, failure("Expected an array of {user_id, assessment_values}"));
        return;
    }
    struct Pending {
        std::string userId;
        std::int64_t assessmentId;
        AnswerStore::Answer answer;
    };
    std::vector<Pending> pending;
    for (const auto& item : body) {
        if (!item.is_object() || !item.contains("user_id") || !item["user_id"].is_string() ||
            item["user_id"].get<std::string>().empty() || !item.contains("assessment_values") ||
            !item["assessment_values"].is_object()) {
            send(res, 400, failure("Each entry needs user_id and assessment_values"));
            return;
        }
        // An empty object passes and adds nothing, so such a request simply returns the values the
        // user already has.
        for (const auto& [key, value] : item["assessment_values"].items()) {
            auto id = parseId(key);
            const Json* assessment = id ? content.assessment(*id) : nullptr;
            if (assessment == nullptr) {
                send(res, 400, failure("Unknown assessment " + key));
                return;
            }
            AnswerStore::Answer answer;
            // The type is tested before the text is read, since get() on another type would throw
            // and turn a 400 into a 500. A two-sided answer needs both sides, each one acceptable
            // to the assessment; a lone side is refused.
            if (value.is_string() && rules.acceptsValue(*assessment, value.get<std::string>())) {
                answer.value = value.get<std::string>();
            } else if (value.is_object() && value.contains("left_value") &&
                       value.contains("right_value") && value["left_value"].is_string() &&
                       value["right_value"].is_string() &&
                       rules.acceptsValue(*assessment, value["left_value"].get<std::string>()) &&
                       rules.acceptsValue(*assessment, value["right_value"].get<std::string>())) {
                answer.leftValue = value["left_value"].get<std::string>();
                answer.rightValue = value["right_value"].get<std::string>();
            } else {
                send(res, 400, failure("Invalid answer for assessment " + key));
                return;
            }
            pending.push_back({item["user_id"].get<std::string>(), *id, std::move(answer)});
        }
    }
    // Stored in the order of the request, so if two entries answer the same assessment for one
    // user, the later one stays.
    for (auto& entry : pending) {
        answers.submit(entry.userId, entry.assessmentId, std::move(entry.answer));
    }
    // The answer shows the values of the last entry's user, even when the request held several
    // users. back() is valid because an empty array was refused above.
    send(res, 200, success(answers.values(body.back()["user_id"].get<std::string>())));
}

// Checks the form of the request here and leaves it to the rules whether the flow and the node
// exist; their 404 or 400 is passed on with its message.
void SandboxServer::Impl::nextReliefPage(const Request& req, Response& res) {
    auto reliefId = parseId(req.matches[1]);
    Json body = Json::parse(req.body, nullptr, false);
    // The order of the tests matters, as each one makes the next possible. The node must be a JSON
    // integer: "2" as text and 2.0 are both refused.
    if (!reliefId || !body.is_object() || !body.contains("current_node") ||
        !body["current_node"].is_number_integer() || body["current_node"].get<std::int64_t>() < 0) {
        send(res, 400, failure("Expected {current_node, assessment_values}"));
        return;
    }
    std::map<std::string, std::string> values;
    // The member may be left out. The map then stays empty, and a page that depends on an earlier
    // answer keeps its id from the content.
    if (body.contains("assessment_values")) {
        const auto& given = body["assessment_values"];
        if (!given.is_object()) {
            send(res, 400, failure("assessment_values must be an object"));
            return;
        }
        for (const auto& [key, value] : given.items()) {
            if (!value.is_string()) {
                send(res, 400, failure("assessment_values holds texts only"));
                return;
            }
            values[key] = value.get<std::string>();
        }
    }
    auto step = rules.nextReliefPage(*reliefId, body["current_node"].get<std::int64_t>(), values);
    send(res, step.status, step.status == 200 ? success(step.result) : failure(step.error));
}

void SandboxServer::Impl::registerWorkoutRoutes() {
    get("/api/v1/exercises/equipment", Access::ApiKey,
        [this](const Request&, Response& res) { send(res, 200, success(content.equipment())); });
    get("/api/v1/workout_templates/attributes", Access::ApiKey,
        [this](const Request&, Response& res) {
            send(res, 200, success(content.templateAttributes()));
        });
    get("/api/v1/workout_templates/list", Access::ApiKey,
        [this](const Request& req, Response& res) {
            std::string userId;
            if (!requireUser(req, res, userId)) {
                return;
            }
            std::vector<std::string> tags;
            if (auto given = param(req, "tags")) {
                std::stringstream list(*given);
                // Empty pieces are dropped, so "a,,b" gives two tags. A parameter of "," gives
                // none, which lists the templates unfiltered.
                for (std::string tag; std::getline(list, tag, ',');) {
                    if (!tag.empty()) {
                        tags.push_back(tag);
                    }
                }
            }
            // A user the service offers nothing, for the pre-made page's empty state.
            if (userId == SandboxServer::kUserWithoutSessions) {
                send(res, 200, success(Json::array()));
                return;
            }
            send(res, 200, success(rules.templates(tags)));
        });
    get(R"(/api/v1/workout_templates/(\d+)/generate_workout)", Access::ApiKey,
        [this](const Request& req, Response& res) {
            std::string userId;
            if (!requireUser(req, res, userId)) {
                return;
            }
            auto id = parseId(req.matches[1]);
            const Json* entry = id ? content.workoutTemplate(*id) : nullptr;
            if (entry == nullptr) {
                send(res, 404, failure("Workout template not found"));
                return;
            }
            // The id is drawn after the template has been found, so a 404 uses none up. Generating
            // twice from one template gives two workouts with different ids.
            send(res, 200, success(rules.workout(*entry, nextWorkoutId++, nowIso8601())));
        });
    get("/api/v1/workout_templates/generate_workout_from_attributes", Access::ApiKey,
        [this](const Request& req, Response& res) { generateFromAttributes(req, res); });
}

// Turns the query into the arguments of matchTemplate() and expands the template it picks. Input
// that cannot be read is a 400, while wishes that no template meets are not treated as an error of
// the request.
void SandboxServer::Impl::generateFromAttributes(const Request& req, Response& res) {
    std::string userId;
    if (!requireUser(req, res, userId)) {
        return;
    }
    std::optional<std::int64_t> duration;
    if (auto given = param(req, "duration")) {
        // An absent duration leaves the templates unranked by length, but one that is present has
        // to be readable: "30.5" and an empty text are refused.
        duration = parseId(*given);
        if (!duration) {
            send(res, 400, failure("duration must be a whole number of minutes"));
            return;
        }
    }
    std::set<std::int64_t> equipment;
    static const std::string prefix = "available_equipment[";
    for (const auto& [key, value] : req.params) {
        if (key.starts_with(prefix) && key.ends_with("]")) {
            // Both ways of writing the list are understood. "available_equipment[0]=5" takes 5
            // from the value; "available_equipment[5]=true" has no number there, so 5 comes from
            // the brackets. The set drops repeated ids.
            auto id = parseId(value);
            if (!id) {
                // For "available_equipment[12]" the length is 23 - 20 - 1 = 2. It cannot fall
                // below 0: the prefix ends in "[", so a key that ends in "]" is at least one
                // character longer.
                id = parseId(key.substr(prefix.size(), key.size() - prefix.size() - 1));
            }
            if (!id) {
                send(res, 400, failure("Invalid equipment " + key));
                return;
            }
            equipment.insert(*id);
        }
    }
    const Json* match = rules.matchTemplate(param(req, "modality"), param(req, "area_of_body"),
                                            duration, equipment);
    // Sent with status 200, so a client has to look at "success" and not only at the status to
    // notice that there is no workout.
    if (match == nullptr) {
        send(res, 200, failure("No workout matches the attributes selected"));
        return;
    }
    send(res, 200, success(rules.workout(*match, nextWorkoutId++, nowIso8601())));
}

void SandboxServer::Impl::registerAdminRoutes() {
    post("/__sandbox/faults", Access::ApiKey, [this](const Request& req, Response& res) {
        Json body = Json::parse(req.body, nullptr, false);
        // A request to clear is handled first and needs no path or kind; other members beside it
        // are ignored.
        if (body.is_object() && body.value("clear", false)) {
            std::lock_guard lock(faultMutex);
            faults.clear();
            send(res, 200, success(nullptr));
            return;
        }
        std::optional<Fault> fault = body.is_object() ? faultFromJson(body) : std::nullopt;
        std::string path = body.is_object() ? body.value("path", "") : "";
        // Request paths begin with a slash, so a fault stored under a key without one would not be
        // met by a request.
        if (!fault || !path.starts_with("/")) {
            send(res, 400, failure("Expected {path, kind, status, body, delay_ms, times}"));
            return;
        }
        {
            std::lock_guard lock(faultMutex);
            // Replaces a fault already set under the same key, together with what was left of its
            // count.
            faults[path] = *fault;
        }
        send(res, 200, success(nullptr));
    });
    server.Delete("/__sandbox/faults", [this](const Request& req, Response& res) {
        // There is no wrapper for DELETE as there is for get() and post(), so handle() is called
        // directly to keep the key check and the handling of exceptions.
        handle(req, res, Access::ApiKey, [this](const Request&, Response& res) {
            std::lock_guard lock(faultMutex);
            faults.clear();
            send(res, 200, success(nullptr));
        });
    });
    // Forgets the submitted answers only. Faults stay set and workout ids go on counting.
    post("/__sandbox/reset", Access::ApiKey, [this](const Request&, Response& res) {
        answers.clear();
        send(res, 200, success(nullptr));
    });
}

void SandboxServer::Impl::serveMedia(const Request& req, Response& res) {
    // The route admits plain file names only (no separators, no leading dot), and the file must be
    // a regular file directly inside the media folder, so a request cannot leave that folder.
    const std::filesystem::path file = content.mediaDir() / std::string(req.matches[1]);
    std::error_code error;
    // canonical() resolves symbolic links, so a link inside the folder that points elsewhere ends
    // up with another parent and gets a 404. Passing `error` keeps these calls from throwing.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::canonical(file, error).parent_path() !=
            std::filesystem::canonical(content.mediaDir(), error)) {
        send(res, 404, failure("Not found"));
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream data;
    // Reads the whole file into memory, so httplib can take the byte ranges a media player asks
    // for out of the finished body.
    data << in.rdbuf();
    res.set_header("Accept-Ranges", "bytes");
    res.set_content(data.str(), mediaType(file));
}

std::filesystem::path SandboxServer::defaultContentDir() {
    // Found from the running program, <prefix>/bin/<program> or <build>/tests/<test>, so a copied
    // install finds its own content and no path of the building machine is kept in the program.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // Without a readable link the path is taken relative to the working directory.
        return "share/kelu/sandbox";
    }
    // For "/opt/kelu/bin/tool" the two parent steps give "/opt/kelu", and the content is looked
    // for in "/opt/kelu/share/kelu/sandbox".
    return program.parent_path().parent_path() / "share" / "kelu" / "sandbox";
}

// Loads the content and registers the routes but opens no port, so a missing or misshapen content
// file is reported here and not at start().
SandboxServer::SandboxServer(Options options) {
    if (options.apiKey.empty()) {
        throw std::invalid_argument("the sandbox needs a non-empty API key");
    }
    m_impl = std::make_unique<Impl>(std::move(options));
    m_impl->registerRoutes();
    // 1 << 20 is 1,048,576 bytes; httplib refuses request bodies above that.
    m_impl->server.set_payload_max_length(1 << 20);
    // One request per connection ("Connection: close"), and a connection that sends nothing is
    // dropped after a second: a waiting connection holds stop() until then, and reconnecting on
    // loopback costs nothing.
    m_impl->server.set_keep_alive_max_count(1);
    m_impl->server.set_keep_alive_timeout(1);
}

// Destroying a std::thread that is still joinable would terminate the program, so the listening
// thread has to be joined first.
SandboxServer::~SandboxServer() {
    stop();
}

// Binds on the calling thread and listens on another. A port that cannot be used is therefore
// reported to the caller as an exception, and the final URL is known on return.
std::string SandboxServer::start() {
    auto& impl = *m_impl;
    std::lock_guard lifecycle(impl.lifecycleMutex);
    if (impl.started) {
        throw std::runtime_error("the sandbox was started before");
    }
    int port = impl.options.port;
    // Port 0 lets the system choose a free one. The other branch turns its failure into -1, so a
    // single test below covers both ways.
    if (port == 0) {
        port = impl.server.bind_to_any_port(impl.options.host);
    } else if (!impl.server.bind_to_port(impl.options.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        throw std::runtime_error("the sandbox cannot listen on " + impl.options.host + ":" +
                                 std::to_string(impl.options.port));
    }
    impl.started = true;
    impl.baseUrl = "http://" + impl.options.host + ":" + std::to_string(port);
    // Has to happen before the thread starts: from then on the handlers read the content without a
    // lock.
    impl.content = impl.rawContent.withBaseUrl(impl.baseUrl);
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    return impl.baseUrl;
}

// The order matters: the flag and the signal first release requests held by a delay, then the
// server stops listening, and join() waits for the thread to finish. Before start() and on a
// second call the thread is not joinable, so nothing happens.
void SandboxServer::stop() {
    if (!m_impl) {
        return;
    }
    std::lock_guard lifecycle(m_impl->lifecycleMutex);
    if (!m_impl->thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_impl->stopMutex);
        m_impl->stopping = true;
    }
    m_impl->stopSignal.notify_all();
    m_impl->server.stop();
    m_impl->thread.join();
}

// Empty until start() has succeeded, and unchanged by stop(). It shares the mutex with both, so a
// call during stop() waits until the server has ended.
std::string SandboxServer::baseUrl() const {
    std::lock_guard lifecycle(m_impl->lifecycleMutex);
    return m_impl->baseUrl;
}

// Stores the fault as given, without the range checks of the admin endpoint, so the caller has to
// pass a count of -1 or above 0. The key may be a path or a prefix ending in "*".
void SandboxServer::setFault(const std::string& path, Fault fault) {
    std::lock_guard lock(m_impl->faultMutex);
    m_impl->faults[path] = std::move(fault);
}

void SandboxServer::clearFaults() {
    std::lock_guard lock(m_impl->faultMutex);
    m_impl->faults.clear();
}

bool SandboxServer::hasFault(const std::string& path) const {
    std::lock_guard lock(m_impl->faultMutex);
    return m_impl->faults.contains(path);
}

// Has the same effect as the reset endpoint, and like it leaves the faults in place.
void SandboxServer::resetState() {
    m_impl->answers.clear();
}

} // namespace kelu::sandbox

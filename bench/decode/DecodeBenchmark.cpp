// Decoding cost of the largest answer the module reads: the assessment list of a catalogue of
// 1,000 assessments with their available values, decoded the way the assessments resource does
// it (body text, JSON, "result", strict records), against QJsonDocument parsing the same bytes.
// Both run in one process; the ratio is printed at the end.

#include "kelu_api/HttpResponse.h"
#include "kelu_api/JsonDocument.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/assessments/Assessment.h"

#include <QByteArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Together with the next constant this gives 1,000 x 5 = 5,000 nested value records per decode.
constexpr int kAssessments = 1000;
constexpr int kValuesPerAssessment = 5;

// Indexed with id % 4 below, so the array must keep at least four entries. Assessment 1 gets
// "Video-Slider" and assessment 4 "Drop-down".
const char* const kTypes[] = {"Drop-down", "Video-Slider", "Multiple Choice", "Discrete slider"};

// A catalogue as the service sends it: every member present, texts of realistic length, some
// assessments in series and some not.
QByteArray catalogueBody() {
    using nlohmann::ordered_json;
    // ordered_json keeps members in the order they are inserted, so the bytes follow the order
    // written here.
    ordered_json list = ordered_json::array();
    for (int id = 1; id <= kAssessments; ++id) {
        const std::string n = std::to_string(id);
        // A value's id is id * 10 + v: value 3 of assessment 12 gets 123. The ids stay unique as
        // long as an assessment has at most 10 values.
        ordered_json values = ordered_json::array();
        for (int v = 1; v <= kValuesPerAssessment; ++v)
            values.push_back(
                {{"id", id * 10 + v},
                 {"description", "Level " + std::to_string(v) + " of the movement"},
                 {"assessment_id", id},
                 {"value", std::to_string(v)},
                 {"assessment_value_image", "https://media.service.test/assessments/" + n +
                                                "/values/" + std::to_string(v) + ".png"}});
        // A braced list becomes an object when each element is a pair that starts with a string,
        // and an array otherwise, as with the three cues. Both branches of ?: must have one type,
        // hence ordered_json(nullptr). Assessment 9 has a null series and 25 is in series 2;
        // assessment 8 has 7 as its primary assessment and 9 has none.
        list.push_back({
            {"id", id},
            {"partner_id", 17},
            {"label", "Assessment " + n + ": overhead squat"},
            {"assessment_thumbnail", "https://media.service.test/assessments/" + n + "/thumb.png"},
            {"assessment_video", "https://media.service.test/assessments/" + n + "/video.mp4"},
            {"assessment_type", kTypes[id % 4]},
            {"assessment_series_id", id % 3 == 0 ? ordered_json(nullptr) : ordered_json(id / 10)},
            {"assessment_category_id", id % 7},
            {"cues", {"Keep your heels down", "Arms straight overhead", "Breathe out slowly"}},
            {"description", "Stand with feet shoulder-width apart and lower yourself as far as "
                            "is comfortable, then hold the position for a moment."},
            {"available_assessment_values", std::move(values)},
            {"is_bilateral", id % 2 == 0},
            {"assessment_question", "How far can you go down without lifting your heels?"},
            {"answering_directions", "Pick the picture closest to your position."},
            {"sub_assessment_order", id % 5},
            {"primary_assessment_id", id % 4 == 0 ? ordered_json(id - 1) : ordered_json(nullptr)},
        });
    }
    // The single pair makes an object with one member, "result", which is the member the
    // benchmarks read. dump() without an indent writes compact JSON.
    return QByteArray::fromStdString(ordered_json{{"result", std::move(list)}}.dump());
}

// Built once, on the first call, and shared by all the benchmarks, so they work on identical
// bytes.
const QByteArray& body() {
    static const QByteArray bytes = catalogueBody();
    return bytes;
}

// A successful JSON answer around the shared body, so that decodeIntoRecords follows the path of a
// good response.
kelu::HttpResponse response() {
    kelu::HttpResponse r;
    r.status = 200;
    r.headers.append(
        std::pair<QByteArray, QByteArray>("content-type", "application/json; charset=utf-8"));
    r.body = body();
    return r;
}

// The resource's path after the transport: the failure rules, "result", the records.
void decodeIntoRecords(benchmark::State& state) {
    // The response, label and key are made before the loop, so their cost is not measured.
    const kelu::HttpResponse r = response();
    const QString label = QStringLiteral("GET /assessments");
    const QString key = QStringLiteral("benchmark-key");
    for (auto _ : state) {
        // The records are created and destroyed in each iteration, so freeing them is part of the
        // measured time, as it is for the documents in the parse benchmarks.
        std::vector<kelu::assessments::Assessment> records =
            kelu::KeluApi::readResult(r, label, key).to([](const kelu::JsonElement& json) {
                return kelu::JsonElementReader::readList<kelu::assessments::Assessment>(json,
                                                                                        "result");
            });
        // A run marked with an error is left out by CollectingReporter, so a wrong count cannot
        // end up in the printed ratio.
        if (records.size() != kAssessments)
            state.SkipWithError("wrong count");
        // Keeps the compiler from dropping work whose result is otherwise unused.
        benchmark::DoNotOptimize(records);
    }
    // Total bytes over all iterations, from which the library reports a throughput next to the
    // time.
    state.SetBytesProcessed(state.iterations() * body().size());
}

// The same bytes into a Qt JSON document only (no records).
void parseWithQJsonDocument(benchmark::State& state) {
    const QByteArray& bytes = body();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (!document.isObject())
            state.SkipWithError("not parsed");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// For the breakdown: the JSON parse alone, with the parser the records are read from.
void parseWithJsonDocument(benchmark::State& state) {
    const QByteArray& bytes = body();
    for (auto _ : state) {
        // The string_view points into the shared body, so no copy of the bytes is made to call the
        // parser.
        std::optional<kelu::JsonDocument> document =
            kelu::JsonDocument::parse(std::string_view(bytes.data(), bytes.size()));
        if (!document)
            state.SkipWithError("not parsed");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// For the breakdown: the records alone, read from an already parsed document.
void readRecordsFromParsedJson(benchmark::State& state) {
    // Parsing happens once, before the loop, so only the reading of records is timed. Both
    // dereferences below rely on catalogueBody() writing valid JSON with a "result" member. No
    // byte count is set, since the loop does not go through the text.
    const QByteArray& bytes = body();
    const std::optional<kelu::JsonDocument> document =
        kelu::JsonDocument::parse(std::string_view(bytes.data(), bytes.size()));
    const kelu::JsonElement result = *document->root().find("result");
    for (auto _ : state) {
        std::vector<kelu::assessments::Assessment> records =
            kelu::JsonElementReader::readList<kelu::assessments::Assessment>(result, "result");
        benchmark::DoNotOptimize(records);
    }
}

// The console output, keeping each benchmark's mean time per iteration for the summary.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Colours are used only when stdout is a terminal, which keeps escape codes out of redirected
    // output.
    CollectingReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregates such as the mean over repetitions are skipped, and with repetitions the last
        // good run overwrites the earlier ones. The key is the bare function name, without
        // suffixes such as the minimum time, so main() can look it up.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                millis[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * toMillis(run.time_unit);
        // The base class still prints the usual table; without this call there would be no console
        // output for the runs.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> millis;

private:
    // Gives the factor from a unit to milliseconds: 2,500 microseconds x 1e-3 = 2.5 ms. The
    // benchmarks below report in milliseconds, so their factor is 1.
    static double toMillis(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1;
    }
};

} // namespace

// Each benchmark is repeated for at least about a second to steady its mean. The function names of
// the first two are also the keys main() looks up, so renaming one means changing its string
// there.
BENCHMARK(decodeIntoRecords)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(parseWithQJsonDocument)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(parseWithJsonDocument)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(readRecordsFromParsedJson)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // Removes the flags the library knows from argv; whatever remains is reported as unrecognized
    // and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // This call to body() builds the catalogue before the first benchmark starts.
    std::cout << "decode: catalogue of " << kAssessments << " assessments x "
              << kValuesPerAssessment << " available values, " << body().size() << " bytes\n";
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // operator[] gives 0 for a benchmark that did not run, for example because a filter excluded
    // it, or that ended with an error. The check below then skips the summary and also prevents a
    // division by zero.
    const double records = reporter.millis["decodeIntoRecords"];
    const double qt = reporter.millis["parseWithQJsonDocument"];
    if (records > 0 && qt > 0) {
        char line[160];
        // A ratio above 1 means that decoding into records took longer than the Qt parse: 6 ms
        // against 4 ms prints 1.50. snprintf cuts off a line that would not fit the buffer.
        std::snprintf(line, sizeof line,
                      "decode: into records %.2f ms, QJsonDocument parse %.2f ms, ratio %.2f\n",
                      records, qt, records / qt);
        std::cout << line << std::flush;
    }
    return 0;
}

/*
 * Turns the service's template attributes and equipment into the session builder's questions,
 * records the user's answers in them and reads the generation query back out. The build step
 * fetches both inputs and hands them to questionsFrom; from then on each tap makes a whole new
 * question list through toggled and publishes it as the new state. The static helpers work only on
 * the list they are given, and the members at the end apply them to the current state. A question
 * holds its answers twice, as flags on the answers and as joined text, and toggled writes both
 * together because isValid counts the flags while opens reads the text.
 */
#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"

#include "kelu_components/features/workout/data/WorkoutRepository.h"

#include <algorithm>

namespace kelu::workout {

namespace {

// Used in place of the state's list while there is no data, so the query helpers run as usual and
// give back an empty map.
const std::vector<WorkoutQuestion> kNoQuestions;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Maps keep their first entry for a key.
void putIfAbsent(QueryParameters& map, const QString& key, const QString& value) {
    // The parameters are an ordered list of pairs and appending does not look for an equal key, so
    // the scan is what keeps keys unique. With "duration" = "30" already in, a later "duration" =
    // "45" is dropped.
    const bool present = std::any_of(map.begin(), map.end(),
                                     [&key](const auto& entry) { return entry.first == key; });
    if (!present)
        map.append({key, value});
}

// Starts with empty answersSelected, which is right only while every answer passed in is
// unselected, as all callers here ensure.
WorkoutQuestion question(std::int64_t id, const char* type, const char* prompt, const char* icon,
                         bool multipleChoice, std::vector<QuestionAnswer> answers) {
    return WorkoutQuestion({.id = id,
                            .question = prompt,
                            .answers = std::move(answers),
                            .expanded = false,
                            .multipleChoice = multipleChoice,
                            .type = type,
                            .icon = icon,
                            .answersSelected = {}});
}

// The id is the position in the entries, so it is unique only within its question: two entries get
// ids 0 and 1 under body area and again under focus. An answer is therefore identified by
// questionId and id together.
std::vector<QuestionAnswer> listAnswers(std::int64_t questionId,
                                        const std::vector<std::string>& entries) {
    std::vector<QuestionAnswer> answers;
    for (std::size_t i = 0; i < entries.size(); ++i)
        answers.emplace_back(QuestionAnswer::Fields{.id = static_cast<std::int64_t>(i),
                                                    .questionId = questionId,
                                                    .description = entries[i],
                                                    .value = entries[i],
                                                    .selected = false});
    return answers;
}

} // namespace

QCoro::Task<std::vector<WorkoutQuestion>> BuildrSessionInputController::build() {
    // The local shared pointer keeps the repository alive across both suspensions below.
    const std::shared_ptr<IWorkoutRepository> repository =
        ref().watch(workoutRepositoryProvider.cell());
    // The calls run one after the other, so a failure here leaves before the equipment is asked
    // for. A failure of either ends the build with that exception, never with a partial set of
    // questions.
    const TemplateAttributes attributes = co_await repository->fetchTemplateAttributes();
    const std::vector<Equipment> equipment = co_await repository->fetchEquipment();
    std::vector<WorkoutQuestion> questions = questionsFrom(attributes, equipment);
    co_return questions;
}

std::vector<WorkoutQuestion>
BuildrSessionInputController::questionsFrom(const TemplateAttributes& attributes,
                                            const std::vector<Equipment>& equipment) {
    // The value is the bare number that goes into the query and the description is what the user
    // reads: 45 gives "45" and "45 min".
    std::vector<QuestionAnswer> times;
    for (std::size_t i = 0; i < attributes.duration().size(); ++i) {
        const std::string minutes = std::to_string(attributes.duration()[i]);
        times.emplace_back(QuestionAnswer::Fields{.id = static_cast<std::int64_t>(i),
                                                  .questionId = kTimeQuestion,
                                                  .description = minutes + " min",
                                                  .value = minutes,
                                                  .selected = false});
    }
    std::vector<QuestionAnswer> pieces;
    // Unlike the other answers, these carry the service's equipment id instead of a list position,
    // because selectedEquipmentOf sends that id back.
    for (const Equipment& piece : equipment)
        pieces.emplace_back(QuestionAnswer::Fields{.id = piece.id(),
                                                   .questionId = kEquipmentQuestion,
                                                   .description = piece.label(),
                                                   .value = piece.label(),
                                                   .selected = false});
    const char* areaPrompt = "Choose what area to work on this session:";
    // The push order matters: opens decides from the questions that stand earlier in this list, so
    // moving one changes what unlocks it.
    std::vector<WorkoutQuestion> questions;
    questions.push_back(question(kTimeQuestion, "Time", "Select the length of your session:",
                                 "assets/clock_icon.svg", false, std::move(times)));
    questions.push_back(question(kEquipmentQuestion, "Equipment",
                                 "Select the equipment available to you.", "assets/weight_icon.svg",
                                 true, std::move(pieces)));
    questions.push_back(question(kBodyAreaQuestion, "Body Area", areaPrompt, "assets/icon_body.svg",
                                 false, listAnswers(kBodyAreaQuestion, attributes.areaOfBody())));
    // The focus question shares the body-area prompt.
    questions.push_back(question(kFocusQuestion, "Focus", areaPrompt, "assets/type_icon.svg", false,
                                 listAnswers(kFocusQuestion, attributes.modality())));
    return questions;
}

std::vector<WorkoutQuestion>
BuildrSessionInputController::toggled(const std::vector<WorkoutQuestion>& questions,
                                      const QuestionAnswer& answer, bool multipleChoice) {
    std::vector<WorkoutQuestion> next;
    next.reserve(questions.size());
    for (const WorkoutQuestion& current : questions) {
        // The question has to match first, since answer ids repeat between questions. Other
        // questions are copied unchanged, including their expanded flag.
        if (current.id() != answer.questionId()) {
            next.push_back(current);
            continue;
        }
        std::vector<QuestionAnswer> answers;
        std::string answersSelected;
        for (const QuestionAnswer& each : current.answers()) {
            QuestionAnswer updated = each;
            // Flips the flag held in the list, not the one in the passed answer, so an outdated
            // copy of the answer still toggles correctly. Tapping the chosen answer of a
            // single-choice question clears it and leaves that question unanswered.
            if (each.id() == answer.id())
                updated = each.copyWith({.selected = !each.selected()});
            else if (!multipleChoice)
                updated = each.copyWith({.selected = false});
            // Rebuilt from the updated flags on every toggle, with a line break only between
            // descriptions, so the text is empty when nothing is selected. That is how opens
            // recognises an unanswered question.
            if (updated.selected()) {
                if (!answersSelected.empty())
                    answersSelected += '\n';
                answersSelected += updated.description();
            }
            answers.push_back(std::move(updated));
        }
        next.push_back(current.copyWith({.answers = std::move(answers),
                                         .expanded = false,
                                         .answersSelected = std::move(answersSelected)}));
    }
    return next;
}

QueryParameters
BuildrSessionInputController::selectedOf(const std::vector<WorkoutQuestion>& questions) {
    QueryParameters map;
    for (const WorkoutQuestion& each : questions) {
        for (const QuestionAnswer& answer : each.answers()) {
            if (!answer.selected())
                continue;
            // The key follows the answer's own questionId. Equipment falls to the default and is
            // left out here, because it needs one key per piece and selectedEquipmentOf builds
            // those.
            switch (answer.questionId()) {
            case kTimeQuestion:
                putIfAbsent(map, QStringLiteral("duration"), q(answer.value()));
                break;
            case kBodyAreaQuestion:
                putIfAbsent(map, QStringLiteral("area_of_body"), q(answer.value()));
                break;
            case kFocusQuestion:
                putIfAbsent(map, QStringLiteral("modality"), q(answer.value()));
                break;
            default:
                break;
            }
        }
    }
    return map;
}

QueryParameters
BuildrSessionInputController::selectedEquipmentOf(const std::vector<WorkoutQuestion>& questions) {
    QueryParameters map;
    const auto equipment =
        std::find_if(questions.begin(), questions.end(),
                     [](const WorkoutQuestion& each) { return each.id() == kEquipmentQuestion; });
    // A list without the equipment question, such as the empty one used before loading, gives an
    // empty map.
    if (equipment == questions.end())
        return map;
    for (const QuestionAnswer& answer : equipment->answers()) {
        if (!answer.selected())
            continue;
        // The id is part of the key, so several pieces can sit side by side: id 7 becomes
        // "available_equipment[7]" = "7". Only a repeated id is folded into one entry.
        const QString id = QString::number(answer.id());
        putIfAbsent(map, QStringLiteral("available_equipment[") + id + u']', id);
    }
    return map;
}

bool BuildrSessionInputController::isValid(const std::vector<WorkoutQuestion>& questions) {
    // With four questions, one length and three pieces of equipment make 4 >= 4 and pass, even
    // with body area and focus open. An empty list gives 0 >= 0 and passes too.
    std::size_t count = 0;
    for (const WorkoutQuestion& each : questions)
        count += static_cast<std::size_t>(
            std::count_if(each.answers().begin(), each.answers().end(),
                          [](const QuestionAnswer& answer) { return answer.selected(); }));
    return count >= questions.size();
}

bool BuildrSessionInputController::opens(const std::vector<WorkoutQuestion>& questions,
                                         std::size_t at) {
    // Walks back from the question just before `at`; the clamp keeps an `at` beyond the end inside
    // the list. For at = 2 it looks at question 1, and if that has no answers to offer, question 0
    // decides. For at = 0 the loop never runs and the tile opens.
    for (std::size_t i = std::min(at, questions.size()); i-- > 0;)
        if (!questions[i].answers().empty())
            return !questions[i].answersSelected().empty();
    return true;
}

void BuildrSessionInputController::toggleAnswer(const QuestionAnswer& answer, bool multipleChoice) {
    // Without data there is no list to flip, and requireValue below depends on this check.
    if (!state().hasData())
        return;
    setState(state::AsyncValue<std::vector<WorkoutQuestion>>::data(
        toggled(state().requireValue(), answer, multipleChoice)));
}

QueryParameters BuildrSessionInputController::selected() const {
    // Built anew from the current state on each call, so the result is a snapshot that later
    // toggles do not change.
    return selectedOf(state().hasData() ? state().requireValue() : kNoQuestions);
}

QueryParameters BuildrSessionInputController::selectedEquipment() const {
    return selectedEquipmentOf(state().hasData() ? state().requireValue() : kNoQuestions);
}

const state::AsyncNotifierProvider<BuildrSessionInputController>
    buildrSessionInputControllerProvider("buildrSessionInputControllerProvider",
                                         state::Lifetime::AutoDispose);

} // namespace kelu::workout

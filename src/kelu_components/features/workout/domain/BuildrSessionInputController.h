#pragma once

#include "kelu_api/QueryParameters.h"
#include "kelu_components/features/workout/data/Equipment.h"
#include "kelu_components/features/workout/data/TemplateAttributes.h"
#include "kelu_components/features/workout/data/WorkoutQuestion.h"
#include "kelu_components/state/AsyncNotifierProvider.h"

#include <vector>

namespace kelu::workout {

// The session builder's four questions (length, equipment, body area, focus) and the user's
// answers. Fetches the attributes, then the equipment; answers live only in this cell.
class BuildrSessionInputController : public state::AsyncNotifier<std::vector<WorkoutQuestion>> {
public:
    static constexpr std::int64_t kTimeQuestion = 0;
    static constexpr std::int64_t kEquipmentQuestion = 1;
    static constexpr std::int64_t kBodyAreaQuestion = 2;
    static constexpr std::int64_t kFocusQuestion = 3;

    QCoro::Task<std::vector<WorkoutQuestion>> build() override;

    // The four questions, in their fixed order, with nothing selected.
    static std::vector<WorkoutQuestion> questionsFrom(const TemplateAttributes& attributes,
                                                      const std::vector<Equipment>& equipment);
    // `questions` with `answer` flipped; in a single-choice question the other answers are
    // cleared. The changed question closes and lists its selected answers in list order.
    static std::vector<WorkoutQuestion> toggled(const std::vector<WorkoutQuestion>& questions,
                                                const QuestionAnswer& answer, bool multipleChoice);
    // The chosen length, body area and focus, keyed "duration", "area_of_body", "modality", in
    // that order and each only when chosen.
    static QueryParameters selectedOf(const std::vector<WorkoutQuestion>& questions);
    // One "available_equipment[<id>]" = "<id>" entry per chosen piece of equipment.
    static QueryParameters selectedEquipmentOf(const std::vector<WorkoutQuestion>& questions);
    // A total over all questions, not a per-question check: true once at least as many
    // answers are selected as there are questions.
    static bool isValid(const std::vector<WorkoutQuestion>& questions);
    // Whether the tile of question `at` can be opened: the first always, any other once the
    // question before it is answered. A question with no answers to choose from holds nothing
    // back (an attributes answer without durations would otherwise end the builder there):
    // the nearest earlier question that has answers decides.
    static bool opens(const std::vector<WorkoutQuestion>& questions, std::size_t at);

    // Does nothing while the questions are loading or failed.
    void toggleAnswer(const QuestionAnswer& answer, bool multipleChoice);
    // Of the loaded questions; empty before they are loaded.
    QueryParameters selected() const;
    QueryParameters selectedEquipment() const;
};

// Created when the builder page first watches it, discarded when unwatched.
extern const state::AsyncNotifierProvider<BuildrSessionInputController>
    buildrSessionInputControllerProvider;

} // namespace kelu::workout

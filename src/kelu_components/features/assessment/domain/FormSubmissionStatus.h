#pragma once

namespace kelu::assessment {

// Where an answer submission stands; screens open their completion dialog on `success`.
enum class FormSubmissionStatus { initial, inProgress, success, failure };

} // namespace kelu::assessment

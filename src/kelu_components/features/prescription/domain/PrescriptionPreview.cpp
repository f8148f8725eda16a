/*
 * Runs the count-down before the next prescription and reports how it ended. Time running out and
 * tapNext() share one path, while tapBack() takes the other. Whichever comes first sets
 * m_finished, so at most one action is ever called, and called once.
 */
#include "kelu_components/features/prescription/domain/PrescriptionPreview.h"

#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu::prescriptions {

// Only prepares the timer; the owner calls start() once the preview is in place.
PrescriptionPreview::PrescriptionPreview(Clock& clock, std::int64_t index, PrescribedExercise next,
                                         Actions actions, QObject* parent)
    : QObject(parent)
    , m_index(index)
    , m_next(std::move(next))
    , m_actions(std::move(actions))
    , m_timer(std::make_unique<CountdownTimer>(
          clock, kPresetMs, [this] { goToNextPrescription(); }, [](int) {})) {
    connect(m_timer.get(), &CountdownTimer::valueChanged, this, &PrescriptionPreview::changed);
}

PrescriptionPreview::~PrescriptionPreview() {
    m_timer->dispose();
}

void PrescriptionPreview::start() {
    // A preview that has already ended cannot be started again.
    if (!m_finished)
        m_timer->start();
}

void PrescriptionPreview::tapNext() {
    goToNextPrescription();
}

void PrescriptionPreview::tapBack() {
    if (m_finished)
        return;
    // Marked finished and the timer disposed before the action runs, so neither a late tick nor
    // another tap can also move on.
    m_finished = true;
    m_timer->dispose();
    if (m_actions.close)
        m_actions.close();
}

int PrescriptionPreview::value() const {
    return m_timer->value();
}

QString PrescriptionPreview::timerText() const {
    return toMinutesFormat(value());
}

void PrescriptionPreview::goToNextPrescription() {
    if (m_finished)
        return;
    m_finished = true;
    m_timer->dispose();
    // The action replaces the page that owns this preview: nothing may touch it afterwards.
    if (m_actions.goToNext)
        m_actions.goToNext(m_index, m_next.id());
}

} // namespace kelu::prescriptions

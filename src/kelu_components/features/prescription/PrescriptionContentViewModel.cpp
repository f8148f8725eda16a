/*
 * Drives the screen around the exercise player. The id, index and custom-action flag form a
 * position, which bind() uses to watch the previous neighbour; the next neighbour is looked up
 * only in end(). That opens a preview, whose actions come back through the event loop to close it
 * and replace the page. The previous neighbour and the open preview are the state behind the view,
 * so whatever changes either must call showState() afterwards.
 */
#include "PrescriptionContentViewModel.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/prescription/provider/NextPrescriptionProvider.h"
#include "kelu_components/features/prescription/provider/PreviousPrescriptionProvider.h"
#include "kelu_components/features/prescription/routes/PrescriptionRoutes.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/state/Container.h"

#include <QTimer>

namespace kelu::prescriptions {

PrescriptionContentViewModel::PrescriptionContentViewModel(QObject* parent)
    : PrescriptionContentViewModel({}, parent) {}

PrescriptionContentViewModel::PrescriptionContentViewModel(ViewModelDependencies dependencies,
                                                           QObject* parent)
    : ViewModel(dependencies, parent) {
    // Shows the closed state, with preview position -1, before bind() has delivered anything.
    show(PrescriptionContentView::of(m_previous, nullptr));
}

// The preview goes first: its count-down must not fire into a half-destroyed model.
PrescriptionContentViewModel::~PrescriptionContentViewModel() {
    m_preview.reset();
}

void PrescriptionContentViewModel::setPrescribedExerciseId(double value) {
    setPrescribedExerciseId(static_cast<qint64>(value));
}

// Each input names the cells the screen watches: a new value tells, then subscribes again.
void PrescriptionContentViewModel::setPrescribedExerciseId(qint64 id) {
    changeProperty(this, m_id, id, &PrescriptionContentViewModel::prescribedExerciseIdChanged,
                   &PrescriptionContentViewModel::rebind);
}

void PrescriptionContentViewModel::setIndex(int index) {
    changeProperty(this, m_index, index, &PrescriptionContentViewModel::indexChanged,
                   &PrescriptionContentViewModel::rebind);
}

void PrescriptionContentViewModel::setHasCustomAction(bool has) {
    changeProperty(this, m_hasCustomAction, has,
                   &PrescriptionContentViewModel::hasCustomActionChanged,
                   &PrescriptionContentViewModel::rebind);
}

// Builds the key for both neighbour cells. Leaving the index out makes them answer with nothing:
// index 3 with a custom action gives a key with the id alone, so there is no previous
// prescription.
PrescriptionPosition PrescriptionContentViewModel::position() const {
    // With a custom action the screen is not part of the list.
    if (m_hasCustomAction || m_index < 0)
        return PrescriptionPosition({.prescribedExerciseId = m_id});
    return PrescriptionPosition({.prescribedExerciseId = m_id, .index = m_index});
}

void PrescriptionContentViewModel::bind() {
    // Runs again through rebind whenever an input changes, so the watched cell matches the current
    // position. The value is stored because goToPrevious() needs the exercise itself, while the
    // view carries only a flag.
    watch(previousPrescriptionProvider(position()), [this](const PreviousPrescription& previous) {
        m_previous = previous;
        showState();
    });
}

void PrescriptionContentViewModel::showState() {
    show(PrescriptionContentView::of(m_previous, m_preview.get()));
}

// Ends the exercise in one of two ways. A custom action is only signalled, and no neighbour is
// read. Otherwise the next prescription is previewed, and without one the call changes nothing.
void PrescriptionContentViewModel::end() {
    if (m_hasCustomAction) {
        emit customAction();
        return;
    }
    state::Container* cells = container();
    // An open preview makes a repeated end a no-op, so its count-down is neither replaced nor
    // restarted.
    if (!cells || m_preview)
        return;
    // Read once, when the exercise ends; held only for this read.
    const state::Subscription reading =
        cells->listenAny(nextPrescriptionProvider(position()), [] {});
    // The cell is dropped when unwatched, so the subscription above must be taken before this read
    // and outlive it.
    const NextPrescription next = cells->read(nextPrescriptionProvider(position()));
    if (next.nextIndex() && next.nextPrescribedExercise())
        openPreview(*next.nextIndex(), *next.nextPrescribedExercise());
}

void PrescriptionContentViewModel::goToPrevious() {
    // The flag comes from the same m_previous and is true only when both optionals hold a value,
    // which makes the dereferences below valid.
    if (hasPrevious())
        replaceWith(m_previous.previousPrescribedExercise()->id(), *m_previous.previousIndex());
}

void PrescriptionContentViewModel::openPreview(std::int64_t index, const PrescribedExercise& next) {
    // The preview belongs to this model, so its actions run only while it lives; the queued
    // calls are dropped with it (their context).
    m_preview = std::make_unique<PrescriptionPreview>(
        context()->clock(), index, next,
        PrescriptionPreview::Actions{
            // The target is captured by value, since closePreview() destroys the preview before
            // replaceWith() uses the index and id.
            [this](std::int64_t to, std::int64_t id) {
                // From inside the preview's own count-down: close and move
                // on after it returns.
                QTimer::singleShot(0, this, [this, to, id] {
                    closePreview();
                    replaceWith(id, to);
                });
            },
            [this] { QTimer::singleShot(0, this, [this] { closePreview(); }); }});
    // Connected before start(), so that every count-down change reaches the view.
    connect(m_preview.get(), &PrescriptionPreview::changed, this,
            &PrescriptionContentViewModel::showState);
    // Needs m_preview already assigned, because showState() reads it; the preview is thus on
    // screen before its count-down starts.
    showState();
    m_preview->start();
}

void PrescriptionContentViewModel::closePreview() {
    if (!m_preview)
        return;
    // Reset first, so that showState() sees null and publishes the closed values.
    m_preview.reset();
    showState();
}

// Replaces the current page instead of stacking a new one, so stepping through the list does not
// pile up pages. Without a navigator it does nothing.
void PrescriptionContentViewModel::replaceWith(std::int64_t prescribedExerciseId,
                                               std::int64_t index) {
    if (Navigator* pages = navigator())
        pages->pushReplacement(
            PrescriptionRoutes::prescriptionPage(prescribedExerciseId, static_cast<int>(index)));
}

void PrescriptionContentViewModel::previewNext() {
    if (m_preview)
        m_preview->tapNext();
}

void PrescriptionContentViewModel::previewBack() {
    if (m_preview)
        m_preview->tapBack();
}

} // namespace kelu::prescriptions

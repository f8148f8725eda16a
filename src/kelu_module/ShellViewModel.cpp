#include "ShellViewModel.h"

#include "StartPage.h"
#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/ViewSessionManager.h"
#include "kelu_components/state/Provider.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <tuple>

namespace kelu {

namespace {
using ShellInputs = std::tuple<QString, std::optional<qint64>, std::optional<qint64>, int>;

// What the shell is rebuilt for: the start page, the identifiers it may need and the generation
// of the user's pages.
const state::Provider<ShellInputs> shellInputsProvider("shellInputsProvider", [](state::Ref& ref) {
    const auto [page, assessmentId, reliefId] =
        ref.watch(state::select(moduleKeysManagerProvider.cell(), [](const ModuleKeys& k) {
            return std::tuple{k.startingPage, k.assessmentId, k.reliefId};
        }));
    const int generation = ref.watch(state::select(
        viewSessionManagerProvider.cell(), [](const ViewSession& s) { return s.generation; }));
    return ShellInputs{page, assessmentId, reliefId, generation};
});
} // namespace

void ShellViewModel::bind() {
    watch(shellInputsProvider.cell(), [this](const ShellInputs&) {
        // The first pages at once; later changes at the next frame.
        if (!navigator())
            return rebuild();
        scheduleRebuild();
        return false;
    });
}

void ShellViewModel::scheduleRebuild() {
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    emit rebuildPendingChanged();
    // Pages built for keys that a later message replaces at once would only be thrown away.
    auto* item = qobject_cast<QQuickItem*>(parent());
    QQuickWindow* window = item ? item->window() : nullptr;
    if (window && window->isExposed()) {
        connect(window, &QQuickWindow::afterAnimating, this, &ShellViewModel::runPendingRebuild,
                Qt::SingleShotConnection);
        window->update();
    } else {
        QMetaObject::invokeMethod(this, &ShellViewModel::runPendingRebuild, Qt::QueuedConnection);
    }
}

void ShellViewModel::runPendingRebuild() {
    if (!m_rebuildPending)
        return;
    m_rebuildPending = false;
    rebuild();
    emit rebuildPendingChanged();
}

bool ShellViewModel::rebuild() {
    const ModuleKeys& keys = container()->read(moduleKeysManagerProvider.cell());
    const QString key = QStringLiteral("key-") + keys.startingPage;
    const int generation = container()->read(viewSessionManagerProvider.cell()).generation;
    // Same identity: the open pages stay. After the view closed, a launch message starts a new
    // generation and the pages are built anew for its keys.
    Navigator* previous = navigator();
    if (previous && key == identityKey() && generation == m_generation)
        return false;
    m_generation = generation;
    auto* next = new Navigator(startPageRoute(keys), this);
    if (auto* scope = ModuleScope::of(this))
        scope->setNavigator(next);
    show(ShellView({.identityKey = key, .navigator = next}));
    if (previous)
        previous->deleteLater();
    return true;
}

} // namespace kelu

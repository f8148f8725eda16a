#include "ShellController.h"

#include "StartPage.h"
#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/state/Ref.h"

#include <tuple>

namespace kelu {

namespace {
using ShellInputs = std::tuple<QString, std::optional<qint64>, std::optional<qint64>>;

// What the shell is rebuilt for: the start page and the identifiers it may need.
const state::Provider<ShellInputs> shellInputsProvider("shellInputsProvider", [](state::Ref& ref) {
    return ref.watch(state::select(moduleKeysManagerProvider.cell(), [](const ModuleKeys& k) {
        return ShellInputs{k.startingPage, k.assessmentId, k.reliefId};
    }));
});
} // namespace

ShellController::ShellController(QObject* parent)
    : QObject(parent) {}

ShellController::~ShellController() = default;

void ShellController::componentComplete() {
    m_context = ModuleContext::fromObject(this);
    if (!m_context)
        return;
    m_inputs = m_context->container().listenAny(shellInputsProvider.cell(), [this] { rebuild(); });
    rebuild();
}

void ShellController::rebuild() {
    const ModuleKeys& keys = m_context->container().read(moduleKeysManagerProvider.cell());
    const QString key = QStringLiteral("key-") + keys.startingPage;
    if (m_navigator && key == m_identityKey)
        return; // same identity: the open pages stay
    m_identityKey = key;
    Navigator* previous = m_navigator;
    m_navigator = new Navigator(startPageRoute(keys), this);
    if (auto* scope = ModuleScope::of(this))
        scope->setNavigator(m_navigator);
    emit navigatorChanged();
    if (previous)
        previous->deleteLater();
}

} // namespace kelu

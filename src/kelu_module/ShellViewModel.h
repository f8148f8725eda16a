#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// The application shell: title, locale and the navigator, which is created anew (with every
// open page dropped) when the start page of the launch parameters changes, and for the first
// launch message after the view closed. A burst of
// launch messages rebuilds the pages once, at the next frame, for the newest keys.
class ShellViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(QString identityKey READ identityKey NOTIFY changed)
    Q_PROPERTY(kelu::Navigator* navigator READ navigator NOTIFY changed)
    // True between a change of the launch keys and the rebuild of the pages for it.
    Q_PROPERTY(bool rebuildPending READ rebuildPending NOTIFY rebuildPendingChanged)
public:
    using ViewModel::ViewModel;

    QString title() const { return QStringLiteral("KELU SDK Module"); }
    QString locale() const { return QStringLiteral("en_US"); }
    QString identityKey() const { return m_identityKey; }
    Navigator* navigator() const { return m_navigator; }
    bool rebuildPending() const { return m_rebuildPending; }

signals:
    void rebuildPendingChanged();

protected:
    void bind() override;

private:
    void scheduleRebuild();
    void runPendingRebuild();
    // Whether a new navigator replaced the old one.
    bool rebuild();

    QString m_identityKey;
    int m_generation = 0;
    Navigator* m_navigator = nullptr;
    bool m_rebuildPending = false;
};

} // namespace kelu

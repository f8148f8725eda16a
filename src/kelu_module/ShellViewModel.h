#pragma once

#include "ShellView.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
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
    KELU_VIEW_PROPERTIES(ShellView, KELU_SHELL_VIEW_FIELDS)
    // True between a change of the launch keys and the rebuild of the pages for it.
    Q_PROPERTY(bool rebuildPending READ rebuildPending NOTIFY rebuildPendingChanged)
public:
    using ViewModel::ViewModel;

    QString title() const { return QStringLiteral("KELU SDK Module"); }
    QString locale() const { return QStringLiteral("en_US"); }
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

    int m_generation = 0;
    bool m_rebuildPending = false;
};

} // namespace kelu

#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// The loading page's view of the workout loader: `status` is loading, failed, or ready; when a
// workout arrives the page gives its place to the overview.
class SessionLoadingViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SessionLoadingViewModel(QObject* parent = nullptr);
    ~SessionLoadingViewModel() override;

protected:
    void bind() override;

private:
    void replaceWithTheOverview();

    // The first look is no change of the loader's state.
    bool m_looked = false;
    bool m_replaced = false;
};

} // namespace kelu::workout

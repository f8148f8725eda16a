#include "UrlCellModel.h"

#include "kelu_components/services/ModuleContext.h"

namespace kelu {

UrlCellModel::UrlCellModel(QObject* parent)
    : QObject(parent) {}

UrlCellModel::~UrlCellModel() = default;

void UrlCellModel::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    if (m_complete)
        subscribe();
}

void UrlCellModel::componentComplete() {
    m_complete = true;
    subscribe();
}

void UrlCellModel::subscribe() {
    // The new cell first, so a cell shared with the old URL is not dropped in between.
    state::Subscription previous = std::move(m_subscription);
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context) {
        showMissingContext();
        return;
    }
    m_subscription = listen(*context);
    previous.reset();
    refresh();
}

} // namespace kelu

#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// A full-screen page route: the page to show, its arguments (initial properties of the page)
// and the name it carries.
class PageRoute {
    Q_GADGET
    QML_VALUE_TYPE(pageRoute)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl page MEMBER page)
    Q_PROPERTY(QVariantMap arguments MEMBER arguments)
    Q_PROPERTY(QVariantMap properties MEMBER properties)
public:
    QString name;
    QUrl page;
    QVariantMap arguments;
    // Initial properties of the page item (its arguments, or what a stand-in page shows).
    QVariantMap properties;

    Q_INVOKABLE bool isValid() const { return page.isValid(); }
    bool operator==(const PageRoute&) const = default;
};

} // namespace kelu

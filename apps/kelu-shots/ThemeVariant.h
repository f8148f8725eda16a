#pragma once

#include <QList>
#include <QString>

namespace kelu::shots {

// One look of the module a scene is shot in: the launch-message members that carry it.
struct ThemeVariant {
    QString name;
    // JSON object members without the braces, put into a launch message as ${THEME}.
    QString launchMembers;

    // default, hideDropShadow and branded, in that order.
    static QList<ThemeVariant> all();
};

} // namespace kelu::shots

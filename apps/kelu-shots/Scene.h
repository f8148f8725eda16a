#pragma once

#include "FlowStep.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelu::shots {

// A scene: a flow of the sample host's steps (launch, tap, tap-object, wait-text, wait-route,
// sleep, shot, open-page URL [{properties}], ...) with ${NAME} variables, and blocks
//
//     foreach-qml :/qt/qml/Kelu/Gallery
//     open-page ${PAGE_URL}
//     shot ${PAGE}
//     end
//
// whose lines repeat for every .qml file of the folder (sorted by name), with ${PAGE} the file's
// base name and ${PAGE_URL} its URL. `shot NAME` names a picture, not a path.
class Scene {
public:
    Scene(QString name, QString text);
    // The scene of a .scene file, named after the file; throws std::invalid_argument when the
    // file cannot be read.
    static Scene readFile(const QString& path);

    const QString& name() const { return m_name; }

    // The steps with every variable replaced. Throws std::invalid_argument for an unknown
    // variable, a malformed step, a bad picture name or an unbalanced block.
    QList<host::FlowStep> steps(const QHash<QString, QString>& variables) const;

    // Whether `name` may be part of a picture's file name (letters, digits, '-', '_').
    static bool isPictureName(const QString& name);

private:
    QString m_name;
    QString m_text;
};

} // namespace kelu::shots

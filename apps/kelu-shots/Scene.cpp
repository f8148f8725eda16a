/*
 * Turns the text of a scene into the flow steps the sample host can run. A Scene holds only its
 * name and raw text, so mistakes in the text surface when steps() is called, not when the scene is
 * built. steps() splits the text into lines, unrolls the foreach-qml blocks, replaces the
 * variables in what results and parses each line into a step. Problems found on the way leave
 * through invalid() as std::invalid_argument.
 */
#include "Scene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

namespace kelu::shots {

namespace {
[[noreturn]] void invalid(const QString& why) {
    throw std::invalid_argument(why.toStdString());
}

// Copies the text between matches and puts each value in place of its match. With X = 1, "a ${X}
// b" yields "a " + "1", then " b" from the final mid(). Inserted values are not searched again
// within this call.
QString substitute(const QString& line, const QHash<QString, QString>& variables) {
    static const QRegularExpression variable(QStringLiteral(R"(\$\{([A-Za-z_][A-Za-z0-9_]*)\})"));
    QString out;
    qsizetype last = 0;
    for (auto it = variable.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto value = variables.constFind(match.captured(1));
        if (value == variables.cend())
            invalid(
                QStringLiteral("unknown variable ${%1} in \"%2\"").arg(match.captured(1), line));
        out += line.mid(last, match.capturedStart() - last) + *value;
        last = match.capturedEnd();
    }
    return out + line.mid(last);
}

QString urlOfResource(const QString& path) {
    // ":/qt/qml/..." is "qrc:/qt/qml/..."; plain folders give file URLs.
    if (path.startsWith(u':'))
        return QStringLiteral("qrc") + path;
    return QUrl::fromLocalFile(path).toString();
}

// The lines with every foreach-qml block unrolled (blocks do not nest).
QStringList unroll(const QStringList& lines, const QHash<QString, QString>& variables) {
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line == u"end")
            invalid(QStringLiteral("\"end\" without foreach-qml"));
        if (!line.startsWith(QStringLiteral("foreach-qml"))) {
            out << lines[i];
            continue;
        }
        // 11 is the length of "foreach-qml". The folder may use the caller's variables, but not
        // PAGE or PAGE_URL, which are set per file below.
        const QString folder = substitute(line.mid(11).trimmed(), variables);
        if (folder.isEmpty())
            invalid(QStringLiteral("foreach-qml needs a folder"));
        QStringList body;
        for (++i; i < lines.size() && lines[i].trimmed() != u"end"; ++i) {
            if (lines[i].trimmed().startsWith(QStringLiteral("foreach-qml")))
                invalid(QStringLiteral("foreach-qml blocks do not nest"));
            body << lines[i];
        }
        if (i >= lines.size())
            invalid(QStringLiteral("foreach-qml %1 has no \"end\"").arg(folder));
        const QDir dir(folder);
        const QStringList files = dir.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // A fresh copy for each file keeps PAGE and PAGE_URL from leaking out of the block.
            QHash<QString, QString> pageVariables = variables;
            pageVariables.insert(QStringLiteral("PAGE"), QFileInfo(file).completeBaseName());
            pageVariables.insert(QStringLiteral("PAGE_URL"), urlOfResource(dir.filePath(file)));
            for (const QString& bodyLine : body)
                out << substitute(bodyLine, pageVariables);
        }
    }
    return out;
}
} // namespace

Scene::Scene(QString name, QString text)
    : m_name(std::move(name))
    , m_text(std::move(text)) {}

Scene Scene::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        invalid(QStringLiteral("cannot read scene file ") + path);
    return Scene(QFileInfo(path).completeBaseName(), QString::fromUtf8(file.readAll()));
}

bool Scene::isPictureName(const QString& name) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return allowed.match(name).hasMatch();
}

QList<host::FlowStep> Scene::steps(const QHash<QString, QString>& variables) const {
    QList<host::FlowStep> steps;
    for (const QString& line : unroll(m_text.split(u'\n'), variables)) {
        auto step = host::FlowStep::parse(substitute(line, variables));
        if (!step)
            continue;
        // SceneRunner makes this text part of a file name, so it is checked before any path is
        // built from it.
        if (step->kind == host::FlowStep::Kind::Shot && !isPictureName(step->text))
            invalid(QStringLiteral("bad picture name \"%1\"").arg(step->text));
        steps << *step;
    }
    return steps;
}

} // namespace kelu::shots

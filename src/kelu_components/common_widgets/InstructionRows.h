#pragma once

#include "InstructionRow.h"
#include "RecordListModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kelu {

// The rows of a cue timeline made from a list of texts, for a caller whose texts are a plain
// list (InstructionsList makes one for its `instructions`).
class InstructionRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY textsChanged)
    KELU_LIST_PROPERTY(InstructionRow, model)

public:
    using QObject::QObject;

    QStringList texts() const { return m_texts; }
    void setTexts(const QStringList& texts);

    static std::vector<InstructionRow> rowsOf(const QStringList& texts);

signals:
    void textsChanged();

private:
    QStringList m_texts;
};

} // namespace kelu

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
    Q_PROPERTY(kelu::RecordListModelBase* model READ model CONSTANT)

public:
    using QObject::QObject;

    QStringList texts() const { return m_texts; }
    void setTexts(const QStringList& texts);
    RecordListModel<InstructionRow>* model() { return &m_rows; }

    static std::vector<InstructionRow> rowsOf(const QStringList& texts);

signals:
    void textsChanged();

private:
    QStringList m_texts;
    RecordListModel<InstructionRow> m_rows;
};

} // namespace kelu

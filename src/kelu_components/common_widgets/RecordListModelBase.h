#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// What QML knows of every RecordListModel<Row>: a list model whose roles are the row record's
// fields, and its number of rows.
class RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(RecordListModel)
    QML_UNCREATABLE("A view-model makes its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

signals:
    void countChanged();
};

} // namespace kelu

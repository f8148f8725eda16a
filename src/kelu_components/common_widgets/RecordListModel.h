#pragma once

#include "RecordListModelBase.h"
#include "kelu_api/models/Record.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelu {

template<class Row>
class RecordListModel;

namespace records {

template<class T>
concept Record = requires {
    typename T::Fields;
};

template<class T>
struct IsRecordList : std::false_type {};
template<Record R, class A>
struct IsRecordList<std::vector<R, A>> : std::true_type {};

// A field's value as a role's: text as QString, 64-bit integers as qint64, an unset optional as
// null; Qt types as they are.
template<class T>
QVariant toVariant(const T& value) {
    if constexpr (IsOptional<T>::value)
        return value ? toVariant(*value) : QVariant();
    else if constexpr (std::is_same_v<T, std::string>)
        return QString::fromStdString(value);
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) == 8)
        return QVariant::fromValue(static_cast<qint64>(value));
    else
        return QVariant::fromValue(value);
}

} // namespace records

// A list model over rows of a record type (KELU_RECORD): one role per field, named after it, in
// the field list's order. A field that is a list of records is a role holding a list model of
// its own, kept with its row and updated in place, so a delegate's inner view keeps its items.
//
// setRows() compares with the rows shown and tells views only what differs: rows equal at the
// start and the end stay; between them, rows at the same place that differ are changed (with
// the roles that differ), and the rest are inserted or removed. A view never sees a reset, so
// its delegates, scroll position and current item survive an update.
template<class Row>
class RecordListModel : public RecordListModelBase {
    // The type of the field a getter reads.
    template<class Getter>
    using FieldOf = std::remove_cvref_t<std::invoke_result_t<Getter, const Row&>>;

public:
    explicit RecordListModel(QObject* parent = nullptr)
        : RecordListModelBase(parent) {
        int index = 0;
        Row::visitFields([&](const char* name, auto) {
            m_roles.insert(Qt::UserRole + 1 + index++, QByteArray(name));
        });
    }

    const std::vector<Row>& rows() const { return m_rows; }

    void setRows(std::vector<Row> next) {
        const std::size_t oldSize = m_rows.size();
        const std::size_t newSize = next.size();
        std::size_t head = 0;
        while (head < oldSize && head < newSize && m_rows[head] == next[head])
            ++head;
        std::size_t tail = 0;
        while (tail < oldSize - head && tail < newSize - head &&
               m_rows[oldSize - 1 - tail] == next[newSize - 1 - tail])
            ++tail;
        const std::size_t oldMiddle = oldSize - head - tail;
        const std::size_t newMiddle = newSize - head - tail;
        const std::size_t common = std::min(oldMiddle, newMiddle);
        for (std::size_t i = head; i < head + common; ++i)
            replaceRow(i, std::move(next[i]));
        if (newMiddle > oldMiddle) {
            const auto first = head + common;
            const auto count = newMiddle - oldMiddle;
            beginInsertRows({}, static_cast<int>(first), static_cast<int>(first + count - 1));
            for (std::size_t i = 0; i < count; ++i) {
                m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(first + i),
                                  childrenOf(next[first + i]));
                m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(first + i),
                              std::move(next[first + i]));
            }
            endInsertRows();
            emit countChanged();
        } else if (oldMiddle > newMiddle) {
            const auto first = head + common;
            const auto count = oldMiddle - newMiddle;
            beginRemoveRows({}, static_cast<int>(first), static_cast<int>(first + count - 1));
            const auto from = static_cast<std::ptrdiff_t>(first);
            const auto to = static_cast<std::ptrdiff_t>(first + count);
            m_rows.erase(m_rows.begin() + from, m_rows.begin() + to);
            m_children.erase(m_children.begin() + from, m_children.begin() + to);
            endRemoveRows();
            emit countChanged();
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        const int field = role - Qt::UserRole - 1;
        QVariant result;
        int i = 0;
        Row::visitFields([&](const char*, auto getter) {
            if (i == field) {
                using T = FieldOf<decltype(getter)>;
                if constexpr (records::IsRecordList<T>::value)
                    result = QVariant::fromValue(
                        static_cast<QObject*>(m_children[row][static_cast<std::size_t>(i)].get()));
                else
                    result = records::toVariant(std::invoke(getter, m_rows[row]));
            }
            ++i;
        });
        return result;
    }

    QHash<int, QByteArray> roleNames() const override { return m_roles; }

private:
    // A removed row's inner model goes on the next turn of the event loop: the delegate that
    // shows it is still there while the rows are removed. Parented, so it goes with this model
    // at the latest.
    struct Later {
        void operator()(QObject* object) const { object->deleteLater(); }
    };
    using Children = std::vector<std::unique_ptr<RecordListModelBase, Later>>;

    // One list model per field that is a list of records (null for the other fields).
    Children childrenOf(const Row& row) {
        Children children;
        Row::visitFields([&](const char*, auto getter) {
            using T = FieldOf<decltype(getter)>;
            if constexpr (records::IsRecordList<T>::value) {
                auto* child = new RecordListModel<typename T::value_type>(this);
                child->setRows(std::invoke(getter, row));
                children.emplace_back(child);
            } else {
                children.push_back(nullptr);
            }
        });
        return children;
    }

    void replaceRow(std::size_t row, Row next) {
        QList<int> changedRoles;
        int i = 0;
        Row::visitFields([&](const char*, auto getter) {
            using T = FieldOf<decltype(getter)>;
            if (!(std::invoke(getter, m_rows[row]) == std::invoke(getter, next))) {
                if constexpr (records::IsRecordList<T>::value)
                    static_cast<RecordListModel<typename T::value_type>*>(
                        m_children[row][static_cast<std::size_t>(i)].get())
                        ->setRows(std::invoke(getter, next));
                else
                    changedRoles << Qt::UserRole + 1 + i;
            }
            ++i;
        });
        m_rows[row] = std::move(next);
        if (!changedRoles.isEmpty()) {
            const QModelIndex at = index(static_cast<int>(row));
            emit dataChanged(at, at, changedRoles);
        }
    }

    std::vector<Row> m_rows;
    std::vector<Children> m_children;
    QHash<int, QByteArray> m_roles;
};

} // namespace kelu

// A list a page shows, as a constant property of its view-model: the model `m_name` over rows of
// `Row`, `Q_PROPERTY(kelu::RecordListModelBase* name READ name CONSTANT)` and its getter, kept
// together so the three cannot disagree (moc expands the macro, so QML and qmllint see the
// property as written by hand). Declarations after it are public.
#define KELU_LIST_PROPERTY(Row, name)                                                              \
    Q_PROPERTY(kelu::RecordListModelBase* name READ name CONSTANT)                                 \
public:                                                                                            \
    ::kelu::RecordListModel<Row>* name() {                                                         \
        return &m_##name;                                                                          \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    ::kelu::RecordListModel<Row> m_##name;                                                         \
                                                                                                   \
public:

// The list model over records: roles from the fields, and views told only what changed.
#include "kelu_components/common_widgets/RecordListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One field, so an inner model has the single role "name", which is what the tests look up on it.
#define KELU_TEST_CHILD_FIELDS(F) F(QString, name, "", Local)

class Child {
public:
    KELU_RECORD(Child, KELU_TEST_CHILD_FIELDS)
};

// The order of the fields is part of what is tested: the first gets role Qt::UserRole + 1 and the
// fourth Qt::UserRole + 4. The list mixes a Qt integer, a std::string, an optional and a nested
// record list, so each kind of conversion to a QVariant is met once.
#define KELU_TEST_ROW_FIELDS(F)                                                                    \
    F(qint64, id, "", Local)                                                                       \
    F(std::string, title, "", Local)                                                               \
    F(std::optional<int>, rank, "", Local)                                                         \
    F(std::vector<Child>, children, "", Local)

class Row {
public:
    KELU_RECORD(Row, KELU_TEST_ROW_FIELDS)
};

using kelu::RecordListModel;

// Builds a row whose rank is left unset. With the default title and no children, two rows differ
// by id alone, so the update cases below can be written as lists of ids.
Row row(qint64 id, std::string title = "t", std::vector<QString> children = {}) {
    std::vector<Child> list;
    for (const QString& name : children)
        list.emplace_back(Child::Fields{.name = name});
    return Row({.id = id, .title = std::move(title), .rank = std::nullopt, .children = list});
}

std::vector<Row> rows(std::initializer_list<qint64> ids) {
    std::vector<Row> list;
    for (qint64 id : ids)
        list.push_back(row(id));
    return list;
}

// Every change notification, in order: "+first-last", "-first-last", "~first-last".
class Notes {
public:
    // The lambdas keep `this`, and no context object ends the connections with the Notes. Attach
    // it to a model that will not change after the Notes has gone, and do not move or copy it
    // while connected.
    explicit Notes(QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int a, int b) { add('+', a, b); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int a, int b) { add('-', a, b); });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& a, const QModelIndex& b) { add('~', a.row(), b.row()); });
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [this] { seen.push_back("reset"); });
    }
    std::vector<std::string> seen;

private:
    void add(char kind, int a, int b) {
        // Adding a char to a std::string gives a string, so '+', 0 and 2 become "+0-2". A single
        // row still shows both ends, as in "~1-1".
        seen.push_back(kind + std::to_string(a) + "-" + std::to_string(b));
    }
};

// roleNames() maps numbers to names, so this searches it backwards by value. It gives -1 when no
// role has the name.
int role(const QAbstractItemModel& model, const char* name) {
    return model.roleNames().key(QByteArray(name), -1);
}

TEST(RecordListModel, RolesAreTheFieldsInOrderAndValuesComeAsQtTypes) {
    RecordListModel<Row> model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto roles = model.roleNames();
    ASSERT_EQ(roles.size(), 4);
    EXPECT_EQ(roles.value(Qt::UserRole + 1), "id");
    EXPECT_EQ(roles.value(Qt::UserRole + 4), "children");

    // This is 4294967297. Cut down to 32 bits it would read 1, so the comparison below shows that
    // the id keeps its full width.
    const qint64 wide = (qint64(1) << 32) + 1;
    model.setRows({row(wide, "Push-up", {"a", "b"})});
    const QModelIndex at = model.index(0);
    const QVariant id = model.data(at, role(model, "id"));
    EXPECT_EQ(id.metaType(), QMetaType::fromType<qint64>());
    EXPECT_EQ(id.toLongLong(), wide);
    EXPECT_EQ(model.data(at, role(model, "title")), QVariant(QStringLiteral("Push-up")));
    EXPECT_FALSE(model.data(at, role(model, "rank")).isValid()); // an unset optional is null

    // The nested list arrives as a QObject pointer inside the QVariant. The cast gives null if
    // that object is not an item model, which the assertion catches before it is used.
    auto* children = qobject_cast<QAbstractItemModel*>(
        model.data(at, role(model, "children")).value<QObject*>());
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->rowCount(), 2);
    EXPECT_EQ(children->data(children->index(1, 0), role(*children, "name")), QVariant("b"));
    // Roles end at Qt::UserRole + 4 and the model holds one row, so the unknown role here and the
    // missing row 3 below must both give an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 9).isValid());
    EXPECT_FALSE(model.data(model.index(3), role(model, "id")).isValid());
}

TEST(RecordListModel, AnUpdateTellsOnlyWhatDiffers) {
    struct Case {
        const char* name;
        std::vector<Row> before;
        std::vector<Row> after;
        std::vector<std::string> seen;
    };
    // Expected notes are the smallest description of each change. Going from {1, 2, 3} to {1, 9,
    // 2, 3} must read as one insertion at 1, not as rows 1 and 2 changed and a row appended. Where
    // nothing matches at either end, rows are compared by position: {1, 2} to {5, 6, 7} changes
    // rows 0 and 1, then inserts row 2.
    const Case cases[] = {
        {"from nothing", {}, rows({1, 2, 3}), {"+0-2"}},
        {"to nothing", rows({1, 2, 3}), {}, {"-0-2"}},
        {"the same rows", rows({1, 2, 3}), rows({1, 2, 3}), {}},
        {"one inserted in the middle", rows({1, 2, 3}), rows({1, 9, 2, 3}), {"+1-1"}},
        {"one removed in the middle", rows({1, 2, 3}), rows({1, 3}), {"-1-1"}},
        {"appended", rows({1, 2}), rows({1, 2, 3, 4}), {"+2-3"}},
        {"one changed", rows({1, 2, 3}), rows({1, 7, 3}), {"~1-1"}},
        {"first and last changed", rows({1, 2, 3}), rows({5, 2, 6}), {"~0-0", "~2-2"}},
        {"changed and grown", rows({1, 2}), rows({5, 6, 7}), {"~0-0", "~1-1", "+2-2"}},
        {"changed and shrunk", rows({1, 2, 3}), rows({5}), {"~0-0", "-1-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordListModel<Row> model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setRows(c.before);
        // The listeners are attached after the first setRows(), so filling the model with the
        // starting rows is not recorded.
        Notes notes(model);
        QSignalSpy count(&model, &kelu::RecordListModelBase::countChanged);
        model.setRows(c.after);
        EXPECT_EQ(notes.seen, c.seen);
        EXPECT_EQ(model.rows(), c.after);
        EXPECT_EQ(model.count(), static_cast<int>(c.after.size()));
        // The count signal depends on the size alone: {1, 2, 3} to {5, 2, 6} changes two rows but
        // keeps three, so it stays silent.
        EXPECT_EQ(count.count(), c.before.size() == c.after.size() ? 0 : 1);
        // Reads back through data() as a view would, so a model that stores the new rows but
        // serves old values is caught too.
        for (int i = 0; i < model.rowCount(); ++i)
            EXPECT_EQ(model.data(model.index(i), role(model, "id")).toLongLong(),
                      c.after[static_cast<std::size_t>(i)].id());
    }
}

TEST(RecordListModel, AChangedRowNamesItsChangedRolesAndItsInnerListIsUpdatedInPlace) {
    RecordListModel<Row> model;
    model.setRows({row(1, "a", {"x", "y"})});
    // Kept from before the updates, to compare with the pointer the model gives afterwards.
    auto* inner = model.data(model.index(0), role(model, "children")).value<QObject*>();
    auto* children = qobject_cast<QAbstractItemModel*>(inner);
    ASSERT_NE(children, nullptr);
    Notes outer(model);
    Notes innerNotes(*children);
    QList<int> changedRoles;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         changedRoles = roles;
                     });

    // Two differences at once: the title goes from "a" to "b", and "z" appears between "x" and
    // "y". The outer model must name the title role alone, while the insertion at 1 is told by the
    // inner model itself.
    model.setRows({row(1, "b", {"x", "z", "y"})});
    EXPECT_EQ(outer.seen, std::vector<std::string>{"~0-0"});
    EXPECT_EQ(changedRoles, QList<int>{role(model, "title")});
    EXPECT_EQ(innerNotes.seen, std::vector<std::string>{"+1-1"});
    // The same inner model, so a delegate's inner view keeps its items.
    EXPECT_EQ(model.data(model.index(0), role(model, "children")).value<QObject*>(), inner);

    // Going from {"x", "z", "y"} to {"x"} removes inner rows 1 to 2, and the outer list of notes
    // stays at its one earlier entry.
    model.setRows({row(1, "b", {"x"})});
    EXPECT_EQ(outer.seen.size(), 1u); // only the inner list differs
    EXPECT_EQ(innerNotes.seen.back(), "-1-2");
}

} // namespace

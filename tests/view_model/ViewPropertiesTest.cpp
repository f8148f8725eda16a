// A page's values as a record: one typed property and one change signal per field, and a
// view-model made without a QML engine from the dependencies it is given.
#include "kelu_components/common_widgets/ViewProperties.h"
#include "BareModule.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/state/State.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelu;

namespace {

// The name also makes the page address, so "first" gives qrc:/first.qml. These tests compare route
// names and create no QML engine to load a page.
PageRoute route(const QString& name) {
    PageRoute route;
    route.name = name;
    route.page = QUrl(QStringLiteral("qrc:/") + name + QStringLiteral(".qml"));
    return route;
}

class CountNotifier : public state::Notifier<int> {
public:
    // Starts below 5, so the first label is "few" and a later step can cross the limit.
    int build() override { return 3; }
    void set(int value) { setState(value); }
};
const state::NotifierProvider<CountNotifier> countProvider("countProvider");

// The record and the view-model's properties are both made from this list, so the same macro must
// be passed to KELU_RECORD and KELU_VIEW_PROPERTIES. A field added here also needs a value in
// bind().
#define KELU_TEST_VIEW_FIELDS(F)                                                                   \
    F(int, count, "", Local)                                                                       \
    F(QString, label, "", Local)                                                                   \
    F(qint64, id, "", Local)

class TestView {
public:
    KELU_RECORD(TestView, KELU_TEST_VIEW_FIELDS)
};

// Shows the count, its label ("few" below 5, else "many") and a fixed wide id.
class CountViewModel : public kelu::ViewModel {
    Q_OBJECT
    KELU_VIEW_PROPERTIES(TestView, KELU_TEST_VIEW_FIELDS)
public:
    using ViewModel::ViewModel;

    // The navigator is optional: a model made without one gets null here and the call does
    // nothing.
    void openSomewhere() {
        if (Navigator* to = navigator())
            to->push(route(QStringLiteral("somewhere")));
    }

protected:
    void bind() override {
        watch(countProvider.cell(), [this](const int& value) {
            // A whole new record is built for each count, and show() works out which fields
            // differ. The designated initializers must keep the order of the fields. The id is
            // 1099511627779, too wide for 32 bits, so a narrowed property would read 3.
            return show(
                TestView({.count = value,
                          .label = value < 5 ? QStringLiteral("few") : QStringLiteral("many"),
                          .id = (qint64(1) << 40) + 3}));
        });
    }
};

// The module's parts (context, clock) are the fixture's own.
class ViewProperties : public ::testing::Test, protected kelu::test::BareModule {};

TEST_F(ViewProperties, EachFieldIsATypedPropertyWithItsOwnSignal) {
    const QMetaObject& meta = CountViewModel::staticMetaObject;
    struct Expected {
        const char* name;
        QMetaType type;
        const char* signal;
    };
    const Expected expected[] = {
        {"count", QMetaType::fromType<int>(), "countChanged()"},
        {"label", QMetaType::fromType<QString>(), "labelChanged()"},
        {"id", QMetaType::fromType<qint64>(), "idChanged()"},
        {"status", QMetaType::fromType<AsyncStatus::Value>(), "statusChanged()"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        // An unknown name gives index -1 and with it an invalid property, which the next assertion
        // stops before its type or signal is read.
        const QMetaProperty property = meta.property(meta.indexOfProperty(e.name));
        ASSERT_TRUE(property.isValid());
        EXPECT_EQ(property.metaType(), e.type);
        ASSERT_TRUE(property.hasNotifySignal());
        EXPECT_EQ(property.notifySignal().methodSignature(), e.signal);
    }
}

TEST_F(ViewProperties, MadeWithoutAnEngineItShowsItsCellAndSignalsOnlyWhatChanged) {
    // The context is handed over directly, so start() takes the place of the QML completion calls.
    CountViewModel model({.context = &context});
    EXPECT_EQ(model.status(), AsyncStatus::Loading); // nothing before start
    model.start();
    EXPECT_EQ(model.status(), AsyncStatus::Ready);
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(model.label(), "few");
    EXPECT_EQ(model.property("id").toLongLong(), (qint64(1) << 40) + 3);

    struct Step {
        int value;
        // Both counts are running totals, since the spies are not cleared between steps.
        int countSignals; // after this step, in all
        int labelSignals;
    };
    // From the starting 3: 4 changes the count but the label stays "few" (1, 0); a second 4
    // changes nothing; 7 passes the limit and turns the label to "many" (2, 1); 9 changes the
    // count alone (3, 1).
    const Step steps[] = {{4, 1, 0}, {4, 1, 0}, {7, 2, 1}, {9, 3, 1}};
    // The spies are made after start(), so the signals of the first showing are not counted.
    QSignalSpy count(&model, &CountViewModel::countChanged);
    QSignalSpy label(&model, &CountViewModel::labelChanged);
    QSignalSpy id(&model, &CountViewModel::idChanged);
    QSignalSpy status(&model, &CountViewModel::statusChanged);
    auto& source = context.container().notifier(countProvider.notifier());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        source.set(step.value);
        EXPECT_EQ(model.count(), step.value);
        EXPECT_EQ(count.count(), step.countSignals);
        EXPECT_EQ(label.count(), step.labelSignals);
    }
    EXPECT_EQ(model.label(), "many");
    EXPECT_EQ(id.count(), 0);
    EXPECT_EQ(status.count(), 0);
}

TEST_F(ViewProperties, ASignalHandlerSeesTheWholeNewRecord) {
    CountViewModel model({.context = &context});
    model.start();
    QString labelWhenCountChanged;
    // The count comes before the label in the field list. If each field were stored and signalled
    // in turn, this handler would still read "few" after the step from 3 to 8.
    QObject::connect(&model, &CountViewModel::countChanged,
                     [&] { labelWhenCountChanged = model.label(); });
    context.container().notifier(countProvider.notifier()).set(8);
    EXPECT_EQ(labelWhenCountChanged, "many");
}

TEST_F(ViewProperties, PagesOpenThroughTheNavigatorTheModelWasGiven) {
    // Declared before the model that holds its address, so it is destroyed after it. Its stack
    // starts with "first", and the push adds "somewhere" on top.
    Navigator navigator(route(QStringLiteral("first")));
    CountViewModel model({.context = &context, .navigator = &navigator});
    model.start();
    model.openSomewhere();
    EXPECT_EQ(navigator.routeNames(), (QStringList{"first", "somewhere"}));

    CountViewModel alone({.context = &context}); // no navigator: nothing opens, nothing breaks
    alone.start();
    alone.openSomewhere();
}

} // namespace

#include "ViewPropertiesTest.moc"

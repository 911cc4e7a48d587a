/*
 * Tests StateNotifier, ChangeNotifier, ProviderContainer and spawn. The providers are built once
 * at namespace scope, and each test uses a fresh container, so objects never leak between tests.
 * builds counts runs of counterProvider's factory and is reset by init before every test.
 * Auto-dispose happens on a later event-loop turn, so tests call nextTurn to let it run before
 * checking disposal.
 */
#include "framework/async/spawn.h"
#include "framework/state/change_notifier.h"
#include "framework/state/provider_container.h"
#include "framework/state/state_notifier.h"

#include <QCoroTimer>
#include <QTest>

using namespace framework;

namespace {

// A notifier over an int starting at 0. disposedSeen is set before the base onDispose runs, so
// tests can see disposal even after the object is unmounted.
struct Counter : StateNotifier<int> {
    Counter() : StateNotifier(0) {}
    void set(int value) { setState(value); }
    bool disposedSeen = false;
    void onDispose() override
    {
        disposedSeen = true;
        StateNotifier::onDispose();
    }
};

// A notifier built from another one, to see when and how often it is rebuilt.
struct Derived : StateNotifier<QString> {
    // Its state is the source's state as text, taken only at construction. A changed state
    // therefore proves the object was rebuilt.
    explicit Derived(std::shared_ptr<Counter> source) : StateNotifier(QString::number(source->state())), source(source) {}
    std::shared_ptr<Counter> source;
};

// Counts counterProvider builds within one test, for example 2 once an object was dropped and read
// again.
int builds = 0;

const auto counterProvider = autoDisposeProvider<Counter>([](Ref &) {
    ++builds;
    return std::make_shared<Counter>();
});
const auto keptCounterProvider = keepAliveProvider<Counter>([](Ref &) { return std::make_shared<Counter>(); });
// watch rebuilds only when the watched object is replaced; stateWatchingProvider's watchState also
// rebuilds on every state record.
const auto watchingProvider = autoDisposeProvider<Derived>([](Ref &ref) {
    return std::make_shared<Derived>(ref.watch(keptCounterProvider));
});
const auto stateWatchingProvider = autoDisposeProvider<Derived>([](Ref &ref) {
    return std::make_shared<Derived>(ref.watchState(keptCounterProvider));
});
// Builds one Counter per int argument, already set to that argument.
const ProviderFamily<Counter, int> counterFamily([](Ref &, const int &start) {
    auto counter = std::make_shared<Counter>();
    counter->set(start);
    return counter;
});

// Runs pending events and then posted queued meta-calls, which is where deferred disposal is
// delivered.
void nextTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

class TestProviders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { builds = 0; }

    // A listener added with the default option gets the current state at once (0), while one added
    // with false does not. Publishing 1 twice reaches both listeners both times, with no equality
    // check.
    void everyPublicationReachesEveryListenerAlsoAnEqualRecord()
    {
        auto counter = std::make_shared<Counter>();
        QList<int> first, second;
        auto a = counter->addListener([&](int value) { first << value; });
        auto b = counter->addListener([&](int value) { second << value; }, false);
        counter->set(1);
        counter->set(1);
        QCOMPARE(first, (QList<int>{0, 1, 1}));
        QCOMPARE(second, (QList<int>{1, 1}));
    }

    // The first listener cancels the second during the same notification, and the second must not
    // run even though it was already subscribed.
    void aListenerMayUnsubscribeAnotherWhileBeingNotified()
    {
        auto counter = std::make_shared<Counter>();
        Subscription second;
        int secondCalls = 0;
        auto first = counter->addListener([&](int) { second.cancel(); }, false);
        second = counter->addListener([&](int) { ++secondCalls; }, false);
        counter->set(1);
        QCOMPARE(secondCalls, 0);
    }

    // After dispose, set neither notifies nor changes the state, which stays at 0.
    void aDisposedNotifierDropsLatePublications()
    {
        auto counter = std::make_shared<Counter>();
        QList<int> seen;
        auto subscription = counter->addListener([&](int value) { seen << value; }, false);
        counter->dispose();
        counter->set(5);
        QVERIFY(seen.isEmpty());
        QCOMPARE(counter->state(), 0);
    }

    void changeNotifierTellsEveryListenerOnEveryNotification()
    {
        struct Bell : ChangeNotifier {
            void ring() { notifyListeners(); }
        } bell;
        int rings = 0;
        auto subscription = bell.addListener([&] { ++rings; });
        bell.ring();
        bell.ring();
        QCOMPARE(rings, 2);
    }

    // Cancelling the last listener does not dispose at once; the next turn does. A later read then
    // builds a new Counter, hence state 0 rather than 7 and two builds.
    void autoDisposeDropsTheObjectOnTheNextTurnAfterTheLastListenerGoes()
    {
        ProviderContainer container;
        auto subscription = container.listenState(counterProvider, [](int) {});
        auto first = container.read(counterProvider);
        first->set(7);
        subscription.cancel();
        QVERIFY(!first->disposedSeen); // not before the next turn
        nextTurn();
        QVERIFY(first->disposedSeen);
        QCOMPARE(container.read(counterProvider)->state(), 0);
        QCOMPARE(builds, 2);
    }

    // A listener arriving before the turn cancels the pending disposal, so only one build happens.
    void aListenerArrivingBeforeTheNextTurnKeepsTheObject()
    {
        ProviderContainer container;
        auto first = container.listenState(counterProvider, [](int) {});
        first.cancel();
        auto second = container.listenState(counterProvider, [](int) {});
        nextTurn();
        QCOMPARE(builds, 1);
        QVERIFY(!container.read(counterProvider)->disposedSeen);
    }

    // keepAlive keeps the same object through a whole turn with no listeners.
    void keptAliveProvidersOutliveTheirListeners()
    {
        ProviderContainer container;
        auto kept = container.read(keptCounterProvider);
        container.listenState(keptCounterProvider, [](int) {}).cancel();
        nextTurn();
        QCOMPARE(container.read(keptCounterProvider), kept);
        QVERIFY(!kept->disposedSeen);
    }

    // Each argument gets its own object, and repeated reads with one argument return the same
    // pointer.
    void aFamilyKeepsOneObjectPerArgument()
    {
        ProviderContainer container;
        auto seven = container.listenState(counterFamily(7), [](int) {});
        auto nine = container.listenState(counterFamily(9), [](int) {});
        QCOMPARE(container.read(counterFamily(7))->state(), 7);
        QCOMPARE(container.read(counterFamily(9))->state(), 9);
        QCOMPARE(container.read(counterFamily(7)), container.read(counterFamily(7)));
    }

    // listen reports the initial object once. A new state on the watched counter does not replace
    // it, so no second object appears.
    void watchRebuildsOnlyWhenTheWatchedObjectIsReplaced()
    {
        ProviderContainer container;
        QList<std::shared_ptr<Derived>> objects;
        auto subscription = container.listen(watchingProvider, [&](const std::shared_ptr<Derived> &object) { objects << object; });
        container.read(keptCounterProvider)->set(3); // a record, not a new object
        QCOMPARE(objects.size(), 1);
    }

    // Three objects result: the initial one plus one per set, even though the second set repeats
    // 3. Only the newest stays mounted.
    void watchStateRebuildsOnEveryRecordAndDisposesTheOldObject()
    {
        ProviderContainer container;
        QList<std::shared_ptr<Derived>> objects;
        auto subscription = container.listen(stateWatchingProvider, [&](const std::shared_ptr<Derived> &object) { objects << object; });
        container.read(keptCounterProvider)->set(3);
        container.read(keptCounterProvider)->set(3);
        QCOMPARE(objects.size(), 3);
        QCOMPARE(objects.last()->state(), QStringLiteral("3"));
        QVERIFY(!objects.first()->mounted());
        QVERIFY(objects.last()->mounted());
    }

    // "0" comes from the initial object and "4" from the object rebuilt after the set.
    void aStateListenerFollowsTheProviderToItsRebuiltObject()
    {
        ProviderContainer container;
        QStringList seen;
        auto subscription = container.listenState(stateWatchingProvider, [&](const QString &state) { seen << state; });
        container.read(keptCounterProvider)->set(4);
        QCOMPARE(seen, (QStringList{"0", "4"}));
    }

    // The inner object stays mounted while outer watches it. Two turns follow the cancel: one for
    // outer to be dropped, and one for inner, whose only watcher was outer.
    void aWatchedAutoDisposeProviderLivesAsLongAsItsWatcher()
    {
        static const auto inner = autoDisposeProvider<Counter>([](Ref &) { return std::make_shared<Counter>(); });
        static const auto outer = autoDisposeProvider<Derived>([](Ref &ref) { return std::make_shared<Derived>(ref.watch(inner)); });
        ProviderContainer container;
        auto subscription = container.listenState(outer, [](const QString &) {});
        auto innerObject = container.read(inner);
        nextTurn();
        QVERIFY(innerObject->mounted());
        subscription.cancel();
        nextTurn();
        nextTurn();
        QVERIFY(!innerObject->mounted());
    }

    // A provider that is only read, with no listener, is dropped on the next turn, and its
    // ref.onDispose callback runs then.
    void onDisposeRunsWhenTheProviderIsDropped()
    {
        static bool cleaned = false;
        static const auto tidy = autoDisposeProvider<Counter>([](Ref &ref) {
            ref.onDispose([] { cleaned = true; });
            return std::make_shared<Counter>();
        });
        ProviderContainer container;
        container.read(tidy);
        QVERIFY(!cleaned);
        nextTurn();
        QVERIFY(cleaned);
    }

    // The override's recipe runs instead of the provider's, so state 42 comes from it.
    void anOverrideReplacesTheRecipe()
    {
        ProviderContainer container;
        container.overrideProvider(keptCounterProvider, [](Ref &) {
            auto counter = std::make_shared<Counter>();
            counter->set(42);
            return counter;
        });
        QCOMPARE(container.read(keptCounterProvider)->state(), 42);
    }

    // A failure thrown after a suspension is logged once, as the label plus what(). The 20 ms wait
    // lets the 1 ms sleep end and the throw reach spawn.
    void spawnTurnsAnEscapedFailureIntoOneWarning()
    {
        auto failing = []() -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("disk full");
        };
        QTest::ignoreMessage(QtWarningMsg, "Unhandled failure in saving: disk full");
        spawn(failing(), QStringLiteral("saving"));
        QTest::qWait(20);
    }
};

QTEST_GUILESS_MAIN(TestProviders)
#include "test_providers.moc"

/*
 * Checks the event and value types that notify listeners, and how long a subscription lasts. Every
 * subscription is tied to an owner or a lifetime and ends with it, so the tests end owners,
 * subjects and subscriptions at awkward moments, even in the middle of a raise. Properties,
 * operators, collections and dictionaries are then checked by the exact sequence of values they
 * pass on or hold. The last test covers references that turn empty when their object's lifetime
 * ends.
 */
#include "engine/core/live_counts.h"
#include "engine/core/ref.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/dictionary.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::Lifetime;
using engine::Owner;
using engine::Property;
using engine::Subject;

namespace {

// Being an Owner, it takes its subscriptions with it when it is destroyed.
struct Listener : Owner {
    std::vector<int> seen;
};

}  // namespace

TEST(Subject, CallsListenersInSubscriptionOrderUntilTheirOwnerEnds) {
    Subject<int> subject;
    std::vector<std::string> calls;
    auto first = std::make_unique<Listener>();
    Listener second;
    subject.Subscribe(*first, [&](int v) { calls.push_back("first " + std::to_string(v)); });
    subject.Subscribe(second, [&](int v) { calls.push_back("second " + std::to_string(v)); });
    subject.Raise(1);
    // Nothing unsubscribes by hand: destroying the owner is enough to drop its listener before the
    // next raise.
    first.reset();
    subject.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
    EXPECT_EQ(subject.ListenerCount(), 1u);
}

TEST(Subject, ToleratesListenersThatChangeTheListDuringARaise) {
    Subject<> subject;
    Listener owner;
    std::vector<std::string> calls;
    // Declared before the subscription exists, so the listener can capture it by reference and
    // dispose of it later.
    engine::Subscription self;
    auto late = std::make_unique<Listener>();
    self = subject.Subscribe(owner, [&] {
        calls.push_back("self-removing");
        self.Dispose();  // unsubscribes itself while running
    });
    subject.Subscribe(owner, [&] {
        calls.push_back("adder");
        // Added during a raise: first called by the next raise.
        subject.Subscribe(owner, [&] { calls.push_back("added"); });
        late.reset();  // kills the owner of a listener still to come in this raise
    });
    // Subscribed after the adder, so in the first raise its owner is already gone when its turn
    // would come.
    subject.Subscribe(*late, [&] { calls.push_back("late"); });
    subject.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self-removing", "adder"}));
    calls.clear();
    subject.Raise();
    // The adder subscribes yet another listener in this raise, but that one has to wait too, so
    // "added" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST(Subject, ListenerMayDestroyTheSubjectItListensTo) {
    auto subject = std::make_unique<Subject<>>();
    Listener owner;
    int calls = 0;
    subject->Subscribe(owner, [&] {
        ++calls;
        // The subject goes away while its own Raise is still running. Raise has to stop there
        // without calling the second listener, which leaves the count at 1.
        subject.reset();
    });
    subject->Subscribe(owner, [&] { ++calls; });
    subject->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Subject, SubscribingWithAnEndedOwnerNeverCalls) {
    Subject<int> subject;
    Lifetime lifetime;
    lifetime.End();
    int calls = 0;
    subject.Subscribe(lifetime, [&](int) { ++calls; });
    subject.Raise(1);
    EXPECT_EQ(calls, 0);
    // The subscription is refused outright, not stored and skipped at each raise.
    EXPECT_EQ(subject.ListenerCount(), 0u);
}

TEST(Subject, SubscriptionsAreCountedAndReleased) {
    // The counter is global, so the test compares against its starting value and not against zero.
    const auto before = engine::LiveCounts::subscriptions;
    {
        Subject<int> subject;
        Listener owner;
        for (int i = 0; i < 5; ++i) subject.Subscribe(owner, [](int) {});
        EXPECT_EQ(engine::LiveCounts::subscriptions, before + 5);
    }
    EXPECT_EQ(engine::LiveCounts::subscriptions, before);
}

TEST(Property, ReplaysItsValueAndDropsEqualOnes) {
    Property<int> level(3);
    Listener owner;
    level.Subscribe(owner, [&](int v) { owner.seen.push_back(v); });
    level = 3;
    level = 4;
    level = 4;
    level.SetAndNotify(4);
    // The first 3 is the replay on subscribing. Setting 3 again and the second 4 are dropped as
    // equal, and SetAndNotify passes on its 4 regardless.
    EXPECT_EQ(owner.seen, (std::vector<int>{3, 4, 4}));
}

TEST(Property, ListenerThatSetsThePropertyDuringTheFirstCall) {
    Property<int> value(0);
    Listener owner;
    std::vector<int> seen;
    // The replay of 0 sets 1 from inside the listener, and that call sets 2. The listener must
    // therefore be registered before its replay runs, or it would miss the nested changes.
    value.Subscribe(owner, [&](int v) {
        seen.push_back(v);
        if (v < 2) value = v + 1;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(value.Value(), 2);
}

TEST(Observable, OperatorsKeepStatePerSubscriber) {
    Property<int> value(0);
    Listener a, b;
    // Skip(1) swallows the replayed 0; of what follows, 1 is odd and dropped, while 2 and 4 pass.
    value.AsObservable().Skip(1).Where([](int v) { return v % 2 == 0; }).Subscribe(a, [&](int v) {
        a.seen.push_back(v);
    });
    value = 1;
    value = 2;
    // This subscriber has a Skip of its own, which swallows the replayed 2. A count shared with
    // the first would have let it through.
    value.AsObservable().Skip(1).Subscribe(b, [&](int v) { b.seen.push_back(v); });
    value = 4;
    EXPECT_EQ(a.seen, (std::vector<int>{2, 4}));
    EXPECT_EQ(b.seen, (std::vector<int>{4}));
}

TEST(Observable, PairwiseDistinctAndMerge) {
    Subject<int> left, right;
    Listener owner;
    std::vector<std::pair<int, int>> pairs;
    // Pairwise waits for two values. The repeated 1 is removed before it gets there, so the one
    // pair is 1 and 3.
    left.AsObservable().DistinctUntilChanged().Pairwise().Subscribe(
        owner, [&](const auto& p) { pairs.push_back(p); });
    auto merged = engine::Observable<int>::Merge(
        {left.AsObservable(), right.AsObservable().Select([](int v) { return v * 10; })});
    merged.Subscribe(owner, [&](int v) { owner.seen.push_back(v); });
    left.Raise(1);
    left.Raise(1);
    right.Raise(2);
    left.Raise(3);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 3}}));
    // The merged stream takes left without the distinct filter, so both 1s arrive, and values keep
    // the order in which they were raised on either side.
    EXPECT_EQ(owner.seen, (std::vector<int>{1, 1, 20, 3}));
}

TEST(ReactiveCollection, AnnouncesChangesWithIndices) {
    engine::ReactiveCollection<std::string> names;
    Listener owner;
    std::vector<std::string> log;
    names.Added.Subscribe(
        owner, [&](const auto& c) { log.push_back("+" + c.item + "@" + std::to_string(c.index)); });
    names.Removed.Subscribe(
        owner, [&](const auto& c) { log.push_back("-" + c.item + "@" + std::to_string(c.index)); });
    names.Add("a");
    names.Add("b");
    names.Insert(0, "c");
    EXPECT_TRUE(names.Remove("a"));
    EXPECT_FALSE(names.Remove("zzz"));
    names.RemoveAt(7);  // out of range: nothing
    // Indices are positions at the time of the change: inserting "c" in front moved "a" from 0 to
    // 1, where it was removed. The two failed removals announce nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"+a@0", "+b@1", "+c@0", "-a@1"}));
    EXPECT_EQ(names.Items(), (std::vector<std::string>{"c", "b"}));
}

TEST(ReactiveDictionary, KeepsInsertionOrderAcrossRemovals) {
    engine::ReactiveDictionary<std::string, int> map;
    map.Set("z", 1);
    map.Set("a", 2);
    map.Set("m", 3);
    // Setting a key that exists replaces its value and keeps its place, so "a" stays ahead of "m".
    map.Set("a", 20);
    EXPECT_TRUE(map.Remove("z"));
    map.Set("b", 4);
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key + "=" + std::to_string(value));
    EXPECT_EQ(keys, (std::vector<std::string>{"a=20", "m=3", "b=4"}));
    ASSERT_NE(map.Find("m"), nullptr);
    EXPECT_EQ(*map.Find("m"), 3);
}

TEST(Ref, ReadsEmptyOnceItsObjectIsGone) {
    auto owner = std::make_unique<Listener>();
    engine::Ref<Listener> ref(*owner);
    // Copied while the object is alive; the copy must later notice the end just as the first one
    // does.
    engine::Ref<Listener> copy = ref;
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.Get(), owner.get());
    owner->GetLifetime().End();  // destroyed, memory not yet freed
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    owner.reset();
    // The object's memory is freed by now, so the copy must be able to answer without reading it.
    EXPECT_FALSE(copy);
    // Two references whose object is gone still compare equal.
    EXPECT_TRUE(ref == copy);
}

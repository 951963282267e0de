/*
 * Checks the static event bus through a log: listeners append their name and the value they
 * received to one shared vector, and the tests compare it with the exact order of calls expected.
 * Subscriptions sit in process-wide state rather than in an object the test holds, so the fixture
 * empties the log before a test and resets the process state after it. Without both steps, one
 * test's listeners and entries would reach the next.
 */
#include "game/framework/events/events_holder.h"
#include "engine/core/lifetime.h"
#include "engine/core/process_state.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct OnPing {
    int value = 0;
};
struct OnOther {};

std::vector<std::string> heard;

struct Listener : engine::Owner {
    std::string name;
    explicit Listener(std::string n) : name(std::move(n)) {}
    // The leading :: is needed because inside this class the plain name OnPing means the method,
    // not the record. A listener "a" that receives 1 logs "a1".
    void OnPing(const ::OnPing& ping) { heard.push_back(name + std::to_string(ping.value)); }
};

class EventsHolderTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

using Bus = veloria::EventsHolder<OnPing>;

}  // namespace

TEST_F(EventsHolderTest, KeyedListenersAreSubscribedOnceAndRemovedByTheSameMethod) {
    Listener a("a"), b("b"), c("c");
    Bus::Subscribe(a, &Listener::OnPing);
    Bus::Subscribe(a, &Listener::OnPing);  // once
    Bus::Subscribe(b, &Listener::OnPing);
    Bus::Subscribe(c, &Listener::OnPing);
    Bus::Invoke({1});
    Bus::Unsubscribe(a, &Listener::OnPing);
    Bus::Subscribe(a, &Listener::OnPing);  // goes to the end
    Bus::Invoke({2});
    veloria::EventsHolder<OnOther>::Invoke({});  // another record type reaches nobody here
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1", "b2", "c2", "a2"}));
}

TEST_F(EventsHolderTest, ListenersEndWithTheirOwner) {
    {
        Listener gone("gone");
        Bus::Subscribe(gone, &Listener::OnPing);
    }
    Listener kept("kept");
    Bus::Subscribe(kept, &Listener::OnPing);
    Bus::Invoke({3});
    EXPECT_EQ(heard, (std::vector<std::string>{"kept3"}));
}

TEST_F(EventsHolderTest, ThrowingListenerStopsThatRaiseOnly) {
    Listener owner("x");
    bool raise = true;
    // raise is captured by reference, so clearing it below mends this same subscription. It comes
    // first in the order, which is why the second listener logs nothing for 4.
    Bus::Subscribe(owner, [&](const OnPing&) {
        if (raise) throw std::runtime_error("listener failed");
    });
    Bus::Subscribe(owner, &Listener::OnPing);
    EXPECT_THROW(Bus::Invoke({4}), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    raise = false;
    Bus::Invoke({5});
    EXPECT_EQ(heard, (std::vector<std::string>{"x5"}));
}

TEST_F(EventsHolderTest, NestedRaiseOfTheSameTypeRunsToCompletionFirst) {
    Listener owner("n");
    // Invoke({1}) logs outer1, then raises 2 from inside the first listener. That inner raise runs
    // both listeners (outer2, n2) before the outer one reaches its second listener (n1). The check
    // for 1 ends the recursion.
    Bus::Subscribe(owner, [&](const OnPing& ping) {
        heard.push_back("outer" + std::to_string(ping.value));
        if (ping.value == 1) Bus::Invoke({2});
    });
    Bus::Subscribe(owner, &Listener::OnPing);
    Bus::Invoke({1});
    EXPECT_EQ(heard, (std::vector<std::string>{"outer1", "outer2", "n2", "n1"}));
}

TEST_F(EventsHolderTest, ResetStartsAFreshProcessState) {
    Listener owner("r");
    Bus::Subscribe(owner, &Listener::OnPing);
    EXPECT_EQ(Bus::ListenerCount(), 1u);
    // owner is still alive here, so the count of 0 comes from the reset and not from the owner's
    // end.
    engine::ProcessState::ResetAll();
    EXPECT_EQ(Bus::ListenerCount(), 0u);
    Bus::Invoke({6});
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventsHolderTest, ADisposedHandleSilencesTheListenerAndResubscribingAppendsIt) {
    Listener a("a"), b("b");
    auto handle = Bus::Subscribe(a, &Listener::OnPing);
    Bus::Subscribe(b, &Listener::OnPing);
    handle.Dispose();
    Bus::Invoke({1});
    // A listener that was merely muted would keep its first place and give a2 before b2. The
    // expected b2, a2 shows that disposing removed the entry.
    Bus::Subscribe(a, &Listener::OnPing);
    Bus::Invoke({2});
    EXPECT_EQ(heard, (std::vector<std::string>{"b1", "b2", "a2"}));
}

TEST_F(EventsHolderTest, ListenersChangedDuringARaiseTakeEffectFromTheRightRaise) {
    Listener a("a"), b("b"), c("c");
    Bus::Subscribe(a, [&](const OnPing& ping) {
        heard.push_back("a" + std::to_string(ping.value));
        if (ping.value == 1) {
            Bus::Unsubscribe(b, &Listener::OnPing);  // later in this raise: not called
            Bus::Subscribe(c, &Listener::OnPing);    // from the next raise on
        }
    });
    Bus::Subscribe(b, &Listener::OnPing);
    Bus::Invoke({1});
    Bus::Invoke({2});
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "c2"}));
}

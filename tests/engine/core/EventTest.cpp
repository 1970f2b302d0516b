/*
 * Adds listeners to events, raises them and compares the recorded calls with the expected ones.
 * Listeners are either member functions bound to an object or callables, which may be given an
 * owner whose lifetime they follow. The tests cover call order, changes made during a raise, how
 * arguments are passed, destroyed targets and exceptions.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

struct Listener : engine::Object
{
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnValue(int aValue) { calls->push_back(name + std::to_string(aValue)); }
};

struct Consumable
{
    bool consumed = false;
};

} // namespace

TEST(Event, DuplicatesRunTwiceAndRemoveTakesOneOccurrence)
{
    std::vector<std::string> calls;
    Listener a;
    a.calls = &calls;
    a.name = "a";
    engine::Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Raise(1);
    event.Remove(&a, &Listener::OnValue);
    event.Raise(2);
    event.Remove(&a, &Listener::OnValue);
    // Nothing is left to remove by now, and the extra call has no effect.
    event.Remove(&a, &Listener::OnValue);
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a1", "a2"}));
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ListChangesDuringRaiseApplyFromTheNextRaise)
{
    std::vector<std::string> calls;
    engine::Event<int> event;
    // Captured by reference and assigned after the first listener is added, so that listener sees
    // the real token once the event is raised.
    engine::EventToken second;
    event.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Remove(second);
        event.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = event.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    // The removed listener still runs in this raise, and the one added during it does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
}

TEST(Event, ReferenceArgumentsAreSeenByLaterListeners)
{
    engine::Event<Consumable&> event;
    bool sawConsumed = false;
    event.Add([](Consumable& e) { e.consumed = true; });
    event.Add([&](Consumable& e) { sawConsumed = e.consumed; });
    Consumable record;
    event.Raise(record);
    EXPECT_TRUE(sawConsumed);
    EXPECT_TRUE(record.consumed);
}

TEST(Event, EveryListenerGetsTheSameValueArgument)
{
    engine::Event<std::shared_ptr<int>> event;
    std::vector<int> seen;
    // Records -1 for a null pointer, which the second listener would receive if the first call had
    // moved the argument away.
    const auto take = [&seen](std::shared_ptr<int> aValue) { seen.push_back(aValue ? *aValue : -1); };
    event.Add(take);
    event.Add(take);
    event.Raise(std::make_shared<int>(7));
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
}

TEST(Event, DeadTargetsAreSkipped)
{
    std::vector<std::string> calls;
    engine::Event<int> event;
    auto listener = std::make_unique<Listener>();
    listener->calls = &calls;
    listener->name = "x";
    event.Add(listener.get(), &Listener::OnValue);
    // The lambda does not use the listener; passing it as owner ties the entry to its lifetime.
    event.Add([&](int) { calls.push_back("owned"); }, listener.get());
    listener.reset();
    // Dead entries already stop counting before any raise has run.
    EXPECT_FALSE(event.HasListeners());
    event.Raise(1);
    EXPECT_TRUE(calls.empty());
}

TEST(Event, ListenerExceptionStopsTheRaise)
{
    engine::Event<> event;
    int after = 0;
    event.Add([] { throw std::runtime_error("boom"); });
    event.Add([&] { ++after; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

/*
 * Checks that a reference to a destroyed object reads as null.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct Thing : engine::Object
{
};
} // namespace

TEST(Ref, ReadsEmptyOnceTheTargetIsDestroyedEvenIfTheSlotIsReused)
{
    auto thing = std::make_unique<Thing>();
    engine::Ref<Thing> ref(thing.get());
    EXPECT_EQ(ref.Get(), thing.get());
    thing.reset();
    EXPECT_FALSE(ref);
    auto other = std::make_unique<Thing>();
    // Confirms the slot was reused, so a matching index alone must not revive the reference.
    EXPECT_EQ(other->GetInstanceId().index, ref.Id().index);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
}

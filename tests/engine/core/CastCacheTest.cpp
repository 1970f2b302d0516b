#include "engine/core/CastCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class Base : public engine::Object
{
};

struct Padding
{
    int value = 0;
};

// The cast moves the pointer, so a kept cast of another object would show.
class Derived : public Padding, public Base
{
};

// Each answer is the cast of the object asked about, whichever was asked before; a new
// object at a freed address is cast afresh, and a failed cast is not kept.
TEST(CastCache, AnswersForTheObjectAskedAboutOnly)
{
    CastCache<Derived> cast;
    EXPECT_EQ(cast(static_cast<Base*>(nullptr)), nullptr);

    auto first = std::make_unique<Derived>();
    auto second = std::make_unique<Derived>();
    const auto plain = std::make_unique<Base>();
    EXPECT_EQ(cast(static_cast<Base*>(first.get())), first.get());
    EXPECT_EQ(cast(static_cast<Base*>(first.get())), first.get());
    EXPECT_EQ(cast(static_cast<Base*>(second.get())), second.get());
    EXPECT_EQ(cast(plain.get()), nullptr);
    EXPECT_EQ(cast(static_cast<Base*>(second.get())), second.get());

    first.reset();
    auto plainAgain = std::make_unique<Base>();
    EXPECT_EQ(cast(plainAgain.get()), nullptr);
    second.reset();
    const auto later = std::make_unique<Derived>();
    EXPECT_EQ(cast(static_cast<Base*>(later.get())), later.get());
}

} // namespace

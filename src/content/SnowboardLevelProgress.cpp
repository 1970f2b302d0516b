/*
 * Maps an index from 0 to 4 onto one of five separately named bool members, for pickups and
 * objectives alike, and registers all members for reflection. The readers, counters and setters go
 * through the same two pointer helpers, which share one range test. A null pointer from a helper
 * makes a read answer false and a write do nothing.
 */
#include "content/SnowboardLevelProgress.h"

#include "engine/reflection/ClassBuilder.h"

#include <utility>

namespace
{

bool InRange(int aIndex)
{
    return aIndex >= 0 && aIndex < SnowboardLevelProgress::FLAG_COUNT;
}

// The letter flag of an index, const or not as the record is; null outside 0 to 4.
template <class Progress>
auto ItemFlag(Progress& aProgress, int aIndex) -> decltype(&aProgress.item1)
{
    // The position in this table is the index, so index 2 reaches item3 and reordering the entries
    // would change which saved flag an index means. The entries are addresses of the record's own
    // members, so writing through the result changes the record itself. A const record deduces a
    // pointer to const, which lets readers and setters share the template.
    decltype(&aProgress.item1) flags[] = {&aProgress.item1, &aProgress.item2, &aProgress.item3, &aProgress.item4,
                                          &aProgress.item5};
    return InRange(aIndex) ? flags[aIndex] : nullptr;
}

template <class Progress>
auto AchievementFlag(Progress& aProgress, int aIndex) -> decltype(&aProgress.achievement1)
{
    decltype(&aProgress.achievement1) flags[] = {&aProgress.achievement1, &aProgress.achievement2,
                                                 &aProgress.achievement3, &aProgress.achievement4,
                                                 &aProgress.achievement5};
    return InRange(aIndex) ? flags[aIndex] : nullptr;
}

} // namespace

const engine::ClassInfo& SnowboardLevelProgress::StaticClass()
{
    // Built on the first call and kept for the life of the program. The reflected names are string
    // literals, so renaming a member in C++ leaves its name here unchanged.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardLevelProgress>("SnowboardLevelProgress")
            .Field("ID", &SnowboardLevelProgress::ID)
            .Field("highScore", &SnowboardLevelProgress::highScore)
            .Field("item1", &SnowboardLevelProgress::item1)
            .Field("item2", &SnowboardLevelProgress::item2)
            .Field("item3", &SnowboardLevelProgress::item3)
            .Field("item4", &SnowboardLevelProgress::item4)
            .Field("item5", &SnowboardLevelProgress::item5)
            .Field("achievement1", &SnowboardLevelProgress::achievement1)
            .Field("achievement2", &SnowboardLevelProgress::achievement2)
            .Field("achievement3", &SnowboardLevelProgress::achievement3)
            .Field("achievement4", &SnowboardLevelProgress::achievement4)
            .Field("achievement5", &SnowboardLevelProgress::achievement5)
            .Field("hasCheckedNextLevelConditions", &SnowboardLevelProgress::hasCheckedNextLevelConditions)
            .Build();
    return info;
}

SnowboardLevelProgress::SnowboardLevelProgress(std::string aID)
    : ID(std::move(aID))
{
}

bool SnowboardLevelProgress::IsItemUnlocked(int index) const
{
    const bool* flag = ItemFlag(*this, index);
    return flag != nullptr && *flag;
}

bool SnowboardLevelProgress::IsAchievementUnlocked(int index) const
{
    const bool* flag = AchievementFlag(*this, index);
    return flag != nullptr && *flag;
}

int SnowboardLevelProgress::GetUnlockedItemCount() const
{
    // Counts through the indexed reader: with only item1 and item3 set, the result is 2.
    int count = 0;
    for (int index = 0; index < FLAG_COUNT; ++index)
    {
        count += IsItemUnlocked(index) ? 1 : 0;
    }
    return count;
}

int SnowboardLevelProgress::GetUnlockedAchievementCount() const
{
    int count = 0;
    for (int index = 0; index < FLAG_COUNT; ++index)
    {
        count += IsAchievementUnlocked(index) ? 1 : 0;
    }
    return count;
}

void SnowboardLevelProgress::SetItemUnlocked(int index, bool isUnlocked)
{
    if (bool* flag = ItemFlag(*this, index))
    {
        *flag = isUnlocked;
    }
}

void SnowboardLevelProgress::SetAchievementUnlocked(int index, bool isUnlocked)
{
    if (bool* flag = AchievementFlag(*this, index))
    {
        *flag = isUnlocked;
    }
}

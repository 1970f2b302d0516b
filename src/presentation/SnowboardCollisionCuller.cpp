/*
 * Switches collision objects on around each culler and off again once no culler holds them. An
 * update runs after enough travel: it searches the level's records outwards from the culler's
 * height, holds the new selection, then releases the old one. Records, hold counts and the block
 * flag are shared by all cullers, while each keeps its own selection and last update position.
 * InitColliders must run before updates do anything. A block overrides the counts by switching
 * everything on, and the first update after its time runs the initialisation again.
 */
#include "presentation/SnowboardCollisionCuller.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"
#include "rules/SnowboardLevelInfo.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_CLASS(SnowboardCollisionCuller);

namespace
{
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// Compares squares, so no root is needed. With a distance of 2.5, a move of 1.5 along one axis and
// 2 along another counts as far, since 2.25 + 4 equals 6.25. A start point at the largest float
// squares to infinity and so is far from everywhere, which is how the cullers force their next
// update.
bool IsFar(engine::Vector3 aFrom, engine::Vector3 aTo, float aDistance)
{
    return (aTo - aFrom).SqrMagnitude() >= aDistance * aDistance;
}

// In line with the scans, which test most of the list.
inline bool IsWithin(const engine::Bounds& aBounds, engine::Vector3 aPosition, float aDistance)
{
    // Clamping the position into the box gives the box's nearest point. For a box from 10 to 20 on
    // one axis and a position at 5 that is 10, so 5 away; a position inside the box is its own
    // nearest point, at distance zero.
    const engine::Vector3 nearest = engine::Vector3::Max(aBounds.Min(), engine::Vector3::Min(aBounds.Max(), aPosition));
    return (aPosition - nearest).SqrMagnitude() <= aDistance * aDistance;
}

// One record of a selection: passed over once checked, taken when close. A scan may
// pass most of the list, so this stays in line with it.
inline void ScanRecord(CullableCollision& aRecord, std::size_t aIndex, engine::Vector3 aPosition, float aDistance,
                       std::vector<std::size_t>& aResult, std::vector<std::size_t>& aChecked)
{
    if (aRecord.isTickChecked)
    {
        return;
    }
    // This compares with the last index taken and no other; repeats further back are kept out by
    // the tick flag.
    if ((aResult.empty() || aResult.back() != aIndex) && IsWithin(aRecord.bounds, aPosition, aDistance))
    {
        aResult.push_back(aIndex);
    }
    // Far records are noted too, because this list is what later clears the flags. A flagged
    // record missing from it would be passed over in later selections.
    aChecked.push_back(aIndex);
    aRecord.isTickChecked = true;
}
} // namespace

const engine::ClassInfo& SnowboardCollisionCuller::StaticClass()
{
    using Self = SnowboardCollisionCuller;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, engine::Component>("SnowboardCollisionCuller")
                                              .Field("lookupRangeLow", &Self::lookupRangeLow)
                                              .Field("minBoundsDistanceLow", &Self::minBoundsDistanceLow)
                                              .Field("distanceForUpdateLow", &Self::distanceForUpdateLow)
                                              .Field("lookupRangeHigh", &Self::lookupRangeHigh)
                                              .Field("minBoundsDistanceHigh", &Self::minBoundsDistanceHigh)
                                              .Field("distanceForUpdateHigh", &Self::distanceForUpdateHigh)
                                              .NonSerialized("lookupRange", &Self::lookupRange)
                                              .NonSerialized("minBoundsDistance", &Self::minBoundsDistance)
                                              .NonSerialized("distanceForUpdate", &Self::distanceForUpdate)
                                              .Build();
    return info;
}

void SnowboardCollisionCuller::BindEngine()
{
    // A block with no culler to end it ends with its time; a new engine starts afresh.
    binding.Bind({{engine::FramePhase::EarlyFrame,
                   [] {
                       // Normally a culler's own update ends a block. With none enabled nobody
                       // would, so the frame hook does it once the time is over.
                       if (s_isBlocked && OnUpdateColliders.empty() && !IsTimeBlocked())
                       {
                           s_isBlocked = false;
                       }
                   }}},
                 [] {
                     s_isBlocked = false;
                     s_blockStartTime = std::numeric_limits<float>::lowest();
                     s_isInit = false;
                     OnUpdateColliders.clear();
                     m_arTickedColliders.clear();
                     s_holders.clear();
                     s_activeCount = 0;
                     s_reselectAll = false;
                 });
}

void SnowboardCollisionCuller::OnEnable()
{
    BindEngine();
    // The quality is read here and not again, so a change of setting takes effect when the culler
    // is next enabled.
    const bool high = TqQualitySettings::EffectsQuality() > eQualityLevel::Low;
    lookupRange = high ? lookupRangeHigh : lookupRangeLow;
    minBoundsDistance = high ? minBoundsDistanceHigh : minBoundsDistanceLow;
    distanceForUpdate = high ? distanceForUpdateHigh : distanceForUpdateLow;
    // A rider that joins a culled level selects at its first update.
    constexpr float FAR = std::numeric_limits<float>::max();
    m_lastUpdatePosition = engine::Vector3(FAR, FAR, FAR);
    OnUpdateColliders.emplace_back(this);
}

void SnowboardCollisionCuller::OnDisable()
{
    // Entries whose culler no longer exists are dropped as well, so the emptiness test below
    // counts live cullers.
    std::erase_if(OnUpdateColliders, [this](const engine::Ref<SnowboardCollisionCuller>& aEntry) {
        return !aEntry.Get() || aEntry.Get() == this;
    });
    if (OnUpdateColliders.empty())
    {
        m_arTickedColliders.clear();
        // The counts belong to this level's records: the next level starts afresh, and
        // what is on stays on.
        s_holders.clear();
        s_activeCount = 0;
        s_reselectAll = false;
        m_selection.clear();
        // Without this, InitColliders would return early in the next level and its records would
        // never be switched off or counted.
        s_isInit = false;
        return;
    }
    // The other riders keep what they hold; a block or the next initialisation resets
    // the counts anyway.
    if (s_isInit && !s_isBlocked)
    {
        // During a block this must not run: a count that fell to zero would switch off an object
        // the block has just switched on.
        ReleaseSelection();
    }
    m_selection.clear();
}

bool SnowboardCollisionCuller::IsBlocked()
{
    return s_isBlocked;
}

// A block begun at game time 10 lasts up to and including 13. Before the first block the start
// time is the lowest float, so the sum stays far below any game time and the answer is false.
bool SnowboardCollisionCuller::IsTimeBlocked()
{
    return engine::Time::GameTime() <= s_blockStartTime + c_emergencyBlockTotalTime;
}

std::vector<CullableCollision>* SnowboardCollisionCuller::AllColliders()
{
    SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    return level ? &level->collisionCullingData : nullptr;
}

const std::vector<int>* SnowboardCollisionCuller::AllCollidersLookup()
{
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    return level ? &level->collisionCullingDataLookup : nullptr;
}

void SnowboardCollisionCuller::SetRecordActive(CullableCollision& aRecord, bool aActive)
{
    if (engine::SceneObject* object = aRecord.sceneObject.Get())
    {
        object->SetActive(aActive);
    }
}

// The first holder raises the active count, later ones raise just the record's own count. The
// object is switched on each time, whatever the count was.
void SnowboardCollisionCuller::Hold(CullableCollision& aRecord, std::size_t aIndex)
{
    if (aIndex >= s_holders.size())
    {
        s_holders.resize(aIndex + 1, 0);
    }
    if (s_holders[aIndex]++ == 0)
    {
        ++s_activeCount;
    }
    SetRecordActive(aRecord, true);
    aRecord.isActiveCache = true;
}

void SnowboardCollisionCuller::Release(CullableCollision& aRecord, std::size_t aIndex)
{
    // The order of the tests matters, as the last one does the decrement. With two holders the
    // count goes from 2 to 1 and the object stays on; the next release takes it to 0 and falls
    // through to switch it off. A count already at zero is left alone.
    if (aIndex >= s_holders.size() || s_holders[aIndex] == 0 || --s_holders[aIndex] > 0)
    {
        return;
    }
    --s_activeCount;
    aRecord.isActiveCache = false;
    SetRecordActive(aRecord, false);
}

void SnowboardCollisionCuller::ReleaseSelection()
{
    std::vector<CullableCollision>* records = AllColliders();
    for (const std::size_t index : m_selection)
    {
        // The indices may outlast the level they were taken from, so each is checked against the
        // records there are now.
        if (records && index < records->size())
        {
            Release((*records)[index], index);
        }
    }
    m_selection.clear();
}

// Hold counts are left as they are, since the initialisation that follows the block rebuilds them.
// A further call during a block restarts its time.
void SnowboardCollisionCuller::Block()
{
    engine::Log::Info("SnowboardCollisionCuller::Block");
    BindEngine();
    s_isBlocked = true;
    s_blockStartTime = engine::Time::GameTime();
    if (std::vector<CullableCollision>* records = AllColliders())
    {
        for (CullableCollision& record : *records)
        {
            record.isTickChecked = false;
            record.isActiveCache = true;
            SetRecordActive(record, true);
        }
    }
}

void SnowboardCollisionCuller::InitColliders()
{
    engine::Log::Info("InitColliders");
    if (s_isInit)
    {
        return;
    }
    constexpr float FAR = std::numeric_limits<float>::max();
    m_lastUpdatePosition = engine::Vector3(FAR, FAR, FAR);
    std::vector<CullableCollision>* records = AllColliders();
    if (!records || records->empty())
    {
        engine::Log::Warning("Collision culling data is empty!");
        engine::Destroy(this);
        return;
    }
    // The records are sorted by height, so the first and last give the range that the lookup's
    // slices divide.
    m_minY = records->front().bounds.center.y;
    m_maxY = records->back().bounds.center.y;
    for (CullableCollision& record : *records)
    {
        SetRecordActive(record, false);
    }
    // This has to be set before RunUpdate, which does nothing while the colliders count as
    // uninitialised.
    s_isInit = true;
    ResetColliders();
    s_reselectAll = true;
    RunUpdate();
}

void SnowboardCollisionCuller::Update()
{
    RunUpdate();
}

void SnowboardCollisionCuller::RunUpdate()
{
    if (s_isBlocked)
    {
        if (IsTimeBlocked())
        {
            return;
        }
        // Both flags must be cleared before the call. InitColliders returns at once while s_isInit
        // is set, and it ends in RunUpdate, which would come back here without end if the block
        // flag were still up.
        s_isInit = false;
        s_isBlocked = false;
        InitColliders();
        return;
    }
    const engine::Vector3 position = GetTransform().GetPosition();
    if (!s_isInit || !IsFar(m_lastUpdatePosition, position, distanceForUpdate))
    {
        return;
    }
    m_lastUpdatePosition = position;
    if (!s_reselectAll)
    {
        UpdateColliders();
        return;
    }
    // After an initialisation every rider's surroundings come back at once.
    s_reselectAll = false;
    // The loop runs over a copy, so a culler that joins or leaves while objects are being switched
    // cannot invalidate it.
    const std::vector<engine::Ref<SnowboardCollisionCuller>> cullers = OnUpdateColliders;
    for (const engine::Ref<SnowboardCollisionCuller>& culler : cullers)
    {
        if (SnowboardCollisionCuller* live = culler.Get())
        {
            live->UpdateColliders();
        }
    }
}

void SnowboardCollisionCuller::ResetColliders()
{
    std::vector<CullableCollision>* records = AllColliders();
    for (const std::size_t index : m_arTickedColliders)
    {
        if (records && index < records->size())
        {
            (*records)[index].isTickChecked = false;
        }
    }
    m_arTickedColliders.clear();
    s_holders.assign(records ? records->size() : 0, 0);
    if (records)
    {
        for (CullableCollision& record : *records)
        {
            record.isActiveCache = false;
        }
    }
    s_activeCount = 0;
    for (const engine::Ref<SnowboardCollisionCuller>& culler : OnUpdateColliders)
    {
        if (SnowboardCollisionCuller* live = culler.Get())
        {
            // The selections are dropped without a release because the counts they stood for have
            // just been zeroed; releasing them later would take away holds made since.
            live->m_selection.clear();
        }
    }
}

void SnowboardCollisionCuller::UpdateColliders()
{
    std::vector<CullableCollision>* records = AllColliders();
    if (!records)
    {
        return;
    }
    std::vector<std::size_t> selection = GetClosestCollisions();
    // A record whose object is gone would otherwise be held and counted as active with nothing to
    // switch.
    std::erase_if(selection, [records](std::size_t aIndex) { return !(*records)[aIndex].sceneObject.Get(); });
    // What stays selected is held twice for a moment, so it is never switched off.
    for (const std::size_t index : selection)
    {
        Hold((*records)[index], index);
    }
    ReleaseSelection();
    m_selection = std::move(selection);
}

// Walks down and then up the height-sorted list from the record the lookup names for the culler's
// height. The limits count records taken, not records passed, so where few are near a walk can
// reach the end of the list.
std::vector<std::size_t> SnowboardCollisionCuller::GetClosestCollisions()
{
    std::vector<std::size_t> result;
    std::vector<CullableCollision>* records = AllColliders();
    const std::vector<int>* lookup = AllCollidersLookup();
    if (!records || !lookup || lookup->empty())
    {
        engine::Log::Warning("Invalid collision culler index!");
        return result;
    }
    // Every culler searches the same list, including those whose InitColliders came after
    // the shared initialisation and so never learnt its height range.
    m_minY = records->empty() ? 0.0f : records->front().bounds.center.y;
    m_maxY = records->empty() ? 0.0f : records->back().bounds.center.y;
    const int count = static_cast<int>(records->size());
    const int start = (*lookup)[static_cast<std::size_t>(GetCollisionLookupIndexAt(GetTransform().GetPosition().y))];
    if (start < 0 || start >= count)
    {
        engine::Log::Warning("Invalid collision culler index!");
        return result;
    }
    const std::size_t range = static_cast<std::size_t>(std::max(0, lookupRange));
    // A scan may pass most of the list: the culler's place and the list are read once.
    const engine::Vector3 position = GetTransform().GetPosition();
    const auto scan = [&](int aIndex) {
        const auto index = static_cast<std::size_t>(aIndex);
        ScanRecord((*records)[index], index, position, minBoundsDistance, result, m_arTickedColliders);
    };
    // The starting record is taken without a distance test. With a range of 15 the walk down stops
    // at 16 entries, the start included, and the walk up can add 16 more, making 32 at most.
    result.push_back(static_cast<std::size_t>(start));
    for (int i = start - 1; i >= 0 && result.size() <= range; --i)
    {
        scan(i);
    }
    const std::size_t below = result.size();
    for (int i = start + 1; i < count && result.size() <= below + range; ++i)
    {
        scan(i);
    }
    // The flags live in the shared records, so they must be cleared before another culler
    // searches.
    for (const std::size_t index : m_arTickedColliders)
    {
        (*records)[index].isTickChecked = false;
    }
    m_arTickedColliders.clear();
    return result;
}

// The index must be that of an existing record. The tick flag set here stays until the next
// completed search or reset clears it.
void SnowboardCollisionCuller::TryAddCullableCollision(std::size_t aIndex, std::vector<std::size_t>& aResult)
{
    if (std::vector<CullableCollision>* records = AllColliders())
    {
        ScanRecord((*records)[aIndex], aIndex, GetTransform().GetPosition(), minBoundsDistance, aResult,
                   m_arTickedColliders);
    }
}

bool SnowboardCollisionCuller::AreBoundsCloseEnough(const engine::Bounds& aBounds) const
{
    return IsClose(aBounds, GetTransform().GetPosition());
}

bool SnowboardCollisionCuller::IsClose(const engine::Bounds& aBounds, engine::Vector3 aPosition) const
{
    return IsWithin(aBounds, aPosition, minBoundsDistance);
}

int SnowboardCollisionCuller::GetCollisionLookupIndexAt(float aY) const
{
    const std::vector<int>* lookup = AllCollidersLookup();
    const int length = lookup ? static_cast<int>(lookup->size()) : 0;
    const float range = m_maxY - m_minY;
    // A level whose records all lie at one height has a single slice.
    if (length == 0 || !(range > 0.0f))
    {
        return 0;
    }
    // With heights from 0 to 200 and 100 slices, a height of 50 gives slice 25. The top height
    // gives 100, which is clamped to 99, and heights below the range give 0.
    const float slice = (aY - m_minY) / range * static_cast<float>(length);
    const float clamped = std::clamp(slice, 0.0f, static_cast<float>(length - 1));
    // A value that is not a number passes through the clamp, and converting it to an integer is
    // undefined, so it becomes slice 0.
    return static_cast<int>(std::isfinite(clamped) ? clamped : 0.0f);
}

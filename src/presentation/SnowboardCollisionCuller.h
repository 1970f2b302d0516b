#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineBinding.h"

#include "rules/CullableCollision.h"

#include <cstddef>
#include <limits>
#include <vector>

// Keeps only the level's collision objects near the riders active. The level info bakes
// its collision objects in height order with a height lookup; every culler (one on each
// rider) reselects the records near it after each distanceForUpdate metres of travel.
// Each record counts the cullers whose selection holds it and stays on while any does,
// so with several riders the union stays active and a culler's update costs its own
// selection only. A block switches every collision object on for
// c_emergencyBlockTotalTime seconds (the rider's physics asks for it when it finds no
// ground); the next update after it selects again. The lists hold indices into the
// level's records.
class SnowboardCollisionCuller : public engine::Component
{
    ENGINE_CLASS(SnowboardCollisionCuller)

public:
    static constexpr float c_emergencyBlockTotalTime = 3.0f;
    // The name the rider's physics knows the block length by.
    static constexpr float blockDuration = c_emergencyBlockTotalTime;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static bool IsBlocked();
    static bool IsTimeBlocked();
    static void Block();
    // The level's records and lookup; empty without a level info of the game's kind.
    static std::vector<CullableCollision>* AllColliders();
    static const std::vector<int>* AllCollidersLookup();
    static void ResetColliders();
    // Whether the colliders were initialised for this level.
    static bool IsInit() { return s_isInit; }
    // The records some culler's selection holds.
    static std::size_t ActiveCount() { return s_activeCount; }

    void InitColliders();
    // Selects around this culler: what it now holds is switched on, and what no culler
    // holds any more is switched off.
    void UpdateColliders();
    std::vector<std::size_t> GetClosestCollisions();
    void TryAddCullableCollision(std::size_t aIndex, std::vector<std::size_t>& aResult);
    bool AreBoundsCloseEnough(const engine::Bounds& aBounds) const;
    int GetCollisionLookupIndexAt(float aY) const;

    int lookupRangeLow = 15;
    float minBoundsDistanceLow = 20.0f;
    float distanceForUpdateLow = 2.5f;
    int lookupRangeHigh = 50;
    float minBoundsDistanceHigh = 50.0f;
    float distanceForUpdateHigh = 2.5f;

    // The set chosen when the culler is enabled.
    int lookupRange = 15;
    float minBoundsDistance = 20.0f;
    float distanceForUpdate = 2.5f;

private:
    static void SetRecordActive(CullableCollision& aRecord, bool aActive);
    static void Hold(CullableCollision& aRecord, std::size_t aIndex);
    static void Release(CullableCollision& aRecord, std::size_t aIndex);
    void ReleaseSelection();
    bool IsClose(const engine::Bounds& aBounds, engine::Vector3 aPosition) const;
    static void BindEngine();
    void RunUpdate();

    float m_minY = 0.0f;
    float m_maxY = 0.0f;
    engine::Vector3 m_lastUpdatePosition;
    // The records this culler's last selection holds.
    std::vector<std::size_t> m_selection;

    static inline bool s_isBlocked = false;
    static inline float s_blockStartTime = std::numeric_limits<float>::lowest();
    static inline bool s_isInit = false;
    // The enabled cullers in the order they subscribed.
    static inline std::vector<engine::Ref<SnowboardCollisionCuller>> OnUpdateColliders;
    static inline std::vector<std::size_t> m_arTickedColliders;
    // Per record, how many cullers' selections hold it.
    static inline std::vector<int> s_holders;
    static inline std::size_t s_activeCount = 0;
    // Set by an initialisation: its first update selects around every rider.
    static inline bool s_reselectAll = false;
    // The shared state belongs to the engine that was running when it was set.
    static inline engine::EngineBinding binding;
};

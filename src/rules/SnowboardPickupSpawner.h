#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

#include <cstdint>
#include <string_view>

// Places one letter of a track from its template when the track starts (not in a
// networked run).
class SnowboardPickupSpawner : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardPickupSpawner)

public:
    enum class eSnowboardPickupType : std::int32_t
    {
        None = 0,
        K = 1,
        O = 2,
        V = 3,
        E = 4,
        L = 5,
    };

    void Start() override;
    void SpawnPickup();

    eSnowboardPickupType PickupType() const { return pickupType; }
    void SetPickupType(eSnowboardPickupType aType) { pickupType = aType; }
    // The template of a letter type; empty for None.
    static std::string_view TemplateOf(eSnowboardPickupType aType);

    eSnowboardPickupType pickupType = eSnowboardPickupType::None;
};
ENGINE_ENUM(SnowboardPickupSpawner::eSnowboardPickupType, "SnowboardPickupSpawner.eSnowboardPickupType", None, K, O, V,
            E, L)

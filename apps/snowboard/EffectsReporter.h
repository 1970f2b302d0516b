#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <ostream>
#include <string>

class SnowboardPawn;

// What the rider's effects and the scenery did over a ride, as a viewer would have seen
// it: trail points laid, landing bursts, seconds of spray, sparks and contrails, boost
// streaks, speed blur switching on and off, the falling snow and its stops, the shadows,
// and which scenery the quality kept. Lives on the ride's persistent watcher object.
class EffectsReporter : public engine::Component
{
    ENGINE_CLASS(EffectsReporter)

public:
    void LateUpdate() override;

    // The quality table in use, one line.
    static std::string QualityLine(const std::string& aPreset);
    // The block for the ride so far.
    void Print(const std::string& aScene, std::ostream& aOut) const;

private:
    struct Counts
    {
        int trailPoints = 0;
        int bailTrailPoints = 0;
        int landingBursts = 0;
        int treeHits = 0;
        float spraySeconds = 0.0f;
        float skidSeconds = 0.0f;
        float bailSpraySeconds = 0.0f;
        float sparkSeconds = 0.0f;
        float contrailSeconds = 0.0f;
        int boostBursts = 0;
        float boostSeconds = 0.0f;
        int blurOn = 0;
        int blurOff = 0;
        float snowSeconds = 0.0f;
        int snowStops = 0;
        bool hasSnow = false;
        bool hasBoost = false;
        bool hasBlur = false;
        bool hasBloom = false;
        bool hasBlob = false;
        int shadowMap = 0;
    };

    void WatchRider(const SnowboardPawn& aRider, float aDeltaTime);
    void WatchCamera(float aDeltaTime);
    std::string SceneryLine() const;
    // The props that move, the clips the rider or the run's start played, the flares placed.
    static std::string AnimatedSceneryText();

    Counts m_counts;
    bool m_landing = false;
    bool m_tree = false;
    bool m_boost = false;
    bool m_blur = false;
    bool m_snow = false;
};

#pragma once

#include "rider/SnowboardGrabTrick.h"
#include "rider/eJumpSide.h"
#include "rules/SnowboardScoringTrick.h"
#include "rules/eSpecialTrick.h"

#include <array>
#include <string>
#include <vector>

// One recognition of a special trick in an air: which one and how many times over (1-4).
struct SnowboardScoringActiveSpecialTrick
{
    eSpecialTrick Type = eSpecialTrick::none;
    int Count = 0;
};

// The definition of one special trick: the counts and circumstances an air must have.
class SnowboardScoringSpecialTrick
{
public:
    enum class eSwitchStanceRequirement
    {
        none = 0,
        normal = 1,
        switched = 2
    };
    enum class eSpinRequirement
    {
        none = 0,
        clockwise = 1,
        counterclockwise = 2
    };
    enum class eFlipRequirement
    {
        none = 0,
        frontflip = 1,
        backflip = 2
    };
    enum class eGrabRequirement
    {
        none = 0,
        hasGrab = 1,
        noGrab = 2
    };
    enum class eJumpRequirement
    {
        none = 0,
        halfpipe = 1,
        jump = 2
    };
    enum class eDisplayProperty
    {
        none = 0,
        showSpin = 1
    };

    explicit SnowboardScoringSpecialTrick(eSpecialTrick aType = eSpecialTrick::none);

    int Points() const;
    bool IsActive(int aFlipCount, int aSideFlipCount, int aSpin180Count, eJumpSide aJumpSide,
                  SnowboardScoringTrick::eSpinDirection aSpinDirection, bool aHasGrab,
                  SnowboardGrabTrick::eGrabType aSpecificGrab, bool aIsHalfPipe,
                  SnowboardScoringTrick::eFlipDirection aFlipDirection, bool aIsSwitched) const;
    // How many times over (1-4) the trick performs this one; 0 when not at all.
    int IsActiveTimes(const SnowboardScoringTrick& aTrick) const;

    SnowboardScoringTrick::eSpinDirection SpinDirection() const;
    SnowboardScoringTrick::eFlipDirection FlipDirection() const;
    bool HasGrab() const { return GrabRequirement == eGrabRequirement::hasGrab; }
    bool IsHalfPipe() const { return JumpRequirement == eJumpRequirement::halfpipe; }
    bool IsSwitched() const { return SwitchStanceRequirement == eSwitchStanceRequirement::switched; }

    eSpecialTrick Type = eSpecialTrick::none;
    std::string Name;
    int FlipCount = -1;
    int SideFlipCount = -1;
    int Spin180Count = -1;
    int MinSpin180Count = -1;
    eSwitchStanceRequirement SwitchStanceRequirement = eSwitchStanceRequirement::none;
    eJumpSide SideRequirement = eJumpSide::None;
    eSpinRequirement SpinRequirement = eSpinRequirement::none;
    eFlipRequirement FlipRequirement = eFlipRequirement::none;
    eGrabRequirement GrabRequirement = eGrabRequirement::none;
    eJumpRequirement JumpRequirement = eJumpRequirement::none;
    std::vector<SnowboardGrabTrick::eGrabType> SpecificGrab{SnowboardGrabTrick::eGrabType::None};
    eDisplayProperty DisplayProperty = eDisplayProperty::none;
};

// The fixed table of the fourteen special tricks, built on first use.
class SnowboardScoringSpecialTrickManager
{
public:
    // aTrickType must be one of the fourteen.
    static const SnowboardScoringSpecialTrick& GetSpecialTrick(eSpecialTrick aTrickType);
    // Every special trick the air performs, in table order, with how many times over.
    static std::vector<SnowboardScoringActiveSpecialTrick> GetActiveSpecialTricks(const SnowboardScoringTrick& aTrick);

private:
    using Table = std::array<SnowboardScoringSpecialTrick, static_cast<std::size_t>(eSpecialTrick::qty)>;
    static const Table& Tricks();
};

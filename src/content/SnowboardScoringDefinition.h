#pragma once

#include "engine/reflection/Reflected.h"

#include <vector>

// The trick scoring tuning of the content database: points of grabs, spins, flips,
// grinds and special tricks, combo thresholds, the repeated-landing penalty, praise
// thresholds, snowflake points and the daily reward table. A new record holds the
// construction defaults; the asset supplies the values in play.
class SnowboardScoringDefinition
{
    ENGINE_RECORD(SnowboardScoringDefinition)

public:
    // The points of a special trick by its number (0-13); another number logs and gives 0.
    int GetSpecialTrickPoints(int aTrickType) const;

    int GrabPoints1 = 90;
    float GrabPointsPerSecond1 = 120.0f;
    int GrabPoints2 = 180;
    float GrabPointsPerSecond2 = 200.0f;
    int GrabPoints3 = 200;
    float GrabPointsPerSecond3 = 200.0f;
    int GrabPoints4 = 300;
    float GrabPointsPerSecond4 = 300.0f;
    int GrabPointsMore = 500;
    float GrabPointsPerSecondMore = 500.0f;
    int SpinPoints1 = 30;
    int SpinPoints2 = 90;
    int SpinPoints3 = 180;
    int SpinPoints4 = 360;
    int SpinPoints5 = 720;
    int SpinPointsMoreBase = 720;
    int SpinPointsMoreExtra = 360;
    int FlipPoints1 = 180;
    int FlipPoints2 = 540;
    int FlipPoints3 = 1620;
    int FlipPointsMoreBase = 1620;
    int FlipPointsMoreExtra = 1080;
    int SlidePoints = 250;
    float SlidePointsPerMeter = 400.0f;
    float SlidePointsOmegaMeters = 2.0f;
    float SlidePointsPerMeterAfterOmegaMeters = 400.0f;
    float SlidePointsMultiplierAtZeroBalance = 1.0f;
    float SlidePointsMultiplierAtOneHundredBalance = 3.0f;
    std::vector<int> SnowflakePoints;
    int SpecialTrickPointsCrippler = 400;
    int SpecialTrickPointsWildCat = 200;
    int SpecialTrickPointsTamedog = 200;
    int SpecialTrickPointsMcTwist = 400;
    int SpecialTrickPointsHaakonFlip = 500;
    int SpecialTrickPointsLandoRoll = 400;
    int SpecialTrickPointsMistyFlip = 400;
    int SpecialTrickPointsChicane = 200;
    int SpecialTrickPointsRodeoFlip = 400;
    int SpecialTrickPointsNinetyRoll = 250;
    int SpecialTrickPointsChuckyFlip = 400;
    int SpecialTrickPointsRipFlip = 250;
    int SpecialTrickPointsSatoFlip = 400;
    int SpecialTrickPointsCorkscrew = 600;
    int ComboMultiplier1 = 500;
    int ComboMultiplier2 = 1500;
    int ComboMultiplier3 = 2500;
    int ComboMultiplier4 = 5000;
    int TrickDistancePenaltyLookbackCount = 30;
    float TrickDistancePenaltyRadius = 5.0f;
    float HalfpipeTrickDistancePenaltyRadius = 5.0f;
    std::vector<float> TrickDistancePenaltyRatios;
    int MinTrickPointsForMessageCombo = 5000;
    int MinTrickPointsForMessageAwesome = 10000;
    int MinTrickPointsForMessageSick = 25000;
    int MinTrickPointsForMessageMonsterCombo = 50000;
    std::vector<int> DailyRewardsPoints;
};

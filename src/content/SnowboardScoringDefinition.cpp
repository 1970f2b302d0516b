/*
 * Publishes the scoring values of SnowboardScoringDefinition to the engine's reflection under text
 * names, and looks up the points of a special trick by its number. The two parts meet only in the
 * fields: the reflection description holds pointers to members, not values, while the lookup reads
 * the values of the object it is called on. The lookup changes nothing in that object and turns an
 * unknown trick number into a logged warning and zero points. A new special trick therefore has to
 * be added in both places, once as a named field and once in the lookup's table.
 */
#include "content/SnowboardScoringDefinition.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"

#include <iterator>
#include <string>

// Gives the class's one reflection description, built by a chain of Field calls that ends in
// Build. Each call pairs a text name with a pointer to member. The compiler checks that the member
// exists but cannot check the text, so a renamed member needs its string looked at by hand, and a
// field left out of the chain compiles without complaint.
const engine::ClassInfo& SnowboardScoringDefinition::StaticClass()
{
    // A function-local static is initialised when control first reaches it, and the language makes
    // other threads wait while that happens. Later calls skip the whole chain, so fields cannot be
    // added at run time by calling this again.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardScoringDefinition>("SnowboardScoringDefinition")
            .Field("GrabPoints1", &SnowboardScoringDefinition::GrabPoints1)
            .Field("GrabPointsPerSecond1", &SnowboardScoringDefinition::GrabPointsPerSecond1)
            .Field("GrabPoints2", &SnowboardScoringDefinition::GrabPoints2)
            .Field("GrabPointsPerSecond2", &SnowboardScoringDefinition::GrabPointsPerSecond2)
            .Field("GrabPoints3", &SnowboardScoringDefinition::GrabPoints3)
            .Field("GrabPointsPerSecond3", &SnowboardScoringDefinition::GrabPointsPerSecond3)
            .Field("GrabPoints4", &SnowboardScoringDefinition::GrabPoints4)
            .Field("GrabPointsPerSecond4", &SnowboardScoringDefinition::GrabPointsPerSecond4)
            .Field("GrabPointsMore", &SnowboardScoringDefinition::GrabPointsMore)
            .Field("GrabPointsPerSecondMore", &SnowboardScoringDefinition::GrabPointsPerSecondMore)
            .Field("SpinPoints1", &SnowboardScoringDefinition::SpinPoints1)
            .Field("SpinPoints2", &SnowboardScoringDefinition::SpinPoints2)
            .Field("SpinPoints3", &SnowboardScoringDefinition::SpinPoints3)
            .Field("SpinPoints4", &SnowboardScoringDefinition::SpinPoints4)
            .Field("SpinPoints5", &SnowboardScoringDefinition::SpinPoints5)
            .Field("SpinPointsMoreBase", &SnowboardScoringDefinition::SpinPointsMoreBase)
            .Field("SpinPointsMoreExtra", &SnowboardScoringDefinition::SpinPointsMoreExtra)
            .Field("FlipPoints1", &SnowboardScoringDefinition::FlipPoints1)
            .Field("FlipPoints2", &SnowboardScoringDefinition::FlipPoints2)
            .Field("FlipPoints3", &SnowboardScoringDefinition::FlipPoints3)
            .Field("FlipPointsMoreBase", &SnowboardScoringDefinition::FlipPointsMoreBase)
            .Field("FlipPointsMoreExtra", &SnowboardScoringDefinition::FlipPointsMoreExtra)
            .Field("SlidePoints", &SnowboardScoringDefinition::SlidePoints)
            .Field("SlidePointsPerMeter", &SnowboardScoringDefinition::SlidePointsPerMeter)
            .Field("SlidePointsOmegaMeters", &SnowboardScoringDefinition::SlidePointsOmegaMeters)
            .Field("SlidePointsPerMeterAfterOmegaMeters",
                   &SnowboardScoringDefinition::SlidePointsPerMeterAfterOmegaMeters)
            .Field("SlidePointsMultiplierAtZeroBalance",
                   &SnowboardScoringDefinition::SlidePointsMultiplierAtZeroBalance)
            .Field("SlidePointsMultiplierAtOneHundredBalance",
                   &SnowboardScoringDefinition::SlidePointsMultiplierAtOneHundredBalance)
            .Field("SnowflakePoints", &SnowboardScoringDefinition::SnowflakePoints)
            .Field("SpecialTrickPointsCrippler", &SnowboardScoringDefinition::SpecialTrickPointsCrippler)
            .Field("SpecialTrickPointsWildCat", &SnowboardScoringDefinition::SpecialTrickPointsWildCat)
            .Field("SpecialTrickPointsTamedog", &SnowboardScoringDefinition::SpecialTrickPointsTamedog)
            .Field("SpecialTrickPointsMcTwist", &SnowboardScoringDefinition::SpecialTrickPointsMcTwist)
            .Field("SpecialTrickPointsHaakonFlip", &SnowboardScoringDefinition::SpecialTrickPointsHaakonFlip)
            .Field("SpecialTrickPointsLandoRoll", &SnowboardScoringDefinition::SpecialTrickPointsLandoRoll)
            .Field("SpecialTrickPointsMistyFlip", &SnowboardScoringDefinition::SpecialTrickPointsMistyFlip)
            .Field("SpecialTrickPointsChicane", &SnowboardScoringDefinition::SpecialTrickPointsChicane)
            .Field("SpecialTrickPointsRodeoFlip", &SnowboardScoringDefinition::SpecialTrickPointsRodeoFlip)
            .Field("SpecialTrickPointsNinetyRoll", &SnowboardScoringDefinition::SpecialTrickPointsNinetyRoll)
            .Field("SpecialTrickPointsChuckyFlip", &SnowboardScoringDefinition::SpecialTrickPointsChuckyFlip)
            .Field("SpecialTrickPointsRipFlip", &SnowboardScoringDefinition::SpecialTrickPointsRipFlip)
            .Field("SpecialTrickPointsSatoFlip", &SnowboardScoringDefinition::SpecialTrickPointsSatoFlip)
            .Field("SpecialTrickPointsCorkscrew", &SnowboardScoringDefinition::SpecialTrickPointsCorkscrew)
            .Field("ComboMultiplier1", &SnowboardScoringDefinition::ComboMultiplier1)
            .Field("ComboMultiplier2", &SnowboardScoringDefinition::ComboMultiplier2)
            .Field("ComboMultiplier3", &SnowboardScoringDefinition::ComboMultiplier3)
            .Field("ComboMultiplier4", &SnowboardScoringDefinition::ComboMultiplier4)
            .Field("TrickDistancePenaltyLookbackCount", &SnowboardScoringDefinition::TrickDistancePenaltyLookbackCount)
            .Field("TrickDistancePenaltyRadius", &SnowboardScoringDefinition::TrickDistancePenaltyRadius)
            .Field("HalfpipeTrickDistancePenaltyRadius",
                   &SnowboardScoringDefinition::HalfpipeTrickDistancePenaltyRadius)
            .Field("TrickDistancePenaltyRatios", &SnowboardScoringDefinition::TrickDistancePenaltyRatios)
            .Field("MinTrickPointsForMessageCombo", &SnowboardScoringDefinition::MinTrickPointsForMessageCombo)
            .Field("MinTrickPointsForMessageAwesome", &SnowboardScoringDefinition::MinTrickPointsForMessageAwesome)
            .Field("MinTrickPointsForMessageSick", &SnowboardScoringDefinition::MinTrickPointsForMessageSick)
            .Field("MinTrickPointsForMessageMonsterCombo",
                   &SnowboardScoringDefinition::MinTrickPointsForMessageMonsterCombo)
            .Field("DailyRewardsPoints", &SnowboardScoringDefinition::DailyRewardsPoints)
            .Build();
    // Returning a reference is sound here because the object has static storage and outlives the
    // call.
    return info;
}

// Maps a trick number to its points by position in a local table. Valid numbers are 0 to 13: 0
// gives the Crippler points, 3 the McTwist points and 13 the Corkscrew points.
int SnowboardScoringDefinition::GetSpecialTrickPoints(int aTrickType) const
{
    // The order is the contract: an entry's position is the trick number, so inserting or swapping
    // entries silently changes the score of other tricks. Append new ones at the end, in step with
    // the numbers callers pass. The table is filled from the fields on each call, so a changed
    // field counts from the next call on.
    const int points[] = {SpecialTrickPointsCrippler,   SpecialTrickPointsWildCat,    SpecialTrickPointsTamedog,
                          SpecialTrickPointsMcTwist,    SpecialTrickPointsHaakonFlip, SpecialTrickPointsLandoRoll,
                          SpecialTrickPointsMistyFlip,  SpecialTrickPointsChicane,    SpecialTrickPointsRodeoFlip,
                          SpecialTrickPointsNinetyRoll, SpecialTrickPointsChuckyFlip, SpecialTrickPointsRipFlip,
                          SpecialTrickPointsSatoFlip,   SpecialTrickPointsCorkscrew};
    // Both ends need the test, since indexing a plain array outside its bounds is undefined. The
    // cast keeps the comparison between signed values, and the limit follows the table's length by
    // itself. With 14 entries, 13 passes while 14 and -1 are turned away.
    if (aTrickType < 0 || aTrickType >= static_cast<int>(std::size(points)))
    {
        // The number is joined on without a space, so 14 logs as "Invalid special trick type!14".
        engine::Log::Warning("Invalid special trick type!" + std::to_string(aTrickType));
        // Zero is also what a trick whose field holds 0 returns, so a caller can tell the two
        // apart only by the log.
        return 0;
    }
    return points[aTrickType];
}

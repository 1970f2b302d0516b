/*
 * Recognises named tricks in an air by comparing its counts and circumstances with a table of
 * requirements. Tricks() turns the rows into definitions once, and GetActiveSpecialTricks puts
 * each of them through IsActiveTimes, which calls IsActive with the air's counts divided by 1 to
 * 4. In a definition, -1 or none means that the property is not tested. The table does not change
 * once built, and recognition stores nothing between calls.
 */
#include "rules/SnowboardScoringSpecialTrick.h"

#include "content/SnowboardScoringDefinition.h"

#include <algorithm>

namespace
{
using Grab = SnowboardGrabTrick::eGrabType;
using Special = SnowboardScoringSpecialTrick;
constexpr int MAX_REPETITIONS = 4;

// One line of the table. The rows fill it by position, so its field order must match theirs. It
// has no column for side flips or spin direction, so definitions made from it leave both untested.
struct Row
{
    eSpecialTrick type;
    const char* name;
    int flips;
    // Counted in half turns, so 3 is 540 degrees. This number must match exactly, while minSpins
    // is only a lower bound; each row sets one of the two and leaves the other at -1.
    int exactSpins;
    int minSpins;
    Special::eJumpRequirement start;
    eJumpSide side;
    Special::eFlipRequirement flip;
    Special::eGrabRequirement grab;
    std::vector<Grab> grabs;
    Special::eSwitchStanceRequirement stance;
    Special::eDisplayProperty display;
};

Special Make(const Row& aRow)
{
    Special trick(aRow.type);
    trick.Name = aRow.name;
    trick.FlipCount = aRow.flips;
    trick.Spin180Count = aRow.exactSpins;
    trick.MinSpin180Count = aRow.minSpins;
    trick.JumpRequirement = aRow.start;
    trick.SideRequirement = aRow.side;
    trick.FlipRequirement = aRow.flip;
    trick.GrabRequirement = aRow.grab;
    // An empty list must not replace the default of a single None, because IsActive reads the
    // front element.
    if (!aRow.grabs.empty())
    {
        trick.SpecificGrab = aRow.grabs;
    }
    trick.SwitchStanceRequirement = aRow.stance;
    trick.DisplayProperty = aRow.display;
    return trick;
}
} // namespace

SnowboardScoringSpecialTrick::SnowboardScoringSpecialTrick(eSpecialTrick aType)
    : Type(aType)
{
}

int SnowboardScoringSpecialTrick::Points() const
{
    // The enum's number is the lookup key, so renumbering eSpecialTrick changes what the scoring
    // definition is asked for.
    return SnowboardScoringTrick::ScoringDefinition().GetSpecialTrickPoints(static_cast<int>(Type));
}

SnowboardScoringTrick::eSpinDirection SnowboardScoringSpecialTrick::SpinDirection() const
{
    // A requirement of none also comes out as counterclockwise, so test SpinRequirement first, as
    // IsActive does.
    return SpinRequirement == eSpinRequirement::clockwise ? SnowboardScoringTrick::eSpinDirection::clockwise
                                                          : SnowboardScoringTrick::eSpinDirection::counterclockwise;
}

SnowboardScoringTrick::eFlipDirection SnowboardScoringSpecialTrick::FlipDirection() const
{
    // In the same way none comes out as backward; the answer has meaning only when FlipRequirement
    // is set.
    return FlipRequirement == eFlipRequirement::frontflip ? SnowboardScoringTrick::eFlipDirection::forward
                                                          : SnowboardScoringTrick::eFlipDirection::backward;
}

bool SnowboardScoringSpecialTrick::IsActive(int aFlipCount, int aSideFlipCount, int aSpin180Count, eJumpSide aJumpSide,
                                            SnowboardScoringTrick::eSpinDirection aSpinDirection, bool aHasGrab,
                                            SnowboardGrabTrick::eGrabType aSpecificGrab, bool aIsHalfPipe,
                                            SnowboardScoringTrick::eFlipDirection aFlipDirection,
                                            bool aIsSwitched) const
{
    // The counts arrive already divided by the number of repetitions being tried, so they are
    // compared with the needs of a single performance.
    if ((FlipCount != -1 && aFlipCount != FlipCount) || (SideFlipCount != -1 && aSideFlipCount != SideFlipCount) ||
        (Spin180Count != -1 && aSpin180Count != Spin180Count) ||
        (MinSpin180Count != -1 && aSpin180Count < MinSpin180Count))
    {
        return false;
    }
    if (SideRequirement != eJumpSide::None && aJumpSide != SideRequirement)
    {
        return false;
    }
    if (SpinRequirement != eSpinRequirement::none && aSpinDirection != SpinDirection())
    {
        return false;
    }
    // Compares two yes/no answers: for noGrab the right side is false, so an air with a grab is
    // rejected.
    if (GrabRequirement != eGrabRequirement::none && aHasGrab != (GrabRequirement == eGrabRequirement::hasGrab))
    {
        return false;
    }
    // A first entry of None switches this test off; otherwise one match anywhere in the list is
    // enough.
    if (SpecificGrab.front() != Grab::None &&
        std::find(SpecificGrab.begin(), SpecificGrab.end(), aSpecificGrab) == SpecificGrab.end())
    {
        return false;
    }
    // The value jump accepts any start that is not a halfpipe.
    if (JumpRequirement != eJumpRequirement::none && aIsHalfPipe != (JumpRequirement == eJumpRequirement::halfpipe))
    {
        return false;
    }
    if (FlipRequirement != eFlipRequirement::none && aFlipDirection != FlipDirection())
    {
        return false;
    }
    return SwitchStanceRequirement == eSwitchStanceRequirement::none ||
           aIsSwitched == (SwitchStanceRequirement == eSwitchStanceRequirement::switched);
}

// Tries each divisor and keeps the largest that fits. If the other requirements hold, 2 flips with
// 6 half spins fit crippler (1 flip, exactly 3 half spins) at divisor 2 only: divisor 1 leaves 2
// flips, 3 and 4 leave none, so the result is 2. Division rounds down, so 7 half spins also give
// 2.
int SnowboardScoringSpecialTrick::IsActiveTimes(const SnowboardScoringTrick& aTrick) const
{
    int times = 0;
    for (int i = 1; i <= MAX_REPETITIONS; ++i)
    {
        if (IsActive(aTrick.FlipCount() / i, aTrick.SideFlipCount() / i, aTrick.HalfSpinCount() / i, aTrick.JumpSide(),
                     aTrick.SpinDirection(), aTrick.HasGrab(), aTrick.CurrentGrabType(),
                     aTrick.StartType() == eScoringTrickStartType::halfpipe, aTrick.FlipDirection(),
                     aTrick.IsSwitched()))
        {
            times = i;
        }
    }
    return times;
}

const SnowboardScoringSpecialTrickManager::Table& SnowboardScoringSpecialTrickManager::Tricks()
{
    using J = Special::eJumpRequirement;
    using F = Special::eFlipRequirement;
    using G = Special::eGrabRequirement;
    using S = Special::eSwitchStanceRequirement;
    using D = Special::eDisplayProperty;
    constexpr eJumpSide ANY_SIDE = eJumpSide::None;
    constexpr eJumpSide FS = eJumpSide::Frontside;
    constexpr eJumpSide BS = eJumpSide::Backside;
    static const Table table = [] {
        // The first row reads: 1 flip, exactly 3 half spins, no minimum, from a halfpipe,
        // frontside, as a backflip, with a grab of whatever type, in either stance, with no
        // display property.
        const std::vector<Row> rows{
            {eSpecialTrick::crippler,
             "tricks_special_crippler",
             1,
             3,
             -1,
             J::halfpipe,
             FS,
             F::backflip,
             G::hasGrab,
             {},
             S::none,
             D::none},
            {eSpecialTrick::wild_cat,
             "tricks_special_wildcat",
             1,
             0,
             -1,
             J::jump,
             ANY_SIDE,
             F::backflip,
             G::hasGrab,
             {Grab::Mute, Grab::Roastbeef, Grab::Melon, Grab::Crail},
             S::none,
             D::none},
            {eSpecialTrick::tamedog,
             "tricks_special_tamedog",
             1,
             0,
             -1,
             J::jump,
             ANY_SIDE,
             F::frontflip,
             G::hasGrab,
             {Grab::Mute, Grab::Roastbeef, Grab::Melon, Grab::Crail},
             S::none,
             D::none},
            {eSpecialTrick::mctwist,
             "tricks_special_mctwist",
             1,
             -1,
             3,
             J::halfpipe,
             BS,
             F::frontflip,
             G::none,
             {},
             S::none,
             D::showSpin},
            {eSpecialTrick::haakon_flip,
             "tricks_special_haakonflip",
             1,
             -1,
             4,
             J::halfpipe,
             FS,
             F::backflip,
             G::none,
             {},
             S::switched,
             D::none},
            {eSpecialTrick::lando_roll,
             "tricks_special_landoroll",
             -1,
             -1,
             3,
             J::jump,
             FS,
             F::none,
             G::hasGrab,
             {Grab::Method},
             S::none,
             D::showSpin},
            {eSpecialTrick::misty_flip,
             "tricks_special_mistyflip",
             1,
             -1,
             3,
             J::none,
             ANY_SIDE,
             F::frontflip,
             G::hasGrab,
             {Grab::Indy},
             S::none,
             D::showSpin},
            {eSpecialTrick::chicane,
             "tricks_special_chicane",
             1,
             -1,
             1,
             J::jump,
             FS,
             F::frontflip,
             G::noGrab,
             {},
             S::none,
             D::none},
            {eSpecialTrick::rodeo_flip,
             "tricks_special_rodeoflip",
             1,
             -1,
             4,
             J::none,
             BS,
             F::backflip,
             G::hasGrab,
             {},
             S::none,
             D::showSpin},
            {eSpecialTrick::ninety_roll,
             "tricks_special_ninetyroll",
             1,
             -1,
             1,
             J::jump,
             BS,
             F::backflip,
             G::noGrab,
             {},
             S::none,
             D::none},
            {eSpecialTrick::chucky_flip,
             "tricks_special_chuckyflip",
             1,
             -1,
             3,
             J::halfpipe,
             ANY_SIDE,
             F::backflip,
             G::hasGrab,
             {Grab::Melon, Grab::Indy, Grab::Method},
             S::none,
             D::none},
            {eSpecialTrick::rip_flip,
             "tricks_special_ripflip",
             1,
             -1,
             2,
             J::none,
             FS,
             F::backflip,
             G::hasGrab,
             {Grab::Method},
             S::none,
             D::none},
            {eSpecialTrick::sato_flip,
             "tricks_special_satoflip",
             1,
             -1,
             3,
             J::halfpipe,
             FS,
             F::frontflip,
             G::noGrab,
             {},
             S::none,
             D::showSpin},
            {eSpecialTrick::corkscrew,
             "tricks_special_corkscrew",
             1,
             -1,
             8,
             J::none,
             ANY_SIDE,
             F::none,
             G::none,
             {},
             S::none,
             D::none},
        };
        Table built;
        for (const Row& row : rows)
        {
            // Stored by enum value, so the order of the rows is free, but a second row for a type
            // would replace the first. Each slot below qty needs a row: a default definition tests
            // nothing and would match every air four times over.
            built[static_cast<std::size_t>(row.type)] = Make(row);
        }
        return built;
    }();
    return table;
}

const SnowboardScoringSpecialTrick& SnowboardScoringSpecialTrickManager::GetSpecialTrick(eSpecialTrick aTrickType)
{
    // The reference points into the static table, so callers may keep it without copying.
    return Tricks()[static_cast<std::size_t>(aTrickType)];
}

// One air can yield several entries, as the definitions overlap. A backside frontflip from a
// halfpipe with 3 half spins and an Indy grab meets both mctwist, which ignores the grab, and
// misty_flip, which ignores the start and the side. The list is empty when nothing matches.
std::vector<SnowboardScoringActiveSpecialTrick> SnowboardScoringSpecialTrickManager::GetActiveSpecialTricks(
    const SnowboardScoringTrick& aTrick)
{
    std::vector<SnowboardScoringActiveSpecialTrick> active;
    for (const SnowboardScoringSpecialTrick& special : Tricks())
    {
        if (const int times = special.IsActiveTimes(aTrick); times > 0)
        {
            active.push_back({special.Type, times});
        }
    }
    return active;
}

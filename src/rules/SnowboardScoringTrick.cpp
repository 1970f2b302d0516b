/*
 * Turns a rider's motion in the air or on a grind into points and display names. UpdateTrick adds
 * the rotation, movement and time of a step to running totals, while StartGrab and StartGrind
 * record what is being done meanwhile. Those calls score nothing: GetPoints and the name getters
 * work from the totals when asked. A trick with a grind is worth its grind alone; without one,
 * grab, flip, spin and special points are added up. The point values come from Definition(), so
 * the scoring data can be tuned without touching the formulas.
 */
#include "rules/SnowboardScoringTrick.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Time.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardScoringDefinition.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardScoringSpecialTrick.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
using Grab = SnowboardGrabTrick::eGrabType;
using Grind = SnowboardGrindTrick::eGrindType;

constexpr float SWITCH_MULTIPLIER = 1.15f;
constexpr float LOST_BALANCE_FACTOR = 0.5f;
// Angle totals are kept in radians, so pi stands for 180 degrees.
constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float FULL_TURN = 2.0f * std::numbers::pi_v<float>;
// Factor for a special performed one to four times, indexed by the times minus one.
constexpr int SPECIAL_TIMES[] = {1, 2, 3, 4};

// Ties go to the even neighbour (the default rounding mode).
int RoundHalfEven(float aValue)
{
    // Exact halves go to the even number: 0.5 gives 0, while 1.5 and 2.5 both give 2. So a turn of
    // exactly 90 degrees is no half spin yet, but one of exactly 270 degrees counts as two.
    return static_cast<int>(std::nearbyint(aValue));
}

std::string Text(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

// Double spaces become one and the ends are trimmed.
std::string Tidy(std::string aText)
{
    // Each pass removes one space and searches again, so three spaces in a row shrink to two and
    // then to one.
    for (std::size_t at = aText.find("  "); at != std::string::npos; at = aText.find("  "))
    {
        aText.erase(at, 1);
    }
    const std::size_t first = aText.find_first_not_of(' ');
    // Empty or all-space text must leave here, because substr throws when its start is npos.
    if (first == std::string::npos)
    {
        return {};
    }
    return aText.substr(first, aText.find_last_not_of(' ') - first + 1);
}

// The database is looked up on every call, so scores follow it as soon as one exists.
const SnowboardScoringDefinition& Definition()
{
    static const SnowboardScoringDefinition defaults;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database ? database->ScoringDefinition : defaults;
}
} // namespace

// --- grab ---

SnowboardScoringGrab::SnowboardScoringGrab(float aTimeStart, Grab aType, float aPenalty)
    : m_timeStart(aTimeStart)
    , m_penalty(aPenalty)
    , m_type(aType)
{
}

const SnowboardScoringDefinition& SnowboardScoringGrab::ScoringDefinition()
{
    return Definition();
}

// Adds a fixed base to points for the time held, then takes off the penalty share. With a base of
// 100, a rate of 50 and 1.25 seconds held, 62.5 rounds to 62, giving 162; a penalty of 0.5 leaves
// 81.
std::int64_t SnowboardScoringGrab::GetPoints(int aGrabIndex) const
{
    const SnowboardScoringDefinition& definition = Definition();
    const int bases[] = {definition.GrabPoints1, definition.GrabPoints2, definition.GrabPoints3, definition.GrabPoints4,
                         definition.GrabPointsMore};
    const float rates[] = {definition.GrabPointsPerSecond1, definition.GrabPointsPerSecond2,
                           definition.GrabPointsPerSecond3, definition.GrabPointsPerSecond4,
                           definition.GrabPointsPerSecondMore};
    // The fifth grab of an air and later ones share the last row, so index 7 becomes 4. The clamp
    // also keeps a negative index inside the arrays.
    const int row = std::clamp(aGrabIndex, 0, 4);
    const float raw = static_cast<float>(bases[row] + RoundHalfEven(m_timeSum * rates[row]));
    return static_cast<std::int64_t>((1.0f - m_penalty) * raw);
}

std::string SnowboardScoringGrab::GetName() const
{
    return GetName(m_type);
}

std::string SnowboardScoringGrab::GetName(Grab aType)
{
    switch (aType)
    {
        case Grab::None:
            return {};
        case Grab::NoseGrab:
            return Text("tricks_grab_nosegrab");
        case Grab::Melon:
            return Text("tricks_grab_melon");
        case Grab::Mute:
            return Text("tricks_grab_mutegrab");
        case Grab::Seatbelt:
            return Text("tricks_grab_seatbelt");
        case Grab::Method:
            return Text("tricks_grab_method");
        case Grab::Stalefish:
            return Text("tricks_grab_stalefish");
        case Grab::Roastbeef:
            return Text("tricks_grab_roastbeef");
        case Grab::Crail:
            return Text("tricks_grab_crail");
        case Grab::Tail:
            return Text("tricks_grab_tailgrab");
        case Grab::Indy:
            return Text("tricks_grab_indy");
    }
    // Reached by a value that has no case above, such as an enumerator added without its text key;
    // the name is then empty.
    engine::Log::Warning("INVALID GRAB TYPE!" + std::to_string(static_cast<int>(aType)));
    return {};
}

// --- grind ---

SnowboardScoringGrind::SnowboardScoringGrind(float /*aTimeStart*/, Grind aType, float aPenalty,
                                             float aCurrentBalanceStat)
    : m_penalty(aPenalty)
    , m_currentBalanceStat(aCurrentBalanceStat)
    , m_type(aType)
{
}

// Blends between the two tuned multipliers. The stat is expected as a fraction from 0 to 1 and is
// clamped to it, so 1.3 scores like 1.
float SnowboardScoringGrind::BalanceStatMultiplier() const
{
    const SnowboardScoringDefinition& definition = Definition();
    return engine::Mathf::Lerp(definition.SlidePointsMultiplierAtZeroBalance,
                               definition.SlidePointsMultiplierAtOneHundredBalance,
                               std::clamp(m_currentBalanceStat, 0.0f, 1.0f));
}

// Pays one rate per metre up to omega and another beyond it. With 100 base points, 10 per metre,
// an omega of 20 and 5 per metre after it, 30 metres give 100 + 200 + 50 = 350. Both branches
// agree at omega, so the score has no jump there.
std::int64_t SnowboardScoringGrind::GetPoints(float aDistance) const
{
    const SnowboardScoringDefinition& definition = Definition();
    const float omega = definition.SlidePointsOmegaMeters;
    const float raw = aDistance < omega
                          ? static_cast<float>(definition.SlidePoints) + definition.SlidePointsPerMeter * aDistance
                          : static_cast<float>(definition.SlidePoints) + definition.SlidePointsPerMeter * omega +
                                definition.SlidePointsPerMeterAfterOmegaMeters * (aDistance - omega);
    float value = BalanceStatMultiplier() * ((1.0f - m_penalty) * raw);
    // Applied last, so a lost balance halves the whole grind, base points included, and not just
    // the distance part.
    if (m_isLostBalance)
    {
        value *= LOST_BALANCE_FACTOR;
    }
    return static_cast<std::int64_t>(value);
}

std::string SnowboardScoringGrind::GetName() const
{
    return GetName(m_type);
}

std::string SnowboardScoringGrind::GetName(Grind aType)
{
    switch (aType)
    {
        case Grind::None:
            return {};
        case Grind::NoseSlide:
            return Text("tricks_slide_noseslide");
        case Grind::BoardSlide:
            return Text("tricks_slide_boardslide");
        case Grind::LipSlide:
            return Text("tricks_slide_lipslide");
        case Grind::TailSlide:
            return Text("tricks_slide_tailslide");
        case Grind::FiftyFifty:
            return Text("tricks_slide_5050");
    }
    engine::Log::Warning("INVALID TRICK TYPE" + std::to_string(static_cast<int>(aType)));
    return {};
}

// --- trick ---

SnowboardScoringTrick::SnowboardScoringTrick(const SnowboardPawn* aPawn)
    : SnowboardScoringTrick(aPawn && aPawn->InAirFromHalfpipe() ? eScoringTrickStartType::halfpipe
                                                                : eScoringTrickStartType::jump,
                            aPawn && aPawn->ReversedStance(), aPawn ? aPawn->JumpSide() : eJumpSide::None)
{
}

// Gives the trick the next number from the shared UID counter. The pawn constructor delegates
// here, so both ways of making a trick draw from the same sequence.
SnowboardScoringTrick::SnowboardScoringTrick(eScoringTrickStartType aStartType, bool aIsSwitched, eJumpSide aJumpSide)
    : m_myUID(UID++)
    , m_startType(aStartType)
    , m_jumpSide(aJumpSide)
    , m_isSwitched(aIsSwitched)
{
}

const SnowboardScoringDefinition& SnowboardScoringTrick::ScoringDefinition()
{
    return Definition();
}

// Call once per step while the trick lasts. The angular and position arguments are changes since
// the last step, not rates: they are summed as they are, without multiplying by aTimeDelta.
void SnowboardScoringTrick::UpdateTrick(engine::Vector3 aAngularDelta, engine::Vector3 aPositionDelta,
                                        engine::Vector3 aPawnUp, float aTimeDelta, eJumpSide aSide)
{
    ++m_updateCount;
    m_pawnUpSum += aPawnUp;
    m_lifeTime += aTimeDelta;
    m_angularVelocitySum += aAngularDelta;
    // The peaks are taken after this step's rotation has been added, otherwise the last step of a
    // trick would be missing from its counts. Turning back lowers the sum but not the peak.
    m_maxAngularVelocitySum.x = std::max(m_maxAngularVelocitySum.x, std::abs(m_angularVelocitySum.x));
    m_maxAngularVelocitySum.y = std::max(m_maxAngularVelocitySum.y, std::abs(m_angularVelocitySum.y));
    m_maxAngularVelocitySum.z = std::max(m_maxAngularVelocitySum.z, std::abs(m_angularVelocitySum.z));
    m_velocitySum += aPositionDelta;
    // Only the held grab gains time; grabs already stopped keep the time they reached.
    if (m_currentGrab >= 0)
    {
        SnowboardScoringGrab& grab = m_arGrabs[static_cast<std::size_t>(m_currentGrab)];
        grab.SetTimeSum(grab.TimeSum() + aTimeDelta);
    }
    // The side is replaced on every update, so the one given at construction lasts only until the
    // first call.
    m_jumpSide = aSide;
}

// Uses the largest angle reached to either side, not the final one. A turn of 200 degrees that is
// then undone still counts as one half spin, since 200 / 180 is about 1.1.
int SnowboardScoringTrick::HalfSpinCount() const
{
    return RoundHalfEven(m_maxAngularVelocitySum.y / HALF_TURN);
}

// Rounds to whole turns, so a flip counts once it is past half way: 200 degrees is about 0.56 of a
// turn and gives 1.
int SnowboardScoringTrick::FlipCount() const
{
    return RoundHalfEven(m_maxAngularVelocitySum.x / FULL_TURN);
}

int SnowboardScoringTrick::SideFlipCount() const
{
    return RoundHalfEven(m_maxAngularVelocitySum.z / FULL_TURN);
}

// Reads the sign of the final sum, whereas HalfSpinCount uses the peak. A sum of exactly zero
// counts as clockwise.
SnowboardScoringTrick::eSpinDirection SnowboardScoringTrick::SpinDirection() const
{
    return m_angularVelocitySum.y < 0.0f ? eSpinDirection::counterclockwise : eSpinDirection::clockwise;
}

// In switched stance the same rotation has the opposite meaning, so the result is swapped: a
// negative x total is a backflip in regular stance and a frontflip in switched.
SnowboardScoringTrick::eFlipDirection SnowboardScoringTrick::FlipDirection() const
{
    const bool negative = m_angularVelocitySum.x < 0.0f;
    if (!m_isSwitched)
    {
        return negative ? eFlipDirection::backward : eFlipDirection::forward;
    }
    return negative ? eFlipDirection::forward : eFlipDirection::backward;
}

// Call StopGrab before the next grab. If one is still held, the error is logged and the new grab
// takes over; the earlier one stays in the list with its time and still scores.
void SnowboardScoringTrick::StartGrab(SnowboardGrabTrick aGrabTrick, float aPenalty)
{
    if (m_currentGrab >= 0)
    {
        engine::Log::Error("Current grab is not null!");
    }
    m_arGrabs.emplace_back(engine::Time::GameTime(), aGrabTrick.Type(), aPenalty);
    // Set after the append, as the new grab is the last element.
    m_currentGrab = static_cast<int>(m_arGrabs.size()) - 1;
    m_currentGrabType = aGrabTrick.Type();
}

// A grind already present is logged as an error and then replaced, which destroys it and ends the
// life of a pointer obtained from Grind(). From here on BasePoints ignores grabs, flips, spins and
// specials.
void SnowboardScoringTrick::StartGrind(SnowboardGrindTrick aGrindTrick, float aPenalty, float aCurrentBalanceStat)
{
    if (m_currentGrind)
    {
        engine::Log::Error("Current grind is not null!");
    }
    else if (!m_arGrabs.empty())
    {
        engine::Log::Error("You're griding but there are grabs!");
    }
    m_currentGrind = std::make_unique<SnowboardScoringGrind>(engine::Time::GameTime(), aGrindTrick.GrindType(),
                                                             aPenalty, aCurrentBalanceStat);
}

// Does nothing in an air trick. For a grind the mark halves the points and makes
// CanTrickConsumedBeDisplayed return false.
void SnowboardScoringTrick::OnLostBalance()
{
    if (m_currentGrind)
    {
        m_currentGrind->SetIsLostBalance(true);
    }
}

// The time is stamped only when consuming becomes allowed; passing true again restarts it, and
// passing false leaves the old stamp in place.
void SnowboardScoringTrick::SetCanConsume(bool aValue)
{
    m_canConsume = aValue;
    if (aValue)
    {
        m_canConsumeTime = engine::Time::GameTime();
    }
}

SnowboardGrindTrick::eGrindType SnowboardScoringTrick::CurrentGrind() const
{
    return m_currentGrind ? m_currentGrind->Type() : Grind::None;
}

SnowboardGrabTrick::eGrabType SnowboardScoringTrick::CurrentGrab() const
{
    return m_currentGrab >= 0 ? m_arGrabs[static_cast<std::size_t>(m_currentGrab)].Type() : Grab::None;
}

float SnowboardScoringTrick::GetLongestGrab() const
{
    float longest = 0.0f;
    for (const SnowboardScoringGrab& grab : m_arGrabs)
    {
        longest = std::max(longest, grab.TimeSum());
    }
    return longest;
}

// A grind trick reports no air time, even though its m_lifeTime keeps running.
float SnowboardScoringTrick::GetAirTime() const
{
    return m_currentGrind ? 0.0f : m_lifeTime;
}

// Length of the summed movement, so it is the straight line from start to end: 10 metres out and
// 10 metres back give 0.
float SnowboardScoringTrick::GrindDistance() const
{
    return m_currentGrind ? m_velocitySum.Magnitude() : 0.0f;
}

// Plain mean of the up vectors, not normalised, so it gets shorter the more they differ. Before
// the first update there is nothing to divide by and the world's up is returned.
engine::Vector3 SnowboardScoringTrick::UpAverage() const
{
    return m_updateCount > 0 ? m_pawnUpSum / static_cast<float>(m_updateCount) : engine::Vector3::Up();
}

bool SnowboardScoringTrick::CanTrickConsumedBeDisplayed() const
{
    return !(m_currentGrind && m_currentGrind->IsLostBalance());
}

// The one place that decides between grind and air scoring; both public totals build on it.
std::int64_t SnowboardScoringTrick::BasePoints() const
{
    if (m_currentGrind)
    {
        return m_currentGrind->GetPoints(m_velocitySum.Magnitude());
    }
    return GetGrabPoints() + GetFlipPoints() + GetSpinPoints() + GetSpecialPoints();
}

// The cast drops the fraction, so 99.9 becomes 99, and the cap is applied after all multipliers.
std::int64_t SnowboardScoringTrick::Finish(float aValue) const
{
    return std::min(static_cast<std::int64_t>(aValue), SnowboardConst::MAX_TRICK_POINTS);
}

// A base of 1000 in switched stance becomes 1150, a points multiplier of 2 makes it 2300, and a
// distance penalty of 0.5 brings it back to 1150, before the global multiplier and the cap. The
// product is a float, so totals above about 16.7 million lose single points.
std::int64_t SnowboardScoringTrick::GetPoints() const
{
    const float base = static_cast<float>(BasePoints());
    return Finish((1.0f - m_distancePenalty) * (m_pointsMultiplier * (GetSwitchMultiplier() * base)) *
                  SnowboardConst::GlobalScoreMultiplier);
}

// The same chain without m_pointsMultiplier. A factor added to one of the two has to be added to
// the other, or they will differ by more than that multiplier.
std::int64_t SnowboardScoringTrick::GetPointsWithoutScoreMultiplier() const
{
    const float base = static_cast<float>(BasePoints());
    return Finish((1.0f - m_distancePenalty) * (GetSwitchMultiplier() * base) * SnowboardConst::GlobalScoreMultiplier);
}

// The position in the list selects the rate row, so the grabs must stay in the order they were
// started.
std::int64_t SnowboardScoringTrick::GetGrabPoints() const
{
    std::int64_t points = 0;
    for (std::size_t i = 0; i < m_arGrabs.size(); ++i)
    {
        points += m_arGrabs[i].GetPoints(static_cast<int>(i));
    }
    return points;
}

// One to five half spins have their own value; further ones add a fixed extra to the larger base.
// Seven half spins (1260 degrees) give SpinPointsMoreBase plus twice SpinPointsMoreExtra.
std::int64_t SnowboardScoringTrick::GetSpinPoints() const
{
    const SnowboardScoringDefinition& definition = Definition();
    const int n = std::abs(HalfSpinCount());
    const int table[] = {0,
                         definition.SpinPoints1,
                         definition.SpinPoints2,
                         definition.SpinPoints3,
                         definition.SpinPoints4,
                         definition.SpinPoints5};
    if (n <= 5)
    {
        return table[n];
    }
    return static_cast<std::int64_t>(definition.SpinPointsMoreBase) +
           static_cast<std::int64_t>(definition.SpinPointsMoreExtra) * (n - 5);
}

// Works like GetSpinPoints with whole turns and a table up to three: five flips give
// FlipPointsMoreBase plus twice FlipPointsMoreExtra.
std::int64_t SnowboardScoringTrick::GetFlipPoints() const
{
    const SnowboardScoringDefinition& definition = Definition();
    const int n = std::abs(FlipCount());
    const int table[] = {0, definition.FlipPoints1, definition.FlipPoints2, definition.FlipPoints3};
    if (n <= 3)
    {
        return table[n];
    }
    return static_cast<std::int64_t>(definition.FlipPointsMoreBase) +
           static_cast<std::int64_t>(definition.FlipPointsMoreExtra) * (n - 3);
}

// Multiplies each special's value by the factor for its recorded count; a special worth 200
// performed three times adds 600.
std::int64_t SnowboardScoringTrick::GetSpecialPoints() const
{
    std::int64_t points = 0;
    for (int type = 0; type < static_cast<int>(eSpecialTrick::qty); ++type)
    {
        const int count = m_arPerformedSpecialTimes[static_cast<std::size_t>(type)];
        if (count > 0)
        {
            points += static_cast<std::int64_t>(static_cast<float>(GetSpecialTrickTimesMultiplicator(count)) *
                                                static_cast<float>(Definition().GetSpecialTrickPoints(type)));
        }
    }
    return points;
}

float SnowboardScoringTrick::GetSwitchMultiplier() const
{
    return m_isSwitched ? SWITCH_MULTIPLIER : 1.0f;
}

// The range test guards the table index. Counts outside 1 to 4 are returned unchanged, so five
// times gives a factor of 5.
int SnowboardScoringTrick::GetSpecialTrickTimesMultiplicator(int aTimes)
{
    return aTimes >= 1 && aTimes <= 4 ? SPECIAL_TIMES[aTimes - 1] : aTimes;
}

// Picks the first band whose upper limit the points stay below, so the limits must rise from Combo
// to MonsterCombo. Reaching a limit exactly already earns its message; below the first one there
// is none.
std::string SnowboardScoringTrick::GetPointsMessage() const
{
    const SnowboardScoringDefinition& definition = Definition();
    const std::int64_t points = GetPoints();
    if (points < definition.MinTrickPointsForMessageCombo)
    {
        return {};
    }
    if (points < definition.MinTrickPointsForMessageAwesome)
    {
        return Text("ingame_msg_Combo");
    }
    if (points < definition.MinTrickPointsForMessageSick)
    {
        return Text("ingame_msg_Awesome");
    }
    if (points < definition.MinTrickPointsForMessageMonsterCombo)
    {
        return Text("ingame_msg_Sick");
    }
    return Text("ingame_msg_MonsterCombo");
}

// A single flip needs no prefix. Two to six use the table, so 3 reads entry 1, and every other
// count gets the "ultra" text. The trailing space separates the prefix from the flip name that
// follows.
std::string SnowboardScoringTrick::GetCountToName(int aCount)
{
    static const char* const KEYS[] = {"tricks_flip_double", "tricks_flip_triple", "tricks_flip_quad",
                                       "tricks_flip_penta", "tricks_flip_hexa"};
    if (aCount == 1)
    {
        return {};
    }
    if (aCount >= 2 && aCount <= 6)
    {
        return Text(KEYS[aCount - 2]) + " ";
    }
    return Text("tricks_flip_ultra") + " ";
}

std::string SnowboardScoringTrick::GetSpinName() const
{
    const int halfSpins = HalfSpinCount();
    return halfSpins > 0 ? std::to_string(halfSpins * 180) : std::string();
}

std::string SnowboardScoringTrick::GetFlipName() const
{
    const int flips = FlipCount();
    if (flips <= 0)
    {
        return {};
    }
    const char* key = FlipDirection() == eFlipDirection::forward ? "tricks_flip_frontflip" : "tricks_flip_backflip";
    return Tidy(GetCountToName(flips) + Text(key));
}

// Names the held grab, else the last one made, else a plain air. The result is empty only when
// there was neither a grab nor a half spin.
std::string SnowboardScoringTrick::GetGrabName(bool aHasSpin) const
{
    if (HalfSpinCount() == 0 && CurrentGrab() == Grab::None && m_arGrabs.empty())
    {
        return {};
    }
    std::string grab;
    if (CurrentGrab() != Grab::None)
    {
        grab = SnowboardScoringGrab::GetName(CurrentGrab());
    }
    else if (!m_arGrabs.empty())
    {
        grab = m_arGrabs.back().GetName();
    }
    else
    {
        grab = Text("tricks_nograb_air");
    }
    // Without a half spin GetSpinName is empty and would leave a leading space, which Tidy
    // removes.
    return Tidy(aHasSpin ? GetSpinName() + " " + grab : grab);
}

std::string SnowboardScoringTrick::GetGrindName() const
{
    return m_currentGrind ? m_currentGrind->GetName() : std::string();
}

// Specials without a spin requirement are compared by count. The others ignore aTimes and ask
// whether they were recorded at the present number of half spins: recorded at 2, the answer turns
// false once the rider reaches 3.
bool SnowboardScoringTrick::IsSpecialTrickPerformedTimes(eSpecialTrick aSpecialTrick, int aTimes) const
{
    const auto index = static_cast<std::size_t>(aSpecialTrick);
    if (SnowboardScoringSpecialTrickManager::GetSpecialTrick(aSpecialTrick).MinSpin180Count == -1)
    {
        return m_arPerformedSpecialTimes[index] >= aTimes;
    }
    return m_arPerformedSpecialTricksSpin[index] == HalfSpinCount();
}

// The first special recorded claims the trick, and a different one is then ignored. The count is
// overwritten, not added to, so aTimes must be the total so far. The value indexes both arrays and
// must lie from 0 to below qty.
void SnowboardScoringTrick::SetSpecialTrickPerformed(eSpecialTrick aSpecialTrick, int aTimes)
{
    if (m_onlySpecialTrick != eSpecialTrick::none && m_onlySpecialTrick != aSpecialTrick)
    {
        return;
    }
    const auto index = static_cast<std::size_t>(aSpecialTrick);
    m_onlySpecialTrick = aSpecialTrick;
    m_arPerformedSpecialTimes[index] = aTimes;
    // Remembers the spin at this moment, which IsSpecialTrickPerformedTimes later compares with
    // the current one.
    m_arPerformedSpecialTricksSpin[index] = HalfSpinCount();
}

/*
 * Picks the win or lose reaction that riders show for a run's result. The single-player check goes
 * through the game state's players: in Boardercross the finish state alone decides, in the
 * tutorial nobody reacts, and in the other modes the score is turned into a percentage rating,
 * which a falling ladder of thresholds maps to a reaction. The multiplayer check compares
 * finishers' scores, or hands a Boardercross race to a check that reads the places from the
 * scoring display. Players lacking a piece that a check needs, such as a rider, are passed over.
 */
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLevelProgress.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardRunHUD.h"
#include "rules/SnowboardRunScoringHUD.h"

using namespace Tq_GameplayFramework;

namespace
{
// Rating (percent of the track's minimum score) from which each reaction applies.
constexpr float RATING_BEATS_HIGH_SCORE = 125.0f;
constexpr float RATING_GOOD = 100.0f;
constexpr float RATING_DECENT = 80.0f;
constexpr float RATING_NOT_BAD = 60.0f;
constexpr float RATING_MEDIOCRE = 40.0f;
constexpr float PERCENT = 100.0f;

// Goes from the state through its controller to the pawn; null when there is no controller, no
// pawn, or a pawn of another type, so callers must test the result.
SnowboardPawn* RiderOf(const TqPlayerState& aState)
{
    const TqController* controller = aState.Controller.Get();
    return controller ? dynamic_cast<SnowboardPawn*>(controller->Pawn()) : nullptr;
}

// The tests must run from the highest threshold down, since the first match returns. Bounds are
// inclusive: 80 gives WinDecent, while 79.9 falls through to LoseNotBad.
eWinLoseReaction ReactionForRating(float aRating)
{
    if (aRating >= RATING_BEATS_HIGH_SCORE)
    {
        return eWinLoseReaction::WinExcellent;
    }
    if (aRating >= RATING_GOOD)
    {
        return eWinLoseReaction::WinGood;
    }
    if (aRating >= RATING_DECENT)
    {
        return eWinLoseReaction::WinDecent;
    }
    if (aRating >= RATING_NOT_BAD)
    {
        return eWinLoseReaction::LoseNotBad;
    }
    if (aRating >= RATING_MEDIOCRE)
    {
        return eWinLoseReaction::LoseMediocre;
    }
    return eWinLoseReaction::LoseBad;
}

eWinLoseReaction ScoreReaction(const TqPlayerState& aState, SnowboardPlayerProfile& aProfile)
{
    // Zero is turned away here, so the division below never becomes 0 / 0.
    if (aState.Score <= 0)
    {
        return eWinLoseReaction::LoseBad;
    }
    const SnowboardLevelDefinition* level = aProfile.GetCurrentLevelDefinition();
    const float minimum = level ? static_cast<float>(level->GetMinScore()) : 0.0f;
    const std::int64_t highScore = level ? aProfile.GetLevelProgress(level->ID()).highScore : 0;
    // Only a strictly higher score counts, so equalling the high score is rated against the
    // minimum instead. The saved progress must not yet hold this run's score, or this test could
    // not succeed. Without a level definition the high score is 0, so every positive score returns
    // here.
    if (aState.Score > highScore)
    {
        return ReactionForRating(RATING_BEATS_HIGH_SCORE);
    }
    // A minimum of 0 rates any positive score as infinite.
    return ReactionForRating(static_cast<float>(aState.Score) / minimum * PERCENT);
}
} // namespace

// Example for a scored mode: with a minimum of 2000 and a high score of 5000, a score of 1700
// rates 85 and gives WinDecent; 2600 rates 130 and gives WinExcellent without beating the high
// score.
void SnowboardGame::SingleplayerWinAnimationCheck()
{
    const TqGameState* state = GameState();
    if (!state)
    {
        return;
    }
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        const TqPlayerState* player = entry.Get();
        auto* profile = player && player->PlayerInfo
                            ? dynamic_cast<SnowboardPlayerProfile*>(player->PlayerInfo->SavedProfile())
                            : nullptr;
        SnowboardPawn* rider = player ? RiderOf(*player) : nullptr;
        if (!profile || !rider)
        {
            continue;
        }
        if (gameMode == eSnowboardGameMode::Boardercross)
        {
            const bool finished = player->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE;
            rider->ReactWinLose(finished ? eWinLoseReaction::WinExcellent : eWinLoseReaction::LoseBad);
        }
        else if (gameMode != eSnowboardGameMode::Tutorial)
        {
            rider->ReactWinLose(ScoreReaction(*player, *profile));
        }
    }
}

void SnowboardGame::MultiplayerWinAnimationCheck()
{
    // Only reachable over a network transport, which this build does not have: the best
    // finisher wins, everyone else (and everyone on a tie) loses.
    const TqGameState* state = GameState();
    if (!state)
    {
        return;
    }
    if (gameMode == eSnowboardGameMode::Boardercross)
    {
        BoardercrossRaceWinAnimationCheck();
        return;
    }
    // The first pass finds the best score among players who completed the level with more than 0
    // points. The strict comparison keeps the earliest of equals, so best stays null when nobody
    // qualifies.
    const TqPlayerState* best = nullptr;
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        const TqPlayerState* player = entry.Get();
        if (player && player->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE && player->Score > 0 &&
            (!best || player->Score > best->Score))
        {
            best = player;
        }
    }
    // The second pass gives the losing reaction to everyone but best and looks for an equal score.
    // For finishers with 500, 500 and 300, the first is best, the second sets the tie, and all
    // three lose.
    bool tie = false;
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        const TqPlayerState* player = entry.Get();
        if (!player || player == best)
        {
            continue;
        }
        if (best && player->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE &&
            player->Score == best->Score)
        {
            tie = true;
        }
        if (SnowboardPawn* rider = RiderOf(*player))
        {
            rider->ReactWinLose(eWinLoseReaction::LoseBad);
        }
    }
    // The best player's reaction has to wait until the second pass is over, because only then is a
    // tie known.
    if (SnowboardPawn* rider = best ? RiderOf(*best) : nullptr)
    {
        rider->ReactWinLose(tie ? eWinLoseReaction::LoseBad : eWinLoseReaction::WinExcellent);
    }
}

// Uses the game state without a null test, so the caller must have made sure that it exists.
void SnowboardGame::BoardercrossRaceWinAnimationCheck()
{
    // The race is decided by the places the scoring display of each racer driven here
    // shows: the racer in first place wins.
    const TqGameState* state = GameState();
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        const TqPlayerState* player = entry.Get();
        const TqController* controller = player ? player->Controller.Get() : nullptr;
        const auto* hud = controller ? dynamic_cast<const SnowboardRunHUD*>(controller->HUD()) : nullptr;
        const SnowboardRunScoringHUD* scoring = hud ? hud->ScoringHUD() : nullptr;
        if (!scoring || player->NetAuthority() != TqReplicatedBehaviour::eNetworkAuthority::Owner)
        {
            continue;
        }
        const SnowboardPlayerState* one = scoring->PlayerOne();
        const SnowboardPlayerState* two = scoring->PlayerTwo();
        SnowboardPawn* riderOne = one ? RiderOf(*one) : nullptr;
        SnowboardPawn* riderTwo = two ? RiderOf(*two) : nullptr;
        // Both riders are needed before either reacts, so a display with one racer missing gives
        // no reaction at all.
        if (!riderOne || !riderTwo)
        {
            continue;
        }
        const bool oneLeads = scoring->IsPlayerOneFirst();
        riderOne->ReactWinLose(oneLeads ? eWinLoseReaction::WinExcellent : eWinLoseReaction::LoseBad);
        riderTwo->ReactWinLose(oneLeads ? eWinLoseReaction::LoseBad : eWinLoseReaction::WinExcellent);
    }
}

#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"

#include "framework/TqPlayerResults.h"
#include "framework/TqReplicatedBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tq_GameplayFramework
{

class TqController;
class TqPlayerInfo;

// A player's replicated state during one run: how the player left it, the score, and
// the loading, readiness and cinematic flags that the game state waits on. Made by the
// rules object for each player and kept below it for the run; the game derives its own.
class TqPlayerState : public TqReplicatedBehaviour
{
    ENGINE_CLASS(TqPlayerState)

public:
    enum class eFinishState : std::int32_t
    {
        NONE = 0,
        LEVEL_COMPLETE = 1,
        TIME_OUT = 2,
    };

    // The player's name, or the component's own text without a player.
    std::string ToString() const override;
    // Finds the replicated fields, then sends readiness and loading in every network
    // message until the intro cinematic is skipped.
    void Awake() override;

    virtual eFinishState PlayerFinishState() const { return playerFinishState; }
    virtual void SetPlayerFinishState(eFinishState aFinishState) { playerFinishState = aFinishState; }
    // The record this player leaves in the run's results.
    virtual std::unique_ptr<TqPlayerResults> CreatePlayerResults() const = 0;

    void DisableFieldsAlwaysSend();

    // Not owned: the world object keeps its player infos for the whole process.
    TqPlayerInfo* PlayerInfo = nullptr;
    engine::Ref<TqController> Controller;
    std::int64_t Score = 0;
    bool isLoadedIntoGame = false;
    bool isReadyToPlay = false;
    bool isCinematic = true;
    bool isWaitingForOpponent = false;

protected:
    eFinishState playerFinishState = eFinishState::NONE;
};

ENGINE_ENUM(TqPlayerState::eFinishState, "Tq_GameplayFramework.TqPlayerState.eFinishState", NONE, LEVEL_COMPLETE,
            TIME_OUT)

} // namespace Tq_GameplayFramework

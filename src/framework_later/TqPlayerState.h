#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqReplicatedBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TqGameplay
{

class TqController;
class TqPlayerInfo;
class TqPlayerResults;

// One player's replicated state within a run (finish state, score, loading and readiness
// flags), made by the rules object for each player. The ready and loaded flags are sent
// in every network message until the opening cut-scene is skipped.
class TqPlayerState : public TqReplicatedBehaviour
{
    ENGINE_CLASS(TqPlayerState)

public:
    enum class eFinishState : std::int32_t
    {
        NONE = 0,
        CHALLENGE_COMPLETE = 1,
        TRAINING_COMPLETE = 2,
        LEVEL_COMPLETE = 3,
        TIME_OUT = 4,
        CHALLENGE_TIMEOUT = 5,
        TRAINING_TIMEOUT = 6,
        QUIT = 7,
        TOURNAMENT_COMPLETE = 8,
    };

    void Awake() override;

    std::string ToString() const override;
    virtual eFinishState PlayerFinishState() const { return playerFinishState; }
    virtual void SetPlayerFinishState(eFinishState aState) { playerFinishState = aState; }
    // This player's result of the run.
    virtual std::unique_ptr<TqPlayerResults> CreatePlayerResults() const = 0;

    // Stops sending the ready and loaded flags in every message.
    void DisableFieldsAlwaysSend();

    std::shared_ptr<TqPlayerInfo> PlayerInfo;
    engine::Ref<TqController> Controller;
    eFinishState playerFinishState = eFinishState::NONE;
    std::int64_t Score = 0;
    bool isLoadedIntoGame = false;
    bool isReadyToPlay = false;
    bool isCinematic = true;
    bool isWaitingForOpponent = false;
};

ENGINE_ENUM(TqPlayerState::eFinishState, "TqGameplay.TqPlayerState.eFinishState", NONE, CHALLENGE_COMPLETE,
            TRAINING_COMPLETE, LEVEL_COMPLETE, TIME_OUT, CHALLENGE_TIMEOUT, TRAINING_TIMEOUT, QUIT, TOURNAMENT_COMPLETE)

} // namespace TqGameplay

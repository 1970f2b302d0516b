#pragma once

#include "framework/TqPlayerState.h"

// The game's per-run player state: a remote or replayed player is driven by its
// replication, everyone else owns their state.
class SnowboardPlayerState : public Tq_GameplayFramework::TqPlayerState
{
    ENGINE_CLASS(SnowboardPlayerState)

public:
    void Start() override;
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override;
};

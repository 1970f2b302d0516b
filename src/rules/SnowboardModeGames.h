#pragma once

#include "rules/SnowboardGame.h"

// The rules objects of the trick modes: the game's rules with their own type, so each
// mode's template names its own class. Their behaviour is the template's values.
class SnowboardFreestyleGame : public SnowboardGame
{
    ENGINE_CLASS(SnowboardFreestyleGame)

public:
    void EndGame() override { SnowboardGame::EndGame(); }
};

class SnowboardBigAirGame : public SnowboardGame
{
    ENGINE_CLASS(SnowboardBigAirGame)

public:
    void EndGame() override { SnowboardGame::EndGame(); }
};

class SnowboardHalfpipeGame : public SnowboardGame
{
    ENGINE_CLASS(SnowboardHalfpipeGame)

public:
    void EndGame() override { SnowboardGame::EndGame(); }
};

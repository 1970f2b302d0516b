#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

// The game-network test screen: sign-in, leaderboard and achievement calls on a fixed
// grid, and the sign-in events in the log.
class TestManagerGameNetwork : public engine::Component
{
    ENGINE_CLASS(TestManagerGameNetwork)

public:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

    // The game service's own ids; the scene sets them.
    std::string LeaderboardID;
    std::int64_t LeaderboardScore = 100;
    std::string AchievementID;

private:
    engine::EventToken m_loggedIn{};
    engine::EventToken m_loginFailed{};
    engine::EventToken m_notAvailable{};
    engine::EventToken m_notAuthenticated{};
};

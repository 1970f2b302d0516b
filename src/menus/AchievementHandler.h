#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "menus/MenuScreen.h"

#include <string>

// One row of the achievements screen: fills its "MARK", "REWARD" and "TEXT" children
// from the achievement object the layout gives it.
class SnowboardAchievementInfoUpdater : public engine::Component
{
    ENGINE_CLASS(SnowboardAchievementInfoUpdater)

public:
    static constexpr int MARK_COMPLETED = 0;
    static constexpr int MARK_OPEN = 1;

    // An unavailable achievement hides the row for the rest of the visit.
    void SyncWithAchievement();

    engine::Ref<engine::SceneObject> achievement;
    std::string progressString;
};

// The achievements screen ("achievement"): three pages of rows, arrows that wrap, the
// game service's own list, the shop and back to the main menu.
class AchievementHandler : public MenuScreen
{
    ENGINE_CLASS(AchievementHandler)

public:
    static constexpr const char* PREFIX = "ACHIEVEMENTS_";
    static constexpr int PAGE_COUNT = 3;
    static constexpr float SIMULATION_TIME = 0.35f;
    static constexpr float SLIDE_START_HEIGHT = 20.0f;

    void Awake() override;
    void Start() override;
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;
    void OnControllerBack(InputEvent& evt) override;

    void OnBack() override;
    void OnLeftArrow();
    void OnRightArrow();
    void OnGameCenter();
    void OnBuyPts();
    void SyncAchievementPage();
    void SyncPageAchievements(engine::SceneObject* aPageRoot);

    int achievementPageIndex = 0;

private:
    void AchievementListSlideIn();

    engine::Ref<engine::SceneObject> achievementListGO;
    engine::Ref<engine::SceneObject> pages[PAGE_COUNT];
    engine::Vector3 achievementGODefaultPos{};
};

#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Routine.h"

#include "foundation/TqStateMachine.h"
#include "ui/UIController.h"

#include <cstdint>

// The first screen of the game ("Tq_Intro"): waits for the storage permission (no
// time-out), runs the one-time global initialisation, makes the persistent popup screen,
// corrects the resolution of large Android screens, then loads the start-up loading
// scene with a plain scene load.
class TqIntroController : public UIController
{
    ENGINE_CLASS(TqIntroController)

public:
    enum class eState : std::int32_t
    {
        loadPermissions = 0,
        init = 1,
        videos = 2,
    };

    static constexpr const char* LAYOUT_PREFIX = "Tq_INTRO_";
    static constexpr int LARGE_SCREEN_WIDTH = 1280;
    static constexpr int TARGET_HEIGHT = 720;
    static constexpr int SHIELD_ANTI_ALIASING = 4;
    static constexpr int SHIELD_FRAME_RATE = 60;

    void Awake() override;
    void Start() override;
    void Update() override;

    void InitLoadPermissions();
    void UpdateLoadPermissions();
    void InitInit();
    void UpdateInit();
    void InitVideos();
    void LoadMainMenu();

    // The width a large Android screen gets at a height of 720 (rounded half to even).
    static int CorrectedWidth(int aWidth, int aHeight);
    eState State() const { return m_stateMachine.State(); }

private:
    engine::Routine PlayVideos();

    TqPlugin::TqPattern::TqStateMachine<eState> m_stateMachine;
};

ENGINE_ENUM(TqIntroController::eState, "TqIntroController+eState", loadPermissions, init, videos)

#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

class SpriteLocalizeText;

// The loading overlay's root: a background picture (seven, in turn across sessions), the
// plain loading title or the track and mode being started, and one tip drawn without
// repeats. It keeps itself across the scene loads of a switch until somebody clears it.
class LoadingScreenHandler : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(LoadingScreenHandler)

public:
    static constexpr int NB_LOADING_SCREENS = 7;
    static constexpr const char* BACKGROUND_PREFIX = "LOADING_0";
    static constexpr const char* TUTORIAL_TEMPLATE = "SnowboardTutorialGame";
    static constexpr const char* MISSING_LEVEL_LINE = "Error: Level doesn't exist.";
    static constexpr const char* LOADING_CAMERA = "LOADING_CAM";
    // On a TV the tips make room for the indicator beside them.
    static constexpr float TV_TIPS_SHIFT = 1.5f;
    static constexpr float TV_TIPS_MAX_WIDTH = 28.55f;

    struct TitleRow
    {
        std::string_view fragment;
        std::string_view titleKey;
        std::string_view modeKey;
    };
    // Tested in this order against the scene name being loaded.
    static const std::vector<TitleRow>& TitleTable();
    // The first row whose fragment the scene name holds, or null.
    static const TitleRow* TitleFor(std::string_view aSceneName);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnScreenResize();
    void OnGameInitialize();

    // Destroys every loading overlay, then unloads what nothing uses any more.
    static void ClearLoadingScreens();
    static void InitializeTipPool();
    static void TryRemoveTwitterMessage();
    static void TryRemoveMultiplayerTips();
    static void TryRemoveEXPMessage() {}
    // Puts back the process-wide tip state, as at a new process start.
    static void ResetProcessState();

    // What the overlay shows, as a player reads it.
    int BackgroundIndex() const { return m_backgroundIndex; }
    const std::string& TipKey() const { return m_tipKey; }
    bool ShowsTrack() const;

    engine::Ref<engine::SceneObject> loadingRegularGO;
    engine::Ref<engine::SceneObject> loadingLevelGO;
    engine::Ref<engine::SceneObject> loadingLevelGameGO;
    engine::Ref<engine::SceneObject> loadingLevelMapGO;
    engine::Ref<SpriteLocalizeText> levelText;
    engine::Ref<SpriteLocalizeText> modeText;
    float minWidthRatio = 0.01f;
    bool isTV = false;

    // Raised when an overlay has filled its texts, for whoever reports what a player sees.
    static inline engine::Event<const LoadingScreenHandler&> Shown;
    // The texts the overlay shows: its title line (track and mode, or the plain title) and tip.
    std::string TitleText() const;
    const std::string& TipText() const { return m_tipText; }

    static inline std::vector<std::int32_t> tipPool;
    static inline std::string LevelToLoad;
    static inline bool bRemovedTwitterTip = false;
    static inline bool bRemovedExpTip = false;

private:
    void LoadBackground();
    void FillTitles();
    void DrawTip();
    void PickLogo();
    // A TV that crops the picture: the bottom bar and its texts come inside the margin.
    void AdaptForOverscan();

    int m_backgroundIndex = -1;
    std::string m_tipKey;
    std::string m_tipText;
    engine::EventToken m_resizeToken{};
};

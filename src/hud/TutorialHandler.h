#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"

#include "hud/PagedUIController.h"

#include <string>
#include <vector>

class SnowboardPlayerProfile;

// The how-to-play pages the tutorial shows before its first task: eight pages (seven on
// a TV) paged by arrows, swipes or a pad, with continue to the first task and back out of
// the tutorial. Its layout is already built when it starts, so it loads none.
class TutorialHandler : public PagedUIController
{
    ENGINE_CLASS(TutorialHandler)

public:
    using TutorialEventHandler = engine::Event<>;
    static inline TutorialEventHandler onTutorialOpen;
    static inline TutorialEventHandler onTutorialDone;

    static constexpr int PAGE_COUNT = 8;
    static constexpr int CONTROLLER_PAGE_COUNT = 7;
    static constexpr int MULTIPLAYER_PAGE = 2;

    void Start() override;

    void EnableControllerMode();
    void ConfigProfile();
    void SyncPage() override;
    void OnBack();
    void OnContinue();
    void OnControllerBack(InputEvent& evt);
    void OnItemSelect(InputEvent& evt) override;
    void ChangeNameText(std::string nameText) override;
    void EnableImpl() override;
    void DisableImpl() override;

    int PageCount() const override { return pageCount; }
    const std::string& PageTitleKey() const { return titlesKey[static_cast<std::size_t>(pageIndex)]; }
    // The page object shown now.
    engine::SceneObject* ShownPage() const { return shownPage.Get(); }

private:
    engine::SceneObject* Root() { return &GetSceneObject(); }
    engine::SceneObject* ChoosePage(int aIndex);

    SnowboardPlayerProfile* currentProfile = nullptr;
    int pageCount = PAGE_COUNT;
    engine::Ref<engine::SceneObject> pagesGO;
    engine::Ref<engine::SceneObject> pageCountGO;
    engine::Ref<engine::SceneObject> buttonsGO;
    engine::Ref<engine::SceneObject> profileGO;
    engine::Ref<engine::SceneObject> shownPage;
    bool isControllerMode = false;
    std::vector<std::string> titlesKey{"tutorial_controls_title",
                                       "tutorial_title_modes",
                                       "tutorial_title_modes",
                                       "tutorial_improve_title",
                                       "tutorial_skaterattributes_title",
                                       "tutorial_controls_title",
                                       "tutorial_controls_options_title",
                                       "tutorial_controls_lets_started"};
    engine::EventToken m_cancelToken{};
    engine::EventToken m_backToken{};
};

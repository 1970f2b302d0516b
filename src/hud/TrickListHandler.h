#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "hud/PagedUIController.h"
#include "rules/SnowboardRunTrickList.h"

#include <string>
#include <vector>

namespace engine
{
class KitText;
class SceneObject;
} // namespace engine

// The paged list of the game's controls and tricks, on its own layout: a title per page,
// a page counter, arrows, swipes and the game pad turn the pages, and closing it removes
// it. The screen below (pause menu, options) hears it open and close through the two
// static events and suspends its own navigation meanwhile.
class TrickListHandler : public PagedUIController, public SnowboardRunTrickList
{
    ENGINE_CLASS(TrickListHandler)

public:
    using TrickListEventHandler = engine::Event<>;
    static inline TrickListEventHandler onTrickListOpen;

    // Templates whose name holds this get the remote's own first page.
    static constexpr const char* REMOTE_MARK = "_REMOTE";
    static constexpr float CLOSE_TOUCH_SCALE = 2.0f;

    void Start() override;
    void EnableImpl() override;
    void DisableImpl() override;
    bool CanBeActiveNav() const override;

    // Keeps only the pages whose name holds the page number (1 is the first); called
    // before the list starts.
    void OnlyShowPage(int page) override;
    void SyncPage() override;
    // A tap on the panel turns to the next page, unless it ends a swipe, which turns
    // the page itself.
    void OnPanel();
    // Raises onTrickListDone once and removes the list at the end of the frame.
    void OnClose();
    void OnControllerBack(InputEvent& evt);

    // The pages the list holds now, at most one per title.
    int PageCount() const override;
    const std::string& PageTitleKey() const;
    // The page counter and the title as shown ("" when there is none).
    std::string PageCounterText() const;
    std::string TitleText() const;
    bool IsClosing() const { return m_closing; }

    engine::Ref<engine::KitText> titleSprietText;

private:
    engine::SceneObject* Root() { return &GetSceneObject(); }
    engine::SceneObject* PagesRoot() const;
    engine::SceneObject* Find(const char* aName, bool aLogMissing);
    void RegisterNavigation();
    bool IsSwipeRelease() const;

    std::vector<std::string> titlesKey;
    engine::Ref<engine::SceneObject> prevArrowGO;
    engine::Ref<engine::SceneObject> nextArrowGO;
    engine::Ref<engine::SceneObject> pagesGO;
    engine::Ref<engine::SceneObject> pageCountGO;
    engine::EventToken m_cancelToken{};
    engine::EventToken m_backToken{};
    bool m_closing = false;
};

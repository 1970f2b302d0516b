#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

// The persistent popup screen, as far as the game's services use it: the small
// information popup with a title and a body, and the call back when it is closed.
class PopUpController : public engine::Component
{
    ENGINE_CLASS(PopUpController)

public:
    void Awake() override;

    // Null, with a warning, before the start-up scene made the popup screen.
    static PopUpController* GetInstance();

    // Shows the popup; closing it calls the method onDone of callBackMono.
    void ShowSmallInfoPopup(const std::string& txtMsg, const std::string& title, engine::Component* callBackMono,
                            const std::string& onDone, bool onlyClose);
    void Close();

    const std::string& Title() const { return m_title; }
    const std::string& Body() const { return m_body; }

    bool isActive = false;
    static inline engine::Event<> OnPopupOpen;

private:
    std::string m_title;
    std::string m_body;
    engine::Ref<engine::Component> m_callBack;
    std::string m_onDone;

    static inline engine::Ref<PopUpController> instance;
};

#include "ui/PopUpController.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/MethodCall.h"

ENGINE_REGISTER_CLASS(PopUpController);

const engine::ClassInfo& PopUpController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PopUpController, engine::Component>("PopUpController").Build();
    return info;
}

void PopUpController::Awake() { instance = this; }

PopUpController* PopUpController::GetInstance()
{
    if (instance.Get() == nullptr)
    {
        engine::Log::Warning("instance is null! Try using Tq_intro");
    }
    return instance.Get();
}

void PopUpController::ShowSmallInfoPopup(const std::string& txtMsg, const std::string& title,
                                         engine::Component* callBackMono, const std::string& onDone,
                                         bool /*onlyClose*/)
{
    m_body = "\n" + txtMsg;
    m_title = title;
    m_callBack = callBackMono;
    m_onDone = onDone;
    isActive = true;
    OnPopupOpen.Raise();
}

void PopUpController::Close()
{
    if (!isActive)
    {
        return;
    }
    isActive = false;
    if (engine::Component* target = m_callBack.Get(); target != nullptr && !m_onDone.empty())
    {
        engine::CallMethod(*target, m_onDone, nullptr);
    }
}

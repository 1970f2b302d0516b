/*
 * Slides a music banner in and out by moving its own object vertically. Awake picks the hidden
 * offset and finds the text and logo among the direct children; ShowText then slides up to y 0 and
 * schedules HideText, which slides back to that offset.
 */
#include "menus/MusicBarController.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Easing.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"
#include "engine/ui/Tween.h"

#include "ui/UIOverscan.h"

ENGINE_REGISTER_CLASS(MusicBarController);

const engine::ClassInfo& MusicBarController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<MusicBarController, engine::Component>("MusicBarController")
            .Field("HIDE_TIMER", &MusicBarController::HIDE_TIMER)
            .Field("ANIM_TIMER", &MusicBarController::ANIM_TIMER)
            .Method("HideText", &MusicBarController::HideText)
            .Method("TweenComplete", &MusicBarController::TweenComplete)
            .Build();
    return info;
}

void MusicBarController::Awake()
{
    if (UIOverscan::DeviceHasOverscan())
    {
        m_offsetY = HIDDEN_OFFSET_OVERSCAN;
    }
    engine::Transform& own = GetTransform();
    for (std::size_t index = 0; index < own.GetChildCount(); ++index)
    {
        engine::SceneObject& child = own.GetChild(index)->GetSceneObject();
        if (child.GetName() == "MusicText")
        {
            m_musicText = child.GetComponent<engine::KitText>();
        }
        else if (child.GetName() == "MusicLogo")
        {
            m_musicLogo = child.GetComponent<engine::KitButton>();
        }
    }
    engine::KitText* text = m_musicText.Get();
    const engine::KitButton* logo = m_musicLogo.Get();
    // Only a text at world x 0 is shifted, by half the logo's width: a logo 3 wide puts it at 1.5.
    // Any other x is kept.
    if (text != nullptr && logo != nullptr && text->GetTransform().GetPosition().x == 0.0f)
    {
        engine::Vector3 position = text->GetTransform().GetPosition();
        position.x += logo->GetWidth() * 0.5f;
        text->GetTransform().SetPosition(position);
    }
}

void MusicBarController::UpdateMusicText(const std::string& aText)
{
    if (engine::KitText* text = m_musicText.Get())
    {
        text->SetText(aText);
    }
}

void MusicBarController::ShowText()
{
    // Drops a pending hide, so showing again restarts the countdown: with 10 seconds, shows at 0
    // and 6 hide at 16, not at 10.
    CancelInvoke("HideText");
    Invoke("HideText", HIDE_TIMER);
    SlideTo(m_offsetY, 0.0f);
}

void MusicBarController::HideText()
{
    SlideTo(0.0f, m_offsetY);
}

void MusicBarController::SlideTo(float aFromY, float aToY)
{
    // The object jumps to aFromY first, so a slide interrupted midway restarts from its end
    // position. Local x and z are kept.
    engine::Transform& own = GetTransform();
    engine::Vector3 position = own.GetLocalPosition();
    position.y = aFromY;
    own.SetLocalPosition(position);
    position.y = aToY;
    engine::Tween::MoveTo(GetSceneObject(), position, ANIM_TIMER, engine::EaseType::Linear);
}

void MusicBarController::TweenComplete()
{
    engine::Log::Info("AnimComplete", this);
}

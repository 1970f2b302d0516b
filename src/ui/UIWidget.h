#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "ui/UISound.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class UIButton;
class UIText;
} // namespace engine

class SnowboardPlayerProfile;

// Base of the engine-UI widgets: the player's profile and the interface sounds.
class UIWidget : public engine::Component
{
    ENGINE_CLASS(UIWidget)

public:
    // The main player's saved profile, or null.
    static SnowboardPlayerProfile* CurrentPlayerProfile();
    // Nothing for NONE; the UI sound player plays the others.
    void PlaySound(UISound aSound);
};

// The consent widget: its accept button does nothing and consent is never given.
class UIGDPR : public UIWidget
{
    ENGINE_CLASS(UIGDPR)

public:
    enum class eGDPRState
    {
        initializing = 0,
        consent = 1,
        noconsent = 2,
    };

    void Start() override;
    eGDPRState GetGDPRState() const { return eGDPRState::noconsent; }
    void OnAccept() {}

    engine::Ref<engine::UIButton> m_acceptButton;
};

// An engine-UI label fed by a source: a text, or a number shown counting towards its
// value with sounds while it moves.
class UILabelDataBinding : public UIWidget
{
    ENGINE_CLASS(UILabelDataBinding)

public:
    enum class eState
    {
        idle = 0,
        incrementing = 1,
    };

    void Awake() override;
    void LateUpdate() override;

    void UpdateText();
    std::string GetLabelValue();
    std::int64_t GetIncrementingLongValue();
    void ClearDataBinding() { GetStringValue = nullptr; }

    std::function<std::string()> GetStringValue;
    std::function<std::int64_t()> GetLongValue;
    float m_updateRate = 0.0f;
    std::string m_stringFormat;
    float m_incrementTime = 10.0f;
    UISound m_firstIncrementSound = UISound::NONE;
    UISound m_incrementingSound = UISound::NONE;
    UISound m_decrementingSound = UISound::NONE;
    eState m_state = eState::idle;
    engine::Ref<engine::UIText> m_text;
    float m_updateTime = 0.0f;
    bool m_didUpdate = false;
    float m_currentLongValue = 0.0f;
    float m_dampVelocity = 0.0f;
};

// A label bound to a player value by its scene's binding id.
class UIPlayerDataBinding : public UILabelDataBinding
{
    ENGINE_CLASS(UIPlayerDataBinding)

public:
    enum class eBindingID : std::int64_t
    {
        none = 0,
        playername = 102940219,
        playerexp = 1874912785,
        promotionbody = 1284120,
    };

    void Start() override;
    void InitializeBinding();

    eBindingID m_binding = eBindingID::none;
};
ENGINE_ENUM(UIGDPR::eGDPRState, "UIGDPR.eGDPRState", initializing, consent, noconsent)
ENGINE_ENUM(UILabelDataBinding::eState, "UILabelDataBinding.eState", idle, incrementing)
ENGINE_ENUM(UIPlayerDataBinding::eBindingID, "UIPlayerDataBinding.eBindingID", none, playername, playerexp,
            promotionbody)

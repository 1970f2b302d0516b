/*
 * Fills engine-UI labels from callbacks and registers the widget classes with reflection. A label
 * asks its text or number source for a value, formats it and writes it to its text component, on
 * waking and then whenever the update rate has passed. Numbers go through a smoothed counter whose
 * state lives in the label, so reading the value also moves it. The player binding picks its
 * source from an id in Start, then refreshes.
 */
#include "ui/UIWidget.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <chrono>
#include <cmath>
#include <exception>

ENGINE_REGISTER_CLASS(UIWidget);
ENGINE_REGISTER_CLASS(UIGDPR);
ENGINE_REGISTER_CLASS(UILabelDataBinding);
ENGINE_REGISTER_CLASS(UIPlayerDataBinding);

const engine::ClassInfo& UIWidget::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIWidget, engine::Component>("UIWidget").Build();
    return info;
}

const engine::ClassInfo& UIGDPR::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIGDPR, UIWidget>("UIGDPR").Field("m_acceptButton", &UIGDPR::m_acceptButton).Build();
    return info;
}

const engine::ClassInfo& UILabelDataBinding::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UILabelDataBinding, UIWidget>("UILabelDataBinding")
            .Field("m_updateRate", &UILabelDataBinding::m_updateRate)
            .Field("m_stringFormat", &UILabelDataBinding::m_stringFormat)
            .Field("m_incrementTime", &UILabelDataBinding::m_incrementTime)
            .Field("m_firstIncrementSound", &UILabelDataBinding::m_firstIncrementSound)
            .Field("m_incrementingSound", &UILabelDataBinding::m_incrementingSound)
            .Field("m_decrementingSound", &UILabelDataBinding::m_decrementingSound)
            .Build();
    return info;
}

const engine::ClassInfo& UIPlayerDataBinding::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIPlayerDataBinding, UILabelDataBinding>("UIPlayerDataBinding")
            .Field("m_binding", &UIPlayerDataBinding::m_binding)
            .Build();
    return info;
}

SnowboardPlayerProfile* UIWidget::CurrentPlayerProfile()
{
    // The world, its main player and a profile of this type can each be missing; callers get null
    // in all three cases and must test for it.
    auto* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    auto* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

void UIWidget::PlaySound(UISound aSound)
{
    if (aSound == UISound::NONE)
    {
        return;
    }
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->PlaySoundById(static_cast<int>(aSound));
    }
}

void UIGDPR::Start()
{
    if (engine::UIButton* accept = m_acceptButton.Get())
    {
        accept->onClick.Add(this, &UIGDPR::OnAccept);
    }
}

void UILabelDataBinding::Awake()
{
    m_text = GetComponent<engine::UIText>();
    // With no source set yet the value is empty and the label keeps the text it has.
    UpdateText();
}

void UILabelDataBinding::LateUpdate()
{
    // A rate of 0 turns polling off. Unscaled time keeps labels refreshing while the time scale is
    // 0. With a rate of 0.5 and a last write at 10.0, the first frame later than 10.5 refreshes.
    if (m_updateRate != 0.0f && engine::Time::UnscaledTime() - m_updateTime > m_updateRate)
    {
        UpdateText();
    }
}

void UILabelDataBinding::UpdateText()
{
    // The value is asked for twice, as the label's screens expect: a count moves two steps.
    if (!GetLabelValue().empty() && m_text)
    {
        // The second value is the one shown. An empty value skips this block and leaves the old
        // time too, so a polled label tries again on the next frame.
        m_text->SetText(GetLabelValue());
        m_updateTime = engine::Time::UnscaledTime();
    }
}

std::string UILabelDataBinding::GetLabelValue()
{
    try
    {
        // A text source wins over a number source when both are set.
        if (GetStringValue)
        {
            const std::string value = GetStringValue();
            return m_stringFormat.empty() ? value : engine::TextFormat::Format(m_stringFormat, value);
        }
        if (GetLongValue)
        {
            return engine::TextFormat::ToString(Utils::LanguageCulture(), GetIncrementingLongValue(), m_stringFormat);
        }
    }
    catch (const std::exception& error)
    {
        // An exception from a source or from formatting ends here; the empty result makes
        // UpdateText leave the label alone.
        engine::Log::Error(std::string("Error getting data binding:") + error.what(), this);
    }
    return {};
}

std::int64_t UILabelDataBinding::GetIncrementingLongValue()
{
    if (!GetLongValue)
    {
        return static_cast<std::int64_t>(std::lround(m_currentLongValue));
    }
    const auto source = static_cast<float>(GetLongValue());
    // The first reading is taken over whole, so a label opens on its value without counting up
    // from 0 or playing a sound.
    if (!m_didUpdate)
    {
        m_didUpdate = true;
        m_currentLongValue = source;
    }
    else if (source != std::round(m_currentLongValue))
    {
        // Arrival is judged on the rounded count: 99.6 already equals a source of 100. The first
        // step away from rest plays one sound whichever way the number goes; later steps choose by
        // direction.
        if (m_state == eState::idle)
        {
            PlaySound(m_firstIncrementSound);
            m_state = eState::incrementing;
        }
        else
        {
            PlaySound(source > m_currentLongValue ? m_incrementingSound : m_decrementingSound);
        }
        if (engine::Time::TimeScale() > 0.0f)
        {
            const float step = engine::Time::UnscaledDeltaTime();
            // The smoothing time is in effect a number of frames: the default 10 at a 60th of a
            // second gives about 0.17 s. m_dampVelocity must survive between calls, as it carries
            // the speed of the count.
            m_currentLongValue =
                engine::Mathf::SmoothDamp(m_currentLongValue, source, m_dampVelocity, m_incrementTime * step, step);
        }
        else
        {
            m_currentLongValue = source;
        }
    }
    else if (m_state == eState::incrementing)
    {
        // Rest is declared on a call after the count has arrived, so the next change starts with
        // the first sound again.
        m_state = eState::idle;
    }
    return static_cast<std::int64_t>(std::lround(m_currentLongValue));
}

void UIPlayerDataBinding::Start()
{
    InitializeBinding();
    UpdateText();
}

void UIPlayerDataBinding::InitializeBinding()
{
    // A source that was set before Start is kept.
    if (m_binding == eBindingID::none || GetStringValue || GetLongValue)
    {
        return;
    }
    engine::Localization& texts = engine::Localization::Instance();
    switch (m_binding)
    {
        case eBindingID::playername:
            // Text and profile are both fetched inside the callback, so each refresh uses the
            // current ones; no profile gives an empty name.
            GetStringValue = [&texts] {
                const SnowboardPlayerProfile* profile = CurrentPlayerProfile();
                return engine::TextFormat::Format(texts.Get("profile_name_text"),
                                                  profile != nullptr ? profile->GetPlayerName() : std::string());
            };
            break;
        case eBindingID::playerexp:
            GetStringValue = [&texts] {
                const SnowboardPlayerProfile* profile = CurrentPlayerProfile();
                return engine::TextFormat::Format(texts.Get("profile_exp_text"),
                                                  Utils::FormatN0(profile != nullptr ? profile->profileEXP : 0));
            };
            break;
        case eBindingID::promotionbody:
            GetStringValue = [&texts] {
                // The clock counts in UTC, so the year turns at midnight UTC, not local midnight.
                const std::chrono::year_month_day today{
                    std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
                return engine::TextFormat::Format(texts.Get("cross_promo_text"), static_cast<int>(today.year()));
            };
            break;
        case eBindingID::none:
            break;
    }
    // Catches an id that has no case above; the label is then left without a source.
    if (!GetStringValue && !GetLongValue)
    {
        engine::Log::Error("No binding set for binding ID:" + engine::EnumName(m_binding), this);
    }
}

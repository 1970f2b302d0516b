#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <ostream>

namespace TqMediation
{
class TqAdSystem;
}

// Prints what a player of a rewarded video notices: where it starts showing, where it
// ends with its reward, and whether the screen then shown credits it or it waits for the
// next screen that does. The ad systems report no start, so the mediator's line for it
// is the sign.
class VideoAdReporter : public engine::Component
{
    ENGINE_CLASS(VideoAdReporter)

public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetOutput(std::ostream* aOut) { m_out = aOut; }

private:
    // The mediator makes its ad system after the start-up; the reporter binds it then.
    void Bind(TqMediation::TqAdSystem& aAdSystem);
    void Unbind();
    void OnReward(int aAmount);

    std::ostream* m_out = nullptr;
    engine::Ref<TqMediation::TqAdSystem> m_adSystem;
    engine::EventToken m_rewardToken{};
    engine::EventToken m_logToken{};
};

/*
 * Follows rewarded videos from two sources and prints a line for each start and each reward. The
 * start is recognized from a log message, listened to while the component is enabled. The reward
 * comes from an event of the mediator's ad system, which LateUpdate looks up each frame and binds
 * whenever it has changed. Both handlers capture this, so OnDisable removes them.
 */
#include "VideoAdReporter.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include "platform/TqAdSystem.h"
#include "platform/TqMediationController.h"
#include "ui/Utils.h"

#include <string>
#include <string_view>

ENGINE_REGISTER_CLASS(VideoAdReporter);

namespace
{
// The mediator's line as it hands a loaded video to the ad system.
constexpr std::string_view SHOWN_LINE = "Video Displayed";
} // namespace

const engine::ClassInfo& VideoAdReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<VideoAdReporter, engine::Component>("Snowboard.VideoAdReporter").Build();
    return info;
}

void VideoAdReporter::OnEnable()
{
    // The output is tested for each message, so it may be set after enabling. Only a text that
    // begins with the line counts, whatever follows it.
    m_logToken = engine::Log::MessageReceived().Add(
        [this](const std::string& aText, const std::string&, engine::LogType) {
            if (m_out != nullptr && aText.starts_with(SHOWN_LINE))
            {
                *m_out << "video: showing on " << engine::SceneManager::GetActiveScene().GetName() << '\n';
            }
        },
        this);
}

void VideoAdReporter::OnDisable()
{
    engine::Log::MessageReceived().Remove(m_logToken);
    // Also clears m_adSystem, so after the component is enabled again LateUpdate finds a
    // difference and binds anew.
    Unbind();
}

void VideoAdReporter::LateUpdate()
{
    const TqMediationController* mediator = TqMediationController::Instance();
    TqMediation::TqAdSystem* adSystem = mediator != nullptr ? mediator->AdSystem() : nullptr;
    // Covers an ad system that appears, is replaced or goes away; while it stays the same, nothing
    // is done.
    if (adSystem != m_adSystem.Get())
    {
        Unbind();
        if (adSystem != nullptr)
        {
            Bind(*adSystem);
        }
    }
}

// Expects Unbind to have run, as it overwrites the token that is needed to remove an earlier
// handler.
void VideoAdReporter::Bind(TqMediation::TqAdSystem& aAdSystem)
{
    m_adSystem = &aAdSystem;
    m_rewardToken =
        aAdSystem.rewardReceivedEvent.Add([this](TqMediation::TqAdSystem&, int aAmount) { OnReward(aAmount); }, this);
}

// With nothing bound it only resets the fields, so repeated calls do no harm.
void VideoAdReporter::Unbind()
{
    if (TqMediation::TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->rewardReceivedEvent.Remove(m_rewardToken);
    }
    m_adSystem = nullptr;
    m_rewardToken = {};
}

// Only reports the reward and credits nothing itself. Without an output or a mediator there is no
// line.
void VideoAdReporter::OnReward(int aAmount)
{
    TqMediationController* mediator = TqMediationController::Instance();
    if (m_out == nullptr || mediator == nullptr)
    {
        return;
    }
    // Only screens that credit rewards listen; without one the mediator keeps it pending.
    const bool heard = mediator->OnRewardReceived.HasListeners();
    *m_out << "video: watched to its end on " << engine::SceneManager::GetActiveScene().GetName() << ", reward "
           << Utils::FormatN0(aAmount)
           << (heard ? ", credited by this screen" : "; no screen here credits it, kept for the next that does")
           << '\n';
}

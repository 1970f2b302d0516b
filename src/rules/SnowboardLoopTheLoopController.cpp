/*
 * Turns a trigger contact into one more loop on the main player's profile and one raise of the
 * shared loop event. The contact is checked against the local rider twice, once before counting
 * and once before raising.
 */
#include "rules/SnowboardLoopTheLoopController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGame.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardLocalRider.h"

using namespace Tq_GameplayFramework;

namespace
{
bool IsLiveRider(const engine::Collider& aOther)
{
    // Looks the context up afresh on each call, so the second check in OnTriggerEnter sees what
    // changed since the first.
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    return SnowboardLocalRider::IsRider(aOther, context) && !context.game->IsReplay();
}
} // namespace

ENGINE_REGISTER_CLASS(SnowboardLoopTheLoopController);

const engine::ClassInfo& SnowboardLoopTheLoopController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardLoopTheLoopController, engine::Component>("SnowboardLoopTheLoopController")
            .Build();
    return info;
}

void SnowboardLoopTheLoopController::OnTriggerEnter(engine::Collider& aOther)
{
    if (!IsLiveRider(aOther))
    {
        return;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    // A missing world, main player or profile of this kind skips only the count; the event below
    // can still be raised.
    if (auto* profile = main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr)
    {
        // Counted before the event, so a listener that reads the profile finds the new total: 4
        // becomes 5, then the event goes out.
        profile->SetTotalLoopsCompleted(profile->TotalLoopsCompleted() + 1);
    }
    // A listener may have ended the run; the pass counts only while it still holds.
    if (OnLoopTheLoop.HasListeners() && IsLiveRider(aOther))
    {
        OnLoopTheLoop.Raise();
    }
}

#include "hud/SnowboardScoringHUD.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqController.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "rules/SnowboardScoringComponent.h"

ENGINE_REGISTER_CLASS(SnowboardScoringHUD);

const engine::ClassInfo& SnowboardScoringHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardScoringHUD, engine::Component>("SnowboardScoringHUD")
            .Field("m_messageManager", &SnowboardScoringHUD::m_messageManager)
            .Build();
    return info;
}

SnowboardScoringComponent* SnowboardScoringHUD::Scoring() const
{
    const auto* hud = GetSceneObject().GetComponentInParent<Tq_GameplayFramework::TqHUD>();
    const Tq_GameplayFramework::TqController* controller = hud ? hud->Controller() : nullptr;
    const Tq_GameplayFramework::TqPawn* pawn = controller ? controller->Pawn() : nullptr;
    return pawn ? pawn->GetSceneObject().GetComponent<SnowboardScoringComponent>() : nullptr;
}

SnowboardSpeedBoostMultiplier* SnowboardScoringHUD::SpeedBoost() const
{
    SnowboardScoringComponent* scoring = Scoring();
    return scoring ? &scoring->SpeedBoostMultiplier() : nullptr;
}

void SnowboardScoringHUD::QueueMessage(SnowboardScoringMessage aMessage)
{
    if (SnowboardScoringMessageManager* manager = m_messageManager.Get())
    {
        manager->QueueMessage(aMessage);
    }
    m_messages.push_back(std::move(aMessage));
}

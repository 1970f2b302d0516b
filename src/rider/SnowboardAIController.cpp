/*
 * Registers SnowboardAIController with the reflection system and builds its ClassInfo once, on the
 * first StaticClass call, as a fieldless child of TqController.
 */
#include "rider/SnowboardAIController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAIController);

const engine::ClassInfo& SnowboardAIController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAIController, Tq_GameplayFramework::TqController>(
            "Tq_SnowboardGame.SnowboardAIController")
            .Build();
    return info;
}

/*
 * Registers the class and describes it to reflection with SnowboardController as its base; no
 * fields are added, and the description is built once, on first use.
 */
#include "rider/SnowboardNetworkController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardNetworkController);

const engine::ClassInfo& SnowboardNetworkController::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SnowboardNetworkController, SnowboardController>(
                                              "Tq_SnowboardGame.SnowboardNetworkController")
                                              .Build();
    return info;
}

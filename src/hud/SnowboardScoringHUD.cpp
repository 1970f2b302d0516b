#include "hud/SnowboardScoringHUD.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardScoringHUD);

const engine::ClassInfo& SnowboardScoringHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardScoringHUD, engine::Component>("SnowboardScoringHUD").Build();
    return info;
}

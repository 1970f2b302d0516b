/*
 * Describes the effect base to reflection with its one field, the enabled flag; the description is
 * built on the first call and shared afterwards.
 */
#include "framework/TqLevelEffectInfo.h"

#include "engine/reflection/ClassBuilder.h"

namespace Tq_GameplayFramework::Effects
{

const engine::ClassInfo& TqLevelEffectInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqLevelEffectInfo>("Tq_GameplayFramework.Effects.TqLevelEffectInfo")
            .SerializeField("m_isEnabled", &TqLevelEffectInfo::m_isEnabled, engine::Visibility::Protected)
            .Build();
    return info;
}

} // namespace Tq_GameplayFramework::Effects

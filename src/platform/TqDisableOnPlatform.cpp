/*
 * Switches a scene object off at Awake when the current platform is in the component's
 * m_disabledPlatforms list. Both components pass their list to the shared DisableOn template;
 * TqDisableOnPlatform compares it with the engine's runtime platform, TqDisableOnTqPlatform with
 * the one TqApplication reports. Nothing here switches an object on again, and an empty list
 * leaves it alone.
 */
#include "platform/TqDisableOnPlatform.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_CLASS(TqDisableOnPlatform);
ENGINE_REGISTER_CLASS(TqDisableOnTqPlatform);

namespace
{

// Every matching entry logs and switches the object off; an entry listed twice logs twice.
template <class Platform>
void DisableOn(engine::Component& aComponent, const std::vector<Platform>& aList, Platform aCurrent)
{
    // The list and the current value must share one Platform type, so a list of one platform enum
    // cannot be compared with a value of the other.
    for (Platform platform : aList)
    {
        if (platform == aCurrent)
        {
            engine::Log::Info("Disabling game object for platform:" + engine::EnumName(platform),
                              &aComponent.GetSceneObject());
            aComponent.GetSceneObject().SetActive(false);
        }
    }
}

} // namespace

const engine::ClassInfo& TqDisableOnPlatform::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDisableOnPlatform, engine::Component>("TqDisableOnPlatform")
            .Field("m_disabledPlatforms", &TqDisableOnPlatform::m_disabledPlatforms)
            .Build();
    return info;
}

const engine::ClassInfo& TqDisableOnTqPlatform::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDisableOnTqPlatform, engine::Component>("TqDisableOnTqPlatform")
            .Field("m_disabledPlatforms", &TqDisableOnTqPlatform::m_disabledPlatforms)
            .Build();
    return info;
}

void TqDisableOnPlatform::Awake()
{
    // An Awake outside play mode leaves the object's active state unchanged.
    if (engine::Application::IsPlaying())
    {
        DisableOn(*this, m_disabledPlatforms, engine::CurrentRuntimePlatform());
    }
}

void TqDisableOnTqPlatform::Awake()
{
    if (TqApplication::isPlaying())
    {
        DisableOn(*this, m_disabledPlatforms, TqApplication::Platform());
    }
}

/*
 * Sets the validation flag in the base Awake, and logs and throws for a plugin whose flag is still
 * false when checked.
 */
#include "platform/TqPluginBase.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace TqPlugin
{

const engine::ClassInfo& TqPluginBase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPluginBase, engine::Component>("TqPlugin.TqPluginBase").Build();
    return info;
}

void TqPluginBase::Awake()
{
    m_hasValidatedDependencies = true;
}

void TqPluginBase::EmptyMethod()
{
    engine::Log::Info(NOT_SUPPORTED);
}

void TqPluginBase::CheckValidateDependencies() const
{
    if (m_hasValidatedDependencies)
    {
        return;
    }
    // Logged before the throw because the exception text does not say which scene object is
    // affected.
    engine::Log::Error(GetSceneObject().GetName() + " not initialized properly.", &GetSceneObject());
    throw std::logic_error(VALIDATION_ERROR);
}

} // namespace TqPlugin

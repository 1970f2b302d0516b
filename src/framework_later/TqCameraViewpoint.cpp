#include "framework_later/TqCameraViewpoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqCameraViewpoint);

const engine::ClassInfo& TqCameraViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCameraViewpoint, TqFrameworkBehaviour>("TqGameplay.TqCameraViewpoint")
            .FullNameOnly()
            .Build();
    return info;
}

} // namespace TqGameplay

/*
 * Describes Projector's eight fields to the reflection system; the class has no other behaviour
 * here.
 */
#include "engine/render/Projector.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(Projector);

const ClassInfo& Projector::StaticClass()
{
    // Each string is the name a field is known by in reflection, tied to its member by pointer.
    // Renaming the member leaves the string as it is, and a new member stays out of the info until
    // it is added to this chain.
    static const ClassInfo info = ClassBuilder<Projector, Component>("Engine.Projector")
                                      .Field("nearClipPlane", &Projector::nearClipPlane)
                                      .Field("farClipPlane", &Projector::farClipPlane)
                                      .Field("fieldOfView", &Projector::fieldOfView)
                                      .Field("aspectRatio", &Projector::aspectRatio)
                                      .Field("orthographic", &Projector::orthographic)
                                      .Field("orthographicSize", &Projector::orthographicSize)
                                      .Field("ignoreLayers", &Projector::ignoreLayers)
                                      .Field("material", &Projector::material)
                                      .Build();
    return info;
}

} // namespace engine

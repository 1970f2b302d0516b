/*
 * Describes the bloom's six settings to reflection on top of ImageEffectBase; with no
 * OnRenderImage of its own, the effect inherits the plain Blit, so none of these values changes a
 * frame.
 */
#include "engine/render/FastBloom.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(FastBloom);

const ClassInfo& FastBloom::StaticClass()
{
    // Built on the first call and shared by later ones, hence the returned reference.
    static const ClassInfo info = ClassBuilder<FastBloom, ImageEffectBase>("Engine.FastBloom")
                                      .Field("threshold", &FastBloom::threshold)
                                      .Field("intensity", &FastBloom::intensity)
                                      .Field("blurSize", &FastBloom::blurSize)
                                      .Field("resolution", &FastBloom::resolution)
                                      .Field("blurIterations", &FastBloom::blurIterations)
                                      .Field("blurType", &FastBloom::blurType)
                                      .Build();
    return info;
}

} // namespace engine

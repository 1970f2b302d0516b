/*
 * Registers HeadTracking with the engine's reflection and describes its fields by name; it holds
 * no per-frame work.
 */
#include "presentation/HeadTracking.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_REGISTER_CLASS(HeadTracking);

const engine::ClassInfo& HeadTracking::StaticClass()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // quoted names are separate from the C++ members: renaming a member does not rename its
    // registered field.
    static const engine::ClassInfo info = engine::ClassBuilder<HeadTracking, engine::Component>("HeadTracking")
                                              .Field("ScreenDistance", &HeadTracking::ScreenDistance)
                                              .Field("PerspectiveScale", &HeadTracking::PerspectiveScale)
                                              .Field("Smoothing", &HeadTracking::Smoothing)
                                              .Field("HeadPosOverride", &HeadTracking::HeadPosOverride)
                                              .Field("TargetHeadPosition", &HeadTracking::TargetHeadPosition)
                                              .Field("currentHeadPosition", &HeadTracking::currentHeadPosition)
                                              .Field("trackingController", &HeadTracking::trackingController)
                                              .Build();
    return info;
}

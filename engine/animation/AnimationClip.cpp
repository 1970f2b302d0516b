/*
 * Describes clip events and clips to the reflection system. Each StaticClass() builds its
 * ClassInfo on the first call and returns that same object from then on.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/reflection/ClassBuilder.h"

namespace engine
{

const ClassInfo& AnimationEvent::StaticClass()
{
    // The strings are the names the fields are reflected under. They are separate from the
    // members, so renaming a member leaves them as they are, while changing a string breaks
    // whatever looks the field up by it.
    static const ClassInfo info = ClassBuilder<AnimationEvent>("Engine.AnimationEvent")
                                      .Field("time", &AnimationEvent::time)
                                      .Field("functionName", &AnimationEvent::functionName)
                                      .Field("stringParameter", &AnimationEvent::stringParameter)
                                      .Field("floatParameter", &AnimationEvent::floatParameter)
                                      .Field("intParameter", &AnimationEvent::intParameter)
                                      .Build();
    return info;
}

const ClassInfo& AnimationClip::StaticClass()
{
    static const ClassInfo info = ClassBuilder<AnimationClip>("Engine.AnimationClip")
                                      .Field("name", &AnimationClip::name)
                                      .Field("length", &AnimationClip::length)
                                      .Field("wrapMode", &AnimationClip::wrapMode)
                                      .Field("events", &AnimationClip::events)
                                      .Build();
    return info;
}

} // namespace engine

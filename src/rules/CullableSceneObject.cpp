/*
 * Registers the record's object reference, height and initial activity as plain reflected fields,
 * with no accessors between reflection and the members, so a value set that way is unchecked.
 */
#include "rules/CullableSceneObject.h"

#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& CullableSceneObject::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<CullableSceneObject>("CullableSceneObject")
                                              .Field("sceneObject", &CullableSceneObject::sceneObject)
                                              .Field("minY", &CullableSceneObject::minY)
                                              .Field("initActivity", &CullableSceneObject::initActivity)
                                              .Build();
    return info;
}

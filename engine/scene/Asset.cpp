/*
 * Supplies the abstract class description that an asset reports unless its type overrides
 * GetClass.
 */
#include "engine/scene/Asset.h"

#include "engine/reflection/ClassBuilder.h"

namespace engine
{

const ClassInfo& Asset::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Asset>("Engine.Asset").Abstract().Build();
    return info;
}

const ClassInfo& Asset::GetClass() const
{
    return StaticClass();
}

} // namespace engine

/*
 * Makes warm-up copies and leaves playing and destroying them to TqWarmUpCopies; a copy from
 * MakeFarCopy joins the list only through KeepCopy, and PreloadObjects and Clean reach listed
 * copies alone.
 */
#include "foundation/TqWarmUpManagerBase.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

#include "foundation/TqWarmUpCopies.h"

namespace TqPattern
{

void TqWarmUpManagerBase::PreloadObjects()
{
    TqWarmUpCopies::PlayThenDestroyAll(m_arPreloadedObjects);
}

void TqWarmUpManagerBase::PreloadObject(engine::SceneObject& preloadedObject)
{
    TqWarmUpCopies::PlayEveryClip(preloadedObject);
}

void TqWarmUpManagerBase::Clean()
{
    TqWarmUpCopies::DestroyAll(m_arPreloadedObjects);
}

engine::SceneObject* TqWarmUpManagerBase::MakeFarCopy(engine::SceneObject& aMarked, const engine::Vector3& aPosition)
{
    // Raised only around Instantiate, so code run on the copy within that call can learn from
    // IsCloning that it belongs to a copy.
    m_isCloning = true;
    engine::SceneObject* copy = engine::Instantiate(aMarked, aPosition, engine::Quaternion::Identity());
    m_isCloning = false;
    if (copy != nullptr)
    {
        copy->SetName("preloaded_" + aMarked.GetName());
        copy->GetTransform().SetParent(&GetTransform());
    }
    return copy;
}

void TqWarmUpManagerBase::KeepCopy(engine::SceneObject& aCopy)
{
    TqWarmUpCopies::DestroyChildren(aCopy);
    // Held as a Ref: later passes skip an entry whose Get() yields null.
    m_arPreloadedObjects.emplace_back(&aCopy);
}

} // namespace TqPattern

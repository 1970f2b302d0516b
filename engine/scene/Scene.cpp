/*
 * Keeps the list of objects a scene owns: Adopt takes one in and sets its back pointer, Release
 * hands it out again and clears that pointer, and the roots are the objects whose transform has no
 * parent.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

Scene::Scene(std::string aName, int aBuildIndex, Kind aKind)
    : m_name(std::move(aName))
    , m_buildIndex(aBuildIndex)
    , m_kind(aKind)
{
}

Scene::~Scene()
{
    // Children go before parents so no transform outlives the list it sits in.
    while (!m_objects.empty())
    {
        // A vector's own destructor promises no order, so the elements are popped from the back.
        m_objects.pop_back();
    }
}

std::vector<SceneObject*> Scene::GetRootObjects() const
{
    std::vector<SceneObject*> roots;
    for (const auto& object : m_objects)
    {
        if (object->GetTransform().GetParent() == nullptr)
        {
            roots.push_back(object.get());
        }
    }
    return roots;
}

SceneObject* Scene::Adopt(std::unique_ptr<SceneObject> aObject)
{
    aObject->m_scene = this;
    m_objects.push_back(std::move(aObject));
    return m_objects.back().get();
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* aObject)
{
    auto it = std::find_if(m_objects.begin(), m_objects.end(), [aObject](const auto& o) { return o.get() == aObject; });
    if (it == m_objects.end())
    {
        return nullptr;
    }
    std::unique_ptr<SceneObject> released = std::move(*it);
    // The slot is null after the move; erasing it keeps the remaining objects in creation order.
    m_objects.erase(it);
    released->m_scene = nullptr;
    return released;
}

} // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace TqPattern
{

// The warm-up manager both gameplay frameworks share: marked objects are copied far out
// of view while a live run is set up; PreloadObjects later plays every clip of each copy
// once and destroys them, so the first real use of those objects does not stall. Each
// framework's manager says where its copies go and what they lose.
class TqWarmUpManagerBase : public engine::Component
{
public:
    bool IsCloning() const { return m_isCloning; }
    // Plays the clips of every copy, in list order, then Clean().
    void PreloadObjects();
    static void PreloadObject(engine::SceneObject& preloadedObject);
    // Destroys every copy and empties the list.
    void Clean();

    const std::vector<engine::Ref<engine::SceneObject>>& PreloadedObjects() const { return m_arPreloadedObjects; }

protected:
    // The first manager in the loaded scenes, or a new one on its own object.
    template <class Manager>
    static Manager* FindOrMake()
    {
        if (Manager* found = engine::FindObjectOfType<Manager>())
        {
            return found;
        }
        return engine::SceneObject::Create("TqPreloadedManager")->AddComponent<Manager>();
    }

    // A copy at aPosition named "preloaded_" + the name, under this manager; the marks
    // on the copy see IsCloning set. None when the copy could not be made.
    engine::SceneObject* MakeFarCopy(engine::SceneObject& aMarked, const engine::Vector3& aPosition);
    // Drops the copy's children (at the end of the frame) and lists it.
    void KeepCopy(engine::SceneObject& aCopy);

private:
    std::vector<engine::Ref<engine::SceneObject>> m_arPreloadedObjects;
    bool m_isCloning = false;
};

} // namespace TqPattern

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class SceneObject;

// A set of scene objects that load and unload together. It owns its objects, in
// creation order (the order whole-scene searches report them in). The engine keeps
// three kinds: the loaded scene, the persistent scene for objects kept across loads,
// and the template store, whose objects are assets and never run.
class Scene
{
public:
    enum class Kind
    {
        Loaded,
        Persistent,
        Templates,
    };

    Scene(std::string aName, int aBuildIndex, Kind aKind);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_name; }
    int GetBuildIndex() const { return m_buildIndex; }
    Kind GetKind() const { return m_kind; }
    bool IsLive() const { return m_kind != Kind::Templates; }

    std::size_t GetObjectCount() const { return m_objects.size(); }
    SceneObject* GetObjectAt(std::size_t aIndex) const { return m_objects[aIndex].get(); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class Engine;

    SceneObject* Adopt(std::unique_ptr<SceneObject> aObject);
    std::unique_ptr<SceneObject> Release(SceneObject* aObject);

    std::string m_name;
    int m_buildIndex;
    Kind m_kind;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
};

} // namespace engine

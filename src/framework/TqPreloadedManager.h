#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

// Makes a stripped copy, far outside the world, of every marked object created during a
// live run, plays the copies' clips once when the run's cut-scene is over and destroys
// them, so each marked object has been instantiated and animated before play begins.
class TqPreloadedManager : public engine::Component
{
    ENGINE_CLASS(TqPreloadedManager)

public:
    static engine::Vector3 c_v3VeryFarPosition();

    // The scene's manager, made when there is none (not kept across scene loads).
    static TqPreloadedManager* GetInstance();

    bool IsCloning() const { return m_isCloning; }
    void AddPreloadedObject(engine::SceneObject& preloadedObject);
    // Plays the clips of every copy, then Clean().
    void PreloadObjects();
    static void PreloadObject(engine::SceneObject& preloadedObject);
    void Clean();

    const std::vector<engine::Ref<engine::SceneObject>>& PreloadedObjects() const { return m_arPreloadedObjects; }

private:
    std::vector<engine::Ref<engine::SceneObject>> m_arPreloadedObjects;
    bool m_isCloning = false;
};

// Marks a scene object for preloading.
class TqPreloadedObject : public engine::Component
{
    ENGINE_CLASS(TqPreloadedObject)

public:
    void Awake() override;
};

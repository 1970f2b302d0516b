#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/SceneObject.h"

#include "foundation/TqWarmUpManagerBase.h"

// Makes a stripped copy, far outside the world, of every marked object created during a
// live run, plays the copies' clips once when the run's cut-scene is over and destroys
// them, so each marked object has been instantiated and animated before play begins.
class TqPreloadedManager : public TqPattern::TqWarmUpManagerBase
{
    ENGINE_CLASS(TqPreloadedManager)

public:
    static engine::Vector3 c_v3VeryFarPosition();

    // The scene's manager, made when there is none (not kept across scene loads).
    static TqPreloadedManager* GetInstance() { return FindOrMake<TqPreloadedManager>(); }

    // A copy without its children, hiders, shakers, buttons, texts and particle handler.
    void AddPreloadedObject(engine::SceneObject& preloadedObject);
};

// Marks a scene object for preloading.
class TqPreloadedObject : public engine::Component
{
    ENGINE_CLASS(TqPreloadedObject)

public:
    void Awake() override;
};

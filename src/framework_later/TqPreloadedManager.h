#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "foundation/TqWarmUpManagerBase.h"

namespace engine
{
class SceneObject;
} // namespace engine

namespace TqGameplay
{

// The mark: a marked object made during a live run (not a replay) is handed to the
// warm-up manager; the clone's own mark does nothing.
class TqPreloadedObject : public engine::Component
{
    ENGINE_CLASS(TqPreloadedObject)

public:
    void Awake() override;
};

// The warm-up manager: marked objects are cloned far out of view while a live run is
// set up; PreloadObjects later plays every clip of each clone once and destroys them, so
// the first real use of those objects does not stall.
class TqPreloadedManager : public TqPattern::TqWarmUpManagerBase
{
    ENGINE_CLASS(TqPreloadedManager)

public:
    static constexpr engine::Vector3 c_v3VeryFarPosition{10000.0f, 10000.0f, 10000.0f};

    // The first manager in the loaded scenes, or a new one on its own object.
    static TqPreloadedManager* GetInstance() { return FindOrMake<TqPreloadedManager>(); }

    // A far copy named "preloaded_" + the name, under this manager, without its text
    // mesh, its particle handler and its children.
    void AddPreloadedObject(engine::SceneObject& preloadedObject);
};

} // namespace TqGameplay

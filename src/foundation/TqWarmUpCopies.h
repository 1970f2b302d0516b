#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace TqPattern
{

// The steps both frameworks' warm-up managers take with the far-away copies of marked
// objects: a copy keeps none of its children, plays each of its clips once, and is
// destroyed once all copies have played.
struct TqWarmUpCopies
{
    // At the end of the frame.
    static void DestroyChildren(engine::SceneObject& aCopy)
    {
        const engine::Transform& transform = aCopy.GetTransform();
        for (std::size_t i = 0; i < transform.GetChildCount(); ++i)
        {
            engine::Destroy(&transform.GetChild(i)->GetSceneObject());
        }
    }

    // Each state's clip in turn, stopping all others.
    static void PlayEveryClip(engine::SceneObject& aCopy)
    {
        engine::Animation* animation = aCopy.GetComponent<engine::Animation>();
        if (animation == nullptr)
        {
            return;
        }
        for (engine::AnimationState& state : *animation)
        {
            animation->clip = state.GetName();
            animation->Play(engine::PlayMode::StopAll);
        }
    }

    static void DestroyAll(std::vector<engine::Ref<engine::SceneObject>>& aCopies)
    {
        for (const engine::Ref<engine::SceneObject>& copy : aCopies)
        {
            if (engine::SceneObject* object = copy.Get())
            {
                engine::Destroy(object);
            }
        }
        aCopies.clear();
    }

    // Plays every live copy's clips in list order, then destroys them all.
    static void PlayThenDestroyAll(std::vector<engine::Ref<engine::SceneObject>>& aCopies)
    {
        for (const engine::Ref<engine::SceneObject>& copy : aCopies)
        {
            if (engine::SceneObject* object = copy.Get())
            {
                PlayEveryClip(*object);
            }
        }
        DestroyAll(aCopies);
    }
};

} // namespace TqPattern

#pragma once

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace test
{

// A particle handler with one effect that does not play by itself, woken with the quality
// the caller has set, and a clip whose event calls Play at 0.01 s. Handler is either
// framework's particle handler.
template <class Handler>
struct ParticleRig
{
    ParticleRig()
    {
        engine::SceneObject* object = engine::SceneObject::Create("Rider");
        object->SetActive(false);
        effect = object->AddComponent<engine::ParticleSystem>();
        effect->main.playOnAwake = false;
        handler = object->AddComponent<Handler>();
        handler->m_arParticleSystems = {effect};
        auto* animation = object->AddComponent<engine::Animation>();
        engine::AnimationClip clip;
        clip.name = "Land";
        clip.length = 1.0f;
        clip.events.push_back({0.01f, "Play", {}, 0.0f, 0});
        animation->clips = {clip};
        animation->clip = "Land";
        object->SetActive(true);
    }

    engine::ParticleSystem* effect = nullptr;
    Handler* handler = nullptr;
};

} // namespace test

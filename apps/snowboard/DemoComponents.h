#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

// Small behaviours for the demo scene: they exercise templates, delayed calls,
// routines, transforms and destroys, and print what happens with the game time.

void PrintEvent(const std::string& aText);

class DemoSpawner : public engine::Component
{
    ENGINE_CLASS(DemoSpawner)

public:
    void Start() override;
    void Spawn();

    engine::Ref<engine::SceneObject> snowballTemplate;
    float interval = 1.0f;
    int maxSnowballs = 3;

private:
    int m_spawned = 0;
};

class DemoSnowball : public engine::Component
{
    ENGINE_CLASS(DemoSnowball)

public:
    void Start() override;
    void Update() override;

    float lifetime = 1.5f;
    float fallSpeed = 2.0f;

private:
    engine::Routine Melt();
};

class DemoSpinner : public engine::Component
{
    ENGINE_CLASS(DemoSpinner)

public:
    void Update() override;

    float degreesPerSecond = 180.0f;

private:
    float m_turned = 0.0f;
    int m_turns = 0;
};

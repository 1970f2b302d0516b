#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

// The only component of the intermediate scene "dummy_scene": it hides any popup,
// frees memory once more and loads the switch's target from the menu state.
class DummyLoader : public engine::Component
{
    ENGINE_CLASS(DummyLoader)

public:
    void Start() override;
    void Update() override;

    bool isLoading = false;

private:
    engine::Routine LoadTarget(std::string aTarget);
};

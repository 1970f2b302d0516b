#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/render/TrailRenderer.h"

// A thin streak behind a hand or a board tip in spinning jumps: the standard trail,
// whose opacity its owner sets every frame.
class Contrail : public engine::TrailRenderer
{
    ENGINE_CLASS(Contrail)

public:
    // Kept within 0..1.
    void SetOpacity(float Opacity);
};

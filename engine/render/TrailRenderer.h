#pragma once

#include "engine/math/Color.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Renderer.h"

namespace engine
{

// A trail behind a moving object: state only, no points are recorded headless.
class TrailRenderer : public Renderer
{
    ENGINE_CLASS(TrailRenderer)

public:
    // Seconds a point of the trail lives.
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;
};

} // namespace engine

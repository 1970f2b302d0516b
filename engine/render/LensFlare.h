#pragma once

#include "engine/math/Color.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

// A lens flare at its object's position: state only.
class LensFlare : public Component
{
    ENGINE_CLASS(LensFlare)

public:
    float brightness = 1.0f;
    Color color = Color::White();
    // How fast the flare fades in and out, per second.
    float fadeSpeed = 3.0f;

    // Joins the current flare batch again (after the batch was set up).
    void Reinitialise() { ++m_initialisations; }
    int Initialisations() const { return m_initialisations; }

private:
    int m_initialisations = 0;
};

} // namespace engine

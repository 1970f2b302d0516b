#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine
{

class Camera;
class Material;

// Two-point lines drawn with a material over a camera's picture, headless: the lines of
// the running frame are kept (with the camera whose pass drew them) until the next frame
// starts, so an overlay can be checked.
class LineDrawing
{
public:
    struct Line
    {
        Vector3 from;
        Vector3 to;
        Color color;
        const Material* material = nullptr;
        Ref<Camera> camera;
    };

    static void Draw(const Material& aMaterial, const Vector3& aFrom, const Vector3& aTo, const Color& aColor);
    // The lines drawn since this frame started, in order.
    static const std::vector<Line>& Lines();
};

} // namespace engine

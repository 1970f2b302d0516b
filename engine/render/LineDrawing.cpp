/*
 * Collects lines in one function-local list that Draw appends to, Lines exposes by reference and
 * the EarlyFrame hook empties.
 */
#include "engine/render/LineDrawing.h"

#include "engine/render/Camera.h"
#include "engine/scene/EngineBinding.h"

namespace engine
{

namespace
{

std::vector<LineDrawing::Line>& FrameLines()
{
    static std::vector<LineDrawing::Line> lines;
    static EngineBinding binding;
    binding.Bind({{FramePhase::EarlyFrame, [] { lines.clear(); }}}, [] { lines.clear(); });
    return lines;
}

} // namespace

void LineDrawing::Draw(const Material& aMaterial, const Vector3& aFrom, const Vector3& aTo, const Color& aColor)
{
    // Only the material's address is kept, so the material must outlive any reading of its lines.
    FrameLines().push_back({aFrom, aTo, aColor, &aMaterial, Ref<Camera>(Camera::Current())});
}

const std::vector<LineDrawing::Line>& LineDrawing::Lines()
{
    return FrameLines();
}

} // namespace engine

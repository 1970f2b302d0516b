/*
 * Serves the display's size, dpi, orientation and safe area from the shared RenderState. Setters
 * only record values; SetResolution is the one that adjusts its input.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderState.h"

#include <algorithm>

namespace engine
{

int Screen::Width()
{
    return RenderState::Get().screenWidth;
}

int Screen::Height()
{
    return RenderState::Get().screenHeight;
}

float Screen::Dpi()
{
    return RenderState::Get().dpi;
}

void Screen::SetDpi(float aDpi)
{
    RenderState::Get().dpi = aDpi;
}

bool Screen::FullScreen()
{
    return RenderState::Get().fullScreen;
}

void Screen::SetResolution(int aWidth, int aHeight, bool aFullScreen)
{
    RenderState& state = RenderState::Get();
    // A request for 0 x -5 is stored as 1 x 1.
    state.screenWidth = std::max(aWidth, 1);
    state.screenHeight = std::max(aHeight, 1);
    state.fullScreen = aFullScreen;
}

ScreenOrientation Screen::Orientation()
{
    return RenderState::Get().orientation;
}

void Screen::SetOrientation(ScreenOrientation aOrientation)
{
    RenderState::Get().orientation = aOrientation;
}

Rect Screen::SafeArea()
{
    const RenderState& state = RenderState::Get();
    // Without an explicit area the rectangle is built from the current size on each call: 1280 x
    // 720 gives (0, 0, 1280, 720), and after a change to 800 x 600 it gives (0, 0, 800, 600). An
    // area that was set stays as it is through later resolution changes.
    return state.safeArea.value_or(
        Rect(0.0f, 0.0f, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)));
}

void Screen::SetSafeArea(Rect aArea)
{
    RenderState::Get().safeArea = aArea;
}

} // namespace engine

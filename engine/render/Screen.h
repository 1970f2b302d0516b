#pragma once

#include "engine/math/Rect.h"
#include "engine/reflection/EnumInfo.h"

namespace engine
{

enum class ScreenOrientation
{
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};
ENGINE_ENUM(ScreenOrientation, "Engine.ScreenOrientation", Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
            AutoRotation)

// The display, in pixels. Headless it is whatever was last set: 1280 x 720 at 96 dpi,
// landscape, windowed, with the safe area following the whole screen until one is set.
// Resets with each new engine.
class Screen
{
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetDpi(float aDpi);
    static bool FullScreen();
    // Sizes below one pixel are kept at one, so aspect ratios never divide by zero.
    static void SetResolution(int aWidth, int aHeight, bool aFullScreen);
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation aOrientation);
    static Rect SafeArea();
    static void SetSafeArea(Rect aArea);
};

} // namespace engine

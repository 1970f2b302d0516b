#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Texture2D;

// The immediate-mode GUI of debug screens, headless: nothing is drawn. Areas, vertical
// groups and scroll views are kept on a stack while open, so a GUI pass can be checked;
// an end that does not close the innermost open scope of its kind logs an error and
// changes nothing.
class ImmediateGui
{
public:
    enum class ScopeKind
    {
        Area,
        Vertical,
        ScrollView,
    };

    // A straight line in screen pixels, top-left origin.
    struct Line
    {
        Vector2 from;
        Vector2 to;
        Color color;
        float width = 1.0f;
    };

    struct Scope
    {
        ScopeKind kind = ScopeKind::Area;
        Rect area;
        const Texture2D* background = nullptr;
        Vector2 scrollPosition;
    };

    // aScreenRect in screen pixels, top-left origin.
    static void BeginArea(const Rect& aScreenRect);
    static void EndArea();
    static void BeginVertical(const Texture2D* aBackground);
    static void EndVertical();
    // Gives the scroll position after this pass's scrolling (headless: unchanged).
    static Vector2 BeginScrollView(Vector2 aScrollPosition);
    static void EndScrollView();

    // A button of the current layout; true in the pass after PressButton named it (the
    // headless click), once.
    static bool Button(std::string_view aLabel, float aHeight);
    static void Space(float aPixels);
    static void PressButton(std::string aLabel);
    // A line of text; colour tags are kept as written.
    static void Label(std::string_view aText);
    static void DrawLine(Vector2 aFrom, Vector2 aTo, const Color& aColor, float aWidth);
    // The buttons, labels and lines laid out since the last ClearButtons, in order.
    static const std::vector<std::string>& Buttons();
    static const std::vector<std::string>& Labels();
    static const std::vector<Line>& Lines();
    static void ClearButtons();

    // Innermost last.
    static const std::vector<Scope>& OpenScopes();

private:
    static void End(ScopeKind aKind, const char* aName);

public:
    // A row laid out left to right; groups nest, and an end without an open group logs
    // an error and changes nothing.
    static void BeginHorizontal();
    static void EndHorizontal();
    static int OpenHorizontalGroups();
    // A slider of the current layout; gives aValue, or once the value DragSlider queued
    // for it (clamped to the range): sliders are counted in layout order from the last
    // ClearSliders, from 0.
    static float HorizontalSlider(float aValue, float aMin, float aMax);
    static void DragSlider(int aIndex, float aValue);
    // The values the sliders were laid out at since the last ClearSliders, in order.
    static const std::vector<float>& Sliders();
    // Forgets the laid-out sliders and the drags not taken yet.
    static void ClearSliders();
};

} // namespace engine

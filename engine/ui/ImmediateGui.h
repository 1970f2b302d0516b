#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Component;
class Texture2D;

// The immediate-mode GUI of debug screens, headless: nothing is drawn. Areas, vertical
// groups and scroll views are kept on a stack while open, so a GUI pass can be checked;
// an end that does not close the innermost open scope of its kind logs an error and
// changes nothing. Components that draw add themselves as drawers while enabled; the
// running engine then runs one GUI pass a frame, after the cameras, which records what
// each drawer laid out. A press queued by a scripted tester is taken by the first button
// of that label in the next pass, and dropped when that pass draws none.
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

    enum class ItemKind
    {
        Button,
        Label,
        Space,
    };

    // One thing a pass laid out, in order. Layout items flow in the current scope and have
    // only a height (0: the skin's own); fixed items sit at their screen rectangle.
    struct Item
    {
        ItemKind kind = ItemKind::Label;
        std::string text;
        bool fixed = false;
        Rect rect;
        float height = 0.0f;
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
    // A layout button of the skin's height.
    static bool Button(std::string_view aLabel);
    // A button at a fixed screen rectangle, outside the layout flow.
    static bool Button(const Rect& aScreenRect, std::string_view aLabel);
    static void Space(float aPixels);
    static void PressButton(std::string aLabel);
    // A line of text; colour tags are kept as written.
    static void Label(std::string_view aText);
    static void Label(const Rect& aScreenRect, std::string_view aText);
    static void DrawLine(Vector2 aFrom, Vector2 aTo, const Color& aColor, float aWidth);
    // The buttons, labels and lines laid out since the last ClearButtons or pass, in order.
    static const std::vector<std::string>& Buttons();
    static const std::vector<std::string>& Labels();
    static const std::vector<Line>& Lines();
    static const std::vector<Item>& Items();
    static void ClearButtons();

    // Drawers: a component is drawn in each pass while it is active and enabled, until it
    // is removed or destroyed. Adding the first binds the passes to the running engine.
    static void AddDrawer(Component& aDrawer);
    static void RemoveDrawer(const Component& aDrawer);
    // One pass now: forgets what the last pass drew, calls each drawer's OnGUI in the order
    // added, then drops the presses no button took (see MissedPresses). A drawer that throws
    // ends its own drawing for this pass, with a log line; the scopes it left open close.
    static void RunPass();
    // The presses the last pass dropped, in the order queued.
    static const std::vector<std::string>& MissedPresses();

    // Innermost last.
    static const std::vector<Scope>& OpenScopes();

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

private:
    static void End(ScopeKind aKind, const char* aName);
    static bool TakePress(std::string_view aLabel);
};

} // namespace engine

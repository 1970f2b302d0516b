/*
 * Records what GUI code lays out in static lists, and feeds it button presses and slider drags
 * queued beforehand. RunPass empties the lists of the last pass, calls the drawers, and moves the
 * presses left over to the missed list. Scopes form a stack that Begin calls push and End calls
 * pop. Rows and sliders have their own state, which passes do not reset. All of it is shared and
 * unlocked, so calls must not overlap across threads.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineBinding.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine
{

namespace
{

std::vector<ImmediateGui::Scope>& Scopes()
{
    static std::vector<ImmediateGui::Scope> scopes;
    return scopes;
}

// The pressed list is input waiting for a button; missed holds what the last pass left of it. The
// other lists are output of the current layout.
struct Controls
{
    std::vector<std::string> buttons;
    std::vector<std::string> pressed;
    std::vector<std::string> labels;
    std::vector<ImmediateGui::Line> lines;
    std::vector<ImmediateGui::Item> items;
    std::vector<std::string> missed;
};

Controls& Laid()
{
    static Controls controls;
    return controls;
}

struct Passes
{
    std::vector<Ref<Component>> drawers;
    EngineBinding binding;
};

Passes& GuiPasses()
{
    static Passes passes;
    return passes;
}

ImmediateGui::Item LayoutItem(ImmediateGui::ItemKind aKind, std::string_view aText, float aHeight)
{
    return {aKind, std::string(aText), false, {}, aHeight};
}

ImmediateGui::Item FixedItem(ImmediateGui::ItemKind aKind, std::string_view aText, const Rect& aRect)
{
    // The height repeats that of the rectangle, so a reader of items can use the field for both
    // kinds.
    return {aKind, std::string(aText), true, aRect, aRect.height};
}

} // namespace

bool ImmediateGui::TakePress(std::string_view aLabel)
{
    Controls& controls = Laid();
    // Recorded whether or not it is pressed, so Buttons lists every button laid out.
    controls.buttons.emplace_back(aLabel);
    const auto press = std::find(controls.pressed.begin(), controls.pressed.end(), aLabel);
    if (press == controls.pressed.end())
    {
        return false;
    }
    // Takes a single entry, so one queued press triggers one button. With "OK" queued twice, two
    // buttons of that label in a pass both return true; with just one such button, the second
    // press is missed.
    controls.pressed.erase(press);
    return true;
}

bool ImmediateGui::Button(std::string_view aLabel, float aHeight)
{
    Laid().items.push_back(LayoutItem(ItemKind::Button, aLabel, aHeight));
    return TakePress(aLabel);
}

bool ImmediateGui::Button(std::string_view aLabel)
{
    return Button(aLabel, 0.0f);
}

bool ImmediateGui::Button(const Rect& aScreenRect, std::string_view aLabel)
{
    Laid().items.push_back(FixedItem(ItemKind::Button, aLabel, aScreenRect));
    return TakePress(aLabel);
}

void ImmediateGui::Space(float aPixels)
{
    Laid().items.push_back(LayoutItem(ItemKind::Space, {}, aPixels));
}

void ImmediateGui::Label(std::string_view aText)
{
    Laid().labels.emplace_back(aText);
    Laid().items.push_back(LayoutItem(ItemKind::Label, aText, 0.0f));
}

void ImmediateGui::Label(const Rect& aScreenRect, std::string_view aText)
{
    Laid().labels.emplace_back(aText);
    Laid().items.push_back(FixedItem(ItemKind::Label, aText, aScreenRect));
}

// The reference is to the live list, which the next RunPass or ClearButtons empties; copy it to
// compare passes.
const std::vector<ImmediateGui::Item>& ImmediateGui::Items()
{
    return Laid().items;
}

void ImmediateGui::AddDrawer(Component& aDrawer)
{
    Passes& passes = GuiPasses();
    passes.binding.Bind({{FramePhase::Cameras, [] { RunPass(); }}}, [] { GuiPasses().drawers.clear(); });
    // Removing first keeps a component from being listed, and so drawn, twice. Adding it again
    // moves it to the end of the drawing order.
    RemoveDrawer(aDrawer);
    passes.drawers.emplace_back(&aDrawer);
}

void ImmediateGui::RemoveDrawer(const Component& aDrawer)
{
    std::erase_if(GuiPasses().drawers, [&aDrawer](const Ref<Component>& aRef) { return aRef.Get() == &aDrawer; });
}

void ImmediateGui::RunPass()
{
    Controls& controls = Laid();
    controls.buttons.clear();
    controls.labels.clear();
    controls.lines.clear();
    controls.items.clear();
    // Drops references that no longer hold a component, so the list does not grow with destroyed
    // drawers.
    std::erase_if(GuiPasses().drawers, [](const Ref<Component>& aRef) { return !aRef; });
    // A drawer may load a scene or add another drawer while it draws.
    const std::vector<Ref<Component>> drawers = GuiPasses().drawers;
    // Walks the copy, so changes to the live list cannot invalidate the loop. A drawer added
    // during the pass first draws in the next one; one removed during it is still called if it is
    // active and enabled.
    for (const Ref<Component>& ref : drawers)
    {
        Component* drawer = ref.Get();
        if (drawer == nullptr || !drawer->IsActiveAndEnabled())
        {
            continue;
        }
        // Remembers how many scopes were open before this drawer, so that the cleanup below closes
        // its leftovers and not those opened earlier.
        const std::size_t depth = Scopes().size();
        try
        {
            drawer->OnGUI();
        }
        catch (const std::exception& error)
        {
            // What the drawer laid out before throwing stays recorded, and the remaining drawers
            // still run.
            Log::Error("ImmediateGui: the GUI pass of " + drawer->GetName() + " ended: " + error.what());
        }
        if (Scopes().size() > depth)
        {
            Scopes().resize(depth);
        }
    }
    // If "Play" and "Quit" were queued and just "Play" was drawn, missed now holds "Quit". The
    // clear that follows is needed because a moved-from vector has no guaranteed content.
    controls.missed = std::move(controls.pressed);
    controls.pressed.clear();
}

const std::vector<std::string>& ImmediateGui::MissedPresses()
{
    return Laid().missed;
}

void ImmediateGui::DrawLine(Vector2 aFrom, Vector2 aTo, const Color& aColor, float aWidth)
{
    Laid().lines.push_back({aFrom, aTo, aColor, aWidth});
}

const std::vector<ImmediateGui::Line>& ImmediateGui::Lines()
{
    return Laid().lines;
}

const std::vector<std::string>& ImmediateGui::Labels()
{
    return Laid().labels;
}

void ImmediateGui::PressButton(std::string aLabel)
{
    Laid().pressed.push_back(std::move(aLabel));
}

const std::vector<std::string>& ImmediateGui::Buttons()
{
    return Laid().buttons;
}

// Also discards presses still waiting, so call it before PressButton, not after. Open scopes, rows
// and sliders are left alone.
void ImmediateGui::ClearButtons()
{
    Laid().buttons.clear();
    Laid().pressed.clear();
    Laid().labels.clear();
    Laid().lines.clear();
    Laid().items.clear();
    Laid().missed.clear();
}

void ImmediateGui::BeginArea(const Rect& aScreenRect)
{
    Scopes().push_back({ScopeKind::Area, aScreenRect, nullptr, {}});
}

void ImmediateGui::EndArea()
{
    End(ScopeKind::Area, "EndArea");
}

void ImmediateGui::BeginVertical(const Texture2D* aBackground)
{
    Scopes().push_back({ScopeKind::Vertical, {}, aBackground, {}});
}

void ImmediateGui::EndVertical()
{
    End(ScopeKind::Vertical, "EndVertical");
}

Vector2 ImmediateGui::BeginScrollView(Vector2 aScrollPosition)
{
    Scopes().push_back({ScopeKind::ScrollView, {}, nullptr, aScrollPosition});
    return aScrollPosition;
}

void ImmediateGui::EndScrollView()
{
    End(ScopeKind::ScrollView, "EndScrollView");
}

const std::vector<ImmediateGui::Scope>& ImmediateGui::OpenScopes()
{
    return Scopes();
}

void ImmediateGui::End(ScopeKind aKind, const char* aName)
{
    std::vector<Scope>& scopes = Scopes();
    // With an area open and a vertical group inside it, EndArea is refused until EndVertical has
    // popped the group. aName serves the message alone.
    if (scopes.empty() || scopes.back().kind != aKind)
    {
        Log::Error(std::string("ImmediateGui: ") + aName + " does not close the innermost open scope");
        return;
    }
    scopes.pop_back();
}

namespace
{

// Neither RunPass nor ClearButtons touches this, so slider indexes keep counting across passes
// until ClearSliders.
struct Rows
{
    int openGroups = 0;
    std::vector<float> sliders;
    std::vector<std::pair<int, float>> drags;
};

Rows& LaidRows()
{
    static Rows rows;
    return rows;
}

} // namespace

void ImmediateGui::BeginHorizontal()
{
    ++LaidRows().openGroups;
}

void ImmediateGui::EndHorizontal()
{
    if (LaidRows().openGroups == 0)
    {
        Log::Error("ImmediateGui: EndHorizontal without an open horizontal group");
        return;
    }
    --LaidRows().openGroups;
}

int ImmediateGui::OpenHorizontalGroups()
{
    return LaidRows().openGroups;
}

float ImmediateGui::HorizontalSlider(float aValue, float aMin, float aMax)
{
    std::vector<float>& sliders = LaidRows().sliders;
    // Taken before the push, so it is the position this slider is about to get. The list stores
    // aValue as passed in, not the dragged result.
    const int index = static_cast<int>(sliders.size());
    sliders.push_back(aValue);
    std::vector<std::pair<int, float>>& drags = LaidRows().drags;
    const auto drag =
        std::find_if(drags.begin(), drags.end(), [index](const auto& aDrag) { return aDrag.first == index; });
    if (drag == drags.end())
    {
        return aValue;
    }
    // std::clamp requires its low bound not to exceed the high one, so the ends are sorted for
    // sliders that run backwards: a drag to 12 on a range from 10 to 0 gives 10. A value without a
    // drag is returned unclamped.
    const float dragged = std::clamp(drag->second, std::min(aMin, aMax), std::max(aMin, aMax));
    drags.erase(drag);
    return dragged;
}

// Queue the drag before the slider is laid out. To reach slider 0 again, call ClearSliders first,
// since it restarts the count and drops waiting drags. If an index is queued twice, the earlier
// drag is taken.
void ImmediateGui::DragSlider(int aIndex, float aValue)
{
    LaidRows().drags.emplace_back(aIndex, aValue);
}

const std::vector<float>& ImmediateGui::Sliders()
{
    return LaidRows().sliders;
}

void ImmediateGui::ClearSliders()
{
    LaidRows().sliders.clear();
    LaidRows().drags.clear();
}

} // namespace engine

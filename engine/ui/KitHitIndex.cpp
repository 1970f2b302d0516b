/*
 * Finds the frontmost touch control under a world point without asking every control. Join,
 * Changed and watched transform moves only mark a control's key dirty; the grid is brought up to
 * date lazily, when Frontmost runs TakeMoves and then Refresh, which takes each dirty entry out of
 * its old cells and places it anew. The cells only narrow the choice: each candidate's touch area
 * is read again and tested before it can win. All of this works on one static State with no
 * locking.
 */
#include "engine/ui/KitHitIndex.h"

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitControl.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// Cells beyond this are the edge cell, so a far area and a far point still meet.
constexpr float CELL_LIMIT = 1.0e9f;

} // namespace

KitHitIndex::State& KitHitIndex::Get()
{
    static State state;
    return state;
}

// Joining again with the same component reuses its entry, so the old cell range survives until
// Refresh takes the key out of those cells.
void KitHitIndex::Join(Component& aComponent, IKitControl& aControl, bool aOwnArea)
{
    State& state = Get();
    // Controls join as screens load; taking the moves here too keeps the queue and the
    // dirty list short when no hit-test comes for a long time (a pad-only session).
    TakeMoves(state);
    // Leave does not touch the dirty list, so keys of departed controls pile up there until a
    // Refresh; this drops them once the list outgrows the entries.
    if (state.dirty.size() > state.entries.size())
    {
        std::erase_if(state.dirty, [&state](std::uint64_t aKey) { return !state.entries.contains(aKey); });
    }
    const std::uint64_t key = Key(aComponent.GetInstanceId());
    Entry& entry = state.entries[key];
    entry.component = &aComponent;
    entry.control = &aControl;
    entry.ownArea = aOwnArea;
    if (aOwnArea)
    {
        // A control without its own area goes on the everywhere list wherever it stands, so its
        // pose needs no watch.
        aComponent.GetTransform().WatchPose(Transform::PoseWatcher::Kit);
    }
    MarkDirty(state, key);
}

void KitHitIndex::Leave(const Component& aComponent)
{
    State& state = Get();
    const std::uint64_t key = Key(aComponent.GetInstanceId());
    auto found = state.entries.find(key);
    if (found == state.entries.end())
    {
        return;
    }
    // The entry holds the cell range that Unplace walks, so it must go out of the grid before it
    // is erased.
    Unplace(state, key, found->second);
    state.entries.erase(found);
}

void KitHitIndex::Changed(const Component& aComponent)
{
    State& state = Get();
    if (!state.entries.empty())
    {
        MarkDirty(state, Key(aComponent.GetInstanceId()));
    }
}

IKitControl* KitHitIndex::Frontmost(Vector2 aWorldPoint)
{
    State& state = Get();
    // The order matters: moves first become dirty marks, then Refresh acts on them. Reading the
    // cells earlier would test positions from before the last move.
    TakeMoves(state);
    Refresh(state);
    state.candidates.clear();
    if (auto cell = state.cells.find(CellKey(CellOf(aWorldPoint.x), CellOf(aWorldPoint.y))); cell != state.cells.end())
    {
        // Copied, not referenced, because dropping a destroyed control below edits the cell and
        // the everywhere list while this loop runs.
        state.candidates = cell->second;
    }
    state.candidates.insert(state.candidates.end(), state.everywhere.begin(), state.everywhere.end());
    IKitControl* best = nullptr;
    const Component* bestComponent = nullptr;
    int bestDepth = 0;
    for (const std::uint64_t key : state.candidates)
    {
        auto found = state.entries.find(key);
        if (found == state.entries.end())
        {
            continue;
        }
        Component* component = found->second.component.Get();
        if (component == nullptr)
        {
            // Destroyed with its engine, never disabled.
            Unplace(state, key, found->second);
            state.entries.erase(found);
            continue;
        }
        const SceneObject& object = component->GetSceneObject();
        Rect area;
        int depth = 0;
        if (object.GetScene() == nullptr || !object.GetScene()->IsLive() || !object.IsActiveInHierarchy() ||
            !found->second.control->GetHitArea(area, depth) || !area.Contains(aWorldPoint))
        {
            continue;
        }
        // Depth decides first; IsLater is asked only on equal depth, since it may walk a whole
        // scene.
        if (best == nullptr || depth > bestDepth || (depth == bestDepth && IsLater(*component, *bestComponent)))
        {
            best = found->second.control;
            bestComponent = component;
            bestDepth = depth;
        }
    }
    return best;
}

std::int32_t KitHitIndex::CellOf(float aValue)
{
    // Floor, not truncation, keeps cells equally wide around zero: 130 gives cell 2, while -1
    // gives cell -1 rather than sharing cell 0. The clamp keeps the quotient well inside the int32
    // range.
    const float cell = std::floor(std::clamp(aValue, -CELL_LIMIT, CELL_LIMIT) / CELL_SIZE);
    return static_cast<std::int32_t>(cell);
}

void KitHitIndex::MarkDirty(State& aState, std::uint64_t aKey)
{
    auto found = aState.entries.find(aKey);
    // The flag keeps an entry from being queued twice. A key that left and joined again may still
    // be listed twice, which only costs a second placing.
    if (found != aState.entries.end() && !found->second.dirty)
    {
        found->second.dirty = true;
        aState.dirty.push_back(aKey);
    }
}

void KitHitIndex::TakeMoves(State& aState)
{
    Transform::TakeWatchedMoves(aState.moves, Transform::PoseWatcher::Kit);
    for (const Ref<Transform>& moved : aState.moves)
    {
        if (const Transform* transform = moved.Get())
        {
            transform->GetSceneObject().ForEachComponent<IKitControl>([&aState](IKitControl& aControl) {
                if (const auto* component = dynamic_cast<const Component*>(&aControl))
                {
                    // Controls on the moved object that never joined are skipped by MarkDirty.
                    MarkDirty(aState, Key(component->GetInstanceId()));
                }
            });
        }
    }
}

void KitHitIndex::Refresh(State& aState)
{
    for (const std::uint64_t key : aState.dirty)
    {
        auto found = aState.entries.find(key);
        if (found == aState.entries.end())
        {
            continue;
        }
        found->second.dirty = false;
        // Done before the null check, so a destroyed component leaves no key behind in the grid.
        Unplace(aState, key, found->second);
        if (found->second.component.Get() == nullptr)
        {
            aState.entries.erase(found);
            continue;
        }
        Place(aState, key, found->second);
    }
    aState.dirty.clear();
}

void KitHitIndex::Unplace(State& aState, std::uint64_t aKey, Entry& aEntry)
{
    if (aEntry.everywhere)
    {
        std::erase(aState.everywhere, aKey);
        aEntry.everywhere = false;
    }
    if (!aEntry.inCells)
    {
        return;
    }
    // Walks the range stored by Place, not the present area, which may have changed since.
    for (std::int32_t x = aEntry.x0; x <= aEntry.x1; ++x)
    {
        for (std::int32_t y = aEntry.y0; y <= aEntry.y1; ++y)
        {
            auto cell = aState.cells.find(CellKey(x, y));
            if (cell != aState.cells.end())
            {
                std::erase(cell->second, aKey);
                if (cell->second.empty())
                {
                    // Empty cells are removed so that the map does not grow as controls travel.
                    aState.cells.erase(cell);
                }
            }
        }
    }
    aEntry.inCells = false;
}

void KitHitIndex::Place(State& aState, std::uint64_t aKey, Entry& aEntry)
{
    if (!aEntry.ownArea)
    {
        aEntry.everywhere = true;
        aState.everywhere.push_back(aKey);
        return;
    }
    // Read now, so the next move of the object is queued again.
    const Component& component = *aEntry.component.Get();
    component.GetTransform().GetPosition();
    Rect area;
    int depth = 0;
    // An area of no width or height holds no point.
    if (!aEntry.control->GetHitArea(area, depth) || !(area.width > 0.0f) || !(area.height > 0.0f))
    {
        // The entry stays known but unplaced, so no hit-test tries it until a move or Changed
        // marks it dirty again.
        return;
    }
    // Both ends are inclusive: an area from x 60 to 130 takes columns 0, 1 and 2.
    const std::int32_t x0 = CellOf(area.XMin());
    const std::int32_t x1 = CellOf(area.XMax());
    const std::int32_t y0 = CellOf(area.YMin());
    const std::int32_t y1 = CellOf(area.YMax());
    // Counted in 64 bits because huge areas would overflow 32. An area from 0 to 448 on both axes
    // takes 8 by 8 cells, exactly 64, and stays in the grid; one from 0 to 512 takes 81 and goes
    // on the everywhere list.
    if (!std::isfinite(area.XMin()) || !std::isfinite(area.YMin()) ||
        (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1) > MAX_CELLS)
    {
        aEntry.everywhere = true;
        aState.everywhere.push_back(aKey);
        return;
    }
    aEntry.inCells = true;
    aEntry.x0 = x0;
    aEntry.x1 = x1;
    aEntry.y0 = y0;
    aEntry.y1 = y1;
    for (std::int32_t x = x0; x <= x1; ++x)
    {
        for (std::int32_t y = y0; y <= y1; ++y)
        {
            aState.cells[CellKey(x, y)].push_back(aKey);
        }
    }
}

// Both objects must be in a scene, as their scenes are dereferenced; Frontmost has checked this
// for each candidate it compares.
bool KitHitIndex::IsLater(const Component& a, const Component& b)
{
    const SceneObject& objectA = a.GetSceneObject();
    const SceneObject& objectB = b.GetSceneObject();
    if (&objectA != &objectB)
    {
        // The loaded scene's objects come before the persistent scene's, each scene's in its
        // own order; ties are rare, so the scene is searched only for them.
        const Scene& sceneA = *objectA.GetScene();
        const Scene& sceneB = *objectB.GetScene();
        if (&sceneA != &sceneB)
        {
            return sceneA.GetKind() == Scene::Kind::Persistent;
        }
        for (std::size_t i = 0; i < sceneA.GetObjectCount(); ++i)
        {
            const SceneObject* object = sceneA.GetObjectAt(i);
            if (object == &objectA || object == &objectB)
            {
                // Whichever object the scan meets first is the earlier one, so a is later exactly
                // when that is b's.
                return object == &objectB;
            }
        }
        return false;
    }
    // On one shared object the component order decides: later turns true only if b was passed
    // before a was reached.
    bool seenB = false;
    bool later = false;
    objectA.ForEachComponent<IKitControl>([&](IKitControl& aControl) {
        const auto* component = dynamic_cast<const Component*>(&aControl);
        if (component == &b)
        {
            seenB = true;
        }
        else if (component == &a)
        {
            later = seenB;
        }
    });
    return later;
}

} // namespace engine

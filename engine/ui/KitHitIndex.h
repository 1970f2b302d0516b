#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine
{

class Component;
class IKitControl;
class Transform;

// Where the kit's controls take touches, kept in a grid of cells so that a hit-test
// tries only the controls whose touch area reaches the point's cell. A control is in it
// while it is enabled on an active object and tells it when a field its touch area
// depends on changes; the moves of its object come from its transform's pose watch. A
// control whose touch area is not its own (a child collider's) is tried on every hit-test,
// as is one whose area covers too many cells. Process-wide, like the kit's settings: a
// control of another engine has left it before that engine ends.
class KitHitIndex
{
public:
    // aOwnArea: the control's touch area follows only its own fields and pose.
    static void Join(Component& aComponent, IKitControl& aControl, bool aOwnArea);
    static void Leave(const Component& aComponent);
    // A field of the component's touch area changed; a component not in the index is skipped.
    static void Changed(const Component& aComponent);
    // The control with the highest depth whose touch area holds the world point, the later
    // one in scene order on a tie (as a walk over every live control finds it), or null.
    static IKitControl* Frontmost(Vector2 aWorldPoint);

    // Edge of a grid cell, world (UI) units.
    static constexpr float CELL_SIZE = 64.0f;
    // An area over more cells than this is tried on every hit-test instead.
    static constexpr std::int64_t MAX_CELLS = 64;

private:
    struct Entry
    {
        Ref<Component> component;
        IKitControl* control = nullptr;
        bool ownArea = true;
        bool dirty = false;
        // Placed in cells x0..x1, y0..y1 (inclusive), or in the list tried everywhere.
        bool inCells = false;
        bool everywhere = false;
        std::int32_t x0 = 0;
        std::int32_t y0 = 0;
        std::int32_t x1 = -1;
        std::int32_t y1 = -1;
    };
    struct State
    {
        std::unordered_map<std::uint64_t, Entry> entries;
        std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> cells;
        std::vector<std::uint64_t> everywhere;
        std::vector<std::uint64_t> dirty;
        std::vector<Ref<Transform>> moves;
        std::vector<std::uint64_t> candidates;
    };

    static State& Get();
    static std::uint64_t Key(ObjectId aId) { return (std::uint64_t{aId.generation} << 32) | aId.index; }
    static std::uint64_t CellKey(std::int32_t aX, std::int32_t aY)
    {
        return (std::uint64_t{static_cast<std::uint32_t>(aX)} << 32) | static_cast<std::uint32_t>(aY);
    }
    static std::int32_t CellOf(float aValue);
    static void MarkDirty(State& aState, std::uint64_t aKey);
    static void TakeMoves(State& aState);
    static void Refresh(State& aState);
    static void Unplace(State& aState, std::uint64_t aKey, Entry& aEntry);
    static void Place(State& aState, std::uint64_t aKey, Entry& aEntry);
    // True when a comes after b in the order a walk over the live objects visits them.
    static bool IsLater(const Component& a, const Component& b);
};

} // namespace engine

#pragma once

#include <array>
#include <string_view>

// The game's layer table, in one place: numbers and names as the rider, the cameras and
// the course elements look them up. Layer names are project-wide, so the table is named
// in the engine once at program start (menus build no track and still need them); the
// builder names it again before each build, so a name lookup never depends on which
// scene came first.
class TrackLayers
{
public:
    // Riding surfaces: slope, kickers, rollers, halfpipe walls, loops.
    static constexpr int DEFAULT = 0;
    // Triggers and markers: queries and ground probes pass through them.
    static constexpr int IGNORE_RAYCAST = 2;
    // Solid obstacles that are not ridden: walls, blockers, lane walls.
    static constexpr int OBSTACLES = 9;
    static constexpr int DECO_TREES = 10;
    static constexpr int DECO_SMALL = 11;
    static constexpr int DECO_MEDIUM = 12;
    static constexpr int DECO_LARGE = 13;
    // Rails and boxes; the rider's shadow treats this ground like a grind.
    static constexpr int GRIND = 26;
    // The floor under the level: reaching it means the rider left the course.
    static constexpr int OUT_OF_BOUNDS = 27;
    // The bands over halfpipe lips: found only by the in-air halfpipe guide's ray, touched
    // by nothing.
    static constexpr int HALFPIPE_GUIDE = 28;
    // The dressed rider's and board's renderers, in tracks and menus alike.
    static constexpr int SHADOW_CASTER = 21;

    // What the cameras' probes treat as solid level geometry (513).
    static constexpr int SOLID_LEVEL_MASK = (1 << DEFAULT) | (1 << OBSTACLES);

    struct Entry
    {
        int layer;
        std::string_view name;
    };
    static constexpr std::array<Entry, 11> TABLE = {{
        {DEFAULT, "Default"},
        {IGNORE_RAYCAST, "Ignore Raycast"},
        {OBSTACLES, "level_obstacles"},
        {DECO_TREES, "terrain_deco_trees"},
        {DECO_SMALL, "terrain_deco_small"},
        {DECO_MEDIUM, "terrain_deco_medium"},
        {DECO_LARGE, "terrain_deco_large"},
        {GRIND, "grind_rails"},
        {OUT_OF_BOUNDS, "out_of_bounds"},
        {HALFPIPE_GUIDE, "halfpipe_guide"},
        {SHADOW_CASTER, "shadow_caster"},
    }};

    static void Register();
};

#pragma once

#include <string_view>

namespace engine
{
class SceneObject;
} // namespace engine

class SnowboardPlayerInfo;

// Applies a player's rider modifiers to a dressed mesh. The one modifier is the big head.
class SnowboardModifiers
{
public:
    static constexpr std::string_view HEAD_OBJECT_NAME = "head";

    // With the big head on, scales the first active object named "head" at or below the
    // mesh root by the content's big-head scale. Nothing is undone when it is off: a fresh
    // mesh instance starts at its template's scale.
    static void SyncSnowboardPlayerInfo(const SnowboardPlayerInfo& snowboardPlayerInfo,
                                        engine::SceneObject* snowboardMeshRoot);
};

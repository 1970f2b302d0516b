#pragma once

#include <string_view>

namespace engine
{

// Registers the meshes and textures of a list file with the resources. The file
// Resources/<aList>.json is one JSON object
//   {"meshes": [{"path": "Meshes/...", "vertices": 5200,
//                "bounds": {"center": [x, y, z], "size": [x, y, z]}}, ...],
//    "textures": [{"path": "Textures/...", "width": 512, "height": 512}, ...]}
// and each entry is served under its own path as a Mesh or a Texture2D named after the
// path's last segment. Call it after each new engine (the resource cache starts empty).
class RenderResourceList
{
public:
    static constexpr std::string_view RENDER_RESOURCES = "RenderResources";

    // The number of meshes and textures registered; a missing or malformed file logs one
    // line and registers none, a bad entry logs one line and is skipped.
    static int Register(std::string_view aList = RENDER_RESOURCES);
};

} // namespace engine

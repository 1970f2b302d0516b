#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Scene;

// Scenes by name and build index. A scene is a JSON file under assets/Scenes/, a C++
// builder registered under its name, or both (a file may also name a builder for its
// procedural part). Loading takes effect at the end of the frame: the old scene's
// objects are disabled and destroyed (persistent ones stay), the new objects are built,
// woken and enabled, SceneLoaded is raised, and Start runs at the next frame.
class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    // Names in build-index order; LoadBuildList reads assets/Scenes/SceneList.json.
    static void SetBuildList(std::vector<std::string> aNames);
    static bool LoadBuildList();
    static int BuildIndexOf(std::string_view aName);
    static std::string NameOf(int aBuildIndex);
    static int SceneCountInBuildSettings();

    static void RegisterBuilder(std::string aName, Builder aBuilder);

    static void LoadScene(std::string_view aName);
    static void LoadScene(int aBuildIndex);
    // Loads at once, outside the frame (start-up and tools).
    static bool LoadSceneNow(std::string_view aName);

    static Scene& GetActiveScene();
    static Event<Scene&>& SceneLoaded();
};

} // namespace engine

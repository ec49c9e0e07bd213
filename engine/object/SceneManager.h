#pragma once
// Scenes are recipes in code, registered by index. Loading one destroys every object not kept
// across loads, then runs the recipe. A load asked for during a frame happens at its end.
#include <functional>
#include <string>

namespace engine {

class SceneManager {
public:
    using Recipe = std::function<void()>;

    static void Register(int index, std::string name, Recipe recipe);
    static void ClearRegistry();
    // Deferred to the end of the current frame.
    static void LoadScene(int index);
    // At once (start-up and tests).
    static void LoadSceneNow(int index);
    // -1 before any load.
    static int activeSceneIndex();
    static std::string activeSceneName();

private:
    friend class Runtime;
    static void ProcessPendingLoad();
};

} // namespace engine

#pragma once
// Loading scenes by name, as the game's services see it. The app binds its engine::Content under this
// interface in the project container, so a scene loader of the game resolves it and needs to know
// nothing of content folders.
#include <string>

namespace engine {

class ISceneLoading {
public:
    virtual ~ISceneLoading() = default;
    // Replaces the current scene with the named one in this frame's scene-load phase (it runs from the
    // next frame). Throws KeyNotFoundException for a name no scene file has; problems in the file are
    // logged and the current scene stays.
    virtual void LoadScene(const std::string& name) = 0;
    virtual bool HasScene(const std::string& name) const = 0;
};

}  // namespace engine

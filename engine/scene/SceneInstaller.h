#pragma once
// A scene's own bindings. A component deriving from SceneInstaller, placed anywhere in a scene file,
// adds bindings to that scene's container when the scene loads: after every object, component and
// field of the scene is read and before any component of the scene is injected. What it binds lives
// and dies with the scene; the project container stays as it was.
#include "engine/di/Container.h"
#include "engine/objects/Component.h"

namespace engine {

class SceneInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine

#pragma once
// A small kitchen scene built in code, shown when no scene is named. It stands in until the levels
// exist as scene files, and the golden-image test renders it.
#include <memory>
#include <string>

#include "engine/objects/World.h"

namespace engine {
class App;
}

namespace demo {

inline constexpr const char* kSceneName = "Demo";

// The pictures come from contentDir/sprites/.
std::unique_ptr<engine::Scene> BuildDemoScene(engine::World& world, const std::string& contentDir);
void ShowDemoScene(engine::App& app);

}  // namespace demo

#pragma once
// The demo kitchen, content/scenes/Demo.scene.json: shown when nothing else is, and rendered by the
// golden-image test.
namespace engine {
class App;
}

namespace demo {

inline constexpr const char* kSceneName = "Demo";

void ShowDemoScene(engine::App& app);

}  // namespace demo

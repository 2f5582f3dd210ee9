#include "app/DemoScene.h"

#include "engine/platform/App.h"

namespace demo {

void ShowDemoScene(engine::App& app) {
    // Problems are logged; the window then shows the empty scene, which is the most a start can do.
    (void)app.LoadContentScene(kSceneName);
}

}  // namespace demo

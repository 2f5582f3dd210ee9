#pragma once
// How the game starts, before its first scene.
//
//   app.GetHooks().installGame = game::InstallGame;
//   app.GetHooks().showStartScene = game::ShowStartScene;
//
// InstallGame binds what the platform supplies and the game cannot make itself (the device with its
// data folder, the content folder, the desktop stand-ins of the outside SDKs), each only when nothing
// bound it before, and then installs the project: the world, the task and tween systems, the editor
// flag and the project-wide context of content/config/project.asset.json.
namespace engine {
class App;
class World;
}  // namespace engine

namespace game {

inline constexpr const char* StartSceneName = "StartScreen";

void InstallGame(engine::App& app);
// The scene shown when no --scene is given.
void ShowStartScene(engine::App& app);

// What InstallGame does once the device (engine::IApplicationInfo), engine::Content and the outside
// SDKs are bound; tests bind doubles of those and call this.
void InstallProject(engine::World& world);
// Builds the start scene from the content folder and makes it the running scene. A broken start scene
// throws ContentError: without it the game cannot start.
void OpenStartScene(engine::World& world);

}  // namespace game

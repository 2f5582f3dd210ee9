#pragma once
// How the game starts, before its first scene.
//
//   app.GetHooks().installGame = game::InstallGame;
//   app.GetHooks().showStartScene = game::ShowStartScene;
//
// The app has bound the engine's services, the device with its data folder, the editor flag and the
// content folder by then (engine/platform/App.h). InstallGame installs the project (the world and the
// project-wide context of content/config/project.asset.json) and adds the desktop stand-ins of the
// outside SDKs, unless something bound them before.
namespace engine {
class App;
class World;
}  // namespace engine

namespace game {

inline constexpr const char* StartSceneName = "StartScreen";

void InstallGame(engine::App& app);
// The scene shown when no --scene is given.
void ShowStartScene(engine::App& app);

// The project part of InstallGame; needs the device (engine::IApplicationInfo) and engine::Content with
// engine::ISceneLoading, and the outside SDKs before the first scene. Tests bind doubles and call this.
void InstallProject(engine::World& world);
// Builds the start scene from the content folder and makes it the running scene. A broken start scene
// throws ContentError: without it the game cannot start.
void OpenStartScene(engine::World& world);

}  // namespace game

/*
 * Supports the scene and asset tests with a journal of lifecycle calls, components that bind or
 * resolve services, and a temporary content folder. The journal is one static vector for the whole
 * process, so a test has to clear it before comparing entries. The registrations at the end give
 * each type the name by which content files ask for it.
 */
#include "SceneTestKit.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>

#include <fstream>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"

namespace scenetest {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Installer::InstallBindings(engine::Container& container) {
    Journal().push_back("installer.bind");
    container.BindInstance<Counter>(std::make_shared<Counter>(Counter{42}));
    if (item) container.BindExisting<Item>(*item);
}

// Installer binds a Counter in every case but an Item only when its handle is set, hence Resolve
// for one and TryResolve for the other.
void NeedsCounter::Construct(engine::Container& container) {
    Journal().push_back("needs.construct");
    counter = &container.Resolve<Counter>();
    item = container.TryResolve<Item>();
}

TempContent::TempContent() {
    // The process id separates parallel test runs, and this counter separates several folders made
    // within one test.
    static std::atomic<int> next{0};
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "content";
    _dir = std::filesystem::temp_directory_path() /
           ("cooking-scene-tests-" + std::to_string(::getpid()) + "-" + std::to_string(next++) + "-" + name);
    std::filesystem::create_directories(_dir / "scenes");
}

TempContent::~TempContent() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

void TempContent::Write(const std::string& relativePath, const std::string& text) const {
    auto path = _dir / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

ENGINE_REGISTER_COMPONENT(scenetest::Recorder, "TestRecorder")
ENGINE_REGISTER_COMPONENT(scenetest::Item, "TestItem")
ENGINE_REGISTER_COMPONENT(scenetest::Handle2, "TestHandle")
ENGINE_REGISTER_COMPONENT(scenetest::Everything, "TestEverything")
ENGINE_REGISTER_COMPONENT(scenetest::Installer, "TestInstaller")
ENGINE_REGISTER_COMPONENT(scenetest::NeedsCounter, "TestNeedsCounter")
ENGINE_REGISTER_COMPONENT(scenetest::Needy, "TestNeedy")
ENGINE_REGISTER_CONFIG_ASSET(scenetest::Settings, "TestSettings")

}  // namespace scenetest

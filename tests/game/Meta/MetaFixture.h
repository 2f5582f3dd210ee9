/*
 * Resolves the device services from the project container and casts them to their fakes, so a test
 * scripts and reads the very objects that the container hands to the game. The helpers build
 * clickable objects, wrap configs as asset references and count sent events.
 */
#pragma once
// A tiny level (LevelFixture) for the features around the levels: the device's doubles (links, share
// sheet, store review, clock) to script, and helpers to build buttons and read what was sent and saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../Levels/LevelFixture.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/AssetRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace metatest {

struct MetaLevel : leveltest::LevelFixture {
    std::shared_ptr<engine::FakeUrlOpener> urls;
    std::shared_ptr<engine::FakeShareSheet> share;
    std::shared_ptr<engine::FakeReviewFlow> review;
    std::shared_ptr<engine::FakeClock> clock;
    std::shared_ptr<engine::FakeApplicationInfo> app;

    MetaLevel() {
        // This switch is static, so it outlives the fixture. Tests can still read log lines
        // through a LogCapture.
        engine::Log::SetConsoleEnabled(false);
        auto& c = world.ProjectContainer();
        // The cast gives null if the container holds another implementation, so these pointers
        // rely on the fakes being bound.
        urls = std::dynamic_pointer_cast<engine::FakeUrlOpener>(c.ResolveShared<engine::IUrlOpener>());
        share = std::dynamic_pointer_cast<engine::FakeShareSheet>(c.ResolveShared<engine::IShareSheet>());
        review = std::dynamic_pointer_cast<engine::FakeReviewFlow>(c.ResolveShared<engine::IReviewFlow>());
        clock = std::dynamic_pointer_cast<engine::FakeClock>(c.ResolveShared<engine::IClock>());
        app = std::dynamic_pointer_cast<engine::FakeApplicationInfo>(
            c.ResolveShared<engine::IApplicationInfo>());
    }

    // Returns the component; Owner() leads to its object, where tests attach further components.
    static engine::ui::Button& Button(engine::Object& parent, const std::string& name) {
        auto& object = parent.CreateChild(name);
        object.AddComponent<engine::ui::Image>();
        return object.AddComponent<engine::ui::Button>();
    }

    template <class T>
    static engine::AssetRef<T> Config(std::shared_ptr<T> value) {
        return engine::AssetRef<T>("config", std::move(value));
    }

    // Compares whole names: "invite_friend_pop_up_show" does not count towards
    // "invite_friend_pop_up".
    size_t Designs(const std::string& name) const {
        auto names = DesignEventNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }
};

}  // namespace metatest

// Arbitrary bytes as the remote configuration the analytics service delivers: reading it never
// stops the start-up, whatever it holds, and every value the game takes from it is one it can use.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "game/Analytics/AbTesting/RemoteConfigDto.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/SaveLoad/JsonObjectSerializer.h"

namespace {

template <class E>
bool IsNamedValue(E value) {
    for (E candidate : engine::EnumValues<E>())
        if (candidate == value) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    static game::SaveLoad::JsonObjectSerializer serializer;
    auto analytics = std::make_shared<engine::sdk::FakeGameAnalytics>();
    analytics->remoteConfigs.assign(reinterpret_cast<const char*>(data), size);
    analytics->remoteConfigsReady = true;

    game::Analytics::AbTesting::RemoteConfigManager manager(analytics);
    auto read = manager.Initialize(serializer);
    if (!read.IsCompleted() || read.Status() != engine::TaskStatus::Succeeded) __builtin_trap();
    if (!IsNamedValue(manager.InterstitialType()) || !IsNamedValue(manager.ProgressBarType()))
        __builtin_trap();

    // The level order is read from one member's text, itself JSON.
    if (auto dto = game::Analytics::AbTesting::ReadRemoteConfigDto(analytics->remoteConfigs)) {
        auto order =
            game::Analytics::AbTesting::RemoteConfigManager::GetLevelsOrder(dto->LevelsOrderJson, serializer);
        if (!order.IsCompleted() || order.Status() != engine::TaskStatus::Succeeded) __builtin_trap();
    }
    return 0;
}

#pragma once
// The social network's SDK: initialisation with a completion callback and a callback for when the SDK
// covers (false) or uncovers (true) the game, app activation and app events.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/sdk/EventData.h"

namespace engine::sdk {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const EventParameters& parameters = {}) = 0;
};

}  // namespace engine::sdk

// Loads every save record, in both save forms, from arbitrary file contents. A load may refuse the
// text with the game's own errors; anything else escaping, a crash or a hang is a bug. A record that
// loads must save and load back to the same values.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Errors.h"
#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SaveLoad/JsonObjectSerializer.h"

namespace {

using game::SaveLoad::Contracts::ISerializer;

template <class TData>
void LoadAndCheck(ISerializer& serializer, std::string_view text) {
    std::shared_ptr<TData> record;
    try {
        record = serializer.Deserialize<TData>(text);
    } catch (const engine::Error&) {
        return;  // refused: the start-up keeps the default record
    }
    if (!record) return;
    auto back = serializer.Deserialize<TData>(serializer.Serialize(*record));
    if (!back || engine::ToJson(*back) != engine::ToJson(*record)) std::abort();
}

template <class... Records>
void LoadEach(ISerializer& serializer, std::string_view text) {
    (LoadAndCheck<Records>(serializer, text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static game::SaveLoad::BinaryObjectSerializer binary;
    static game::SaveLoad::JsonObjectSerializer json;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (ISerializer* serializer : {static_cast<ISerializer*>(&binary), static_cast<ISerializer*>(&json)}) {
        LoadEach<game::Levels::ProgressData, game::Tutorials::TutorialData, game::ReviewRequest::ReviewData,
                 game::Settings::SettingsData, game::Community::CommunityData,
                 game::WalletService::ResourcesData>(*serializer, text);
    }
    return 0;
}

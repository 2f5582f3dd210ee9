// Arbitrary bytes as a configuration asset beside the game's content: the level catalogue, a level's
// configuration, the sound effects, the flying coins, the recipe book, the tips and every other type
// registered for content, chosen by the file's own "type". The file gives a record or a ContentError;
// the same bytes read as the plain ad configuration do too.
#include <cstdint>
#include <string_view>

#include "engine/scene/ConfigAsset.h"
#include "game/Ads/AdConfig.h"
#include "game/Levels/LevelsData.h"
#include "support/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FuzzAssets fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string id = fuzzsupport::Content().Write("Input.asset.json", bytes);
    try {
        const std::type_index type = engine::ConfigAssets::TypeOfFile(fuzz.assets, id);
        auto record = fuzzsupport::LoadOrRefuse(fuzz.assets, type, id);
        if (record && type == typeid(game::Levels::LevelsData)) {
            // The order of levels: every index the catalogue gives names a level.
            const auto& levels = *std::static_pointer_cast<game::Levels::LevelsData>(record);
            for (int i = 0; i < levels.TotalLevels(); ++i)
                if (levels.GetNextLevelIndex(i) < 0 || levels.GetNextLevelIndex(i) >= levels.TotalLevels())
                    __builtin_trap();
        }
    } catch (const engine::ContentError&) {
        // not a configuration file of a known type
    }
    (void)fuzzsupport::LoadOrRefuse<game::Ads::AdConfig>(fuzz.assets, id);
    return 0;
}

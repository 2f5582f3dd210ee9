// Arbitrary bytes as the sidecar of a real picture ("<picture>.sprite.json"): the sheet loads or is
// refused with a ContentError, and so does every sprite it names, which must then lie inside the
// picture.
#include <cstdint>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "support/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool linked =
        (fuzzsupport::Content().Link("Picture.svg", "sprites/effects/sparkle.svg"), true);
    (void)linked;
    fuzzsupport::FuzzAssets fuzz;
    const std::string sidecar =
        fuzzsupport::Content().Write("Picture.svg.sprite.json", {reinterpret_cast<const char*>(data), size});
    auto sheet = fuzzsupport::LoadOrRefuse<engine::SpriteSheet>(fuzz.assets, sidecar);
    auto whole = fuzzsupport::LoadOrRefuse<engine::Sprite>(fuzz.assets, "fuzz/Picture.svg");
    if (!sheet) return 0;
    for (const auto& [name, region] : sheet->sprites) {
        auto sprite = fuzzsupport::LoadOrRefuse<engine::Sprite>(fuzz.assets, "fuzz/Picture.svg#" + name);
        if (!sprite) continue;
        const engine::PixelRect r = sprite->Rect();
        const auto& texture = *sprite->GetTexture();
        if (r.x < 0 || r.y < 0 || static_cast<long long>(r.x) + r.width > texture.Width() ||
            static_cast<long long>(r.y) + r.height > texture.Height())
            __builtin_trap();
    }
    return 0;
}

#pragma once
// The sprite sorting layers. The tutorials lift the sprites they point at to Highlight, above the dark
// overlay, and put them back on Default afterwards.
#include <array>
#include <string_view>

namespace game::Layers {

struct SortingLayers {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view Highlight = "Highlight";

    // Bottom to top; for tools that list the layers.
    static constexpr std::array<std::string_view, 3> GetSortingLayers() { return {Default, UI, Highlight}; }
};

}  // namespace game::Layers

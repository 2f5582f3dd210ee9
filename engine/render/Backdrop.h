#pragma once
// The scene's backdrop goes on past the picture. Where the screen has room the picture does not fill (a
// phone held upright shows the picture at the narrowest shape the content is made for, with the screen
// above and below it to spare), the surround shows the backdrop as it lies in the world beyond the
// picture's edges, and past the backdrop's own edges a band of its outermost rows or columns again and
// again, as far as the screen goes. The picture itself is drawn as ever.
//
// Sits beside the backdrop's SpriteRenderer and takes its sprite, colour and flips. A band is given in
// art pixels (the sprite's own pixels before the picture scale); it should be a whole number of the
// picture's repeats (two rows of staggered tiles, a run of planks) so the copies meet without a seam.
// 0: that edge is not repeated, and the surround past it stays black.
#include <cstdint>
#include <tuple>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"

namespace engine {

class Camera;

class Backdrop : public Component, public SurroundDrawable {
public:
    float repeatTop = 0.0f;
    float repeatBottom = 0.0f;
    float repeatLeft = 0.0f;
    float repeatRight = 0.0f;
    // Over the backdrop's own colour, in the surround only: a darker tint sets the picture apart.
    Color tint = Color::White();

    static constexpr auto Fields() {
        return std::tuple{Field("repeatTop", &Backdrop::repeatTop).Range(0, 100000),
                          Field("repeatBottom", &Backdrop::repeatBottom).Range(0, 100000),
                          Field("repeatLeft", &Backdrop::repeatLeft).Range(0, 100000),
                          Field("repeatRight", &Backdrop::repeatRight).Range(0, 100000),
                          Field("tint", &Backdrop::tint)};
    }

    // Copies on each side at most: a band a few pixels wide does not fill a screen with thousands.
    static constexpr int MaxRepeats = 64;

    // Adds what the surround shows of this backdrop, in screen pixels, as one item of the sprite's texture
    // at the sprite renderer's sorting place; nothing without an enabled renderer showing a sprite.
    void SubmitSurround(DrawList& list, const Camera& camera, const ScreenLayout& layout,
                        uint64_t hierarchyIndex) const override;
};

}  // namespace engine

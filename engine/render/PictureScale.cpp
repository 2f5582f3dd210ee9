/*
 * Turns the screen pixels each art pixel covers into a stepped drawing scale, and separately holds
 * one process-wide scale that SVG files without a sprite sidecar load at.
 */
#include "engine/render/PictureScale.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

namespace {
// Relaxed access is enough: no other data is published through this value.
std::atomic<float> pictureScale{1.0f};
}

float PictureScaleFor(float pictureHeight, float viewUnitsTall, float artPixelsPerUnit) {
    const float artPixelsTall = viewUnitsTall * artPixelsPerUnit;
    // The negated comparisons also catch NaN, which would otherwise pass through the clamp.
    if (!(pictureHeight > 0.0f) || !(artPixelsTall > 0.0f) || !std::isfinite(pictureHeight / artPixelsTall))
        return 1.0f;
    const float needed = pictureHeight / artPixelsTall;
    // A hair of slack, so a screen that needs exactly a step (540 of 1080) is not pushed to the next.
    const float steps = std::ceil(needed * kPictureScaleSteps - 1e-4f);
    // For 1080 art pixels, a height of 800 gives 8.89, so 9/12; 2160 gives 24, cut to 12/12.
    return std::clamp(steps, 1.0f, static_cast<float>(kPictureScaleSteps)) / kPictureScaleSteps;
}

float PictureScale() {
    return pictureScale.load(std::memory_order_relaxed);
}

void SetPictureScale(float scale) {
    if (!(scale > 0.0f && scale <= 1.0f)) throw ArgumentOutOfRangeException("scale");
    pictureScale.store(scale, std::memory_order_relaxed);
}

float PictureScaleOfFile(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".svg") return 1.0f;
    std::error_code ec;
    // With the error code, a failed lookup counts as no sidecar instead of throwing.
    if (std::filesystem::exists(path + std::string(SpriteSheet::kSidecarSuffix), ec)) return 1.0f;
    return PictureScale();
}

}  // namespace engine

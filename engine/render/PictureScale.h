#pragma once
#include <string>

// How finely SVG pictures are drawn. The art is drawn for a view 1080 pixels tall; a smaller screen
// shows each art pixel on less than one of its own, so drawing the picture at full size only costs
// memory (a full-screen picture is 8 MB, and a window's renderer keeps a copy of its own). Pictures are
// drawn at the scale the screen needs instead, rounded up to a twelfth, so they are never blurrier than
// the screen and the picture cache keeps a few sizes of each, not one per window size. Common screen
// heights are multiples of 90 pixels (a twelfth of 1080: 540, 720, 900), so they need a step exactly.
// A sprite keeps its size in the world at any scale (its pixels per unit follow the scale).
//
// Headless runs keep scale 1 (their pictures are compared pixel for pixel); the app sets the scale of
// a window from its picture size, and AppOptions::pictureScale sets one for tests.
namespace engine {

// The steps a picture scale is rounded up to: 1/12, 2/12 ... 1.
inline constexpr int kPictureScaleSteps = 12;

// The scale a picture of pictureHeight screen pixels needs when it shows a view viewUnitsTall world
// units tall, for art of artPixelsPerUnit pixels a unit: the screen pixels one art pixel covers, rounded
// up to a step, at least the smallest step and at most 1. An empty picture needs 1.
float PictureScaleFor(float pictureHeight, float viewUnitsTall, float artPixelsPerUnit = 100.0f);

// The scale SVG pictures loaded as assets from now on are drawn at (1 until the app sets another);
// pictures loaded already keep theirs. Readable from any thread.
float PictureScale();
// Throws ArgumentOutOfRangeException outside (0, 1].
void SetPictureScale(float scale);

// The scale a picture file (a full path) is loaded at as an asset: PictureScale() for an SVG; 1 for
// other pictures, which cannot be drawn at another size, and for an SVG a sprite sheet cuts up, whose
// rectangles count the picture's own pixels.
float PictureScaleOfFile(const std::string& path);

}  // namespace engine

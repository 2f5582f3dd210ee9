#pragma once
// Image files: PNG (and whatever else SDL_image reads) and SVG, rasterised by SDL_image at the size
// its width and height give, optionally scaled. Loading needs no window, so headless runs load the
// same pictures.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// "Cannot load image 'path': reason" and the like.
class ImageFileError : public Error {
public:
    using Error::Error;
};

// A texture of the whole picture, named after the file (without folder and extension). An SVG is
// rasterised at scale times its own size, and the texture's ArtScale is that scale. A picture the
// picture preparer made into a texture ahead (and a window uploaded) is taken instead.
std::shared_ptr<Texture> LoadTexture(const std::string& path, float scale = 1.0f);
// The texture LoadTexture makes of the file's picture once drawn (at scale), the pixels moved in.
std::shared_ptr<Texture> PictureTexture(const std::string& path, Image&& image, float scale);
// The same texture without its pixels yet: they are read from the file (a drawn SVG from the picture
// cache) when first needed. For a picture of that size at that scale.
std::shared_ptr<Texture> DeferredPictureTexture(const std::string& path, int width, int height, float scale);
// A sprite over the whole texture of the file. pixelsPerUnit counts the file's own pixels, so a scaled
// SVG comes out sharper (or blurrier), not larger or smaller.
std::shared_ptr<Sprite> LoadSprite(const std::string& path, glm::vec2 pivot = {0.5f, 0.5f},
                                   float pixelsPerUnit = 100.0f, float scale = 1.0f);

Image LoadImageFile(const std::string& path, float scale = 1.0f);
void SavePng(const Image& image, const std::string& path);

// Textures keep row 0 at the bottom, images at the top.
std::shared_ptr<Texture> TextureFromImage(const Image& image, std::string name = {});
// Takes the image's pixels over instead of copying them.
std::shared_ptr<Texture> TextureFromImage(Image&& image, std::string name = {});
Image ImageFromTexture(const Texture& texture);

// The SVG document with its root size scaled (a view box is added when missing, so the drawing
// scales with it). Throws ImageFileError when the size is missing or not in pixels.
std::string ScaleSvgDocument(std::string_view svg, float scale);

}  // namespace engine

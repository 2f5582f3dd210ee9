#pragma once
// A world that draws: a camera and a headless backend bound in the project container, and a render
// system. Screen 1280x720 by default, so one world unit is 720 / 10.8 = 66.67 pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {

inline std::shared_ptr<engine::Texture> SolidTexture(int w, int h, engine::Rgba8 color,
                                                     std::string name = {}) {
    auto texture = std::make_shared<engine::Texture>(w, h, std::move(name));
    texture->SetPixels(std::vector<engine::Rgba8>(static_cast<size_t>(w) * h, color));
    texture->Apply();
    return texture;
}

// A sprite of w x h pixels of one colour, 100 pixels per unit, pivot at the centre.
inline std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, engine::Rgba8 color, std::string name = {}) {
    return std::make_shared<engine::Sprite>(SolidTexture(w, h, color, name), engine::PixelRect{0, 0, w, h},
                                            glm::vec2{0.5f, 0.5f}, 100.0f, name);
}

// A screen-space rectangle as one draw item, uv over the whole texture unless given.
inline engine::DrawItem ScreenQuad(glm::vec2 min, glm::vec2 max, engine::Color color,
                                   std::shared_ptr<engine::Texture> texture = nullptr,
                                   glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1}) {
    engine::DrawItem item;
    item.texture = std::move(texture);
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    engine::DrawList::AppendQuad(item.vertices, corners, uvMin, uvMax, color);
    return item;
}

struct RenderWorld {
    engine::World world;
    std::shared_ptr<engine::Camera> camera = std::make_shared<engine::Camera>();
    std::shared_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<engine::RenderSystem> render;

    explicit RenderWorld(glm::ivec2 screen = {1280, 720})
        : backend(std::make_shared<engine::HeadlessBackend>(screen)) {
        camera->SetScreenSize(screen);
        world.ProjectContainer().BindInstance<engine::Camera>(camera);
        world.ProjectContainer().BindInstance<engine::Backend>(backend);
        world.ProjectContainer().BindAlias<engine::Screen, engine::Backend>();
        render = std::make_unique<engine::RenderSystem>(world);
    }
    ~RenderWorld() { render.reset(); }

    engine::SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                      glm::vec3 position = {0, 0, 0}, engine::Object* parent = nullptr) {
        engine::Object& o = world.ActiveScene().CreateObject(name, parent);
        o.SetLocalPosition(position);
        return o.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    }

    // Runs one frame and rasterises it.
    engine::Image Frame() {
        world.RunFrames(1);
        return backend->ReadFrame();
    }
};

}  // namespace rendertest

#include "app/DemoScene.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/platform/App.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteRenderer.h"

namespace demo {

namespace {

using engine::Object;
using engine::SortingLayer;
using engine::SpriteRenderer;

// Moves its object up and down around where it started.
class Bob : public engine::Component {
public:
    Bob(float amplitude, float period) : _amplitude(amplitude), _period(period) {}
    void OnCreate() override { _base = Owner().LocalPosition(); }
    void OnUpdate() override {
        const float phase = static_cast<float>(GetTime().TimeSinceStart() / _period) * 6.2831853f;
        Owner().SetLocalPosition(_base + glm::vec3(0.0f, std::sin(phase) * _amplitude, 0.0f));
    }

private:
    float _amplitude, _period;
    glm::vec3 _base{0.0f};
};

// Runs the reveal of its renderer's material from nothing to all and back, over and over.
class RevealLoop : public engine::Component {
public:
    explicit RevealLoop(float period) : _period(period) {}
    void OnUpdate() override {
        auto* renderer = Owner().GetComponent<SpriteRenderer>();
        if (!renderer || !renderer->GetMaterial()) return;
        const double t = std::fmod(GetTime().TimeSinceStart() / _period, 1.0);
        renderer->GetMaterial()->SetFloat(engine::Shaders::RevealAmount,
                                          static_cast<float>(t < 0.5 ? 2 * t : 2 - 2 * t));
    }

private:
    float _period;
};

SpriteRenderer& AddSprite(engine::Scene& scene, const std::string& name, const std::string& file,
                          glm::vec3 position, int order, SortingLayer layer = SortingLayer::Default) {
    Object& object = scene.CreateObject(name);
    object.SetLocalPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>(engine::LoadSprite(file));
    renderer.SetSortingOrder(order);
    renderer.SetSortingLayer(layer);
    return renderer;
}

}  // namespace

std::unique_ptr<engine::Scene> BuildDemoScene(engine::World& world, const std::string& contentDir) {
    auto scene = world.NewScene(kSceneName);
    const std::string sprites = contentDir + "/sprites/";
    // The kitchen fills the 16:9 view exactly: 1920 x 1080 pixels at 100 pixels per unit.
    AddSprite(*scene, "Kitchen", sprites + "kitchen/background_kitchen.svg", {0, 0, 0}, -100);

    AddSprite(*scene, "Board", sprites + "kitchen/cutting_board.svg", {-4.6f, -2.4f, 0}, 0);
    SpriteRenderer& knife = AddSprite(*scene, "Knife", sprites + "kitchen/knife.svg", {-3.6f, -3.4f, 0}, 2);
    knife.Owner().SetLocalEulerAngles({0, 0, 15});
    SpriteRenderer& apple =
        AddSprite(*scene, "HoppingApple", sprites + "fruit_salad/apple.svg", {-5.2f, -1.7f, 0}, 1);
    apple.Owner().AddComponent<Bob>(0.4f, 2.0f);

    // Order puts the strawberry behind the bowl although it was created first and stands in front.
    AddSprite(*scene, "Strawberry", sprites + "fruit_salad/strawberry.svg", {2.9f, -1.4f, 0}, -1);
    AddSprite(*scene, "Bowl", sprites + "kitchen/bowl_empty.svg", {2.0f, -2.3f, 0}, 0);
    // The full bowl lies over the empty one and is revealed across it, over and over.
    SpriteRenderer& salad =
        AddSprite(*scene, "Salad", sprites + "kitchen/bowl_salad_full.svg", {2.0f, -2.3f, 0}, 1);
    salad.SetMaterial(std::make_shared<engine::Material>(engine::Shaders::Reveal, "DemoReveal"));
    salad.Owner().AddComponent<RevealLoop>(4.0f);

    // The hand sits on the top layer: its order would put it behind everything on Default.
    SpriteRenderer& hand = AddSprite(*scene, "HintHand", sprites + "ui/hand_pointer.svg", {4.3f, -0.6f, 0},
                                     -1000, SortingLayer::Highlight);
    hand.Owner().AddComponent<Bob>(0.25f, 1.0f);
    return scene;
}

void ShowDemoScene(engine::App& app) {
    try {
        app.GetWorld().ReplaceScene(BuildDemoScene(app.GetWorld(), app.Options().contentDir));
    } catch (const engine::Error& e) {
        engine::Log::Error("Demo", e.what());
    }
}

}  // namespace demo

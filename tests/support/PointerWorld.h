#pragma once
// A headless world with a pointer, a camera (1280x720, size 5.4) and the pointer systems installed,
// plus small helpers to press, move and release as a finger would, one frame at a time.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace testing_support {

struct PointerWorld {
    engine::World world;
    std::shared_ptr<engine::Pointer> pointer = std::make_shared<engine::Pointer>();
    std::shared_ptr<engine::Camera> camera = std::make_shared<engine::Camera>();
    std::shared_ptr<engine::PointerInput> input;

    PointerWorld() {
        world.ProjectContainer().BindInstance<engine::Pointer>(pointer);
        world.ProjectContainer().BindInstance<engine::Camera>(camera);
        input = engine::InstallPointerInput(world);
    }

    engine::Object& Create(const std::string& name, engine::Object* parent = nullptr) {
        return world.ActiveScene().CreateObject(name, parent);
    }

    glm::vec2 ScreenOf(glm::vec3 worldPoint) const { return camera->WorldToScreen(worldPoint); }

    void Frame() { world.RunFrames(1); }
    void PressAt(glm::vec2 screen) {
        pointer->MoveTo(screen);
        pointer->SetButton(true);
        Frame();
    }
    void MoveTo(glm::vec2 screen) {
        pointer->MoveTo(screen);
        Frame();
    }
    void ReleaseAt(glm::vec2 screen) {
        pointer->MoveTo(screen);
        pointer->SetButton(false);
        Frame();
    }
    void TapAt(glm::vec2 screen) {
        PressAt(screen);
        ReleaseAt(screen);
    }
};

// Writes "name.down", "name.drag", "name.up" (with "!over" / "!cancel" on such releases) into a journal.
struct PointerRecorder : engine::Component, engine::IPointerHandler {
    std::vector<std::string>* journal;
    std::string name;
    std::vector<glm::vec3> worldPositions;
    std::vector<glm::vec2> screenPositions;
    PointerRecorder(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
    void OnPointerDown(const engine::PointerEventData& d) override {
        journal->push_back(name + ".down");
        Note(d);
    }
    void OnPointerDrag(const engine::PointerEventData& d) override {
        journal->push_back(name + ".drag");
        Note(d);
    }
    void OnPointerUp(const engine::PointerEventData& d) override {
        std::string s = name + ".up";
        if (!d.overTarget) s += "!over";
        if (d.cancelled) s += "!cancel";
        journal->push_back(s);
        Note(d);
    }
    void Note(const engine::PointerEventData& d) {
        worldPositions.push_back(d.worldPosition);
        screenPositions.push_back(d.screenPosition);
    }
};

// A stand-in renderer: only its sorting layer and order matter to picking.
struct FakeRenderer : engine::Component, engine::Drawable {
    engine::SortingLayer layer;
    int order;
    FakeRenderer(engine::SortingLayer l, int o) : layer(l), order(o) {}
    const engine::Drawable* AsDrawable() const override { return this; }
    void Submit(engine::DrawList&, const engine::RenderContext&) const override {}
    engine::SortingLayer GetSortingLayer() const override { return layer; }
    int GetSortingOrder() const override { return order; }
};

// An object with a unit box collider that writes its pointer events into the journal.
inline engine::Object& Pressable(PointerWorld& w, const std::string& name, std::vector<std::string>& journal,
                                 glm::vec3 position = glm::vec3(0.0f)) {
    engine::Object& o = w.Create(name);
    o.SetLocalPosition(position);
    o.AddComponent<engine::BoxCollider2D>();
    o.AddComponent<PointerRecorder>(&journal, name);
    return o;
}

}  // namespace testing_support

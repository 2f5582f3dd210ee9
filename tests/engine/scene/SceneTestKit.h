#pragma once
// Small component types and a throwaway content folder for the scene and asset tests.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/objects/Component.h"
#include "engine/objects/World.h"
#include "engine/scene/Content.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/SceneInstaller.h"

namespace scenetest {

enum class Flavour { Sweet, Salty, Sour };

// Something a player can drag, implemented by more than one component type.
class IGrabbable {
public:
    virtual ~IGrabbable() = default;
    virtual int GrabOrder() const = 0;
};

// Every lifecycle call of the recording components, in order: "Bowl.construct", "Bowl.create", ...
std::vector<std::string>& Journal();

class Recorder : public engine::Component {
public:
    std::string tag;
    int updates = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field("tag", &Recorder::tag)}; }

    void Construct(engine::Container&) override { Note("construct"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnUpdate() override { ++updates; }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { Journal().push_back((tag.empty() ? Owner().Name() : tag) + "." + what); }
};

class Item : public engine::Component, public IGrabbable {
public:
    int stepId = -1;
    engine::Handle<engine::Object> home;
    engine::Handle<Item> partner;
    int GrabOrder() const override { return stepId; }
    static constexpr auto Fields() {
        return std::tuple{engine::Field("stepId", &Item::stepId), engine::Field("home", &Item::home),
                          engine::Field("partner", &Item::partner)};
    }
};

// A second grabbable type, without fields.
class Handle2 : public engine::Component, public IGrabbable {
public:
    int GrabOrder() const override { return 100; }
};

struct Group {
    bool UseCustomTargetAmount = false;
    int CustomTargetAmount = -1;
    std::vector<engine::Handle<Item>> Items;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("UseCustomTargetAmount", &Group::UseCustomTargetAmount),
                          engine::Field("CustomTargetAmount", &Group::CustomTargetAmount),
                          engine::Field("Items", &Group::Items)};
    }
};

struct Settings {
    std::string label = "none";
    float limit = 300.0f;
    std::vector<std::string> levels;
    engine::AssetRef<Settings> next;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("label", &Settings::label), engine::Field("limit", &Settings::limit),
                          engine::Field("levels", &Settings::levels), engine::Field("next", &Settings::next)};
    }
};

// A field of every kind a scene file can set; the initialisers are the defaults a file may leave out.
class Everything : public engine::Component {
public:
    int count = 7;
    float speed = 1.5f;
    bool flag = false;
    std::string title = "untitled";
    Flavour flavour = Flavour::Sweet;
    glm::vec2 offset{1.0f, 2.0f};
    glm::vec3 point{0.0f};
    engine::Color tint = engine::Color::White();
    std::vector<int> numbers;
    std::map<std::string, float> weights;
    std::optional<int> maybe;
    std::vector<Group> groups;
    engine::Handle<engine::Object> target;
    engine::Handle<Item> item;
    engine::Handle<IGrabbable> grabbable;
    std::vector<engine::Handle<IGrabbable>> grabbables;
    engine::AssetRef<Settings> settings;
    engine::TemplateRef<> piece;
    engine::TemplateRef<Item> itemTemplate;

    static constexpr auto Fields() {
        using E = Everything;
        return std::tuple{engine::Field("count", &E::count),
                          engine::Field("speed", &E::speed),
                          engine::Field("flag", &E::flag),
                          engine::Field("title", &E::title),
                          engine::Field("flavour", &E::flavour),
                          engine::Field("offset", &E::offset),
                          engine::Field("point", &E::point),
                          engine::Field("tint", &E::tint),
                          engine::Field("numbers", &E::numbers),
                          engine::Field("weights", &E::weights),
                          engine::Field("maybe", &E::maybe),
                          engine::Field("groups", &E::groups),
                          engine::Field("target", &E::target),
                          engine::Field("item", &E::item),
                          engine::Field("grabbable", &E::grabbable),
                          engine::Field("grabbables", &E::grabbables),
                          engine::Field("settings", &E::settings),
                          engine::Field("piece", &E::piece),
                          engine::Field("itemTemplate", &E::itemTemplate)};
    }
};

// A step of a Needy: where it happens, and its order in 0..10.
struct NeedyStep {
    engine::Handle<engine::Object> at;
    int order = 0;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("at", &NeedyStep::at).Required(),
                          engine::Field("order", &NeedyStep::order).Range(0, 10)};
    }
};

// Fields with rules: a home it cannot work without, targets it needs unless it is a click, a share
// in 0..1 and steps whose records have rules of their own.
class Needy : public engine::Component {
public:
    engine::Handle<engine::Object> home;
    bool isClick = false;
    std::vector<engine::Handle<engine::Object>> targets;
    float share = 0.5f;
    std::vector<NeedyStep> steps;
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("home", &Needy::home).Required(), engine::Field("isClick", &Needy::isClick),
            engine::Field("targets", &Needy::targets).RequiredUnless("isClick"),
            engine::Field("share", &Needy::share).Range(0, 1), engine::Field("steps", &Needy::steps)};
    }
};

// Something the scene installer binds and components resolve in Construct.
struct Counter {
    int value = 0;
};

class Installer : public engine::SceneInstaller {
public:
    engine::Handle<Item> item;
    static constexpr auto Fields() { return std::tuple{engine::Field("item", &Installer::item)}; }
    void InstallBindings(engine::Container& container) override;
};

// Resolves what the installer bound.
class NeedsCounter : public engine::Component {
public:
    Counter* counter = nullptr;
    Item* item = nullptr;
    void Construct(engine::Container& container) override;
};

// A throwaway content folder; every test gets its own.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }
    void Write(const std::string& relativePath, const std::string& text) const;

private:
    std::filesystem::path _dir;
};

}  // namespace scenetest

ENGINE_ENUM_NAMES(scenetest::Flavour, Sweet, Salty, Sour)

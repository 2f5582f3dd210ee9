// Arbitrary bytes as a scene file: the loader must turn every input into either a scene or a
// ContentError, never a crash, a leak or undefined behaviour. A scene that loads is also run for a
// couple of frames, with its components copying templates and following their references.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"
#include "engine/scene/Content.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/SceneInstaller.h"

namespace fuzzscene {

// Gives the loader an enum field to read; Fancy also lets a Part destroy itself in OnUpdate.
enum class Kind { Plain, Fancy };

// Not derived from Component, so a handle to it makes the loader find a component through an
// interface it implements.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    virtual int Touch() const = 0;
};

// A record nested in a list, so object and interface references are also read from inside an array
// element.
struct Row {
    int number = 0;
    std::vector<engine::Handle<engine::Object>> objects;
    std::vector<engine::Handle<ITouchable>> touchables;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("number", &Row::number), engine::Field("objects", &Row::objects),
                          engine::Field("touchables", &Row::touchables)};
    }
};

// An asset that can refer to others of its own type, which allows both chains and loops, and to a
// template.
struct Config {
    std::string name;
    std::vector<engine::AssetRef<Config>> more;
    engine::TemplateRef<> piece;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("name", &Config::name), engine::Field("more", &Config::more),
                          engine::Field("piece", &Config::piece)};
    }
};

// Copies made per input; a template that copies itself on creation stops here.
int g_spawns = 0;

// Carries fields of many kinds, so one component type takes the loader through scalars,
// containers, nested records, handles, assets and templates. Its callbacks then use what was
// loaded, so that a bad reference shows up when followed and not only while loading.
class Part : public engine::Component, public ITouchable {
public:
    int value = 0;
    float speed = 1;
    bool flag = false;
    std::string text;
    Kind kind = Kind::Plain;
    glm::vec3 point{0.0f};
    engine::Color tint;
    std::vector<int> list;
    std::map<std::string, int> table;
    std::optional<float> maybe;
    std::vector<Row> rows;
    engine::Handle<engine::Object> object;
    engine::Handle<Part> part;
    engine::Handle<ITouchable> touchable;
    engine::AssetRef<Config> config;
    engine::TemplateRef<> piece;
    engine::TemplateRef<Part> partTemplate;

    // The quoted names are the keys used in the JSON, including the templates that FuzzContent
    // writes.
    static constexpr auto Fields() {
        return std::tuple{engine::Field("value", &Part::value),
                          engine::Field("speed", &Part::speed),
                          engine::Field("flag", &Part::flag),
                          engine::Field("text", &Part::text),
                          engine::Field("kind", &Part::kind),
                          engine::Field("point", &Part::point),
                          engine::Field("tint", &Part::tint),
                          engine::Field("list", &Part::list),
                          engine::Field("table", &Part::table),
                          engine::Field("maybe", &Part::maybe),
                          engine::Field("rows", &Part::rows),
                          engine::Field("object", &Part::object),
                          engine::Field("part", &Part::part),
                          engine::Field("touchable", &Part::touchable),
                          engine::Field("config", &Part::config),
                          engine::Field("piece", &Part::piece),
                          engine::Field("partTemplate", &Part::partTemplate)};
    }

    int Touch() const override { return value; }

    void OnCreate() override {
        if (g_spawns >= 8) return;
        if (piece.Original()) {
            // Counted before the copy is made, so a copy whose own OnCreate runs inside
            // Instantiate already sees the higher number.
            ++g_spawns;
            piece.Instantiate(Owner(), point, point);
        }
        // The limit is tested again because the first copy may have used up the budget: entering
        // with 7, the piece brings it to 8 and this branch is skipped.
        if (partTemplate.Original() && g_spawns < 8) {
            ++g_spawns;
            // Writing to the returned component checks that it is a usable Part.
            partTemplate.Instantiate(Owner().GetScene(), point).value += 1;
        }
        // Switches the object off from within its own creation, after any copies have been made.
        if (flag) Owner().SetActive(false);
    }

    void OnUpdate() override {
        int sum = 0;
        // Each handle is tested before use, since the scene may leave it empty or its target may
        // have been destroyed.
        if (part) sum += part->value;
        if (touchable) sum += touchable->Touch();
        if (object) sum += static_cast<int>(object->ChildCount());
        for (const Row& row : rows)
            for (const auto& t : row.touchables)
                if (t) sum += t->Touch();
        // The sum decides whether the component goes, so the reads above have an effect: a Fancy
        // part with a sum of 3 destroys itself, one with 4 stays.
        if (kind == Kind::Fancy && sum % 2 == 1) Destroy();
    }
};

class Installer : public engine::SceneInstaller {
public:
    engine::Handle<Part> part;
    static constexpr auto Fields() { return std::tuple{engine::Field("part", &Installer::part)}; }
    void InstallBindings(engine::Container& container) override {
        // With no part set nothing is bound, and Reader then has to cope with a missing binding.
        if (part) container.BindExisting<Part>(*part);
    }
};

class Reader : public engine::Component {
public:
    void Construct(engine::Container& container) override {
        // TryResolve gives null when no Part is bound, so a scene without an installer passes
        // through; otherwise the write touches the bound part.
        if (Part* p = container.TryResolve<Part>()) p->value += 1;
    }
};

}  // namespace fuzzscene

// These names must match the ones in the JSON: the enum names for "kind", "FuzzPart" in the
// templates and "FuzzConfig" in the configuration files.
ENGINE_ENUM_NAMES(fuzzscene::Kind, Plain, Fancy)
ENGINE_REGISTER_COMPONENT(fuzzscene::Part, "FuzzPart")
ENGINE_REGISTER_COMPONENT(fuzzscene::Installer, "FuzzInstaller")
ENGINE_REGISTER_COMPONENT(fuzzscene::Reader, "FuzzReader")
ENGINE_REGISTER_CONFIG_ASSET(fuzzscene::Config, "FuzzConfig")

namespace {

// A small content folder the fuzzed scenes can refer to: a configuration chain, one that loops
// back on itself, and two templates.
class FuzzContent {
public:
    FuzzContent() {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/scene-loader-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        dir = made;
        // Leads on to both B and template T, so loading A follows an asset reference and a
        // template reference.
        Write("config/A.asset.json",
              R"({"type": "FuzzConfig", "fields": {"name": "a", "more": ["config/B.asset.json"],
                  "piece": "templates/T.template.json"}})");
        Write("config/B.asset.json", R"({"type": "FuzzConfig", "fields": {"name": "b"}})");
        Write("config/Loop.asset.json",
              R"({"type": "FuzzConfig", "fields": {"more": ["config/Loop.asset.json"]}})");
        // References run both ways: the root points to itself and down to Kid, and Kid points back
        // up to the root through the interface.
        Write(
            "templates/T.template.json",
            R"({"root": {"name": "T", "components": [{"type": "FuzzPart", "fields": {"part": "T", "object": "T/Kid"}}],
                  "children": [{"name": "Kid", "components": [{"type": "FuzzPart", "fields": {"touchable": "T"}}]}]}})");
        // The piece names the template's own root, so creating a copy asks for another until
        // g_spawns reaches its limit.
        Write(
            "templates/Self.template.json",
            R"({"root": {"name": "S", "components": [{"type": "FuzzPart", "fields": {"piece": {"object": "S"}}}]}})");
        std::filesystem::create_directories(dir / "scenes");
    }
    ~FuzzContent() {
        // The error code overload keeps a failed removal from throwing, which would end the
        // process from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        // An output stream does not create missing folders, so they come first. The temporary
        // stream closes at the end of its statement, leaving the file written before the next
        // step.
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }
    std::filesystem::path dir;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and shared by later ones, so the files are written once per
    // process.
    static FuzzContent content;
    // The comma expression turns console logging off once, as part of initialising the static.
    static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    // Each input gets the full budget of copies, so its result does not depend on those run before
    // it.
    fuzzscene::g_spawns = 0;
    // A world and catalogue per input: nothing an input leaves behind reaches the next one.
    engine::World world;
    // Declared after the world it refers to, so it is destroyed first.
    engine::Content loader(world, content.dir);
    try {
        std::string_view text(reinterpret_cast<const char*>(data), size);
        // The scene is built before ReplaceScene is entered, so a refused text never reaches the
        // world.
        world.ReplaceScene(loader.BuildSceneFromText("Fuzz", text, "fuzz.scene.json"));
        // The second frame runs after any Destroy calls made in the first, so handles to those
        // parts are tested again.
        world.RunFrames(2);
    } catch (const engine::ContentError&) {
        // Bad content is reported, never a crash: that is the whole contract.
    }
    return 0;
}

// Loading a large level: 2,000 objects, 5,000 components and 10,000 references, from the scene file
// on disk to a built scene, and on to a live one (injected, created, enabled, first frame run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Content.h"

namespace scenebench {

// An interface outside the component hierarchy. Item implements it and Link::target refers to it,
// so the scene also holds references typed by interface, not only by concrete class.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    virtual int Touch() const = 0;
};

class Item : public engine::Component, public ITouchable {
public:
    int id = 0;
    float weight = 1;
    std::string label;
    engine::Handle<engine::Object> home;
    engine::Handle<Item> partner;
    int Touch() const override { return id; }
    static constexpr auto Fields() {
        return std::tuple{engine::Field("id", &Item::id), engine::Field("weight", &Item::weight),
                          engine::Field("label", &Item::label), engine::Field("home", &Item::home),
                          engine::Field("partner", &Item::partner)};
    }
};

class Link : public engine::Component {
public:
    engine::Handle<ITouchable> target;
    engine::Handle<engine::Object> anchor;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("target", &Link::target), engine::Field("anchor", &Link::anchor)};
    }
};

class Group : public engine::Component {
public:
    std::vector<engine::Handle<Item>> items;
    static constexpr auto Fields() { return std::tuple{engine::Field("items", &Group::items)}; }
};

}  // namespace scenebench

ENGINE_REGISTER_COMPONENT(scenebench::Item, "BenchItem")
ENGINE_REGISTER_COMPONENT(scenebench::Link, "BenchLink")
ENGINE_REGISTER_COMPONENT(scenebench::Group, "BenchGroup")

namespace {

constexpr int kStations = 200;
constexpr int kItemsPerStation = 9;  // 200 stations + 1,800 items = 2,000 objects

// An item below 0 means the station itself: (3, -1) gives "Station3", while (3, 4) gives
// "Station3/Item4", the path of a child under its station.
std::string ObjectPath(int station, int item) {
    std::string path = "Station" + std::to_string(station);
    return item < 0 ? path : path + "/Item" + std::to_string(item);
}

// Every object has an item (2 references) and a link (2 references); every other object a group
// (2 references): 5,000 components, 10,000 references, all pointing across the scene.
engine::Json ObjectEntry(int station, int item, int index) {
    const int total = kStations * (kItemsPerStation + 1);
    // Finds the path of the object that lies offset places further on in file order, where each
    // station is followed directly by its items. The modulo wraps at the end, so every path names
    // an object that exists: index 1999 with offset 1 gives Station0.
    auto other = [&](int offset) {
        int n = (index + offset) % total;
        // Each station takes a block of ten numbers. The first is the station, which the -1 turns
        // into item -1; the rest are its items. For n = 27, s is 2 and i is 6, so the path is
        // Station2/Item6.
        int s = n / (kItemsPerStation + 1), i = n % (kItemsPerStation + 1) - 1;
        return ObjectPath(s, i);
    };
    engine::Json components = engine::Json::array();
    // Home, partner and target are all written as plain object paths. A path can stand for a
    // partner or a target because every object carries a BenchItem, which is both an Item and an
    // ITouchable.
    components.push_back({{"type", "BenchItem"},
                          {"fields",
                           {{"id", index},
                            {"weight", index * 0.5},
                            {"label", "item " + std::to_string(index)},
                            {"home", other(1)},
                            {"partner", other(7)}}}});
    components.push_back({{"type", "BenchLink"}, {"fields", {{"target", other(13)}, {"anchor", other(29)}}}});
    // Half the indices are even, so 1,000 groups join the 2,000 items and 2,000 links.
    if (index % 2 == 0)
        components.push_back({{"type", "BenchGroup"}, {"fields", {{"items", {other(3), other(5)}}}}});
    std::string name = item < 0 ? "Station" + std::to_string(station) : "Item" + std::to_string(item);
    // Integer division lays the objects out in rows of 40: index 85 gets position (5, 2, 0).
    return {{"name", name}, {"position", {index % 40, index / 40, 0}}, {"components", components}};
}

std::string LargeScene() {
    engine::Json roots = engine::Json::array();
    int index = 0;
    for (int s = 0; s < kStations; ++s) {
        // The station must take its number before its items do, because other() decodes indices by
        // that layout. In another order the references would still resolve, but not at the
        // intended distances.
        engine::Json station = ObjectEntry(s, -1, index++);
        station["children"] = engine::Json::array();
        for (int i = 0; i < kItemsPerStation; ++i)
            station["children"].push_back(ObjectEntry(s, i, index++));
        // The station is copied into the array, so its children have to be filled in before this.
        roots.push_back(station);
    }
    return engine::Json{{"objects", roots}}.dump(1);
}

class LargeContent {
public:
    LargeContent() {
        dir = std::filesystem::temp_directory_path() / ("scene-load-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a benchmark can read it.
        std::ofstream(dir / "scenes/Large.scene.json") << LargeScene();
        engine::Log::SetConsoleEnabled(false);
    }
    ~LargeContent() {
        // With an error code a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

// Built on the first call and shared by both benchmarks, so the scene is generated and written
// once, before the timed loop of whichever runs first. The folder goes at program exit.
LargeContent& Content() {
    static LargeContent content;
    return content;
}

void BM_BuildLargeScene(benchmark::State& state) {
    engine::World world;
    engine::Content content(world, Content().dir);
    for (auto _ : state) {
        auto scene = content.BuildScene("Large");
        // The scene is released at the end of each pass, inside the timed loop, so that cost is
        // part of the result.
        benchmark::DoNotOptimize(scene.get());
    }
    state.counters["objects"] = kStations * (kItemsPerStation + 1);
}
BENCHMARK(BM_BuildLargeScene)->Unit(benchmark::kMillisecond);

void BM_LoadLargeSceneLive(benchmark::State& state) {
    engine::World world;
    engine::Content content(world, Content().dir);
    // Each round also runs the new scene's first frame and tears the previous scene down, as a
    // level change in the game does.
    for (auto _ : state) {
        // The world outlives the rounds, so from the second one on, a large scene that has been
        // live is replaced. The first round replaces only the world's initial scene.
        world.ReplaceScene(content.BuildScene("Large"));
        world.RunFrames(1);
        benchmark::DoNotOptimize(&world.ActiveScene());
    }
}
BENCHMARK(BM_LoadLargeSceneLive)->Unit(benchmark::kMillisecond);

}  // namespace

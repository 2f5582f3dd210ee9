// Cost of one frame while 200 coins fly at once (the flying-coin manager as content makes it).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/TemplateBinding.h"
#include "game/WalletService/FlyingResourcesManager.h"

namespace {

using game::WalletService::FlyingResourcesManager;

constexpr int kCoins = 200;

struct Flights {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::unique_ptr<engine::Assets> assets;
    FlyingResourcesManager* manager = nullptr;
    engine::Object* from = nullptr;
    engine::Object* to = nullptr;

    Flights() {
        engine::Log::SetConsoleEnabled(false);
        world->ProjectContainer().BindInstance(std::make_shared<engine::Camera>());
        assets = std::make_unique<engine::Assets>(*world, COOKING_DEFAULT_CONTENT_DIR);
        const std::string id = "templates/FlyingResourcesManager.template.json";
        engine::BindFromTemplate<FlyingResourcesManager>(
            world->ProjectContainer(), *world,
            engine::TemplateRef<FlyingResourcesManager>(
                engine::TemplateSource::FromAsset(id, assets->Load<engine::Template>(id))));
        manager = &world->ProjectContainer().Resolve<FlyingResourcesManager>();
        from = &world->ActiveScene().CreateObject("Plate");
        to = &world->ActiveScene().CreateObject("Counter");
        from->SetPosition({2, -2, 0});
        to->SetPosition({-8, 4.5f, 0});
    }
    ~Flights() {
        assets.reset();  // the catalogue belongs to its world and goes first
        world.reset();
    }
    void Burst() { manager->Play(*from, *to, kCoins, 1.0f, true); }
};

// Every frame of the flights, from burst to landing, a new burst as soon as the last coin lands.
void BM_Frame_200FlyingCoins(benchmark::State& state) {
    Flights flights;
    flights.Burst();
    for (auto _ : state) {
        flights.world->Frame(1.0f / 60.0f);
        if (flights.manager->Pool().CountActive() == 0) {
            state.PauseTiming();
            flights.Burst();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Frame_200FlyingCoins)->Unit(benchmark::kMicrosecond);

// The same world with nothing flying: what the frame costs without the coins.
void BM_Frame_NoCoins(benchmark::State& state) {
    Flights flights;
    for (auto _ : state)
        flights.world->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_Frame_NoCoins)->Unit(benchmark::kMicrosecond);

}  // namespace

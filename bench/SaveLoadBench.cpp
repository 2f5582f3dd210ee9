// What a save and a load of each record cost against writing and reading the same bytes plainly.
// A save is the whole path the game takes (serialize, temporary file, flush to disk, rename); the
// plain write replaces the file in place without flushing, which is what a save costs without its
// crash safety.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/FileSystemDataStorage.h"
#include "game/SaveLoad/SaveDataKeysProvider.h"
#include "game/SaveLoad/SaveFiles.h"
#include "game/SaveLoad/SaveLoadService.h"
#include "tests/game/SaveLoad/SampleRecords.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;

template <class TData>
std::shared_ptr<TData> Sample();
template <>
std::shared_ptr<ProgressData> Sample() {
    return SampleProgress();
}
template <>
std::shared_ptr<TutorialData> Sample() {
    return SampleTutorials();
}
template <>
std::shared_ptr<ReviewData> Sample() {
    return SampleReview();
}
template <>
std::shared_ptr<SettingsData> Sample() {
    return SampleSettings();
}
template <>
std::shared_ptr<CommunityData> Sample() {
    return SampleCommunity();
}
template <>
std::shared_ptr<ResourcesData> Sample() {
    return SampleResources();
}

struct Bench {
    Bench() { engine::Log::SetConsoleEnabled(false); }
    testsupport::TempFolder folder;
    std::shared_ptr<game::SaveLoad::BinaryObjectSerializer> serializer =
        std::make_shared<game::SaveLoad::BinaryObjectSerializer>();
    game::SaveLoad::SaveLoadService service{
        serializer, std::make_shared<game::SaveLoad::FileSystemDataStorage>(folder.Path(), "data"),
        std::make_shared<game::SaveLoad::SaveDataKeysProvider>()};
    template <class TData>
    fs::path FileOf() const {
        return folder.Path() / (game::SaveLoad::SaveDataKeysProvider().Provide<TData>() + ".data");
    }
};

void PlainWrite(const fs::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::close(fd);
}

template <class TData>
void BM_Save(benchmark::State& state) {
    Bench bench;
    auto record = Sample<TData>();
    for (auto _ : state)
        bench.service.Save(record);
    state.SetLabel(std::to_string(fs::file_size(bench.FileOf<TData>())) + " bytes");
}

template <class TData>
void BM_PlainWrite(benchmark::State& state) {
    Bench bench;
    const std::string bytes = bench.serializer->Serialize(*Sample<TData>());
    const fs::path file = bench.FileOf<TData>();
    for (auto _ : state)
        PlainWrite(file, bytes);
}

// The work of a load: the file's text, then a fresh record from it. (The asynchronous load does this
// on the storage's worker and resumes in the next frame.)
template <class TData>
void BM_Load(benchmark::State& state) {
    Bench bench;
    bench.service.Save(Sample<TData>());
    const fs::path file = bench.FileOf<TData>();
    for (auto _ : state) {
        auto record = bench.serializer->Deserialize<TData>(game::SaveLoad::ReadTextFile(file));
        benchmark::DoNotOptimize(record);
    }
}

template <class TData>
void BM_PlainRead(benchmark::State& state) {
    Bench bench;
    bench.service.Save(Sample<TData>());
    const fs::path file = bench.FileOf<TData>();
    char buffer[65536];
    for (auto _ : state) {
        int fd = ::open(file.c_str(), O_RDONLY);
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        benchmark::DoNotOptimize(got);
    }
}

#define SAVE_LOAD_BENCHMARKS(Record)           \
    BENCHMARK_TEMPLATE(BM_Save, Record);       \
    BENCHMARK_TEMPLATE(BM_PlainWrite, Record); \
    BENCHMARK_TEMPLATE(BM_Load, Record);       \
    BENCHMARK_TEMPLATE(BM_PlainRead, Record);

SAVE_LOAD_BENCHMARKS(ProgressData)
SAVE_LOAD_BENCHMARKS(TutorialData)
SAVE_LOAD_BENCHMARKS(ReviewData)
SAVE_LOAD_BENCHMARKS(SettingsData)
SAVE_LOAD_BENCHMARKS(CommunityData)
SAVE_LOAD_BENCHMARKS(ResourcesData)

}  // namespace

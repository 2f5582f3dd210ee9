// The heap an app starts with gives back what a level's pictures freed: middle-sized blocks get their
// own mapping even after a big picture was freed (which would otherwise raise the threshold), and the
// threads that draw pictures share a few heaps instead of keeping one each; and memory freed at the
// top of the heap stays there for the next frame instead of going back to the system each time.
#include <gtest/gtest.h>

// Only where the C library's heap is the one in use (an address sanitizer brings its own).
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <unistd.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/HeapTuning.h"

namespace {

// Starts an app the way the game does, which tunes the heap.
void StartAnApp() {
    engine::AppOptions options;
    options.headless = true;
    options.frames = 0;
    options.windowSize = {160, 90};
    engine::App app(options, std::make_shared<engine::HeadlessBackend>(glm::ivec2{160, 90}));
    ASSERT_FALSE(app.Start().has_value());
}

// Ends a check that runs in a process of its own, saying why.
[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(1);
}

// Blocks held in mappings of their own.
size_t OwnMappings() {
    return mallinfo2().hblks;
}

// The heaps the C library has made so far (one per <heap> in its report).
size_t Heaps() {
    char* text = nullptr;
    size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    size_t heaps = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++heaps;
    std::free(text);
    return heaps;
}

// In a process of its own, as the game starts: the tests that ran before in this one leave holes in
// the heap, and the C library serves a block from a hole it fits in before it maps anything.
TEST(HeapTuning, AMiddleSizedPictureFreedGoesBackToTheSystemAfterABigOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh run of this binary, not a copy of it
    auto check = [] {
        // A full-screen picture freed raises the C library's own threshold to its size.
        { std::vector<unsigned char> big(8u << 20, 1); }
        engine::AppOptions options;
        options.headless = true;
        options.frames = 0;
        options.windowSize = {160, 90};
        engine::App app(options, std::make_shared<engine::HeadlessBackend>(glm::ivec2{160, 90}));
        if (app.Start().has_value()) Fail("the app did not start");
        const size_t before = OwnMappings();
        auto* panel = static_cast<unsigned char*>(std::malloc(engine::kOwnMappingBytes + 4096));
        if (!panel) Fail("no memory");
        panel[0] = 1;
        if (OwnMappings() != before + 1)
            Fail("a block the size of a panel's picture has no mapping of its own");
        std::free(panel);
        if (OwnMappings() != before) Fail("the freed block kept its mapping");
        std::exit(0);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
}

// Where the main thread's heap ends now.
uintptr_t HeapTop() {
    return reinterpret_cast<uintptr_t>(sbrk(0));
}

TEST(HeapTuning, WhatAFrameFreesAtTheTopOfTheHeapStaysForTheNextFrame) {
    // As a fresh process has it (a big block freed earlier in this one raised it since).
    constexpr int kLibraryDefaultTrim = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, kLibraryDefaultTrim);
    StartAnApp();
    // Blocks of a frame's drawing buffers: below the mapping threshold, so they come from the heap,
    // together less than the heap keeps at its top. (This test runs on the main thread: its heap is
    // the one that grows with sbrk.)
    constexpr size_t kBlock = engine::kOwnMappingBytes - 16 * 1024;
    constexpr size_t kBlocks = engine::kKeptHeapTopBytes / kBlock - 1;
    static_assert(kBlocks >= 3);
    const uintptr_t before = HeapTop();
    std::vector<unsigned char*> blocks;
    for (size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(static_cast<unsigned char*>(std::malloc(kBlock)));
        ASSERT_NE(blocks.back(), nullptr);
        std::memset(blocks.back(), 1, kBlock);
    }
    const uintptr_t grown = HeapTop();
    ASSERT_GT(grown, before) << "the blocks came from holes in the heap, not from its top";
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    EXPECT_EQ(HeapTop(), grown) << "the freed top of the heap went back to the system";
}

TEST(HeapTuning, ThreadsStartedLaterShareTheHeapsThereAre) {
    StartAnApp();
    const size_t before = Heaps();
    constexpr int kThreads = 8;  // more than the shared heaps, all alive at once
    std::barrier allAllocated(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&allAllocated] {
            std::vector<char> work(4096, 1);
            allAllocated.arrive_and_wait();
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_LE(Heaps(), std::max<size_t>(before, engine::kSharedHeaps));
}

}  // namespace
#endif

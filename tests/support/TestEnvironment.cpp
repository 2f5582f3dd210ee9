// What every test process needs before any test runs. Set here rather than through ctest, whose
// test properties cannot carry more than one environment variable from gtest_discover_tests.
#include <cstdlib>

namespace {

// No window system and no sound device: SDL's dummy drivers (a test that wants others sets them first).
[[maybe_unused]] const bool kDummySdlDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace

// Sanitizer builds: SDL keeps a per-thread error text buffer that it frees only in SDL_Quit, so tests
// that make SDL report an error (a broken picture) would be flagged for it. Our own code is not covered.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n";
}

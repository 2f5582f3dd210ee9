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

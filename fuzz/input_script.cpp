// Input scripts are files people write by hand: any text either parses or is refused with an
// InputScriptError, never anything worse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto script = engine::InputScript::Parse(text, "fuzz");
        for (const auto& c : script.Commands())
            if (c.seconds < 0) __builtin_trap();
    } catch (const engine::InputScriptError&) {
    }
    return 0;
}

// Label formats come from content: any format either formats or throws FormatException.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/ui/TextFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view format(reinterpret_cast<const char*>(data), size);
    try {
        engine::ui::FormatText(format, {-7, 2.5, "text", 123456789012LL});
    } catch (const engine::FormatException&) {
    }
    return 0;
}

/*
 * Turns a compiler's mangled type name into readable text, and cuts a readable name down to its
 * last part.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler returns a malloc'd buffer, so free must release it.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string ShortTypeName(const std::string& fullName) {
    // Skip template arguments when looking for the last scope separator.
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Separators inside angle brackets don't count: "engine::Box<game::Item>" cuts at 8 and
        // gives "Box<game::Item>".
        if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') cut = i + 2;
    }
    return fullName.substr(cut);
}

}  // namespace engine

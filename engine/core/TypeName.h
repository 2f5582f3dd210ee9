#pragma once
// Readable type names for error messages and logs.
#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

template <class T>
const std::string& TypeName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

// The name without namespaces ("game::Levels::ProgressData" -> "ProgressData").
std::string ShortTypeName(const std::string& fullName);

}  // namespace engine

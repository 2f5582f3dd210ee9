/*
 * Keeps the process-wide table of component types, filled through Add and looked up by name or by
 * C++ type. All lookups share one state, in which a name claimed by two types stays listed under
 * the first but is refused by both Find overloads. Nothing is ever removed and map nodes do not
 * move, so the pointers handed out stay valid as more types register.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct RegistryState {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
    std::map<std::string, std::vector<std::string>, std::less<>> conflicts;  // name -> C++ types
};

// Built on first use: registration runs from static initialisers in any order.
RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

bool ComponentRegistry::Add(ComponentType info) {
    auto& state = State();
    auto existing = state.byName.find(info.name);
    if (existing != state.byName.end()) {
        // The same type registering its name again is harmless: the first entry stays.
        if (existing->second.type == info.type) return true;
        auto& claimants = state.conflicts[info.name];
        // The first clash also lists the type already holding the name, so A, B, then C gives
        // three claimants.
        if (claimants.empty()) claimants.push_back(existing->second.cppName);
        claimants.push_back(info.cppName);
        return false;
    }
    // Must come before info is moved from below. A type registered under two names keeps the first
    // here, though both names find it.
    state.nameByType.emplace(info.type, info.name);
    state.byName.emplace(info.name, std::move(info));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& state = State();
    if (state.conflicts.find(name) != state.conflicts.end()) return nullptr;
    auto it = state.byName.find(name);
    return it == state.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto& state = State();
    auto it = state.nameByType.find(type);
    // Goes through the name, so the first claimant of a conflicting name is not found by type
    // either.
    return it == state.nameByType.end() ? nullptr : Find(it->second);
}

bool ComponentRegistry::IsConflicting(std::string_view name) {
    return State().conflicts.find(name) != State().conflicts.end();
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> out;
    for (const auto& [name, type] : State().byName)
        out.push_back(&type);
    return out;
}

std::vector<std::string> ComponentRegistry::Conflicts() {
    std::vector<std::string> out;
    for (const auto& [name, types] : State().conflicts) {
        std::string line = name + ": registered by";
        for (size_t i = 0; i < types.size(); ++i)
            line += (i ? " and by " : " ") + types[i];
        out.push_back(line);
    }
    return out;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    auto& state = State();
    // Skips the conflict check: the first claimant still gets its registered name, a refused one
    // its C++ name.
    auto it = state.nameByType.find(typeid(component));
    return it != state.nameByType.end() ? it->second : Demangle(typeid(component).name());
}

}  // namespace engine

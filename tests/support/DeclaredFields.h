#pragma once
// Sets a component's or record's declared field by its name, as a level file would, so that a test can
// build a template in code without the type opening its private members.
//
//   SetField(service, "_musicSource", engine::HandleOf(music));
#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>

#include "engine/core/Fields.h"

namespace testing_support {

template <engine::HasFields T, class V>
void SetField(T& target, std::string_view name, const V& value) {
    bool set = false;
    engine::ForEachField(target, [&](std::string_view field, auto& member) {
        using M = std::decay_t<decltype(member)>;
        if (field != name) return;
        if constexpr (std::is_assignable_v<M&, const V&>) {
            member = value;
            set = true;
        } else {
            ADD_FAILURE() << "the field '" << name << "' does not take this value";
        }
    });
    if (!set) ADD_FAILURE() << "no field '" << name << "' was set";
}

}  // namespace testing_support

#pragma once
// Fills scene references by looking the scene through (inactive objects too), for content that was
// authored without them. With logErrorIfNewValue, a reference that changes is logged as an error.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/Scene.h"

namespace game::Utilities {

class ObjectFinder {
public:
    ObjectFinder() = delete;

    template <class T>
    static void FindAndSet(const engine::Scene& scene, engine::Handle<T>& obj,
                           bool logErrorIfNewValue = false) {
        engine::Handle<T> found = engine::HandleOf(scene.FindFirst<T>(true));
        if (logErrorIfNewValue && found.Get() != obj.Get())
            engine::Log::Error("Object " + NameOf(obj.Get()) + " replaced by " + NameOf(found.Get()));
        obj = found;
    }

    // In hierarchy order, which is the order objects were made in.
    template <class T>
    static void FindAndSet(const engine::Scene& scene, std::vector<engine::Handle<T>>& objects,
                           bool logErrorIfNewValue = false) {
        std::vector<engine::Handle<T>> found;
        for (T* item : scene.FindAll<T>(true))
            found.push_back(engine::HandleOf(item));
        if (logErrorIfNewValue) {
            bool same = found.size() == objects.size();
            for (const auto& item : found)
                same = same && std::any_of(objects.begin(), objects.end(), [&](const engine::Handle<T>& old) {
                           return old.Get() == item.Get();
                       });
            if (!same) engine::Log::Error("Objects not equal in arrays");
        }
        objects = std::move(found);
    }

private:
    template <class T>
    static std::string NameOf(const T* component) {
        return component ? component->Owner().Name() : "null";
    }
};

}  // namespace game::Utilities

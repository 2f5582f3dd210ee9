#pragma once
// A component that writes every callback it gets into a shared journal ("a.create", "a.update", ...),
// with optional actions to run inside a callback. Lifecycle tests build tiny scenes from it.
#include <functional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/objects/World.h"

namespace testing_objects {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Lines ending in this suffix (".create"), in order.
    std::vector<std::string> Matching(const std::string& suffix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(l);
        return out;
    }
    // Position of a line, or -1.
    int IndexOf(const std::string& line) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    using Action = std::function<void(Recorder&)>;

    Recorder(Journal& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}
    ~Recorder() override { Note("freed"); }

    const std::string& Tag() const { return _tag; }
    engine::Container* injectedWith = nullptr;

    Action onConstruct, onCreate, onEnable, onFirstFrame, onUpdate, onLateUpdate, onDisable, onDestroy;

    void Construct(engine::Container& c) override {
        injectedWith = &c;
        Run("construct", onConstruct);
    }
    void OnCreate() override { Run("create", onCreate); }
    void OnEnable() override { Run("enable", onEnable); }
    void OnFirstFrame() override { Run("first", onFirstFrame); }
    void OnUpdate() override { Run("update", onUpdate); }
    void OnLateUpdate() override { Run("late", onLateUpdate); }
    void OnDisable() override { Run("disable", onDisable); }
    void OnDestroy() override { Run("destroy", onDestroy); }

private:
    void Note(const char* what) { _journal->Add(_tag + "." + what); }
    void Run(const char* what, Action& action) {
        Note(what);
        if (action) action(*this);
    }

    Journal* _journal;
    std::string _tag;
};

// An object with one recorder; the recorder's tag is the object's name.
inline Recorder& AddRecorded(engine::Object& object, Journal& journal) {
    return object.AddComponent<Recorder>(journal, object.Name());
}

}  // namespace testing_objects

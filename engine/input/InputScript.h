#pragma once
// A small text file of pointer actions that plays a level without hands (docs/input-scripts.md):
//
//   wait 0.5
//   drag "Table/Egg" "Table/Bowl" 0.4
//   click "Canvas/Menu/Play"
//   wait-active "Canvas/Congratulation" 5
//   click-if-active "Canvas/Popup/Close"
//
// Parsing expands the shorthands: drag is press + move + release, click is press + release.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

// "script.txt, line 3: ..." for a malformed line.
class InputScriptError : public Error {
public:
    using Error::Error;
};

// Where an action happens: a scene object by path ("Root/Child") or a screen point in pixels.
struct InputTarget {
    std::string path;
    std::optional<glm::vec2> point;
};

struct InputCommand {
    enum class Kind { Wait, WaitActive, Press, Move, Hold, Release, ClickIfActive };
    Kind kind;
    // Press (empty path and no point: where the pointer is), Move, WaitActive, ClickIfActive
    InputTarget target;
    float seconds = 0;  // Wait, Move, Hold; the timeout of WaitActive
    int line = 0;
};

class InputScript {
public:
    static InputScript Parse(std::string_view text, std::string name = "input script");
    static InputScript LoadFile(const std::string& path);

    const std::string& Name() const { return _name; }
    const std::vector<InputCommand>& Commands() const { return _commands; }

    static constexpr float DefaultWaitActiveTimeout = 10.0f;

private:
    std::string _name;
    std::vector<InputCommand> _commands;
};

}  // namespace engine

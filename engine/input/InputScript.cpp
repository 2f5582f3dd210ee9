/*
 * Turns script text into a flat list of pointer commands, one line at a time. Each line is split
 * into tokens, a reader walks the tokens after the command word, and the branch for that word
 * appends one or more commands. A malformed line throws with the script's name and line number, so
 * the caller gets a whole script or an exception, not part of one.
 */
#include "engine/input/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The quoted flag outlives the quotes themselves: it keeps "12" a name where a bare 12 is a
// number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Blank and comment-only lines give an empty list. Quotes count only at the start of a token: a"b
// c" splits into a"b and c". A # ends a bare word too, so wait 1#x yields wait and 1.
std::vector<Token> Tokenize(std::string_view line, const std::string& where) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash makes the next character literal, which is how a name can hold a
                // quote or a backslash. As the last character of a line it is kept as text, and
                // the missing closing quote then throws.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    t.text += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    t.text += line[i++];
                }
            }
            if (!closed) throw InputScriptError(where + ": a quoted name has no closing quote");
            out.push_back(std::move(t));
        } else {
            Token t;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return out;
}

// The whole token must be a finite number: 0.5 passes, while 0.5s, inf and nan do not.
std::optional<float> Number(const Token& t) {
    if (t.quoted || t.text.empty()) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), value);
    if (error != std::errc() || end != t.text.data() + t.text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

class LineReader {
public:
    LineReader(std::vector<Token> tokens, std::string where)
        : _t(std::move(tokens)), _where(std::move(where)) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputScriptError(_where + ": " + problem);
    }
    bool AtEnd() const { return _i >= _t.size(); }
    void ExpectEnd() const {
        if (!AtEnd()) Fail("unexpected \"" + _t[_i].text + "\"");
    }

    // Two numbers are a screen point; anything else is one object path.
    InputTarget Target(const char* what) {
        if (AtEnd()) Fail(std::string("expected ") + what + " (an object path or x y)");
        // Both tokens must be numbers to form a point. In move 100 200 0.5 the point is (100, 200)
        // and 0.5 is left for the time; in move Egg 0.5 the first is a path. An object named 7
        // needs quotes when a number follows it.
        if (_i + 1 < _t.size()) {
            auto x = Number(_t[_i]), y = Number(_t[_i + 1]);
            if (x && y) {
                _i += 2;
                return {"", glm::vec2(*x, *y)};
            }
        }
        // Only "" gets here empty. It must fail, because an empty path without a point means the
        // pointer's current place to a press.
        if (_t[_i].text.empty()) Fail(std::string("expected ") + what + ", got an empty name");
        return {_t[_i++].text, std::nullopt};
    }

    // The fallback covers only an absent time; a token that is present but malformed or negative
    // still fails.
    float Seconds(bool optional, float fallback = 0) {
        if (AtEnd()) {
            if (optional) return fallback;
            Fail("expected a time in seconds");
        }
        auto v = Number(_t[_i]);
        if (!v) Fail("expected a time in seconds, got \"" + _t[_i].text + "\"");
        if (*v < 0) Fail("a time cannot be negative");
        ++_i;
        return *v;
    }

private:
    std::vector<Token> _t;
    std::string _where;
    size_t _i = 1;  // after the command word
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string name) {
    InputScript script;
    script._name = std::move(name);
    std::istringstream lines{std::string(text)};
    std::string raw;
    int lineNumber = 0;
    using Kind = InputCommand::Kind;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string where = script._name + ", line " + std::to_string(lineNumber);
        auto tokens = Tokenize(raw, where);
        if (tokens.empty()) continue;
        if (tokens[0].quoted) throw InputScriptError(where + ": a line starts with a command");
        // Copied before the tokens are moved into the reader.
        std::string word = tokens[0].text;
        LineReader r(std::move(tokens), where);
        auto add = [&](Kind kind, InputTarget target = {}, float seconds = 0) {
            script._commands.push_back({kind, std::move(target), seconds, lineNumber});
        };
        if (word == "wait") {
            add(Kind::Wait, {}, r.Seconds(false));
        } else if (word == "wait-active") {
            InputTarget t = r.Target("an object");
            if (t.point) r.Fail("wait-active needs an object path");
            add(Kind::WaitActive, t, r.Seconds(true, DefaultWaitActiveTimeout));
        } else if (word == "press") {
            add(Kind::Press, r.AtEnd() ? InputTarget{} : r.Target("where to press"));
        } else if (word == "move") {
            InputTarget t = r.Target("where to move");
            add(Kind::Move, t, r.Seconds(true));
        } else if (word == "drag") {
            // Targets are read in order, each taking one or two tokens. So drag 10 20 Bowl 0.4
            // becomes a press at (10, 20), a move to Bowl over 0.4 seconds and a release, all
            // carrying the same line number.
            InputTarget from = r.Target("where the drag starts");
            InputTarget to = r.Target("where the drag ends");
            float seconds = r.Seconds(true);
            add(Kind::Press, from);
            add(Kind::Move, to, seconds);
            add(Kind::Release);
        } else if (word == "hold") {
            add(Kind::Hold, {}, r.Seconds(false));
        } else if (word == "release") {
            add(Kind::Release);
        } else if (word == "click") {
            add(Kind::Press, r.Target("what to click"));
            add(Kind::Release);
        } else if (word == "click-if-active") {
            // Not expanded: whether it presses at all is known only when it runs.
            InputTarget t = r.Target("what to click");
            if (t.point) r.Fail("click-if-active needs an object path");
            add(Kind::ClickIfActive, t);
        } else {
            r.Fail("unknown command \"" + word + "\"");
        }
        // Leftover tokens fail the line even though its commands were already added; the throw
        // discards the local script with them.
        r.ExpectEnd();
    }
    return script;
}

InputScript InputScript::LoadFile(const std::string& path) {
    // Binary mode can leave a carriage return at the end of each line; the tokenizer skips it as
    // whitespace.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputScriptError("Cannot read the input script '" + path + "'");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine

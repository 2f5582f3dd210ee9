#pragma once
// The game's log: information, warning and error lines, optionally under a tag ("SaveLoadService: ...").
// Lines go to spdlog; a LogCapture lets a test read them back.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string tag;   // empty when untagged
    std::string text;  // the message without the tag
    // "Tag: text", or just the text.
    std::string Full() const { return tag.empty() ? text : tag + ": " + text; }
};

namespace Log {
void Write(LogLevel level, std::string_view tag, std::string_view text);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, {}, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, {}, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, {}, text);
}
inline void Info(std::string_view tag, std::string_view text) {
    Write(LogLevel::Info, tag, text);
}
inline void Warning(std::string_view tag, std::string_view text) {
    Write(LogLevel::Warning, tag, text);
}
inline void Error(std::string_view tag, std::string_view text) {
    Write(LogLevel::Error, tag, text);
}

// Also write every line to this file (created or appended).
void AddFileSink(const std::string& path);
// Quiet the console (tests keep it quiet unless asked).
void SetConsoleEnabled(bool enabled);
}  // namespace Log

// Collects every line written while it lives. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // True when some line's full text ("Tag: text") contains the fragment.
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view, std::string_view);
    std::vector<LogLine> _lines;
};

}  // namespace engine

/*
 * Sends each log line to the live captures and then to one shared spdlog logger, which feeds the
 * console and any added file. Logger, console sink and capture list sit in a single state object,
 * created on first use.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

struct LogState {
    // Kept apart from the logger so that the console alone can be silenced later.
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::vector<LogCapture*> captures;

    LogState() {
        logger = std::make_shared<spdlog::logger>("game", console);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::info);
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
    auto& state = State();
    LogLine line{level, std::string(tag), std::string(text)};
    // Captures get the line before spdlog does, so console and level settings do not affect what
    // they hold.
    for (LogCapture* capture : state.captures)
        capture->_lines.push_back(line);
    // The text goes in as an argument, not as the format, so braces in a message are printed as
    // they are.
    state.logger->log(ToSpd(level), "{}", line.Full());
}

void Log::AddFileSink(const std::string& path) {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    // The sink joins after the logger's pattern was set, so it keeps its own, which adds the date.
    State().logger->sinks().push_back(sink);
    // From here info lines are flushed at once too, not just warnings and errors.
    State().logger->flush_on(spdlog::level::info);
}

void Log::SetConsoleEnabled(bool enabled) {
    // The level is set on the sink, not the logger, so file sinks still receive every line.
    State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

// Takes the pointer out of the list, wherever it stands, so Write cannot reach a destroyed
// capture.
LogCapture::~LogCapture() {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.level == level && l.Full().find(fragment) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::Count(std::string_view fragment) const {
    return std::count_if(_lines.begin(), _lines.end(),
                         [&](const LogLine& l) { return l.Full().find(fragment) != std::string::npos; });
}

}  // namespace engine

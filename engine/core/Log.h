#pragma once
// The engine's log sink. Every line of the engine and of the game's logging facade goes
// through here; by default to standard error, one line per call. Tests replace the sink
// (or use LogCapture) to read what was logged. Main thread only, like the rest of the engine.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// Receives each logged line (without a trailing newline).
using LogSink = std::function<void(LogLevel level, std::string_view text)>;

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Replaces the sink and returns the previous one. An empty sink restores standard error.
    static LogSink SetSink(LogSink sink);
    /// Back to the standard-error sink.
    static void ResetSink();
    /// The standard-error sink, for sinks that want to pass lines through.
    static void WriteToStandardError(LogLevel level, std::string_view text);
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// Captures every logged line while alive (RAII); restores the previous sink when destroyed.
/// With `passThrough` the lines are also handed to the previous sink.
class LogCapture {
  public:
    explicit LogCapture(bool passThrough = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    /// True when some captured line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    /// Number of captured lines containing `fragment` (all lines for an empty fragment).
    std::size_t Count(std::string_view fragment = {}) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    LogSink previous_;
    bool passThrough_;
};

}  // namespace engine

#pragma once
// QoDebug: the console logging facade every part of the game writes through.
//
// A line is the tag, "> " and the message; the forms without a tag use the empty tag, so
// their lines begin with "> ". Gating:
//   LogError(...)                         always printed, error channel
//   LogErrorFormat(...)                   debug builds, error channel
//   Log(...), LogFormat(...)              debug builds, info channel
//   LogWarning(...), LogWarningFormat(...) debug builds, warning channel
//   Debug(...), DebugFormat(...)          debug builds with the environment's debugLog on,
//                                         warning channel, with a frame and time suffix
// "Debug build" is the environment's IsDebugBuild() (EnvironmentVariables). Formats use
// numbered placeholders ({0}, {1}, ...; see TextFormat.h).

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/TextFormat.h"

namespace tovrin {

enum class LogChannel { Info = 0, Warning = 1, Error = 2 };

/// A message or tag argument. Accepts any text; a null C string reads as "null".
class LogText {
  public:
    LogText(const char* text) : text_(text ? std::string_view(text) : std::string_view("null")) {}
    LogText(std::string_view text) : text_(text) {}
    LogText(const std::string& text) : text_(text) {}
    std::string_view View() const { return text_; }

  private:
    std::string_view text_;
};

class QoDebug {
  public:
    using FormatArgs = std::initializer_list<FormatArg>;

    static void LogError(LogText tag, LogText log);
    static void LogError(LogText log);
    static void LogErrorFormat(LogText tag, std::string_view format, FormatArgs args);
    static void LogErrorFormat(std::string_view format, FormatArgs args);

    static void Log(LogText tag, LogText log);
    static void Log(LogText log);
    static void LogFormat(LogText tag, std::string_view format, FormatArgs args);
    static void LogFormat(std::string_view format, FormatArgs args);

    static void LogWarning(LogText tag, LogText log);
    static void LogWarning(LogText log);
    static void LogWarningFormat(LogText tag, std::string_view format, FormatArgs args);
    static void LogWarningFormat(std::string_view format, FormatArgs args);

    /// Appends ", #### frame = <engine frame>, time = <real seconds since start>s".
    static void Debug(LogText tag, LogText log);
    static void DebugFormat(LogText tag, std::string_view format, FormatArgs args);

    /// The gates as they stand now (read from the environment on every call).
    static bool IsDebugBuild();
    static bool ShouldLogDebugLines();

    /// Where finished lines go. The default writes through the engine's log (standard error).
    using Sink = std::function<void(LogChannel channel, const std::string& line)>;
    /// Replaces the sink; an empty sink restores the default. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

/// One line as the sink received it.
struct CapturedLogLine {
    LogChannel channel;
    std::string line;
};

/// Collects every QoDebug line written while it lives, instead of printing them. Nestable:
/// the previous sink comes back when it goes away. For tests.
class QoDebugCapture {
  public:
    QoDebugCapture();
    ~QoDebugCapture();
    QoDebugCapture(const QoDebugCapture&) = delete;
    QoDebugCapture& operator=(const QoDebugCapture&) = delete;

    const std::vector<CapturedLogLine>& Lines() const { return lines_; }
    /// The lines' texts only, in order.
    std::vector<std::string> Texts() const;
    /// True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<CapturedLogLine> lines_;
    QoDebug::Sink previous_;
};

}  // namespace tovrin

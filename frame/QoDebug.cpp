/*
 * Joins tag, separator and message into one line, then hands it to the current sink or, when none
 * is set, to the engine's log. Gated methods read their gate from the environment at call time and
 * format text after it has passed. Forms without a tag forward to the tagged ones. QoDebugCapture
 * installs itself as the sink and puts the earlier one back when destroyed.
 */
#include "frame/QoDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frame/EnvironmentVariables.h"

namespace tovrin {
namespace {

/// The one place lines leave the facade when no sink is set.
void WriteToEngineLog(LogChannel channel, const std::string& line) {
    switch (channel) {
        case LogChannel::Info:
            engine::Log::Info(line);
            break;
        case LogChannel::Warning:
            engine::Log::Warning(line);
            break;
        case LogChannel::Error:
            engine::Log::Error(line);
            break;
    }
}

// Like the engine's log sink: where the process's lines go, not run state.
QoDebug::Sink& CurrentSink() {
    // Function-local, so it is built on first use and is ready even for logging during static
    // initialization.
    static QoDebug::Sink sink;
    return sink;
}

void Emit(LogChannel channel, LogText tag, std::string_view message) {
    std::string line;
    // The 2 is the length of the separator: tag "Pool" with a 10-character message reserves 16.
    line.reserve(tag.View().size() + 2 + message.size());
    line.append(tag.View()).append("> ").append(message);
    const QoDebug::Sink& sink = CurrentSink();
    if (sink) {
        sink(channel, line);
    } else {
        WriteToEngineLog(channel, line);
    }
}

std::string DebugSuffix() {
    return ", #### frame = " + std::to_string(engine::Time::frameCount()) +
           ", time = " + FloatText(engine::Time::realtimeSinceStartup()) + "s";
}

}  // namespace

bool QoDebug::IsDebugBuild() {
    return EnvironmentVariables::Current().IsDebugBuild();
}

bool QoDebug::ShouldLogDebugLines() {
    const EnvironmentVariables& environment = EnvironmentVariables::Current();
    // Both flags must be on; the second alone prints nothing outside a debug build.
    return environment.IsDebugBuild() && environment.ShouldLogDebugInfo();
}

void QoDebug::LogError(LogText tag, LogText log) {
    Emit(LogChannel::Error, tag, log.View());
}
void QoDebug::LogError(LogText log) {
    LogError("", log);
}

void QoDebug::LogErrorFormat(LogText tag, std::string_view format, FormatArgs args) {
    if (IsDebugBuild())
        Emit(LogChannel::Error, tag, FormatText(format, args));
}
void QoDebug::LogErrorFormat(std::string_view format, FormatArgs args) {
    LogErrorFormat("", format, args);
}

void QoDebug::Log(LogText tag, LogText log) {
    if (IsDebugBuild())
        Emit(LogChannel::Info, tag, log.View());
}
void QoDebug::Log(LogText log) {
    Log("", log);
}

void QoDebug::LogFormat(LogText tag, std::string_view format, FormatArgs args) {
    if (IsDebugBuild())
        Emit(LogChannel::Info, tag, FormatText(format, args));
}
void QoDebug::LogFormat(std::string_view format, FormatArgs args) {
    LogFormat("", format, args);
}

void QoDebug::LogWarning(LogText tag, LogText log) {
    if (IsDebugBuild())
        Emit(LogChannel::Warning, tag, log.View());
}
void QoDebug::LogWarning(LogText log) {
    LogWarning("", log);
}

void QoDebug::LogWarningFormat(LogText tag, std::string_view format, FormatArgs args) {
    if (IsDebugBuild())
        Emit(LogChannel::Warning, tag, FormatText(format, args));
}
void QoDebug::LogWarningFormat(std::string_view format, FormatArgs args) {
    LogWarningFormat("", format, args);
}

void QoDebug::Debug(LogText tag, LogText log) {
    if (!ShouldLogDebugLines())
        return;
    Emit(LogChannel::Warning, tag, std::string(log.View()) + DebugSuffix());
}

void QoDebug::DebugFormat(LogText tag, std::string_view format, FormatArgs args) {
    // Debug tests the gate again; testing it here too avoids formatting text that would be
    // dropped.
    if (!ShouldLogDebugLines())
        return;
    Debug(tag, FormatText(format, args));
}

QoDebug::Sink QoDebug::SetSink(Sink sink) {
    // The moved-from function is left unspecified, so the next line must assign it even when the
    // new sink is empty.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

QoDebugCapture::QoDebugCapture() {
    // The sink captures this, so the object must keep its address while installed.
    previous_ = QoDebug::SetSink([this](LogChannel channel, const std::string& line) {
        lines_.push_back({channel, line});
    });
}

QoDebugCapture::~QoDebugCapture() {
    // Nested captures must end in reverse order: if the outer ended first, the inner would later
    // reinstall a sink pointing to the destroyed outer.
    QoDebug::SetSink(std::move(previous_));
}

std::vector<std::string> QoDebugCapture::Texts() const {
    std::vector<std::string> texts;
    for (const CapturedLogLine& line : lines_) texts.push_back(line.line);
    return texts;
}

// The search covers the tag and separator as well as the message.
bool QoDebugCapture::Contains(std::string_view fragment) const {
    for (const CapturedLogLine& line : lines_) {
        if (line.line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace tovrin

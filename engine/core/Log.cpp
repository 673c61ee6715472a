/*
 * Routes each log line to one process-wide sink, or to standard error while that sink is empty.
 * Info, Warning and Error all go through Write, and a mutex guards copying and replacing the sink.
 * LogCapture installs a sink of its own and puts the earlier one back when it ends.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Where log lines go is the process's (standard error, or a test's capture), not a run's.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& CurrentSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void Log::WriteToStandardError(LogLevel /*level*/, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogSink sink;
    {
        // Only the copy is made under the lock; the sink runs after its release, so it can call
        // SetSink without deadlocking.
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, text);
    } else {
        WriteToStandardError(level, text);
    }
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

LogSink Log::SetSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::ResetSink() {
    SetSink(nullptr);
}

LogCapture::LogCapture(bool passThrough) : passThrough_(passThrough) {
    // The sink holds `this`, so the capture must stay in place until its destructor runs.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        entries_.push_back({level, std::string(text)});
        if (passThrough_) {
            if (previous_) {
                previous_(level, text);
            } else {
                Log::WriteToStandardError(level, text);
            }
        }
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, or the sink of an ended one is reinstalled.
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

std::size_t LogCapture::Count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& e : entries_) {
        // A line counts once, however often it holds the fragment.
        if (e.text.find(fragment) != std::string::npos)
            ++n;
    }
    return n;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const auto& e : entries_) {
        if (e.level == level)
            ++n;
    }
    return n;
}

}  // namespace engine

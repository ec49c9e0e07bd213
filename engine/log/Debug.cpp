/*
 * Sends log lines through two atomic gates, an on switch and a minimum level, and then to one
 * shared sink under a mutex. The logging calls all end in Write, which does the filtering, so a
 * sink sees just what passed. LogCapture borrows the same global state: it swaps in a sink that
 * stores lines, opens both gates, and puts back what it found when destroyed. Captures that
 * overlap must therefore end in reverse order of their creation.
 */
#include "engine/log/Debug.h"

#include <atomic>
#include <iostream>
#include <mutex>
#include <string>

namespace engine {
namespace {

// Function-local static, so it exists even for a line logged during static initialisation.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

// Log lines carry text from files, records and replies: control bytes are written as \xNN, so a
// line can neither fake another one nor send the terminal an escape sequence.
void WriteToStderr(LogLevel level, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::string line(tag);
    line.reserve(line.size() + text.size() + 1);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable; a newline becomes
        // \x0a.
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
        } else {
            line += "\\x";
            line += HEX[byte >> 4];
            line += HEX[byte & 0xf];
        }
    }
    line += '\n';
    std::cerr << line;
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink = WriteToStderr;
    return sink;
}

std::atomic<bool> g_enabled{true};
std::atomic<LogLevel> g_minimum{LogLevel::Info};

} // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    if (!g_enabled.load(std::memory_order_relaxed) || level < g_minimum.load(std::memory_order_relaxed)) return;
    // The sink runs with this lock held, so it must not log or call SetSink itself: the mutex is
    // not recursive.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) CurrentSink()(level, text);
}

void Debug::SetEnabled(bool enabled) { g_enabled.store(enabled); }
bool Debug::IsEnabled() { return g_enabled.load(); }
void Debug::SetMinimumLevel(LogLevel level) { g_minimum.store(level); }
LogLevel Debug::MinimumLevel() { return g_minimum.load(); }

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : state_(new State), wasEnabled_(Debug::IsEnabled()), wasMinimum_(Debug::MinimumLevel()) {
    State* state = state_;
    previous_ = Debug::SetSink([state](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back({level, std::string(text)});
    });
    Debug::SetEnabled(true);
    Debug::SetMinimumLevel(LogLevel::Info);
}

LogCapture::~LogCapture() {
    Debug::SetSink(std::move(previous_));
    Debug::SetEnabled(wasEnabled_);
    Debug::SetMinimumLevel(wasMinimum_);
    // Freed last: SetSink had to wait for the mutex that Write holds during a sink call, so no
    // thread can still be storing a line here.
    delete state_;
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    size_t n = 0;
    for (const auto& line : state_->lines)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

} // namespace engine

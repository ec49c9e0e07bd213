#pragma once
// The platform's debug log: plain text lines with a level, switchable off, and capturable
// by tests. Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // When off, nothing reaches the sink (the game switches the log off on devices).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Lines below this level are dropped before the sink; everything passes by default (the
    // program raises it to warnings unless asked to be verbose).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Replaces where lines go; the default sink writes to standard error. Returns the old sink.
    static Sink SetSink(Sink sink);
};

// Collects every line written while it lives, whatever the minimum level, and restores the
// previous sink and level afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    struct State;
    State* state_;
    Debug::Sink previous_;
    bool wasEnabled_;
    LogLevel wasMinimum_;
};

} // namespace engine

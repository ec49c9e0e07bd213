/*
 * Appends one JSON object per line to a single process-wide stream. Open puts the stream in place,
 * Call and Event shape a line, and Write stamps the time and sends it out; while no stream is
 * held, Write returns early.
 */
#include "services/sdk/StandInLog.h"

#include <cstdint>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/object/Time.h"

namespace Root {
namespace {

// Handed out by reference so that Open and Close can swap the stream; null means the log is
// closed.
std::unique_ptr<std::ofstream>& File() {
    static std::unique_ptr<std::ofstream> file;
    return file;
}

} // namespace

bool StandInLog::Open(const std::filesystem::path& file) {
    auto stream = std::make_unique<std::ofstream>(file, std::ios::trunc);
    if (!*stream) {
        engine::Debug::LogWarning("Stand-in SDK log: cannot write " + file.filename().string() + "; not kept");
        // A failed Open also ends the earlier log, so later lines do not land in the old file.
        File().reset();
        return false;
    }
    File() = std::move(stream);
    return true;
}

void StandInLog::Close() { File().reset(); }

bool StandInLog::IsOpen() { return File() != nullptr; }

void StandInLog::Write(nlohmann::json line) {
    if (!File()) return;
    line["time"] = engine::Time::realtimeSinceStartupAsDouble();
    // Control bytes and invalid UTF-8 are escaped or replaced, so a line stays one line.
    *File() << line.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed per line, so what was logged survives a crash of the process.
    File()->flush();
}

void StandInLog::Call(const std::string& sdk, const std::string& call) { Write({{"sdk", sdk}, {"call", call}}); }

void StandInLog::Event(const std::string& sink, const std::string& name, double value, const nlohmann::json& params) {
    Write({{"sink", sink}, {"event", name}, {"value", value}, {"params", params}});
}

nlohmann::json StandInLog::TypedParams(const AnalyticParams& params) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [name, boxed] : params) {
        nlohmann::json entry{{"name", name}};
        // any_cast matches the exact type: an int32 7 gives type int and value 7, a float 0.5
        // gives real, but a bool or a const char* falls through to unsupported.
        if (const auto* i = std::any_cast<std::int32_t>(&boxed)) entry.update({{"type", "int"}, {"value", *i}});
        else if (const auto* l = std::any_cast<std::int64_t>(&boxed)) entry.update({{"type", "int"}, {"value", *l}});
        else if (const auto* f = std::any_cast<float>(&boxed)) entry.update({{"type", "real"}, {"value", *f}});
        else if (const auto* d = std::any_cast<double>(&boxed)) entry.update({{"type", "real"}, {"value", *d}});
        else if (const auto* s = std::any_cast<std::string>(&boxed)) entry.update({{"type", "text"}, {"value", *s}});
        else entry["type"] = "unsupported";
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace Root

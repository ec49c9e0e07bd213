/*
 * Maps asset paths to files under one root folder and reads them as JSON, text or sorted name
 * lists. The lookups check the path with IsSafeRelative before joining it to the root. A refused
 * path gives none, false or an empty list, and the two loaders also log it.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

#ifndef GLIMMER_DEFAULT_ASSET_DIR
// The fallback root, relative to the working directory, unless the build defines another.
#define GLIMMER_DEFAULT_ASSET_DIR "assets"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string& RootStorage() {
    // The environment is read once, on first use; an empty variable counts as unset. SetRoot
    // replaces the value later.
    static std::string root = [] {
        if (const char* env = std::getenv("GLIMMER_ASSET_DIR"); env && *env) return std::string(env);
        return std::string(GLIMMER_DEFAULT_ASSET_DIR);
    }();
    return root;
}

// Asset paths come from records too: keep them inside the asset folder.
bool IsSafeRelative(const std::string& path) {
    // A zero byte is refused because file calls that take C strings would end the path there.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" is allowed.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    // Binary mode keeps the bytes as they are, without newline conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

void Assets::SetRoot(std::string folder) { RootStorage() = std::move(folder); }
const std::string& Assets::Root() { return RootStorage(); }

bool Assets::Exists(const std::string& path) {
    if (!IsSafeRelative(path)) return false;
    std::error_code ec;
    // The error code makes a failed query count as false instead of throwing.
    return fs::is_regular_file(fs::path(Root()) / (path + ".json"), ec) || fs::is_regular_file(fs::path(Root()) / path, ec);
}

std::optional<nlohmann::json> Assets::LoadJson(const std::string& path) {
    if (!IsSafeRelative(path)) {
        Debug::LogError("Asset path refused: " + path);
        return std::nullopt;
    }
    auto text = ReadFile(fs::path(Root()) / (path + ".json"));
    if (!text) {
        Debug::LogWarning("Asset not found: " + path);
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // tested next.
    auto value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        Debug::LogError("Asset is not valid JSON: " + path);
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> Assets::LoadText(const std::string& path) {
    if (!IsSafeRelative(path)) {
        Debug::LogError("Asset path refused: " + path);
        return std::nullopt;
    }
    fs::path base = fs::path(Root()) / path;
    std::error_code ec;
    // The exact path goes first, so a name given with its extension works; ".txt" is tried after
    // that.
    if (fs::is_regular_file(base, ec)) return ReadFile(base);
    if (auto text = ReadFile(fs::path(Root()) / (path + ".txt"))) return text;
    Debug::LogWarning("Asset not found: " + path);
    return std::nullopt;
}

std::vector<std::string> Assets::List(const std::string& folder) {
    std::vector<std::string> names;
    if (!IsSafeRelative(folder)) return names;
    std::error_code ec;
    // A missing folder sets ec, which ends the loop before its first round and leaves the list
    // empty. Subfolders are not entered.
    for (fs::directory_iterator it(fs::path(Root()) / folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Without the extension, a name joined to its folder is a path LoadJson accepts:
        // "Stone.json" is listed as "Stone".
        if (it->is_regular_file() && it->path().extension() == ".json") names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

std::vector<std::string> Assets::ListFolders(const std::string& folder) {
    std::vector<std::string> names;
    if (!IsSafeRelative(folder)) return names;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(Root()) / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory()) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting gives the same list on each run.
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

// Compares runs of digits by value and other characters one by one, so "Square 2" comes before
// "Square 10".
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool da = std::isdigit(static_cast<unsigned char>(a[i])), db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            // Without leading zeros the longer run is the larger number, and equal lengths compare
            // as text, so runs of any length work with no overflow. A run of zeros becomes empty,
            // which makes "0" and "00" equal.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One string has run out: the one with less left comes first, so "Stone" precedes "Stone 2".
    // "a01" and "a1" count as equal.
    return a.size() - i < b.size() - j;
}

} // namespace engine

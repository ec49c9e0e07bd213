#pragma once
// Points the asset loader at another folder for one test and back afterwards.
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"

namespace glimmer_test {

class ScopedAssetRoot {
public:
    explicit ScopedAssetRoot(const std::filesystem::path& folder) : saved_(engine::Assets::Root()) {
        engine::Assets::SetRoot(folder.string());
    }
    ~ScopedAssetRoot() { engine::Assets::SetRoot(saved_); }
    ScopedAssetRoot(const ScopedAssetRoot&) = delete;
    ScopedAssetRoot& operator=(const ScopedAssetRoot&) = delete;

private:
    std::string saved_;
};

} // namespace glimmer_test

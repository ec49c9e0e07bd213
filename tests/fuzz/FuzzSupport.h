#pragma once
// What every fuzz target shares: the log goes to a sink that drops it (its escaping still runs),
// a scratch folder of this process's own, removed at exit, and the input as text or a file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Called once from each target's LLVMFuzzerInitialize.
void Start();
const std::filesystem::path& Scratch();
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }
// Writes the bytes to `file` under the scratch folder, making its folders; the full path.
std::filesystem::path WriteScratch(const std::string& file, std::string_view bytes);

} // namespace fuzz

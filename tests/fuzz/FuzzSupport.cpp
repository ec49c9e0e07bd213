/*
 * Start makes a folder of its own under a temporary directory, keeps its path in the static inside
 * Folder, and registers the folder's removal for exit. Scratch and WriteScratch work from that
 * path, so Start has to run before them: until then the path is empty, and a written file would
 * land relative to the working directory.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "engine/log/Debug.h"

namespace fuzz {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

} // namespace

void Start() {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    // In memory where there is a memory file system: the store syncs each save to the disk.
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string name = (base / "glimmer-fuzz-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so name is a real path only after this call.
    if (!mkdtemp(name.data())) std::abort();
    Folder() = name;
    // Folder's static is already constructed here, so the handler runs before that static is
    // destroyed.
    std::atexit(RemoveScratch);
}

const std::filesystem::path& Scratch() { return Folder(); }

std::filesystem::path WriteScratch(const std::string& file, std::string_view bytes) {
    const std::filesystem::path path = Folder() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace fuzz

// The program's start as a player meets it, whole processes from exec: a headless game of level 1
// played by the built-in player to its result, on a fresh data folder each time; and in a window
// (when a display is named), the time until the first frame is drawn, read from its screenshot,
// which is written just before that frame is shown. GLIMMERFALL_BINARY in the environment
// measures another build of the program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string Binary() {
    const char* other = std::getenv("GLIMMERFALL_BINARY");
    return other && *other ? other : GLIMMERFALL_BINARY;
}

// Runs the program to its end with its output dropped; its exit status.
int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string binary = Binary();
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path FreshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / ("glimmer-startup-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_HeadlessLevel1Autoplay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::path data = FreshFolder("data");
        state.ResumeTiming();
        int status = Run({"--headless", "--level", "1", "--autoplay", "--seed", "1", "--data-dir", data.string()});
        if (status != 0 && status != 3) {
            state.SkipWithError(("exit status " + std::to_string(status)).c_str());
            break;
        }
    }
}

void BM_WindowFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display named (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        std::filesystem::path data = FreshFolder("data");
        std::filesystem::path shot = FreshFolder("shot") / "first.png";
        auto start = std::chrono::system_clock::now();
        Run({"--frames", "1", "--screenshot", shot.string(), "--data-dir", data.string()});
        struct stat written {};
        if (stat(shot.c_str(), &written) != 0) {
            state.SkipWithError("no screenshot was written");
            break;
        }
        auto shown = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(written.st_mtim.tv_sec) + std::chrono::nanoseconds(written.st_mtim.tv_nsec)));
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
}

} // namespace

BENCHMARK(BM_HeadlessLevel1Autoplay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(3);
BENCHMARK(BM_WindowFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("glimmer-startup-" + std::to_string(getpid())));
    return 0;
}

// The preference store on a real file: setting and saving 10,000 keys, and one save of 100
// changed keys in a store of 10,000. Saves are synchronous to the disk (WAL, synchronous=FULL).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int KEYS = 10'000;
constexpr int CHANGED = 100;

std::vector<std::string> KeyNames() {
    std::vector<std::string> keys;
    for (int i = 0; i < KEYS; ++i) keys.push_back("key." + std::to_string(i));
    return keys;
}

// SQLite in WAL mode keeps -wal and -shm files beside the database, and an old log must not be
// left for a new database of the same name. Removing a file that isn't there is no error, so the
// first round passes too.
void RemoveDatabase(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

void BM_SetAndSave10000Keys(benchmark::State& state) {
    glimmer_test::TempDir temp;
    const auto file = temp / "prefs.sqlite3";
    const auto keys = KeyNames();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RemoveDatabase(file);
        auto prefs = engine::PlayerPrefs::Open(file);
        ++round;
        state.ResumeTiming();
        // Mixes the three value types almost evenly: 3,334 ints, 3,333 floats and 3,333 strings.
        // Key 4, for one, gets the float 2.0.
        for (int i = 0; i < KEYS; ++i) {
            if (i % 3 == 0) prefs->SetInt(keys[i], i + round);
            else if (i % 3 == 1) prefs->SetFloat(keys[i], static_cast<float>(i) * 0.5f);
            else prefs->SetString(keys[i], "{\"Ruby\":" + std::to_string(i) + ",\"IsSound\":true}");
        }
        if (!prefs->Save()) state.SkipWithError("save failed");
        state.PauseTiming();
        // Closes the store off the clock, before the next round deletes its files.
        prefs.reset();
        state.ResumeTiming();
    }
}

void BM_Save100ChangedKeysOf10000(benchmark::State& state) {
    glimmer_test::TempDir temp;
    const auto keys = KeyNames();
    auto prefs = engine::PlayerPrefs::Open(temp / "prefs.sqlite3");
    for (const auto& key : keys) prefs->SetString(key, "{\"Ruby\":100,\"IsSound\":true}");
    // Writes the full store first, so the timed saves have only the changed keys left to write.
    prefs->Save();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // Steps of 101 over 100 keys span 0 to 9,999, so no key repeats within a round: round 1
        // sets keys 97, 198 and so on, wrapping round to 96 at the last. The new round number
        // makes each write a real change.
        for (int i = 0; i < CHANGED; ++i) prefs->SetInt(keys[(round * 97 + i * 101) % KEYS], round);
        state.ResumeTiming();
        if (!prefs->Save()) state.SkipWithError("save failed");
    }
}

} // namespace

// Real time, because waiting for the disk uses no CPU time and would otherwise go uncounted.
BENCHMARK(BM_SetAndSave10000Keys)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_Save100ChangedKeysOf10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly();

#pragma once
// A SQLite file layer over the real one that fails the way a full disk or a locked-down file
// does, so the preference store can be tried on real files under each fault, and that counts
// the commits that reach the disk. While an instance lives it is SQLite's default, so the code
// under test opens its files through it unchanged.
namespace glimmer_test {

class FaultyDisk {
public:
    enum class Fault {
        None,
        Full,     // every write and every growth of the shared-memory index fails (ENOSPC)
        ReadOnly, // the database file opens read-only, as a file without write permission does
        NoAccess, // the database file cannot be opened at all (EACCES)
    };

    explicit FaultyDisk(Fault fault = Fault::None);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Set(Fault fault);
    // Syncs of write-ahead logs so far: in WAL mode with full sync, one per committed transaction.
    int Commits() const;
};

} // namespace glimmer_test

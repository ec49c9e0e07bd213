/*
 * Puts a shim in front of SQLite's default VFS and passes calls on to the real layer, except where
 * the current fault makes them fail or open read-only. Open sets up a File whose method table
 * leads to the forwarding functions here, and each of these finds the real file object behind the
 * header. The fault, the commit count and both VFS pointers are globals, so one FaultyDisk must be
 * gone before the next is made.
 */
#include "tests/support/FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace glimmer_test {
namespace {

// Atomic because a test may call Set on one thread while SQLite works on files in another.
std::atomic<FaultyDisk::Fault> g_fault{FaultyDisk::Fault::None};
std::atomic<int> g_commits{0};
sqlite3_vfs* g_real = nullptr;

// Each open file is this header followed by the real layer's own file object.
struct File {
    // Must stay the first member: SQLite passes sqlite3_file pointers, and the casts to File rely
    // on both having the same address.
    sqlite3_file base;
    bool wal;
    // this + 1 is the first byte after the header, where szOsFile has reserved room for the real
    // object.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }
bool Full() { return g_fault.load() == FaultyDisk::Fault::Full; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Only writes are refused; reads still go through, so data already on disk stays readable.
    if (Full()) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    // Counts the log file alone, and before the real sync, so a sync that then fails is included.
    if (reinterpret_cast<File*>(f)->wal) ++g_commits;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// A full disk cannot give the shared-memory index of a WAL database its pages.
int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    if (Full()) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), offset, page); }

// Version 3 tells SQLite that the shared-memory and fetch entries are present. The order is that
// of the SQLite struct.
const sqlite3_io_methods IO_METHODS = {
    3,        Close,       Read,        Write,        Truncate,  Sync,    FileSize,
    Lock,     Unlock,      CheckReservedLock,         FileControl,        SectorSize,
    DeviceCharacteristics, ShmMap,      ShmLock,      ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open and accepted.
    shim->base.pMethods = nullptr;
    shim->wal = (flags & SQLITE_OPEN_WAL) != 0;
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const FaultyDisk::Fault fault = g_fault.load();
    if (mainDb && fault == FaultyDisk::Fault::NoAccess) return SQLITE_CANTOPEN;
    // The access flags exclude each other, so read-write and create are removed before read-only
    // is added. Log and journal files keep their own flags.
    if (mainDb && fault == FaultyDisk::Fault::ReadOnly)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int code = g_real->xOpen(g_real, name, shim->real(), flags, outFlags);
    if (code != SQLITE_OK) return code;
    // The real file's methods must be at least as new as the ones forwarded to.
    if (!shim->real()->pMethods || shim->real()->pMethods->iVersion < 3) {
        // Methods older than version 3 lack xFetch and xUnfetch, which the table forwards to. The
        // real file is already open and SQLite will not close it while the shim's pMethods is
        // null, so it is closed here.
        if (shim->real()->pMethods) shim->real()->pMethods->xClose(shim->real());
        return SQLITE_CANTOPEN;
    }
    shim->base.pMethods = &IO_METHODS;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { g_real->xDlError(g_real, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return g_real->xDlSym(g_real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { g_real->xDlClose(g_real, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return g_real->xRandomness(g_real, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return g_real->xSleep(g_real, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return g_real->xGetLastError(g_real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

// SQLite keeps a pointer to this record while it is registered, so it needs static lifetime.
sqlite3_vfs g_shim{};

} // namespace

FaultyDisk::FaultyDisk(Fault fault) {
    sqlite3_initialize();
    // A null name asks for the current default. This must come before the shim is registered, or
    // the shim would find itself and forward to itself.
    g_real = sqlite3_vfs_find(nullptr);
    // Version 2 is the first with xCurrentTimeInt64, which the shim forwards.
    if (!g_real || g_real->iVersion < 2) throw std::runtime_error("no usable default SQLite file layer");
    g_shim = sqlite3_vfs{};
    // At version 2 SQLite does not use the later system-call members, which stay null here.
    g_shim.iVersion = 2;
    // SQLite allocates this many bytes per open file, enough for the header and the real layer's
    // object behind it.
    g_shim.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_shim.mxPathname = g_real->mxPathname;
    g_shim.zName = "glimmer-faulty-disk";
    g_shim.xOpen = Open;
    g_shim.xDelete = Delete;
    g_shim.xAccess = Access;
    g_shim.xFullPathname = FullPathname;
    g_shim.xDlOpen = DlOpen;
    g_shim.xDlError = DlError;
    g_shim.xDlSym = DlSym;
    g_shim.xDlClose = DlClose;
    g_shim.xRandomness = Randomness;
    g_shim.xSleep = Sleep;
    g_shim.xCurrentTime = CurrentTime;
    g_shim.xGetLastError = GetLastError;
    g_shim.xCurrentTimeInt64 = CurrentTimeInt64;
    // Set before registering, so that the first file opened already meets the fault.
    Set(fault);
    if (sqlite3_vfs_register(&g_shim, 1) != SQLITE_OK) throw std::runtime_error("cannot install the faulty disk");
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&g_shim);
    // Registering the real layer again with 1 makes it the default, whichever layer SQLite chose
    // when the shim left.
    sqlite3_vfs_register(g_real, 1);
    g_fault = Fault::None;
}

void FaultyDisk::Set(Fault fault) { g_fault = fault; }

// A new instance does not reset the total, so compare a reading from before the work with one from
// after it.
int FaultyDisk::Commits() const { return g_commits.load(); }

} // namespace glimmer_test

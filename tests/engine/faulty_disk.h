/*
 * Copies SQLite's default file layer, swaps in its own open and access, and makes the copy the
 * default while the object lives. Each file opened through it is a small wrapper with the real
 * file behind it, and the wrapper's calls go through kMethods to the real file. Reads and writes
 * look at the shared fault on each call, so a test can change it while a database is open;
 * read_only counts when a file is opened or its access is asked. Files point back to this object,
 * so close the connections before it goes.
 */
#pragma once
// A disk that fails on request, for the store's tests: while installed it is SQLite's default
// file layer, passing every call to the real one unless told to fail writes (a full disk),
// reads (an I/O error) or to hand out files for reading only (a file or folder we may not
// write, which running as root cannot otherwise show).

#include <sqlite3.h>

#include <cstring>

namespace enginetest {

class FaultyDisk {
  public:
    enum class Fault { none, full, read_error, read_only };

    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        // Functions not replaced below stay the real layer's own. open() and access() hand real_
        // to the real functions, not this copy, because pAppData here points to the FaultyDisk.
        vfs_ = *real_;
        vfs_.zName = "faulty-disk";
        // SQLite allocates this many bytes per file, enough for our File and the real layer's file
        // after it. With 8-byte pointers File takes 24 bytes, so the real file starts at byte 24.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.pAppData = this;
        vfs_.xOpen = &FaultyDisk::open;
        vfs_.xAccess = &FaultyDisk::access;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering a layer that is already known is allowed; the 1 makes it the default again.
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite keeps the address of vfs_, and vfs_ keeps this, so the object must stay where it is.
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    Fault fault = Fault::none;

  private:
    struct File {
        // Must come first: SQLite's sqlite3_file pointer is cast straight to File.
        sqlite3_file base;
        FaultyDisk* disk;
        sqlite3_file* real;
    };

    static File* f(sqlite3_file* p) { return reinterpret_cast<File*>(p); }
    static sqlite3_file* r(sqlite3_file* p) { return f(p)->real; }
    static Fault fault_of(sqlite3_file* p) { return f(p)->disk->fault; }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* out, int flags,
                    int* out_flags) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        File* file = f(out);
        // Leaves base.pMethods null, which tells SQLite there is nothing to close if the open
        // fails.
        std::memset(file, 0, sizeof(File));
        file->disk = disk;
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        // CREATE goes too, since SQLite allows it only together with READWRITE: flags 6 (READWRITE
        // and CREATE) become 1 (READONLY). A missing file is then not created.
        if (disk->fault == Fault::read_only && (flags & SQLITE_OPEN_READWRITE)) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        int rc = disk->real_->xOpen(disk->real_, name, file->real, flags, out_flags);
        if (rc == SQLITE_OK && file->real->pMethods) file->base.pMethods = &kMethods;
        return rc;
    }
    static int access(sqlite3_vfs* vfs, const char* name, int what, int* result) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        int rc = disk->real_->xAccess(disk->real_, name, what, result);
        // Questions about existence keep their real answer.
        if (disk->fault == Fault::read_only && what == SQLITE_ACCESS_READWRITE) *result = 0;
        return rc;
    }

    static int close(sqlite3_file* p) { return r(p)->pMethods->xClose(r(p)); }
    static int read(sqlite3_file* p, void* b, int n, sqlite3_int64 at) {
        if (fault_of(p) == Fault::read_error) return SQLITE_IOERR_READ;
        return r(p)->pMethods->xRead(r(p), b, n, at);
    }
    static int write(sqlite3_file* p, const void* b, int n, sqlite3_int64 at) {
        // Refused before the real file is touched, so what it held stays; truncate and sync still
        // go through.
        if (fault_of(p) == Fault::full) return SQLITE_FULL;
        return r(p)->pMethods->xWrite(r(p), b, n, at);
    }
    static int truncate(sqlite3_file* p, sqlite3_int64 n) {
        return r(p)->pMethods->xTruncate(r(p), n);
    }
    static int sync(sqlite3_file* p, int fl) { return r(p)->pMethods->xSync(r(p), fl); }
    static int size(sqlite3_file* p, sqlite3_int64* n) {
        return r(p)->pMethods->xFileSize(r(p), n);
    }
    static int lock(sqlite3_file* p, int l) { return r(p)->pMethods->xLock(r(p), l); }
    static int unlock(sqlite3_file* p, int l) { return r(p)->pMethods->xUnlock(r(p), l); }
    static int reserved(sqlite3_file* p, int* out) {
        return r(p)->pMethods->xCheckReservedLock(r(p), out);
    }
    static int control(sqlite3_file* p, int op, void* arg) {
        return r(p)->pMethods->xFileControl(r(p), op, arg);
    }
    static int sector(sqlite3_file* p) { return r(p)->pMethods->xSectorSize(r(p)); }
    static int device(sqlite3_file* p) { return r(p)->pMethods->xDeviceCharacteristics(r(p)); }
    static int shm_map(sqlite3_file* p, int i, int sz, int ext, void volatile** out) {
        return r(p)->pMethods->xShmMap(r(p), i, sz, ext, out);
    }
    static int shm_lock(sqlite3_file* p, int off, int n, int fl) {
        return r(p)->pMethods->xShmLock(r(p), off, n, fl);
    }
    static void shm_barrier(sqlite3_file* p) { r(p)->pMethods->xShmBarrier(r(p)); }
    static int shm_unmap(sqlite3_file* p, int del) { return r(p)->pMethods->xShmUnmap(r(p), del); }

    // Version 2: no memory-mapped reads, so every read passes through read().
    static constexpr sqlite3_io_methods kMethods = {
        2,         &close,       &read,      &write,   &truncate, &sync,   &size,
        &lock,     &unlock,      &reserved,  &control, &sector,   &device, &shm_map,
        &shm_lock, &shm_barrier, &shm_unmap, nullptr,  nullptr};

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace enginetest

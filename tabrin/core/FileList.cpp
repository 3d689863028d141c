// SPDX-License-Identifier: MIT
#include "FileList.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr unsigned StatxMask = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME;

// Fills `Item` from its entry's own data; false when the entry is to be left out. The name is
// followed by a zero byte in its store.
bool LookAt(int DirFd, FileItem& Item) {
    const char* Name = Item.name.data();
    struct statx Info {};
    if (statx(DirFd, Name, AT_SYMLINK_NOFOLLOW, StatxMask, &Info) != 0)
        return false; // gone since the directory was read
    if (S_ISDIR(Info.stx_mode))
        return false;
    if (S_ISLNK(Info.stx_mode)) {
        struct stat Target {};
        if (fstatat(DirFd, Name, &Target, 0) == 0 && S_ISDIR(Target.st_mode))
            return false;
    }
    Item.size = Info.stx_size;
    Item.modified = FileTimeFromUnix(Info.stx_mtime.tv_sec, Info.stx_mtime.tv_nsec);
    Item.created = (Info.stx_mask & STATX_BTIME)
                       ? FileTimeFromUnix(Info.stx_btime.tv_sec, Info.stx_btime.tv_nsec)
                       : FileTime{};
    return true;
}

struct DirCloser {
    void operator()(DIR* Dir) const { closedir(Dir); }
};

// Looks at records on several threads while the directory is still being read: the reader
// publishes records whose names are in place, the threads take them in batches. Records are
// reached through a pointer that stays valid as long as the array does not grow.
class CLookers {
public:
    CLookers(int DirFd, FileItem* Items, std::size_t Begin, unsigned Threads)
        : m_DirFd(DirFd), m_Items(Items), m_Published(Begin), m_Next(Begin) {
        try {
            for (unsigned T = 0; T < Threads; ++T)
                m_Pool.emplace_back([this] { Run(); });
        } catch (...) {
            Finish(); // the threads already started would wait for more
            throw;
        }
    }
    ~CLookers() { Finish(); }

    // Records up to `End` hold their names.
    void Publish(std::size_t End) {
        {
            const std::lock_guard Lock(m_Lock);
            m_Published = End;
        }
        m_More.notify_all();
    }
    // Waits for the threads to look at every published record (with no threads, none is) and
    // returns where the records looked at end.
    std::size_t Finish() {
        {
            const std::lock_guard Lock(m_Lock);
            m_Done = true;
        }
        m_More.notify_all();
        m_Pool.clear();
        return m_Next;
    }

private:
    static constexpr std::size_t Batch = 256;

    void Run() {
        std::unique_lock Lock(m_Lock);
        for (;;) {
            m_More.wait(Lock, [this] { return m_Published - m_Next >= Batch || m_Done; });
            if (m_Next == m_Published)
                return; // done, and nothing is left
            const std::size_t Begin = m_Next;
            const std::size_t End = std::min(m_Published, Begin + Batch);
            m_Next = End;
            Lock.unlock();
            for (std::size_t I = Begin; I < End; ++I)
                if (!LookAt(m_DirFd, m_Items[I]))
                    m_Items[I].name = {};
            Lock.lock();
        }
    }

    const int m_DirFd;
    FileItem* const m_Items;
    std::mutex m_Lock;
    std::condition_variable m_More;
    std::size_t m_Published; // records before this hold their names
    std::size_t m_Next;      // the first record no thread has taken
    bool m_Done = false;
    std::vector<std::jthread> m_Pool;
};

// How many threads look at the entries of a listing that may reach `Entries` entries; none
// beside the reader when one is enough.
unsigned HelpingThreads(std::size_t Entries) {
    const unsigned Threads = ListingThreads(Entries);
    return Threads > 1 ? Threads : 0;
}

// Looks at the records [Begin, End).
void LookAtAll(int DirFd, std::vector<FileItem>& Items, std::size_t Begin, std::size_t End) {
    if (const unsigned Threads = HelpingThreads(End - Begin); Threads > 0) {
        CLookers Lookers(DirFd, Items.data(), Begin, Threads);
        Lookers.Publish(End);
        return; // leaving waits for them
    }
    for (std::size_t I = Begin; I < End; ++I)
        if (!LookAt(DirFd, Items[I]))
            Items[I].name = {};
}

// Room for as many records as the directory can hold at its size (an entry takes at least eight
// bytes of it), or for `Expected` more: only the records written take memory, and the array need
// not move while it is being filled.
void ReserveForDirectory(int DirFd, std::vector<FileItem>& Items, std::size_t Expected) {
    constexpr std::size_t Most = 16 * 1024 * 1024;
    if (Expected == UnknownEntries) {
        struct stat Info {};
        if (fstat(DirFd, &Info) != 0 || Info.st_size <= 0)
            return;
        Expected = std::min<std::size_t>(static_cast<std::size_t>(Info.st_size) / 8 + 16, Most);
    }
    try {
        Items.reserve(Items.size() + Expected);
    } catch (const std::bad_alloc&) {
        // grow as the entries come
    }
}

} // namespace

std::string ListedDirectory() {
    if (const char* Windir = std::getenv("WINDIR"); Windir != nullptr && *Windir != '\0') {
        struct stat Info {};
        if (stat(Windir, &Info) == 0 && S_ISDIR(Info.st_mode))
            return Windir;
    }
    return "/etc";
}

unsigned ListingThreads(std::size_t Entries) {
    // Below a few thousand entries starting threads costs more than it saves.
    const unsigned Cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t ByWork = Entries / 4096 + 1;
    return static_cast<unsigned>(std::min<std::size_t>({Cores, 8, ByWork}));
}

int FillFileList(const std::string& Directory, FileRows& Rows, std::size_t MaxRows) {
    return FillFileList(Directory, Rows, MaxRows, UnknownEntries);
}

int FillFileList(const std::string& Directory, FileRows& Rows, std::size_t MaxRows,
                 std::size_t Expected) {
    const std::unique_ptr<DIR, DirCloser> Dir(opendir(Directory.c_str()));
    if (!Dir)
        return errno;
    const int DirFd = dirfd(Dir.get());

    // One record per entry, its name in a store of its own until the listing is done. The
    // records are looked at while the directory is still being read, as long as the array keeps
    // its place; what is read after it had to grow is looked at once the reading is done.
    std::vector<FileItem>& Items = Rows.MutableItems();
    const std::size_t First = Items.size();
    ReserveForDirectory(DirFd, Items, Expected);
    NameStore Names;
    std::size_t Looked = First;
    // readdir gives no entry both at the end and on an error; errno tells them apart.
    int ReadError = 0;
    {
        CLookers Lookers(DirFd, Items.data(), First, HelpingThreads(Items.capacity() - First));
        bool Moving = false;
        try {
            for (;;) {
                errno = 0;
                const dirent* Found = readdir(Dir.get());
                if (Found == nullptr) {
                    ReadError = errno;
                    break;
                }
                if (Found->d_type == DT_DIR)
                    continue;
                if (Items.size() == Items.capacity() && !Moving) {
                    Looked = Lookers.Finish();
                    Moving = true;
                }
                Items.push_back(FileItem{Names.Add(Found->d_name), 0, {}, {}});
                if (!Moving && (Items.size() - First) % 1024 == 0)
                    Lookers.Publish(Items.size());
            }
        } catch (const std::bad_alloc&) {
            // keep the entries read so far
        }
        if (!Moving) {
            Lookers.Publish(Items.size());
            Looked = Lookers.Finish();
        }
    }
    LookAtAll(DirFd, Items, Looked, Items.size());

    // Close the gaps of the entries left out (an entry left out lost its name, which no kept
    // entry has empty), keeping the directory's order.
    const std::size_t Room = MaxRows > First ? MaxRows - First : 0;
    std::size_t Kept = 0;
    FileItem* const Listed = Items.data() + First;
    for (std::size_t I = 0; I < Items.size() - First && Kept < Room; ++I)
        if (!Listed[I].name.empty())
            Listed[Kept++] = Listed[I];
    Items.resize(First + Kept);
    try {
        Rows.Names().Absorb(std::move(Names));
    } catch (const std::bad_alloc&) {
        Items.resize(First); // the new records' names would go with `Names`
    }
    return ReadError;
}

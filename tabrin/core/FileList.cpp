// SPDX-License-Identifier: MIT
#include "FileList.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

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
        // Where no further thread can be had, those started do the work; with none, the
        // caller looks at what is left once Finish tells it where that begins.
        try {
            for (unsigned T = 0; T < Threads; ++T)
                m_Pool.emplace_back([this] { Run(); });
        } catch (const std::system_error&) {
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

// Whether the directory hands out its entries in the order of their names' hashes, with each
// entry's position being its hash: an indexed directory of ext2/3/4. Such a directory can be read
// in several ranges of hashes at once, each from the position where it starts, and the ranges
// one after the other give its whole order.
bool HashOrdered(int DirFd) {
    constexpr long Ext4Magic = 0xEF53; // also ext2 and ext3, whose indexed directories are alike
    struct statfs Fs {};
    int Flags = 0;
    return fstatfs(DirFd, &Fs) == 0 && static_cast<long>(Fs.f_type) == Ext4Magic &&
           ioctl(DirFd, FS_IOC_GETFLAGS, &Flags) == 0 && (Flags & FS_INDEX_FL) != 0;
}

// The files in one range of hash positions, looked at as they are read: their names in order
// and the rest of their records beside them. How the reading ended, too.
struct CHashRange {
    struct CData {
        std::uint64_t Size;
        FileTime Created;
        FileTime Modified;
    };
    NameStore Names;
    std::vector<CData> Data;
    bool Opened = false; // a stream of its own could be had
    int Error = 0;       // the errno of a read that failed
    bool Whole = false;  // read to the range's end
    int DotEntries = 0;  // "." and "..", which come first in the first range only
};

// Reads the entries whose positions lie in [From, To) through a directory stream of its own, and
// looks at each through it. `Expected`: about how many entries the range has.
void ReadHashRange(int DirFd, std::uint64_t From, std::uint64_t To, std::size_t Expected,
                   CHashRange& Range) {
    const int Fd = openat(DirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::unique_ptr<DIR, DirCloser> Dir(Fd >= 0 ? fdopendir(Fd) : nullptr);
    if (!Dir) {
        if (Fd >= 0)
            close(Fd);
        return;
    }
    Range.Opened = true;
    seekdir(Dir.get(), static_cast<long>(From));
    try {
        Range.Data.reserve(Expected); // only what is written takes memory
    } catch (const std::bad_alloc&) {
        // grow as the entries come
    }
    try {
        for (;;) {
            errno = 0;
            const dirent* Found = readdir(Dir.get());
            if (Found == nullptr) {
                Range.Error = errno;
                Range.Whole = Range.Error == 0;
                return;
            }
            const char* Name = Found->d_name;
            if (Name[0] == '.' && (Name[1] == '\0' || (Name[1] == '.' && Name[2] == '\0')))
                ++Range.DotEntries;
            FileItem Item{Name, 0, {}, {}};
            if (Found->d_type != DT_DIR && LookAt(Fd, Item)) {
                Range.Data.push_back({Item.size, Item.created, Item.modified});
                try {
                    Range.Names.Add(Item.name);
                } catch (const std::bad_alloc&) {
                    Range.Data.pop_back();
                    throw;
                }
            }
            // The position after this entry is the next entry's own.
            if (static_cast<std::uint64_t>(Found->d_off) >= To) {
                Range.Whole = true;
                return;
            }
        }
    } catch (const std::bad_alloc&) {
        // keep the files read so far
    }
}

// Reads the directory in ranges of hash positions on `Threads` threads. The ranges are returned
// in order, up to and including the first one that could not be read whole. Nothing is returned
// when a range could not be opened (no file descriptor to be had, say), or when the directory
// did not keep to the order it was taken to have: it is then read from its start.
std::vector<CHashRange> ReadInHashRanges(int DirFd, unsigned Threads, std::size_t Expected) {
    // Positions hold the hash in their upper half, its lowest bit dropped: 2^31 values. More
    // ranges than threads, taken in turn, keep a thread that is held up from holding up the rest.
    const unsigned Parts = Threads * 8;
    std::vector<CHashRange> Ranges(Parts);
    std::atomic<unsigned> Next = 0;
    const auto Work = [&] {
        for (unsigned P; (P = Next.fetch_add(1)) < Parts;) {
            const std::uint64_t From = ((std::uint64_t{P} << 31) / Parts) << 32;
            const std::uint64_t To =
                P + 1 == Parts ? UINT64_MAX : ((std::uint64_t{P + 1} << 31) / Parts) << 32;
            ReadHashRange(DirFd, From, To, Expected / Parts, Ranges[P]);
        }
    };
    {
        std::vector<std::jthread> Pool;
        try {
            for (unsigned T = 1; T < Threads; ++T)
                Pool.emplace_back(Work);
        } catch (const std::system_error&) {
            // fewer threads
        }
        Work();
    }
    int Dots = 0;
    for (const CHashRange& Range : Ranges) {
        if (!Range.Opened)
            return {};
        Dots += Range.DotEntries;
    }
    if (Ranges[0].DotEntries != 2 || Dots != 2)
        return {}; // every range started at the beginning, or the dots went missing
    for (std::size_t R = 0; R < Ranges.size(); ++R)
        if (!Ranges[R].Whole) {
            Ranges.resize(R + 1);
            break;
        }
    return Ranges;
}

// As many entries as the directory can hold at its size (an entry takes at least eight bytes of
// it), within reason; 0 when its size is not known.
std::size_t ExpectedEntries(int DirFd) {
    constexpr std::size_t Most = 16 * 1024 * 1024;
    struct stat Info {};
    if (fstat(DirFd, &Info) != 0 || Info.st_size <= 0)
        return 0;
    return std::min<std::size_t>(static_cast<std::size_t>(Info.st_size) / 8 + 16, Most);
}

// Room for as many records as the directory can hold at its size (an entry takes at least eight
// bytes of it), or for `Expected` more: only the records written take memory, and the array need
// not move while it is being filled.
void ReserveForDirectory(int DirFd, std::vector<FileItem>& Items, std::size_t Expected) {
    if (Expected == UnknownEntries) {
        Expected = ExpectedEntries(DirFd);
        if (Expected == 0)
            return;
    }
    try {
        Items.reserve(Items.size() + Expected);
    } catch (const std::bad_alloc&) {
        // grow as the entries come
    }
}

// On how many threads the directory is read in ranges; 0 when it is read from its start to its
// end. That is done where reading it from its start alone would take longer than the window
// takes to appear, some 40,000 entries of names of a common length (an entry then takes about
// 64 bytes of an indexed directory); below that, the threads' start-up would only slow the
// window's.
unsigned HashRangeThreads(int DirFd) {
    constexpr std::size_t Least = 40'000;
    struct stat Info {};
    if (fstat(DirFd, &Info) != 0 || Info.st_size <= 0 ||
        static_cast<std::size_t>(Info.st_size) / 64 < Least || !HashOrdered(DirFd))
        return 0;
    const unsigned Cores = std::max(1u, std::thread::hardware_concurrency());
    return Cores > 1 ? std::min(Cores, 16u) : 0;
}

} // namespace

bool ReadsInHashRanges(const std::string& Directory) {
    const std::unique_ptr<DIR, DirCloser> Dir(opendir(Directory.c_str()));
    return Dir && HashRangeThreads(dirfd(Dir.get())) > 0;
}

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

    // One record per entry, its name in a store of its own until the listing is done. A large
    // indexed directory is read and looked at in ranges on several threads. Any other is read
    // from its start, and its records are looked at on threads while it is still being read, as
    // long as the array keeps its place; what is read after it had to grow is looked at once
    // the reading is done.
    std::vector<FileItem>& Items = Rows.MutableItems();
    const std::size_t First = Items.size();
    NameStore Names;
    std::size_t Looked = First;
    // readdir gives no entry both at the end and on an error; errno tells them apart.
    int ReadError = 0;
    std::vector<CHashRange> Ranges;
    if (Expected == UnknownEntries)
        if (const unsigned Threads = HashRangeThreads(DirFd); Threads > 0)
            Ranges = ReadInHashRanges(DirFd, Threads, ExpectedEntries(DirFd));
    if (!Ranges.empty()) {
        // Every file is read and looked at: the records are put together in order, each range's
        // data freed once it is in.
        std::size_t Total = 0;
        for (const CHashRange& Range : Ranges)
            Total += Range.Data.size();
        try {
            Items.reserve(First + Total);
            for (CHashRange& Range : Ranges) {
                std::size_t I = 0;
                Range.Names.ForEach([&](std::string_view Name) {
                    const CHashRange::CData& Data = Range.Data[I++];
                    Items.push_back(FileItem{Name, Data.Size, Data.Created, Data.Modified});
                });
                Range.Data = {};
                Names.Absorb(std::move(Range.Names));
            }
            ReadError = Ranges.back().Error;
        } catch (const std::bad_alloc&) {
            Items.resize(First); // no room for the records: none is kept
            Names = NameStore();
        }
        Looked = Items.size();
    } else {
        ReserveForDirectory(DirFd, Items, Expected);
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

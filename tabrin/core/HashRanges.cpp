// SPDX-License-Identifier: MIT
#include "HashRanges.h"

#include "ProcessFigures.h"
#include "WorkThreads.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <new>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// What the reading rests on, as Linux's ext2/3/4 has behaved since directories were indexed and
// as no document promises: a directory with the index flag (FS_INDEX_FL) hands out its entries
// in the order of a 63-bit position made from the hash of each name (the 32-bit major hash,
// whose lowest bit is always clear, shifted right by one into the upper half; the minor hash in
// the lower), so an entry's position never changes while its name stays; the positions met along
// one stream never fall; "." comes at 0 and ".." at 1 << 32, before every other entry; a seek of
// an open file of its own (the reading's place is kept per open file) to any value starts at the
// first entry whose position is at least that value; each entry's d_off is the position of the
// entry the stream would give next (an end mark above every position after the last); and, as
// for a reading from the start, an entry that stays for the whole reading is given once. A
// 64-bit process gets these positions; a 32-bit one gets the major hash alone. Each range is
// therefore read from its first position until an entry's d_off reaches the next range, and only
// the last entry so read can lie past the range (the first one met after an empty stretch, or
// after an entry that went while the range was read): it is kept only where no later range gives
// it too. Whatever breaks these rules that can be seen (no dots at the start, a position below
// where the range began, positions that fall) sends the listing back to a reading from the start.

namespace {

struct DirCloser {
    void operator()(DIR* Dir) const { closedir(Dir); }
};

// The files in one range of positions, looked at as they are read: their names in order and the
// rest of their records beside them. How the reading ended, too.
struct CHashRange {
    struct CData {
        std::uint64_t Size;
        FileTime Created;
        FileTime Modified;
        std::uint64_t After; // the entry lies at this position or after it
    };
    NameStore Names;
    std::vector<CData> Data;
    bool Opened = false;      // a stream of its own could be had
    bool Ordered = true;      // its positions kept to the rules
    bool Unseen = false;      // an entry could not be looked at
    int Error = 0;            // the errno of a read that failed
    bool Whole = false;       // read to the range's end
    int DotEntries = 0;       // "." and "..", which come first in the first range only
    bool Overran = false;     // the last file kept may lie past the range's end
    std::uint64_t Beyond = 0; // then: the position after it, which its own does not exceed
};

bool IsDots(const char* Name) {
    return Name[0] == '.' && (Name[1] == '\0' || (Name[1] == '.' && Name[2] == '\0'));
}

// Reads the entries whose positions lie in [From, To) through a directory stream of its own, and
// looks at each through it. `Expected`: about how many entries the range has.
void ReadHashRange(int DirFd, std::uint64_t From, std::uint64_t To, std::size_t Expected,
                   EntryLook Look, CHashRange& Range) {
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
    std::uint64_t At = From; // where the next entry lies, or after
    try {
        for (;;) {
            errno = 0;
            const dirent* Found = readdir(Dir.get());
            if (Found == nullptr) {
                Range.Error = errno;
                Range.Whole = Range.Error == 0;
                return;
            }
            const auto Next = static_cast<std::uint64_t>(Found->d_off);
            if (Next < At) {
                Range.Ordered = false;
                return;
            }
            const char* Name = Found->d_name;
            if (IsDots(Name))
                ++Range.DotEntries;
            FileItem Item{Name, 0, {}, {}};
            bool Kept = false;
            if (Found->d_type != DT_DIR) {
                const int Looked = Look(Fd, Item);
                if (Looked != 0 && Looked != LeftOut) {
                    Range.Unseen = true;
                    return;
                }
                if (Looked == 0) {
                    Range.Data.push_back({Item.size, Item.created, Item.modified, At});
                    try {
                        Range.Names.Add(Item.name);
                    } catch (const std::bad_alloc&) {
                        Range.Data.pop_back();
                        throw;
                    }
                    Kept = true;
                }
            }
            if (Next >= To) {
                Range.Whole = true;
                Range.Overran = Kept;
                Range.Beyond = Next;
                return;
            }
            At = Next;
        }
    } catch (const std::bad_alloc&) {
        // keep the files read so far
    }
}

} // namespace

unsigned HashRangeThreads(int DirFd) {
    // Where reading the directory from its start alone would take longer than the window takes
    // to appear, some 40,000 entries of names of a common length (an entry then takes about 64
    // bytes of an indexed directory); below that, the threads' start-up would only slow the
    // window's.
    constexpr std::size_t Least = 40'000;
    constexpr long Ext4Magic = 0xEF53; // also ext2 and ext3, whose indexed directories are alike
    if constexpr (sizeof(long) < 8)
        return 0; // positions of the major hash alone
    struct stat Info {};
    if (fstat(DirFd, &Info) != 0 || Info.st_size <= 0 ||
        static_cast<std::size_t>(Info.st_size) / 64 < Least)
        return 0;
    struct statfs Fs {};
    int Flags = 0;
    if (fstatfs(DirFd, &Fs) != 0 || static_cast<long>(Fs.f_type) != Ext4Magic ||
        ioctl(DirFd, FS_IOC_GETFLAGS, &Flags) != 0 || (Flags & FS_INDEX_FL) == 0)
        return 0;
    const unsigned Cores = static_cast<unsigned>(startup::AllowedCpus());
    return Cores > 1 ? std::min(Cores, 16u) : 0;
}

std::vector<std::uint64_t> EqualHashRanges(unsigned Parts) {
    // The upper half of a position holds 2^31 values.
    std::vector<std::uint64_t> Starts;
    for (unsigned P = 0; P < Parts; ++P)
        Starts.push_back(((std::uint64_t{P} << 31) / Parts) << 32);
    return Starts;
}

bool ReadInHashRanges(int DirFd, const std::vector<std::uint64_t>& Starts, unsigned Threads,
                      std::size_t Expected, EntryLook Look, std::vector<FileItem>& Items,
                      NameStore& Names, int& ReadError) {
    const std::size_t Parts = Starts.size();
    std::vector<CHashRange> Ranges(Parts);
    // More ranges than threads, taken in turn, keep a thread that is held up from holding up the
    // rest.
    std::atomic<std::size_t> Next = 0;
    const auto Work = [&] {
        for (std::size_t P; (P = Next.fetch_add(1)) < Parts;) {
            const std::uint64_t To = P + 1 == Parts ? UINT64_MAX : Starts[P + 1];
            ReadHashRange(DirFd, Starts[P], To, Expected / Parts, Look, Ranges[P]);
        }
    };
    {
        CWorkThreads Pool;
        for (unsigned T = 1; T < Threads && Pool.TryStart(Work); ++T) {
        }
        Work();
    }
    int Dots = 0;
    for (const CHashRange& Range : Ranges) {
        if (!Range.Opened || !Range.Ordered || Range.Unseen)
            return false;
        Dots += Range.DotEntries;
    }
    if (Parts == 0 || Ranges[0].DotEntries == 0 || Dots != 2)
        return false; // every range started at the beginning, or the dots went missing
    std::size_t Used = Parts;
    for (std::size_t R = 0; R < Parts; ++R)
        if (!Ranges[R].Whole) {
            Used = R + 1;
            break;
        }

    // The records are put together in order, each range's data freed once it is in. A file kept
    // past its range's end waits for the ranges after it: it is left out where one of them gives
    // its name before their positions have passed the one after it.
    struct COpen {
        std::size_t Index;
        std::uint64_t Beyond;
    };
    const std::size_t First = Items.size();
    std::vector<COpen> Open;
    try {
        std::size_t Total = 0;
        for (std::size_t R = 0; R < Used; ++R)
            Total += Ranges[R].Data.size();
        Items.reserve(First + Total);
        Open.reserve(Used);
        for (std::size_t R = 0; R < Used; ++R) {
            CHashRange& Range = Ranges[R];
            std::size_t I = 0;
            Range.Names.ForEach([&](std::string_view Name) {
                const CHashRange::CData& Data = Range.Data[I++];
                std::erase_if(Open, [&](const COpen& Waiting) {
                    if (Data.After > Waiting.Beyond)
                        return true; // it lay in its own range
                    if (Items[Waiting.Index].name != Name)
                        return false;
                    Items[Waiting.Index].name = {};
                    return true;
                });
                Items.push_back(FileItem{Name, Data.Size, Data.Created, Data.Modified});
            });
            if (Range.Overran)
                Open.push_back({Items.size() - 1, Range.Beyond});
            Range.Data = {};
            Names.Absorb(std::move(Range.Names));
        }
        ReadError = Ranges[Used - 1].Error;
    } catch (const std::bad_alloc&) {
        Items.resize(First); // no room for the records: none is kept
        Names = NameStore();
        ReadError = 0;
    }
    return true;
}

// SPDX-License-Identifier: MIT
#include "FileList.h"

#include "HashRanges.h"
#include "ProcessFigures.h"
#include "WorkThreads.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned StatxMask = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME;

// Fills `Item` from its entry's own data (an EntryLook). The name is followed by a zero byte in
// its store.
int LookAt(int DirFd, FileItem& Item) {
    const char* Name = Item.name.data();
    struct statx Info {};
    if (statx(DirFd, Name, AT_SYMLINK_NOFOLLOW, StatxMask, &Info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? LeftOut : errno; // gone since it was read
    if (S_ISDIR(Info.stx_mode))
        return LeftOut;
    if (S_ISLNK(Info.stx_mode)) {
        struct stat Target {};
        if (fstatat(DirFd, Name, &Target, 0) == 0 && S_ISDIR(Target.st_mode))
            return LeftOut;
    }
    Item.size = Info.stx_size;
    Item.modified = FileTimeFromUnix(Info.stx_mtime.tv_sec, Info.stx_mtime.tv_nsec);
    Item.created = (Info.stx_mask & STATX_BTIME)
                       ? FileTimeFromUnix(Info.stx_btime.tv_sec, Info.stx_btime.tv_nsec)
                       : FileTime{};
    return 0;
}

// Entries that could not be looked at, counted where they are met.
struct CUnseen {
    std::size_t Count = 0;
    int Error = 0;

    void Add(int Errno) {
        if (Count++ == 0)
            Error = Errno;
    }
    void Add(const CUnseen& Other) {
        if (Other.Count > 0 && Count == 0)
            Error = Other.Error;
        Count += Other.Count;
    }
};

// Looks at one record; one left out loses its name, which no kept record has empty.
void LookAtRecord(int DirFd, FileItem& Item, CUnseen& Unseen) {
    if (const int Looked = LookAt(DirFd, Item); Looked != 0) {
        if (Looked != LeftOut)
            Unseen.Add(Looked);
        Item.name = {};
    }
}

struct DirCloser {
    void operator()(DIR* Dir) const { closedir(Dir); }
};

// Looks at records on several threads while the directory is still being read: the reader
// publishes records whose names are in place, the threads take them in batches. Records are
// reached through a pointer that stays valid as long as the array does not grow.
class CLookers {
public:
    // Where fewer threads than asked for can be had, those started do the work; with none, the
    // caller looks at what is left once Finish tells it where that begins.
    CLookers(int DirFd, FileItem* Items, std::size_t Begin, unsigned Threads)
        : m_DirFd(DirFd), m_Items(Items), m_Published(Begin), m_Next(Begin) {
        for (unsigned T = 0; T < Threads && m_Pool.TryStart([this] { Run(); }); ++T) {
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
        m_Pool.Join();
        return m_Next;
    }
    // The entries the threads could not look at; read after Finish.
    const CUnseen& Unseen() const { return m_Unseen; }

private:
    static constexpr std::size_t Batch = 256;

    void Run() {
        CUnseen Unseen;
        std::unique_lock Lock(m_Lock);
        for (;;) {
            m_More.wait(Lock, [this] { return m_Published - m_Next >= Batch || m_Done; });
            if (m_Next == m_Published)
                break; // done, and nothing is left
            const std::size_t Begin = m_Next;
            const std::size_t End = std::min(m_Published, Begin + Batch);
            m_Next = End;
            Lock.unlock();
            for (std::size_t I = Begin; I < End; ++I)
                LookAtRecord(m_DirFd, m_Items[I], Unseen);
            Lock.lock();
        }
        m_Unseen.Add(Unseen);
    }

    const int m_DirFd;
    FileItem* const m_Items;
    std::mutex m_Lock;
    std::condition_variable m_More;
    std::size_t m_Published; // records before this hold their names
    std::size_t m_Next;      // the first record no thread has taken
    bool m_Done = false;
    CUnseen m_Unseen; // under m_Lock
    CWorkThreads m_Pool;
};

// How many threads look at the entries of a listing that may reach `Entries` entries; none
// beside the reader when one is enough.
unsigned HelpingThreads(std::size_t Entries) {
    const unsigned Threads = ListingThreads(Entries);
    return Threads > 1 ? Threads : 0;
}

// Looks at the records [Begin, End).
void LookAtAll(int DirFd, std::vector<FileItem>& Items, std::size_t Begin, std::size_t End,
               CUnseen& Unseen) {
    if (const unsigned Threads = HelpingThreads(End - Begin); Threads > 0) {
        CLookers Lookers(DirFd, Items.data(), Begin, Threads);
        Lookers.Publish(End);
        const std::size_t Looked = Lookers.Finish();
        Unseen.Add(Lookers.Unseen());
        Begin = Looked; // what no thread could take
    }
    for (std::size_t I = Begin; I < End; ++I)
        LookAtRecord(DirFd, Items[I], Unseen);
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

// Room for as many records as the directory can hold at its size, or for `Expected` more: only
// the records written take memory, and the array need not move while it is being filled.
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

// Reads the directory from its start to its end, its records looked at on threads while it is
// still being read as long as the array keeps its place; what is read after it had to grow is
// looked at once the reading is done. Returns the errno of a read that failed, or 0.
int ReadFromStart(DIR* Dir, std::size_t Expected, std::vector<FileItem>& Items, NameStore& Names,
                  CUnseen& Unseen) {
    const int DirFd = dirfd(Dir);
    const std::size_t First = Items.size();
    ReserveForDirectory(DirFd, Items, Expected);
    int ReadError = 0;
    std::size_t Looked = First;
    {
        CLookers Lookers(DirFd, Items.data(), First, HelpingThreads(Items.capacity() - First));
        bool Moving = false;
        try {
            for (;;) {
                // readdir gives no entry both at the end and on an error; errno tells them apart.
                errno = 0;
                const dirent* Found = readdir(Dir);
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
        Unseen.Add(Lookers.Unseen());
    }
    LookAtAll(DirFd, Items, Looked, Items.size(), Unseen);
    return ReadError;
}

} // namespace

bool ListingOptions::HashRangesByDefault() {
    const char* Setting = std::getenv("TABRIN_HASH_RANGES");
    return Setting == nullptr || std::strcmp(Setting, "0") != 0;
}

bool ReadsInHashRanges(const std::string& Directory) {
    const std::unique_ptr<DIR, DirCloser> Dir(opendir(Directory.c_str()));
    return Dir && ListingOptions().HashRanges && HashRangeThreads(dirfd(Dir.get())) > 0;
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
    const unsigned Cores = static_cast<unsigned>(startup::AllowedCpus());
    const std::size_t ByWork = Entries / 4096 + 1;
    return static_cast<unsigned>(std::min<std::size_t>({Cores, 8, ByWork}));
}

ListingResult FillFileList(const std::string& Directory, FileRows& Rows,
                           const ListingOptions& Options) {
    ListingResult Result;
    const std::unique_ptr<DIR, DirCloser> Dir(opendir(Directory.c_str()));
    if (!Dir) {
        Result.OpenError = errno;
        return Result;
    }
    const int DirFd = dirfd(Dir.get());

    // One record per entry, its name in a store of its own until the listing is done. A large
    // indexed directory is read and looked at in ranges on several threads (HashRanges.cpp); any
    // other, or one that does not keep to what the ranges rest on, is read from its start.
    std::vector<FileItem>& Items = Rows.MutableItems();
    const std::size_t First = Items.size();
    NameStore Names;
    CUnseen Unseen;
    bool Read = false;
    if (Options.HashRanges && Options.Expected == UnknownEntries)
        if (const unsigned Threads = HashRangeThreads(DirFd); Threads > 0) {
            try {
                Read = ReadInHashRanges(DirFd, EqualHashRanges(Threads * 8), Threads,
                                        ExpectedEntries(DirFd), LookAt, Items, Names,
                                        Result.ReadError);
            } catch (const std::bad_alloc&) {
                // no memory for the ranges themselves, which append nothing then
            }
        }
    if (!Read)
        Result.ReadError = ReadFromStart(Dir.get(), Options.Expected, Items, Names, Unseen);
    Result.Unseen = Unseen.Count;
    Result.UnseenError = Unseen.Error;

    // Close the gaps of the entries left out, keeping the directory's order.
    const std::size_t Room = Options.MaxRows > First ? Options.MaxRows - First : 0;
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
    return Result;
}

FirstPartListing::FirstPartListing(FirstPartListing&& Other) noexcept
    : Rows(std::move(Other.Rows)), Waiting(Other.Waiting), Result(Other.Result),
      m_DirFd(std::exchange(Other.m_DirFd, -1)) {}

FirstPartListing& FirstPartListing::operator=(FirstPartListing&& Other) noexcept {
    if (this != &Other) {
        if (m_DirFd >= 0)
            close(m_DirFd);
        Rows = std::move(Other.Rows);
        Waiting = Other.Waiting;
        Result = Other.Result;
        m_DirFd = std::exchange(Other.m_DirFd, -1);
    }
    return *this;
}

FirstPartListing::~FirstPartListing() {
    if (m_DirFd >= 0)
        close(m_DirFd);
}

FirstPartListing ListFirstPart(const std::string& Directory, std::size_t LookFirst) {
    FirstPartListing Part;
    DIR* const Opened = opendir(Directory.c_str());
    if (Opened == nullptr) {
        Part.Result.OpenError = errno;
        return Part;
    }
    const std::unique_ptr<DIR, DirCloser> Dir(Opened);
    std::vector<FileItem>& Items = Part.Rows.MutableItems();
    NameStore& Names = Part.Rows.Names();
    ReserveForDirectory(dirfd(Opened), Items, UnknownEntries);
    CUnseen Unseen;
    try {
        for (;;) {
            errno = 0;
            const dirent* Found = readdir(Opened);
            if (Found == nullptr) {
                Part.Result.ReadError = errno;
                break;
            }
            if (Found->d_type == DT_DIR)
                continue;
            Items.push_back(FileItem{Names.Add(Found->d_name), 0, {}, {}});
            if (Items.size() <= LookFirst || Found->d_type == DT_LNK ||
                Found->d_type == DT_UNKNOWN) {
                LookAtRecord(dirfd(Opened), Items.back(), Unseen);
                if (Items.back().name.empty())
                    Items.pop_back();
            }
        }
    } catch (const std::bad_alloc&) {
        // keep the entries read so far
    }
    Part.Waiting = std::min(Items.size(), LookFirst);
    if (Part.Waiting < Items.size())
        Part.m_DirFd = fcntl(dirfd(Opened), F_DUPFD_CLOEXEC, 0);
    if (Part.m_DirFd < 0 && Part.Waiting < Items.size()) {
        // No descriptor to keep for later: the rest is looked at now.
        LookAtAll(dirfd(Opened), Items, Part.Waiting, Items.size(), Unseen);
        std::erase_if(Items, [](const FileItem& Item) { return Item.name.empty(); });
        Part.Waiting = Items.size();
    }
    Part.Result.Unseen = Unseen.Count;
    Part.Result.UnseenError = Unseen.Error;
    return Part;
}

FirstPartListing::LateLooks FirstPartListing::LookAtWaiting(FileItem* Items, std::size_t Count,
                                                            unsigned Threads) {
    LateLooks Found;
    if (m_DirFd < 0)
        return Found;
    std::vector<std::size_t>& Out = Found.LeftOut;
    constexpr std::size_t Batch = 256;
    std::atomic<std::size_t> Next = Waiting;
    std::mutex Lock;
    CUnseen Unseen;
    const auto Work = [&] {
        std::vector<std::size_t> Mine;
        CUnseen Seen;
        try {
            for (std::size_t Begin; (Begin = Next.fetch_add(Batch)) < Count;)
                for (std::size_t I = Begin; I < std::min(Count, Begin + Batch); ++I)
                    if (const int Looked = LookAt(m_DirFd, Items[I]); Looked != 0) {
                        if (Looked != LeftOut)
                            Seen.Add(Looked);
                        Mine.push_back(I);
                    }
        } catch (const std::bad_alloc&) {
            // no room to note more: those not noted keep their rows, without their data
        }
        const std::lock_guard Held(Lock);
        try {
            Out.insert(Out.end(), Mine.begin(), Mine.end());
        } catch (const std::bad_alloc&) {
        }
        Unseen.Add(Seen);
    };
    {
        CWorkThreads Pool;
        for (unsigned T = 1; T < Threads && Pool.TryStart(Work); ++T) {
        }
        Work();
    }
    std::sort(Out.begin(), Out.end());
    Found.Unseen = Unseen.Count;
    Found.UnseenError = Unseen.Error;
    close(m_DirFd);
    m_DirFd = -1;
    return Found;
}

void LeaveOut(FileRows& Rows, const std::vector<std::size_t>& Positions) {
    std::vector<FileItem>& Items = Rows.MutableItems();
    std::size_t Kept = 0, Next = 0;
    for (std::size_t I = 0; I < Items.size(); ++I) {
        if (Next < Positions.size() && Positions[Next] == I) {
            ++Next;
            continue;
        }
        Items[Kept++] = Items[I];
    }
    Items.resize(Kept);
}

std::string ListingProblem(const std::string& Directory, const ListingResult& Result) {
    std::string Text;
    const auto Reason = [](int Errno) { return std::string(std::strerror(Errno)); };
    if (Result.OpenError != 0)
        return "Cannot read " + Directory + ": " + Reason(Result.OpenError) + ".";
    if (Result.ReadError != 0)
        Text = "Could not read all of " + Directory + ": " + Reason(Result.ReadError) + ".";
    if (Result.Unseen > 0) {
        if (!Text.empty())
            Text += ' ';
        Text += std::to_string(Result.Unseen) +
                (Result.Unseen == 1 ? " entry of " : " entries of ") + Directory +
                " could not be looked at and " + (Result.Unseen == 1 ? "is" : "are") +
                " not listed: " + Reason(Result.UnseenError) + ".";
    }
    return Text;
}

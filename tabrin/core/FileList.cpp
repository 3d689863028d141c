#include "FileList.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct Entry {
    std::string name;
    unsigned char type;
};

constexpr unsigned StatxMask = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME;

// Fills `Item` from the entry's own data; false when the entry is to be left out.
bool LookAt(int DirFd, Entry& From, FileItem& Item) {
    if (From.type == DT_DIR)
        return false;
    struct statx Info {};
    if (statx(DirFd, From.name.c_str(), AT_SYMLINK_NOFOLLOW, StatxMask, &Info) != 0)
        return false; // gone since the directory was read
    if (S_ISDIR(Info.stx_mode))
        return false;
    if (S_ISLNK(Info.stx_mode)) {
        struct stat Target {};
        if (fstatat(DirFd, From.name.c_str(), &Target, 0) == 0 && S_ISDIR(Target.st_mode))
            return false;
    }
    Item.size = Info.stx_size;
    Item.modified = FileTimeFromUnix(Info.stx_mtime.tv_sec, Info.stx_mtime.tv_nsec);
    Item.created = (Info.stx_mask & STATX_BTIME)
                       ? FileTimeFromUnix(Info.stx_btime.tv_sec, Info.stx_btime.tv_nsec)
                       : FileTime{};
    Item.name = std::move(From.name);
    return true;
}

struct DirCloser {
    void operator()(DIR* Dir) const { closedir(Dir); }
};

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

int FillFileList(const std::string& Directory, std::vector<FileItem>& Rows, std::size_t MaxRows) {
    const std::unique_ptr<DIR, DirCloser> Dir(opendir(Directory.c_str()));
    if (!Dir)
        return errno;
    const int DirFd = dirfd(Dir.get());

    // Read the names first; the directory read is sequential, the looking-at is not.
    std::vector<Entry> Entries;
    const std::size_t Room = MaxRows > Rows.size() ? MaxRows - Rows.size() : 0;
    // readdir gives no entry both at the end and on an error; errno tells them apart.
    int ReadError = 0;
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
            Entries.push_back(Entry{Found->d_name, Found->d_type});
        }
    } catch (const std::bad_alloc&) {
        // keep the entries read so far
    }

    std::vector<FileItem> Looked;
    std::vector<unsigned char> Keep;
    try {
        Looked.resize(Entries.size());
        Keep.resize(Entries.size());
    } catch (const std::bad_alloc&) {
        return ReadError;
    }

    const unsigned Threads = ListingThreads(Entries.size());
    auto Work = [&](std::size_t Begin, std::size_t End) {
        for (std::size_t I = Begin; I < End; ++I)
            Keep[I] = LookAt(DirFd, Entries[I], Looked[I]);
    };
    if (Threads <= 1) {
        Work(0, Entries.size());
    } else {
        std::vector<std::jthread> Pool;
        const std::size_t Chunk = (Entries.size() + Threads - 1) / Threads;
        for (unsigned T = 0; T < Threads; ++T) {
            const std::size_t Begin = std::min(Entries.size(), T * Chunk);
            const std::size_t End = std::min(Entries.size(), Begin + Chunk);
            Pool.emplace_back(Work, Begin, End);
        }
    }
    Entries.clear();
    Entries.shrink_to_fit();

    // Close the gaps of the entries left out, keeping the directory's order.
    std::size_t Kept = 0;
    for (std::size_t I = 0; I < Looked.size() && Kept < Room; ++I)
        if (Keep[I]) {
            if (Kept != I)
                Looked[Kept] = std::move(Looked[I]);
            ++Kept;
        }
    Looked.resize(Kept);
    if (Rows.empty()) {
        Rows = std::move(Looked);
        return ReadError;
    }
    for (FileItem& Item : Looked) {
        try {
            Rows.push_back(std::move(Item));
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    return ReadError;
}

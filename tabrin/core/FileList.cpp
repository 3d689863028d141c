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
    const std::unique_ptr<DIR, DirCloser> Dir(opendir(Directory.c_str()));
    if (!Dir)
        return errno;
    const int DirFd = dirfd(Dir.get());

    // Read the names first, straight into a store of their own; the directory read is
    // sequential, the looking-at is not.
    NameStore Names;
    std::size_t Count = 0;
    try {
        while (const dirent* Found = readdir(Dir.get())) {
            if (Found->d_type == DT_DIR)
                continue;
            Names.Add(Found->d_name);
            ++Count;
        }
    } catch (const std::bad_alloc&) {
        // keep the entries read so far
    }

    // One record per entry, allocated once at its final size.
    std::vector<FileItem>& Items = Rows.MutableItems();
    const std::size_t First = Items.size();
    try {
        Items.reserve(First + Count);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    Names.ForEach([&](std::string_view Name) { Items.push_back(FileItem{Name, 0, {}, {}}); });

    // An entry left out loses its name, which no kept entry has empty.
    const std::size_t Added = Items.size() - First;
    FileItem* const Looked = Items.data() + First;
    auto Work = [&](std::size_t Begin, std::size_t End) {
        for (std::size_t I = Begin; I < End; ++I)
            if (!LookAt(DirFd, Looked[I]))
                Looked[I].name = {};
    };
    const unsigned Threads = ListingThreads(Added);
    if (Threads <= 1) {
        Work(0, Added);
    } else {
        std::vector<std::jthread> Pool;
        const std::size_t Chunk = (Added + Threads - 1) / Threads;
        for (unsigned T = 0; T < Threads; ++T) {
            const std::size_t Begin = std::min(Added, T * Chunk);
            Pool.emplace_back(Work, Begin, std::min(Added, Begin + Chunk));
        }
    }

    // Close the gaps of the entries left out, keeping the directory's order.
    const std::size_t Room = MaxRows > First ? MaxRows - First : 0;
    std::size_t Kept = 0;
    for (std::size_t I = 0; I < Added && Kept < Room; ++I)
        if (!Looked[I].name.empty())
            Looked[Kept++] = Looked[I];
    Items.resize(First + Kept);
    Rows.Names().Absorb(std::move(Names));
    return 0;
}

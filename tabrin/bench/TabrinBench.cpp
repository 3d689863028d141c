// tabrin_bench [ROWS...]: for each size (default 100000), generates a directory of that many
// files under the temporary directory, then prints
//   - the time from start to the first painted frame of the list, against a bare single-threaded
//     loop of readdir + statx over the same directory, as a ratio;
//   - the time to sort the rows by each column;
//   - the time to paint one screenful of rows at 1,000 rows and at the size;
//   - the memory per row beyond the name itself.
// The directory is removed afterwards. Set TMPDIR to generate it elsewhere.
#include "FileList.h"
#include "FileListModel.h"
#include "MyListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <random>
#include <spawn.h>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration D) {
    return std::chrono::duration<double>(D).count();
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// Names of varied length and make-up, sharing prefixes the way real names do; unique by a
// counter part.
std::string MakeName(std::mt19937_64& Random, std::size_t Index) {
    static const char* const Words[] = {
        "report", "Report", "data",    "IMG",   "config", "backup", "notes",       "a",   "x11",
        "lib",    "photo",  "invoice", "Draft", "_tmp",   "log",    "caf\xC3\xA9", "zeta"};
    static const char* const Extensions[] = {".txt", ".conf", ".png", ".so", "", ".tar.gz", ".log"};
    std::string Name;
    const int Parts = 1 + static_cast<int>(Random() % 4);
    for (int P = 0; P < Parts; ++P) {
        if (P > 0)
            Name += Random() % 5 == 0 ? " " : "_";
        Name += Words[Random() % std::size(Words)];
    }
    char Counter[32];
    std::snprintf(Counter, sizeof Counter, "-%zx", Index * 2654435761u % 1000003 + Index * 1000003);
    Name += Counter;
    if (Random() % 100 == 0)
        Name += "\xFF"; // not valid UTF-8
    if (Random() % 10 == 0)
        Name += std::string(Random() % 80, 'q');
    Name += Extensions[Random() % std::size(Extensions)];
    return Name;
}

std::vector<FileItem> MakeRows(std::size_t Count) {
    std::mt19937_64 Random(42);
    std::vector<FileItem> Rows;
    Rows.reserve(Count);
    for (std::size_t I = 0; I < Count; ++I) {
        const auto When = [&] {
            return FileTimeFromUnix(static_cast<std::int64_t>(Random() % 4'000'000'000ULL) -
                                        600'000'000,
                                    static_cast<std::uint32_t>(Random() % 1'000'000'000));
        };
        Rows.push_back(FileItem{MakeName(Random, I),
                                Random() % (std::uint64_t{1} << (Random() % 36)),
                                Random() % 5 == 0 ? FileTime{} : When(), When()});
    }
    return Rows;
}

bool Generate(const std::string& Dir, std::size_t Count) {
    std::mt19937_64 Random(7);
    for (int D = 0; D < 5; ++D)
        mkdir((Dir + "/subdir" + std::to_string(D)).c_str(), 0755);
    for (std::size_t I = 0; I < Count; ++I) {
        const std::string Path = Dir + "/" + MakeName(Random, I);
        const int Fd = open(Path.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (Fd < 0) {
            std::perror(Path.c_str());
            return false;
        }
        const std::uint64_t Size = Random() % (std::uint64_t{1} << (Random() % 34));
        if (Size > 0 && ftruncate(Fd, static_cast<off_t>(Size)) != 0) { // sparse
            std::perror("ftruncate");
            close(Fd);
            return false;
        }
        const std::int64_t When =
            static_cast<std::int64_t>(Random() % 4'000'000'000ULL) - 600'000'000;
        const timespec Times[2] = {{When, 0}, {When, static_cast<long>(Random() % 1'000'000'000)}};
        futimens(Fd, Times);
        close(Fd);
    }
    return true;
}

// The baseline: read the directory and statx every entry, one thread, nothing kept.
double BareLoop(const std::string& Dir, std::size_t& Entries) {
    const auto Start = Clock::now();
    DIR* Handle = opendir(Dir.c_str());
    const int Fd = dirfd(Handle);
    Entries = 0;
    std::uint64_t Sum = 0;
    while (const dirent* Entry = readdir(Handle)) {
        struct statx Info {};
        if (statx(Fd, Entry->d_name, AT_SYMLINK_NOFOLLOW,
                  STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &Info) == 0) {
            ++Entries;
            Sum += Info.stx_size;
        }
    }
    closedir(Handle);
    const double Elapsed = Seconds(Clock::now() - Start);
    if (Sum == 1) // keeps the loop from being optimised away
        std::puts("");
    return Elapsed;
}

// Starts the program on `Dir` and waits for the monotonic time it prints after its first frame.
double FirstFrame(const std::string& Dir, const std::string& ConfigHome) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return -1;
    std::vector<std::string> Env;
    for (char** E = environ; *E; ++E) {
        const std::string Entry = *E;
        if (!Entry.starts_with("WINDIR=") && !Entry.starts_with("XDG_CONFIG_HOME=") &&
            !Entry.starts_with("QT_QPA_PLATFORM="))
            Env.push_back(Entry);
    }
    Env.push_back("WINDIR=" + Dir);
    Env.push_back("XDG_CONFIG_HOME=" + ConfigHome);
    Env.push_back("QT_QPA_PLATFORM=offscreen");
    Env.push_back("TABRIN_FIRST_FRAME_EXIT=1");
    std::vector<char*> EnvP;
    for (std::string& E : Env)
        EnvP.push_back(E.data());
    EnvP.push_back(nullptr);
    char Program[] = TABRIN_PROGRAM;
    char* Argv[] = {Program, nullptr};

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    timespec Start{};
    clock_gettime(CLOCK_MONOTONIC, &Start);
    pid_t Child = 0;
    const int Failed = posix_spawn(&Child, Program, &Actions, nullptr, Argv, EnvP.data());
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    if (Failed != 0) {
        close(Pipe[0]);
        return -1;
    }
    std::string Output;
    char Buffer[256];
    for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Output.append(Buffer, static_cast<std::size_t>(Got));
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    long long Stamp = 0;
    if (std::sscanf(Output.c_str(), "first-frame-ns %lld", &Stamp) != 1)
        return -1;
    const long long Begin = static_cast<long long>(Start.tv_sec) * 1'000'000'000LL + Start.tv_nsec;
    return static_cast<double>(Stamp - Begin) / 1e9;
}

// Average time of painting the visible rows of the view, `Rounds` times.
double PaintScreenful(CMyListView& View, int Rounds) {
    QImage Target(View.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    View.viewport()->render(&Target); // warm caches
    const auto Start = Clock::now();
    for (int R = 0; R < Rounds; ++R)
        View.viewport()->render(&Target);
    return Seconds(Clock::now() - Start) / Rounds;
}

// Heap in use, large blocks served by mmap included.
std::size_t HeapInUse() {
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
}

void ConfigureView(CMyListView& View) {
    View.resize(640, 40 * View.MeasureItem() + View.Header()->sizeHint().height() + 24);
    View.show();
    QApplication::processEvents();
}

void RunSize(std::size_t Count, const std::string& Base) {
    std::printf("\n== %zu files\n", Count);
    std::string Dir = Base + "/tabrin-bench-XXXXXX";
    if (mkdtemp(Dir.data()) == nullptr) {
        std::perror("mkdtemp");
        return;
    }
    const std::string ConfigHome = Dir + "-config";
    mkdir(ConfigHome.c_str(), 0700);
    const std::string Files = Dir + "/files";
    mkdir(Files.c_str(), 0755);

    const auto GenStart = Clock::now();
    if (!Generate(Files, Count)) {
        std::filesystem::remove_all(Dir);
        return;
    }
    std::printf("generated in %.1f s (%s)\n", Seconds(Clock::now() - GenStart), Files.c_str());

    // First frame against the bare loop, page cache warm, medians of five runs each.
    std::size_t Entries = 0;
    BareLoop(Files, Entries);
    FirstFrame(Files, ConfigHome);
    std::vector<double> Bare, Frame;
    for (int Run = 0; Run < 5; ++Run) {
        Bare.push_back(BareLoop(Files, Entries));
        Frame.push_back(FirstFrame(Files, ConfigHome));
    }
    const double BareTime = Median(Bare);
    const double FrameTime = Median(Frame);
    std::printf("bare readdir+statx loop, 1 thread:  %8.1f ms (%zu entries)\n", BareTime * 1e3,
                Entries);
    std::printf("start to first painted frame:       %8.1f ms  ratio %.2f x  (goal <= 1.2 x)\n",
                FrameTime * 1e3, FrameTime / BareTime);
    std::printf("listing threads: %u\n", ListingThreads(Entries));

    // Memory per row: the heap the listed rows take, less the names' own bytes.
    CFileListModel Model;
    const std::size_t Before = HeapInUse();
    {
        std::vector<FileItem> Rows;
        FillFileList(Files, Rows);
        Model.SetRows(std::move(Rows));
    }
    const std::size_t After = HeapInUse();
    std::size_t NameBytes = 0;
    for (const FileItem& Item : Model.Records())
        NameBytes += Item.name.size();
    const double PerRow = (static_cast<double>(After - Before) - static_cast<double>(NameBytes)) /
                          static_cast<double>(Model.rowCount());
    std::printf("memory per row beyond the name:     %8.1f bytes  (goal <= 150; record %zu bytes, "
                "names average %.1f bytes)\n",
                PerRow, sizeof(FileItem), static_cast<double>(NameBytes) / Model.rowCount());

    // Sorting by each column, from the directory's order, through the model.
    const std::vector<FileItem> Listed = Model.Records();
    const char* const Headings[] = {"name", "size", "created", "last modified"};
    const double Goals[] = {0.6, 0.3, 0.3, 0.3};
    for (int Column = 0; Column < 4; ++Column) {
        std::vector<double> Times;
        for (int Run = 0; Run < 3; ++Run) {
            Model.SetRows(Listed);
            const auto Start = Clock::now();
            Model.sort(Column);
            Times.push_back(Seconds(Clock::now() - Start));
        }
        std::printf("sort by %-14s %8.1f ms%s\n", Headings[Column], Median(Times) * 1e3,
                    Count >= 1'000'000
                        ? (Median(Times) <= Goals[Column] ? "  (within goal)" : "  (OVER GOAL)")
                        : "");
    }

    std::filesystem::remove_all(Dir);
    std::filesystem::remove_all(ConfigHome);
}

void PaintFigures(std::size_t Large) {
    std::printf("\n== painting one screenful (40 rows x 4 cells)\n");
    for (const std::size_t Count : {std::size_t{1000}, Large}) {
        CMyListView View;
        View.OnInitialUpdate(); // columns; the rows are replaced below
        View.ListModel()->SetRows(MakeRows(Count));
        ConfigureView(View);
        // The same rows at both sizes (the generator is seeded alike), so that only the row count
        // differs.
        View.verticalScrollBar()->setValue(500);
        const double Wide = PaintScreenful(View, 200);
        for (int C = 0; C < 4; ++C)
            View.Header()->resizeSection(C, 60);
        const double Narrow = PaintScreenful(View, 200);
        std::printf("%8zu rows: wide columns %.3f ms, narrow columns %.3f ms\n", Count, Wide * 1e3,
                    Narrow * 1e3);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    std::vector<std::size_t> Sizes;
    for (int I = 1; I < argc; ++I) {
        char* End = nullptr;
        const unsigned long long Value = std::strtoull(argv[I], &End, 10);
        if (End == argv[I] || *End != '\0' || Value == 0) {
            std::fprintf(stderr, "Usage: %s [ROWS...]   (default 100000)\n", argv[0]);
            return 2;
        }
        Sizes.push_back(Value);
    }
    if (Sizes.empty())
        Sizes.push_back(100'000);
    const std::string Base = std::filesystem::temp_directory_path().string();
    std::printf("tabrin_bench: %u hardware threads, directories under %s\n",
                std::thread::hardware_concurrency(), Base.c_str());
    for (const std::size_t Count : Sizes)
        RunSize(Count, Base);
    PaintFigures(*std::max_element(Sizes.begin(), Sizes.end()));
    return 0;
}

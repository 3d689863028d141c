// SPDX-License-Identifier: MIT
// tabrin_bench [ROWS...]: for each size (default 10000 100000 1000000) generates a directory of
// that many files under the temporary directory (TMPDIR) and measures, against references taken
// in the same run:
//   - exec to the first painted frame of the list, against a bare loop of readdir + statx on
//     one thread and the same loop with statx on eight threads (page cache warm, interleaved);
//   - at the largest size: the program's peak memory per row beyond the names' bytes (and the
//     resident memory at the first frame), Exit from the command to the process's end, a sort
//     through the real view with every row selected (against one row selected), and type-ahead
//     keys;
// and once: the first frame on an empty directory against a plain window with a menu bar, and
// painting 40 rows of 200-255-byte names at 1,000 rows and at the largest size, against the
// same cells shortened by QFontMetrics::elidedText.
// Each goal ends as one line "SUMMARY<TAB>figure<TAB>value<TAB>reference<TAB>ratio<TAB>goal<TAB>
// met|MISSED" that scripts/bench.sh gathers into one table.
#include "Figures.h"
#include "FileList.h"
#include "FileListModel.h"
#include "MyListView.h"
#include "ProcessFigures.h"
#include "Spawn.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using bench::Format;
using bench::Median;
using bench::MiddleHalf;
using bench::Summary;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration D) {
    return std::chrono::duration<double, std::milli>(D).count();
}

// What the command line asks for: with StartupOnly only the start-up figures at each size; with
// Tricks, the program is also started with each of its start-up tricks switched off, in the same
// rounds (200 of them unless Rounds says otherwise).
struct Options {
    bool StartupOnly = false;
    bool Tricks = false;
    int Rounds = 0;
} TheOptions;

// Tabrin's start-up tricks, as their switch names them (StartupTricks.h).
const char* const Tricks[] = {"early-listing", "fontconfig-thread", "spread-threads",
                              "lazy-icons",    "frame-icon-pixels", "heading-size"};

// The tricks switched off in the Nth variant: each alone, then all of them.
std::string TrickNames(std::size_t N) {
    if (N < std::size(Tricks))
        return Tricks[N];
    std::string All;
    for (const char* Trick : Tricks)
        All += All.empty() ? Trick : std::string(",") + Trick;
    return All;
}

// The memory, Exit, sort and type-ahead goals hold for a million rows; at fewer rows their
// figures are printed without a verdict.
constexpr std::size_t GoalRows = 1'000'000;

void SummaryAtGoalSize(std::size_t Rows, const std::string& Figure, const std::string& Value,
                       const std::string& Reference, double Ratio, const std::string& Goal,
                       bool Met) {
    if (Rows >= GoalRows)
        Summary(Figure, Value, Reference, Ratio, Goal, Met);
    else
        std::printf("(the goal %s holds at %zu rows)\n", Goal.c_str(), GoalRows);
}

// Names of varied length and make-up, sharing prefixes the way real names do; unique by a
// counter part. With `Long`, 200 to 255 bytes.
std::string MakeName(std::mt19937_64& Random, std::size_t Index, bool Long = false) {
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
    if (Long) {
        const std::size_t Length = 200 + Random() % 56;
        while (Name.size() < Length)
            Name += Words[Random() % std::size(Words)];
        Name.resize(Length);
        if (static_cast<unsigned char>(Name.back()) >= 0x80)
            Name.back() = 'e';
    } else {
        if (Random() % 10 == 0)
            Name += std::string(Random() % 80, 'q');
        Name += Extensions[Random() % std::size(Extensions)];
    }
    return Name;
}

FileRows MakeRows(std::size_t Count, bool Long) {
    std::mt19937_64 Random(42);
    FileRows Rows;
    for (std::size_t I = 0; I < Count; ++I) {
        const auto When = [&] {
            return FileTimeFromUnix(static_cast<std::int64_t>(Random() % 4'000'000'000ULL) -
                                        600'000'000,
                                    static_cast<std::uint32_t>(Random() % 1'000'000'000));
        };
        const std::string Name = MakeName(Random, I, Long);
        Rows.push_back(FileItem{Name, Random() % (std::uint64_t{1} << (Random() % 36)),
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

// The references: read the directory and statx every entry, nothing kept; on one thread, or
// with the statx calls shared by `Threads` threads after the directory has been read.
struct LoopResult {
    double Time = 0;
    std::size_t Files = 0;
    std::size_t NameBytes = 0;
};

LoopResult BareLoop(const std::string& Dir, unsigned Threads) {
    const auto Start = Clock::now();
    DIR* Handle = opendir(Dir.c_str());
    const int Fd = dirfd(Handle);
    LoopResult Result;
    std::vector<std::string> Names;
    const auto Look = [Fd](const char* Name, std::size_t& Files, std::size_t& Bytes) {
        struct statx Info {};
        if (statx(Fd, Name, AT_SYMLINK_NOFOLLOW,
                  STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &Info) == 0 &&
            !S_ISDIR(Info.stx_mode)) {
            ++Files;
            Bytes += std::char_traits<char>::length(Name);
        }
    };
    while (const dirent* Entry = readdir(Handle)) {
        if (Threads == 1)
            Look(Entry->d_name, Result.Files, Result.NameBytes);
        else
            Names.emplace_back(Entry->d_name);
    }
    if (Threads > 1) {
        std::vector<std::size_t> Files(Threads), Bytes(Threads);
        std::vector<std::jthread> Pool;
        for (unsigned T = 0; T < Threads; ++T)
            Pool.emplace_back([&, T] {
                for (std::size_t I = Names.size() * T / Threads;
                     I < Names.size() * (T + 1) / Threads; ++I)
                    Look(Names[I].c_str(), Files[T], Bytes[T]);
            });
        Pool.clear();
        for (unsigned T = 0; T < Threads; ++T) {
            Result.Files += Files[T];
            Result.NameBytes += Bytes[T];
        }
    }
    closedir(Handle);
    Result.Time = Ms(Clock::now() - Start);
    return Result;
}

struct RunResult {
    double FirstFrame = -1; // exec to the first frame, ms
    double Exit = -1;       // the Exit command to the process's end, ms
    double PeakKiB = 0;     // peak resident memory until the first frame
    double FrameKiB = 0;    // resident memory at the first frame
};

// Starts `Program` with the listed directory `Dir` and reads the figures it prints at its first
// frame; with `ThroughExit`, the program ends through its Exit command. `TricksOff` lists the
// start-up tricks switched off.
RunResult Run(const char* Program, const std::string& Dir, const std::string& ConfigHome,
              bool ThroughExit = false, const std::string& TricksOff = {}) {
    RunResult Result;
    const std::optional<bench::RunOutput> Ran = bench::Run(
        {Program},
        bench::Environment(
            {"WINDIR=" + Dir, "XDG_CONFIG_HOME=" + ConfigHome,
             ThroughExit ? "FIRST_FRAME_REPORT=exit-command" : "FIRST_FRAME_REPORT=exit",
             TricksOff.empty() ? "STARTUP_TRICKS_OFF" : "STARTUP_TRICKS_OFF=" + TricksOff}));
    if (!Ran)
        return Result;
    Result.FirstFrame = bench::FirstFrameMs(*Ran);
    if (const long long Command = bench::Figure(Ran->Out, "exit-command-ns"); Command > 0)
        Result.Exit = static_cast<double>(Ran->EndNs - Command) / 1e6;
    Result.PeakKiB = static_cast<double>(bench::Figure(Ran->Out, "peak-rss-kib"));
    Result.FrameKiB = static_cast<double>(bench::Figure(Ran->Out, "rss-kib"));
    return Result;
}

// A reference window ("button": one labelled button; "menu": a main window with a menu bar),
// exec to its first frame in milliseconds.
double ReferenceWindow(const char* Kind) {
    const std::optional<bench::RunOutput> Ran =
        bench::Run({REFERENCE_WINDOW_PROGRAM, Kind}, bench::Environment({"FIRST_FRAME_REPORT=1"}),
                   "first-frame-ns");
    return Ran ? bench::FirstFrameMs(*Ran) : -1;
}

// Processes events until `Widget` has been painted (once more), and returns the time from
// `Start` to then.
double UntilPainted(QWidget* Widget, Clock::time_point Start) {
    struct CPaintSeen : QObject {
        bool Seen = false;
        bool eventFilter(QObject*, QEvent* Event) override {
            if (Event->type() == QEvent::Paint)
                Seen = true;
            return false;
        }
    } Watch;
    Widget->installEventFilter(&Watch);
    while (!Watch.Seen && Ms(Clock::now() - Start) < 10'000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the paint itself has returned by now
    Widget->removeEventFilter(&Watch);
    return Ms(Clock::now() - Start);
}

void ShowView(CMyListView& View) {
    View.resize(640, 40 * View.MeasureItem() + View.Header()->sizeHint().height() + 24);
    View.show();
    QApplication::processEvents();
}

void ClickHeader(CMyListView& View, int Column) {
    QHeaderView* Header = View.Header();
    QTest::mouseClick(Header->viewport(), Qt::LeftButton, {},
                      QPoint(Header->sectionViewportPosition(Column) + 10, Header->height() / 2));
}

// A sort through the view, click to repainted frame, with every row or with one row selected.
void SortFigures(CMyListView& View, std::size_t Count) {
    const auto TimeSort = [&](bool Every) {
        std::vector<double> Times;
        for (int Round = 0; Round < 3; ++Round) {
            ClickHeader(View, 3); // from another order
            QApplication::processEvents();
            if (Every)
                View.selectAll();
            else
                View.setCurrentIndex(View.ListModel()->index(5, 0));
            QApplication::processEvents();
            const auto Start = Clock::now();
            ClickHeader(View, 0);
            Times.push_back(UntilPainted(View.viewport(), Start));
        }
        return Median(Times);
    };
    const double One = TimeSort(false);
    const double Every = TimeSort(true);
    const auto Rows = View.selectionModel()->selectedRows().size();
    const bool Kept = static_cast<std::size_t>(Rows) == Count;
    std::printf("sort by name through the view, click to repainted frame: one row selected %.1f "
                "ms, every row selected %.1f ms (%lld rows still selected)\n",
                One, Every, static_cast<long long>(Rows));
    SummaryAtGoalSize(Count,
                      "Tabrin sort by name, " + std::to_string(Count) + " rows, every row selected",
                      Format("%.1f ms", Every), Format("one row selected %.1f ms", One),
                      Every / One, "<= 200 ms, selection kept", Every <= 200 && Kept);
}

// Type-ahead keys on the rows sorted by name: the time from the key to the repainted frame.
void TypeAheadFigures(CMyListView& View, std::size_t Count) {
    ClickHeader(View, 0);
    View.setCurrentIndex(View.ListModel()->index(0, 0));
    QApplication::processEvents();
    const auto Keys = [&](const char* Typed) {
        std::vector<double> Times;
        for (const char* Key = Typed; *Key != '\0'; ++Key) {
            const auto Start = Clock::now();
            QTest::keyClick(&View, *Key);
            View.viewport()->repaint();
            Times.push_back(Ms(Clock::now() - Start));
        }
        return *std::max_element(Times.begin(), Times.end());
    };
    const double Matching = Keys("zetaz"); // a prefix that grows, then the same key again
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    const double Missing = Keys("~~~~~");
    std::printf("type-ahead, slowest key: matching %.2f ms, matching nothing %.2f ms\n", Matching,
                Missing);
    const double Worst = std::max(Matching, Missing);
    SummaryAtGoalSize(
        Count, "Tabrin type-ahead key, " + std::to_string(Count) + " rows sorted by name",
        Format("%.2f ms", Worst), "-", -1, "<= 16 ms a key, match or not", Worst <= 16);
}

void RunSize(std::size_t Count, bool Largest, const std::string& Base, const std::string& Empty) {
    std::printf("\n== %zu files\n", Count);
    std::string Dir = Base + "/tabrin-bench-XXXXXX";
    if (mkdtemp(Dir.data()) == nullptr) {
        std::perror("mkdtemp");
        return;
    }
    const std::string ConfigHome = Dir + "/config";
    const std::string Files = Dir + "/files";
    mkdir(ConfigHome.c_str(), 0700);
    mkdir(Files.c_str(), 0755);
    const auto GenStart = Clock::now();
    if (!Generate(Files, Count)) {
        std::filesystem::remove_all(Dir);
        return;
    }
    std::printf("generated in %.1f s (%s)\n", Ms(Clock::now() - GenStart) / 1e3, Files.c_str());

    // First frame against both loops and the labelled-button window, page cache warm,
    // interleaved. The verdict takes the median of each round's own ratio: a burst of load from
    // elsewhere falls on the program and the references of the same round alike, so it holds
    // better than the ratio of the medians. The start's limit: the 1-thread loop and the button
    // window one after the other on one CPU, where they cannot overlap, and the slower of the
    // two on more.
    BareLoop(Files, 1);
    Run(TABRIN_PROGRAM, Files, ConfigHome);
    ReferenceWindow("button");
    const int Runs = TheOptions.Rounds > 0 ? TheOptions.Rounds
                     : Count >= 1'000'000  ? 5
                     : Count >= 100'000    ? 9
                     : TheOptions.Tricks   ? 200
                                           : 41;
    const bool OneCpu = startup::AllowedCpus() == 1;
    std::vector<double> Single, Eight, Button, Frame, ToSingle, ToEight, ToLimit;
    std::vector<std::vector<double>> Without(std::size(Tricks) + 1);
    std::vector<std::vector<double>> Gain(Without.size());
    LoopResult Listed;
    for (int R = 0; R < Runs; ++R) {
        Listed = BareLoop(Files, 1);
        Single.push_back(Listed.Time);
        Eight.push_back(BareLoop(Files, 8).Time);
        Button.push_back(ReferenceWindow("button"));
        Frame.push_back(Run(TABRIN_PROGRAM, Files, ConfigHome).FirstFrame);
        ToSingle.push_back(Frame.back() / Single.back());
        ToEight.push_back(Frame.back() / Eight.back());
        const double Limit =
            OneCpu ? Single.back() + Button.back() : std::max(Single.back(), Button.back());
        ToLimit.push_back(Frame.back() / Limit);
        if (TheOptions.Tricks)
            for (std::size_t T = 0; T < Without.size(); ++T) {
                Without[T].push_back(
                    Run(TABRIN_PROGRAM, Files, ConfigHome, false, TrickNames(T)).FirstFrame);
                Gain[T].push_back(Without[T].back() / Frame.back());
            }
    }
    const double S = Median(Single), E = Median(Eight), F = Median(Frame), B = Median(Button);
    const double RS = Median(ToSingle), RE = Median(ToEight), RL = Median(ToLimit);
    const std::string Cpus = bench::OnCpus();
    std::printf("%s: bare loop, 1 thread %.1f ms; 8 threads %.1f ms; %zu files; labelled-button "
                "window %.1f ms\n",
                Cpus.c_str(), S, E, Listed.Files, B);
    std::printf("exec to first frame %.1f ms: %.2f x its limit (%s), %.2f x the 1-thread loop, "
                "%.2f x the 8-thread loop (medians of the rounds' ratios, middle half %s, %s and "
                "%s)\n",
                F, RL, OneCpu ? "loop + button window" : "the slower of loop and button window", RS,
                RE, MiddleHalf(ToLimit).c_str(), MiddleHalf(ToSingle).c_str(),
                MiddleHalf(ToEight).c_str());
    for (std::size_t T = 0; T < Gain.size() && TheOptions.Tricks; ++T)
        std::printf("  trick %-40s without / with: %.3f x (middle half %s), %zu files, %s\n",
                    TrickNames(T).c_str(), Median(Gain[T]), MiddleHalf(Gain[T]).c_str(), Count,
                    Cpus.c_str());
    const std::string Figure =
        "Tabrin exec to first frame, " + std::to_string(Count) + " files, " + Cpus;
    const std::string References =
        Format("1-thread loop %.1f ms", S) + Format(", 8 threads %.1f ms", E);
    if (Count < 100'000) {
        Summary(Figure, Format("%.1f ms", F),
                Format(OneCpu ? "loop + button window, %.1f ms"
                              : "slower of loop and button window, %.1f ms",
                       OneCpu ? S + B : std::max(S, B)),
                RL, "<= 1.2 x its limit", RL <= 1.2);
    } else {
        Summary(Figure, Format("%.1f ms", F), References, RS, "<= 0.5 x the 1-thread loop",
                RS <= 0.5);
        Summary(Figure + ", against 8 threads", Format("%.1f ms", F), References, RE,
                "<= 1.1 x the 8-thread loop", RE <= 1.1);
    }

    if (Largest) {
        // Memory of the whole program, less its memory on an empty directory and the names.
        std::vector<double> Peak, PeakFloor, Steady, SteadyFloor, Exit;
        for (int R = 0; R < 3; ++R) {
            const RunResult Full = Run(TABRIN_PROGRAM, Files, ConfigHome);
            const RunResult Bare = Run(TABRIN_PROGRAM, Empty, ConfigHome);
            Peak.push_back(Full.PeakKiB);
            Steady.push_back(Full.FrameKiB);
            PeakFloor.push_back(Bare.PeakKiB);
            SteadyFloor.push_back(Bare.FrameKiB);
            Exit.push_back(Run(TABRIN_PROGRAM, Files, ConfigHome, true).Exit);
        }
        const auto PerRow = [&](double KiB, double FloorKiB) {
            return ((KiB - FloorKiB) * 1024 - static_cast<double>(Listed.NameBytes)) /
                   static_cast<double>(Listed.Files);
        };
        const double PeakPerRow = PerRow(Median(Peak), Median(PeakFloor));
        std::printf("peak resident %.1f MiB (empty directory %.1f MiB), names %.1f bytes a row: "
                    "%.1f bytes a row beyond the names\n",
                    Median(Peak) / 1024, Median(PeakFloor) / 1024,
                    static_cast<double>(Listed.NameBytes) / static_cast<double>(Listed.Files),
                    PeakPerRow);
        std::printf("resident at the first frame %.1f MiB (empty directory %.1f MiB): %.1f bytes a "
                    "row beyond the names\n",
                    Median(Steady) / 1024, Median(SteadyFloor) / 1024,
                    PerRow(Median(Steady), Median(SteadyFloor)));
        SummaryAtGoalSize(Count,
                          "Tabrin peak memory while listing " + std::to_string(Count) + " files",
                          Format("%.1f B/row", PeakPerRow), "beyond the names' bytes", -1,
                          "<= 70 B/row", PeakPerRow <= 70);
        const double ExitTime = Median(Exit);
        std::printf("Exit command to the process's end %.1f ms\n", ExitTime);
        SummaryAtGoalSize(Count, "Tabrin Exit with " + std::to_string(Count) + " rows",
                          Format("%.1f ms", ExitTime), "-", -1, "<= 150 ms",
                          ExitTime >= 0 && ExitTime <= 150);

        {
            CMyListView View;
            qputenv("WINDIR", Files.c_str());
            View.OnInitialUpdate();
            ShowView(View);
            SortFigures(View, Listed.Files);
            TypeAheadFigures(View, Listed.Files);
        }
    }
    std::filesystem::remove_all(Dir);
}

// The empty directory against a plain window with a menu bar.
void EmptyFigures(const std::string& Empty, const std::string& ConfigHome) {
    std::printf("\n== empty directory\n");
    std::vector<double> Ours, Plain, Ratios;
    Run(TABRIN_PROGRAM, Empty, ConfigHome);
    ReferenceWindow("menu");
    for (int R = 0; R < 61; ++R) {
        Ours.push_back(Run(TABRIN_PROGRAM, Empty, ConfigHome).FirstFrame);
        Plain.push_back(ReferenceWindow("menu"));
        Ratios.push_back(Ours.back() / Plain.back());
    }
    const double O = Median(Ours), P = Median(Plain), Ratio = Median(Ratios);
    std::printf("exec to first frame %.1f ms; plain window with a menu bar %.1f ms: %.2f x (median "
                "of the rounds' ratios, middle half %s; of the medians %.2f x)\n",
                O, P, Ratio, MiddleHalf(Ratios).c_str(), O / P);
    Summary("Tabrin exec to first frame, empty directory", Format("%.1f ms", O),
            Format("window with a menu bar %.1f ms", P), Ratio, "<= 1.1 x", Ratio <= 1.1);
}

// Average time of painting the visible rows, `Rounds` times.
double PaintTime(QWidget* Target, int Rounds, const std::function<void(QPaintDevice&)>& Paint) {
    QImage Image(Target->size(), QImage::Format_ARGB32_Premultiplied);
    Paint(Image); // warm caches
    const auto Start = Clock::now();
    for (int R = 0; R < Rounds; ++R)
        Paint(Image);
    return Ms(Clock::now() - Start) / Rounds;
}

// The same 40 rows painted with QFontMetrics::elidedText: each cell shaped once.
void PaintElided(CMyListView& View, QPaintDevice& Device) {
    QPainter Painter(&Device);
    Painter.setFont(View.font());
    Painter.fillRect(QRect(QPoint(0, 0), View.viewport()->size()), View.palette().base());
    const QFontMetrics Metrics(View.font());
    const RowColumns Columns = View.Columns();
    const int First = View.FirstVisibleRow();
    for (int Row = First; Row < First + 40 && Row < View.ListModel()->rowCount(); ++Row) {
        const QRect R = View.RowRect(Row);
        int Left = R.left();
        for (int C = 0; C < 4; ++C) {
            const int Width = Columns[static_cast<std::size_t>(C)].width;
            const QString Text = View.ListModel()->data(View.ListModel()->index(Row, C)).toString();
            Painter.drawText(QRect(Left + 2, R.top(), Width - 4, R.height()),
                             Qt::AlignVCenter | Qt::AlignLeft,
                             Metrics.elidedText(Text, Qt::ElideRight, Width - 8));
            Left += Width;
        }
    }
}

void PaintFigures(std::size_t Large) {
    std::printf("\n== painting 40 rows x 4 cells, names of 200-255 bytes\n");
    for (const std::size_t Count : {std::size_t{1000}, Large}) {
        CMyListView View;
        View.OnInitialUpdate(); // columns; the rows are replaced below
        View.ListModel()->SetRows(MakeRows(Count, true));
        ShowView(View);
        View.verticalScrollBar()->setValue(500);
        const double Ours = PaintTime(
            View.viewport(), 100, [&](QPaintDevice& Device) { View.viewport()->render(&Device); });
        const double Elided = PaintTime(View.viewport(), 100,
                                        [&](QPaintDevice& Device) { PaintElided(View, Device); });
        std::printf("%8zu rows: %.2f ms; with elidedText %.2f ms\n", Count, Ours, Elided);
        Summary("Tabrin 40 rows painted, 200-255-byte names, " + std::to_string(Count) + " rows",
                Format("%.2f ms", Ours), Format("elidedText %.2f ms", Elided), Ours / Elided,
                "<= 5 ms", Ours <= 5);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    std::vector<std::size_t> Sizes;
    for (int I = 1; I < argc; ++I) {
        const std::string Argument = argv[I];
        if (Argument == "--startup-only") {
            TheOptions.StartupOnly = true;
            continue;
        }
        if (Argument == "--tricks") {
            TheOptions.Tricks = true;
            continue;
        }
        if (Argument == "--rounds" && I + 1 < argc) {
            TheOptions.Rounds = std::max(1, std::atoi(argv[++I]));
            continue;
        }
        char* End = nullptr;
        const unsigned long long Value = std::strtoull(argv[I], &End, 10);
        if (End == argv[I] || *End != '\0' || Value == 0) {
            std::fprintf(stderr,
                         "Usage: %s [--startup-only] [--tricks] [--rounds N] [ROWS...]   (default "
                         "10000 100000 1000000)\n",
                         argv[0]);
            return 2;
        }
        Sizes.push_back(Value);
    }
    if (Sizes.empty())
        Sizes = {10'000, 100'000, 1'000'000};
    const std::size_t Largest = *std::max_element(Sizes.begin(), Sizes.end());
    const std::string Base = std::filesystem::temp_directory_path().string();
    std::printf("tabrin_bench: %u hardware threads, directories under %s\n",
                std::thread::hardware_concurrency(), Base.c_str());

    std::string Scratch = Base + "/tabrin-bench-XXXXXX";
    if (mkdtemp(Scratch.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string Empty = Scratch + "/empty";
    mkdir(Empty.c_str(), 0755);
    if (!TheOptions.StartupOnly)
        EmptyFigures(Empty, Scratch);
    for (const std::size_t Count : Sizes)
        RunSize(Count, Count == Largest && !TheOptions.StartupOnly, Base, Empty);
    if (!TheOptions.StartupOnly)
        PaintFigures(Largest);
    std::filesystem::remove_all(Scratch);
    return 0;
}

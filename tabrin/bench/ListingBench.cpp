// SPDX-License-Identifier: MIT
// tabrin_listing_bench [ROWS...]: for each size (default 100000) generates a directory of that
// many files under the temporary directory (TMPDIR) and times the listing itself, page cache
// warm, interleaved rounds, medians:
//   - read in ranges of hashes (where the directory is an indexed one of ext2/3/4) against the
//     same listing read from its start: the ranges' gain;
//   - read from its start, its entries looked at on helper threads while it is read, against the
//     same listing looking at them only once the directory is read (room for no records made at
//     first): what the overlap of reading and looking gains;
//   - the same against a bare loop that reads the directory and then looks at every entry on as
//     many threads: that each entry is looked at once and nothing else costs much.
// Each goal ends as one line "SUMMARY<TAB>figure<TAB>value<TAB>reference<TAB>ratio<TAB>goal<TAB>
// met|MISSED" that scripts/bench.sh gathers into one table.
#include "FileList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

void Summary(const std::string& Figure, double Value, double Reference, const char* Name,
             double Goal) {
    const double Ratio = Value / Reference;
    std::printf("SUMMARY\t%s\t%.1f ms\t%s %.1f ms\t%.3f x\t<= %.2f x\t%s\n", Figure.c_str(), Value,
                Name, Reference, Ratio, Goal, Ratio <= Goal ? "met" : "MISSED");
    std::fflush(stdout);
}

bool Generate(const std::string& Dir, std::size_t Count) {
    for (std::size_t I = 0; I < Count; ++I) {
        const std::string Path = Dir + "/report-" + std::to_string(I * 2654435761u % 1000003) +
                                 "-" + std::to_string(I) + ".txt";
        const int Fd = open(Path.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (Fd < 0) {
            std::perror(Path.c_str());
            return false;
        }
        close(Fd);
    }
    return true;
}

// Reads the directory, then looks at every entry on `Threads` threads; nothing is kept.
std::size_t BareLoop(const std::string& Dir, unsigned Threads) {
    DIR* Handle = opendir(Dir.c_str());
    const int Fd = dirfd(Handle);
    std::vector<std::string> Names;
    while (const dirent* Entry = readdir(Handle))
        if (Entry->d_type != DT_DIR)
            Names.emplace_back(Entry->d_name);
    std::vector<std::size_t> Files(Threads);
    {
        std::vector<std::jthread> Pool;
        for (unsigned T = 0; T < Threads; ++T)
            Pool.emplace_back([&, T] {
                for (std::size_t I = Names.size() * T / Threads;
                     I < Names.size() * (T + 1) / Threads; ++I) {
                    struct statx Info {};
                    if (statx(Fd, Names[I].c_str(), AT_SYMLINK_NOFOLLOW,
                              STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &Info) == 0)
                        ++Files[T];
                }
            });
    }
    closedir(Handle);
    std::size_t All = 0;
    for (const std::size_t F : Files)
        All += F;
    return All;
}

void RunSize(std::size_t Count, const std::string& Base) {
    std::printf("\n== %zu files\n", Count);
    std::string Dir = Base + "/tabrin-listing-bench-XXXXXX";
    if (mkdtemp(Dir.data()) == nullptr || !Generate(Dir, Count)) {
        std::perror("generate");
        return;
    }
    const bool Ranges = ReadsInHashRanges(Dir);
    const unsigned Threads = ListingThreads(Count);
    std::printf("read in ranges by default: %s; %u threads look at the entries\n",
                Ranges ? "yes" : "no", Threads);
    const auto Time = [](const std::function<std::size_t()>& Work, std::size_t& Rows) {
        const auto Start = Clock::now();
        Rows = Work();
        return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
    };
    const auto List = [&Dir](bool HashRanges) {
        return [&Dir, HashRanges] {
            FileRows Rows;
            FillFileList(Dir, Rows, {.HashRanges = HashRanges});
            return Rows.size();
        };
    };
    std::vector<double> InRanges, FromStart, Bare, Late;
    std::size_t Rows[4] = {};
    for (int Round = 0; Round < 21; ++Round) {
        InRanges.push_back(Time(List(true), Rows[0]));
        FromStart.push_back(Time(List(false), Rows[1]));
        Bare.push_back(Time([&] { return BareLoop(Dir, Threads); }, Rows[2]));
        Late.push_back(Time(
            [&] {
                FileRows Listed;
                FillFileList(Dir, Listed, {.Expected = 0});
                return Listed.size();
            },
            Rows[3]));
    }
    std::printf("rows: %zu in ranges, %zu from the start, %zu looking once read, %zu by the bare "
                "loop\n",
                Rows[0], Rows[1], Rows[3], Rows[2]);
    if (Rows[0] != Count || Rows[1] != Count || Rows[3] != Count)
        std::printf("SUMMARY\tTabrin listing, %zu files\t%zu rows\t%zu files\t-\tevery file "
                    "once\tMISSED\n",
                    Count, std::max(Rows[0], Rows[1]), Count);
    if (Ranges)
        Summary("Tabrin listing in hash ranges, " + std::to_string(Count) + " files",
                Median(InRanges), Median(FromStart), "from the start", 0.8);
    else
        std::printf("(%s is not read in ranges here: no figure for them)\n", Dir.c_str());
    Summary("Tabrin listing from the start, looking while reading, " + std::to_string(Count) +
                " files",
            Median(FromStart), Median(Late), "looking once read", 0.85);
    Summary("Tabrin listing from the start, " + std::to_string(Count) + " files", Median(FromStart),
            Median(Bare),
            ("bare loop: read, then looked at on " + std::to_string(Threads) + " threads").c_str(),
            1.0);
    std::error_code Ignored;
    std::filesystem::remove_all(Dir, Ignored);
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::size_t> Sizes;
    for (int I = 1; I < argc; ++I)
        Sizes.push_back(std::strtoull(argv[I], nullptr, 10));
    if (Sizes.empty())
        Sizes = {100'000};
    const char* Tmp = std::getenv("TMPDIR");
    const std::string Base = Tmp != nullptr && *Tmp != '\0' ? Tmp : "/tmp";
    for (const std::size_t Count : Sizes)
        RunSize(Count, Base);
    return 0;
}

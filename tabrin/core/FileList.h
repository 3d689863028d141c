// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The directory the list shows: $WINDIR when it names a directory, otherwise /etc.
std::string ListedDirectory();

inline constexpr std::size_t UnknownEntries = SIZE_MAX;

struct ListingOptions {
    // No more rows than this in all, counting those already there.
    std::size_t MaxRows = INT_MAX;
    // Room for this many more records made at first, instead of as many as the directory's size
    // allows; a listing that outgrows it goes on by growing the array.
    std::size_t Expected = UnknownEntries;
    // Whether a large indexed directory of ext2/3/4 may be read in several ranges of positions
    // at once. Off, every directory is read from its start to its end. TABRIN_HASH_RANGES=0 in
    // the environment turns it off for every listing that keeps the default.
    bool HashRanges = HashRangesByDefault();

    static bool HashRangesByDefault();
};

// What a listing could not show.
struct ListingResult {
    int OpenError = 0;      // the errno that kept the directory from being read at all
    int ReadError = 0;      // the errno of a read that failed; the rows before it are kept
    std::size_t Unseen = 0; // entries left out because they could not be looked at
    int UnseenError = 0;    // the errno of the first of them
    bool Complete() const { return OpenError == 0 && ReadError == 0 && Unseen == 0; }
    friend bool operator==(const ListingResult&, const ListingResult&) = default;
};

// Lists `Directory` into `Rows`, in the directory's own order: every entry that is neither a
// directory nor a symbolic link to one, with the entry's own size and times (links are not
// followed for those). "." and ".." go with the directories; hidden files are listed.
// Rows are appended; the listing stops cleanly, keeping what it has, when no further row can be
// made (no memory, or `MaxRows` reached). An entry that vanishes while it is being looked at is
// left out; one that cannot be looked at is left out and counted.
ListingResult FillFileList(const std::string& Directory, FileRows& Rows,
                           const ListingOptions& Options = {});

// A listing made in two parts, so that a first screenful can be shown before every file has been
// looked at. The first part reads every entry's name, in the directory's order, and looks at the
// first `LookFirst` files and at every entry whose kind the directory does not tell (a link
// may lead to a directory); the records from `Waiting` on are kept, as files, without their
// sizes and times. LookAtWaiting then looks at those, and the caller leaves out the records it
// names. Together the two give the rows FillFileList gives.
class FirstPartListing {
public:
    FirstPartListing() = default;
    FirstPartListing(FirstPartListing&&) noexcept;
    FirstPartListing& operator=(FirstPartListing&&) noexcept;
    ~FirstPartListing();

    FileRows Rows;
    std::size_t Waiting = 0; // the first record not yet looked at
    ListingResult Result;    // what the first part could not show

    // What looking at the waiting records found.
    struct LateLooks {
        std::vector<std::size_t> LeftOut; // the positions of the records to leave out, in order
        std::size_t Unseen = 0;           // how many of them could not be looked at
        int UnseenError = 0;              // the errno of the first of those
    };
    // Looks at the records from `Waiting` on, in `Items` (Rows' records, wherever they have
    // been moved to: only their sizes and times are written), on up to `Threads` threads with
    // the caller's; the directory stays open for it until then.
    LateLooks LookAtWaiting(FileItem* Items, std::size_t Count, unsigned Threads);

private:
    friend FirstPartListing ListFirstPart(const std::string& Directory, std::size_t LookFirst);
    int m_DirFd = -1;
};

FirstPartListing ListFirstPart(const std::string& Directory, std::size_t LookFirst);

// Removes the records at `Positions` (in order) from `Rows`, keeping the order of the others.
void LeaveOut(FileRows& Rows, const std::vector<std::size_t>& Positions);

// What the user is told of a listing of `Directory` that is not complete, in one sentence; empty
// when there is nothing to tell.
std::string ListingProblem(const std::string& Directory, const ListingResult& Result);

// Whether FillFileList reads `Directory` in several ranges at once rather than from its start to
// its end, given the options' default. For tests.
bool ReadsInHashRanges(const std::string& Directory);

// How many threads look at the entries of a directory of `Entries` entries.
unsigned ListingThreads(std::size_t Entries);

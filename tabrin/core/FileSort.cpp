// SPDX-License-Identifier: MIT
#include "FileSort.h"

#include "ProcessFigures.h"
#include "WorkThreads.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <thread>

namespace {

// Sorts rows by a column through small keys instead of moving the rows about. Each key pairs a
// 64-bit integer with the row's current position; a name gives its first eight folded bytes, and
// runs of names still equal are refined eight bytes at a time. SortRowOrder builds the keys, sorts
// them on several threads and turns their positions into the new order and the map back to the old
// one; SortFileItems then applies that order to the records. Name keys point into the records'
// names, so the records must stay unchanged until the sort ends.
constexpr std::array<unsigned char, 256> MakeFold() {
    std::array<unsigned char, 256> Fold{};
    for (int I = 0; I < 256; ++I)
        Fold[static_cast<std::size_t>(I)] =
            static_cast<unsigned char>(I >= 'A' && I <= 'Z' ? I - 'A' + 'a' : I);
    return Fold;
}
constexpr std::array<unsigned char, 256> Fold = MakeFold();

int Sign(std::int64_t A, std::int64_t B) {
    return A < B ? -1 : (A > B ? 1 : 0);
}

// Runs Work(Begin, End) over [0, Count) on up to eight threads, in parts of at least MinPart.
template <class Fn> void ForParts(std::size_t Count, std::size_t MinPart, Fn Work) {
    const unsigned Cores = static_cast<unsigned>(startup::AllowedCpus());
    const std::size_t Parts = std::min<std::size_t>({Cores, 8, Count / MinPart + 1});
    // A count of zero also ends here: the work is called once with an empty range.
    if (Parts <= 1) {
        Work(std::size_t{0}, Count);
        return;
    }
    CWorkThreads Pool;
    // Neighbouring parts compute their shared bound by the same formula, so they meet without gap
    // or overlap: 10 items in 3 parts split at 0, 3, 6 and 10.
    for (std::size_t P = 0; P < Parts; ++P)
        Pool.Run([&Work, Begin = Count * P / Parts, End = Count * (P + 1) / Parts] {
            Work(Begin, End);
        });
}

// A sort key: a number, or eight folded bytes of a name (zero-padded, big-endian, so that
// integer order is byte order), plus the row's earlier position. The position breaks every tie,
// which makes an unstable sort keep the earlier order of equal rows.
struct NumberKey {
    std::uint64_t Key;
    std::uint32_t Index;
};
// Name and Length let later chunks be loaded without going back to the record. The bytes belong to
// the record, not to the key.
struct NameKey {
    std::uint64_t Key;
    const char* Name;
    std::uint32_t Length;
    std::uint32_t Index;
};

template <class Key> bool KeyBefore(const Key& A, const Key& B) {
    return A.Key != B.Key ? A.Key < B.Key : A.Index < B.Index;
}

// The shift happens even past the end, which keeps short names aligned to the top: "Ab" at offset
// 0 gives 0x6162000000000000. An offset at or beyond the end gives 0.
std::uint64_t NameChunk(const char* Name, std::size_t Length, std::size_t Offset) {
    std::uint64_t Key = 0;
    for (std::size_t I = Offset; I < Offset + 8; ++I) {
        Key <<= 8;
        if (I < Length)
            Key |= Fold[static_cast<unsigned char>(Name[I])];
    }
    return Key;
}

// Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFFFFFFFFFF and
// 0 becomes 0x8000000000000000, so times below zero still sort first.
std::uint64_t NumberOf(const FileItem& Item, int Column) {
    constexpr std::uint64_t SignBit = std::uint64_t{1} << 63;
    switch (Column) {
    case 1:
        return Item.size;
    case 2:
        return static_cast<std::uint64_t>(Item.created.Ticks) ^ SignBit;
    default:
        return static_cast<std::uint64_t>(Item.modified.Ticks) ^ SignBit;
    }
}

// Sorts in parts on several threads, then merges the parts pairwise.
template <class Key> void ParallelSort(std::vector<Key>& Keys) {
    const unsigned Cores = static_cast<unsigned>(startup::AllowedCpus());
    // Fewer than 32768 keys make one chunk, sorted on the calling thread; 100,000 keys make up to
    // four.
    const std::size_t Chunks = std::min<std::size_t>({Cores, 8, Keys.size() / 32768 + 1});
    const auto Before = KeyBefore<Key>;
    if (Chunks <= 1) {
        std::sort(Keys.begin(), Keys.end(), Before);
        return;
    }
    const auto At = [](std::vector<Key>& In, std::size_t I) {
        return In.begin() + static_cast<std::ptrdiff_t>(I);
    };
    // Chunk C is [Bounds[C], Bounds[C + 1]), so there is one more bound than there are chunks.
    std::vector<std::size_t> Bounds;
    for (std::size_t C = 0; C <= Chunks; ++C)
        Bounds.push_back(Keys.size() * C / Chunks);
    {
        // The pool has its own scope because every chunk must be sorted before the first merge
        // reads it.
        CWorkThreads Pool;
        for (std::size_t C = 0; C < Chunks; ++C)
            Pool.Run([&, C] { std::sort(At(Keys, Bounds[C]), At(Keys, Bounds[C + 1]), Before); });
    }
    std::vector<Key> Buffer(Keys.size());
    // Each round merges neighbouring runs from Keys into Buffer, until two bounds, and so one run,
    // remain. Five runs become three, then two, then one.
    while (Bounds.size() > 2) {
        std::vector<std::size_t> Next;
        {
            CWorkThreads Pool;
            for (std::size_t C = 0; C + 1 < Bounds.size(); C += 2) {
                Next.push_back(Bounds[C]);
                const std::size_t Begin = Bounds[C];
                const std::size_t Mid = Bounds[C + 1];
                // A last run without a partner gets an empty second half, so the merge merely
                // copies it. Without that copy its keys would be missing from Buffer when the two
                // are swapped.
                const std::size_t End = C + 2 < Bounds.size() ? Bounds[C + 2] : Mid;
                Pool.Run([&, Begin, Mid, End] {
                    std::merge(At(Keys, Begin), At(Keys, Mid), At(Keys, Mid), At(Keys, End),
                               At(Buffer, Begin), Before);
                });
            }
            Next.push_back(Bounds.back());
        }
        // Done only after the round's pool is gone, since its tasks still read Keys and write
        // Buffer. The old keys then serve as the next round's scratch space.
        Keys.swap(Buffer);
        Bounds.swap(Next);
    }
}

// [First, Last) is ordered by the eight bytes before Offset. Orders every run of equal bytes by
// the next eight, and so on until the names differ or end; fully equal names stay in the order
// of their earlier positions.
void RefineNames(NameKey* First, NameKey* Last, std::size_t Offset) {
    for (NameKey* Run = First; Run != Last;) {
        NameKey* End = Run + 1;
        while (End != Last && End->Key == Run->Key)
            ++End;
        // The last byte of the chunk is zero only when the names ended inside it.
        if (End - Run > 1 && (Run->Key & 0xFF) != 0) {
            // Overwriting the old chunk loses nothing, as it is equal throughout the run. Names of
            // exactly eight equal bytes all get 0 here, which ends the recursion one level down.
            for (NameKey* K = Run; K != End; ++K)
                K->Key = NameChunk(K->Name, K->Length, Offset);
            std::sort(Run, End, KeyBefore<NameKey>);
            RefineNames(Run, End, Offset + 8);
        }
        Run = End;
    }
}

void SortNames(std::vector<NameKey>& Keys) {
    ParallelSort(Keys);
    // Refine in parts that start at runs of equal keys, one thread each.
    const unsigned Cores = static_cast<unsigned>(startup::AllowedCpus());
    const std::size_t Parts = std::min<std::size_t>({Cores, 8, Keys.size() / 32768 + 1});
    std::vector<std::size_t> Starts{0};
    for (std::size_t P = 1; P < Parts; ++P) {
        // An earlier start may already have been pushed beyond this even split, and starts must
        // not go backwards.
        std::size_t At = std::max(Keys.size() * P / Parts, Starts.back());
        // A run cut in two would be refined as two separate halves and never merged, leaving its
        // names out of order. If all keys are equal, the start moves to the end and the later
        // parts are empty.
        while (At > 0 && At < Keys.size() && Keys[At].Key == Keys[At - 1].Key)
            ++At;
        Starts.push_back(At);
    }
    Starts.push_back(Keys.size());
    CWorkThreads Pool;
    for (std::size_t P = 0; P + 1 < Starts.size(); ++P)
        if (Starts[P] < Starts[P + 1])
            Pool.Run([&Keys, Begin = Starts[P], End = Starts[P + 1]] {
                RefineNames(Keys.data() + Begin, Keys.data() + End, 8);
            });
}

} // namespace

std::uint64_t NamePrefixKey(std::string_view Name) {
    return NameChunk(Name.data(), Name.size(), 0);
}

std::vector<std::uint64_t> NamePrefixKeys(const std::vector<FileItem>& Records) {
    std::vector<std::uint64_t> Keys(Records.size());
    for (std::size_t I = 0; I < Records.size(); ++I)
        Keys[I] = NamePrefixKey(Records[I].name);
    return Keys;
}

int CompareNames(std::string_view A, std::string_view B) {
    const std::size_t Common = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < Common; ++I) {
        const unsigned char X = Fold[static_cast<unsigned char>(A[I])];
        const unsigned char Y = Fold[static_cast<unsigned char>(B[I])];
        if (X != Y)
            return X < Y ? -1 : 1;
    }
    // Reached when the shorter name is a prefix of the other: "File" against "file2" gives -1, as
    // the zero padding of the sort keys does.
    return Sign(static_cast<std::int64_t>(A.size()), static_cast<std::int64_t>(B.size()));
}

int CompareFileItems(const FileItem& A, const FileItem& B, int Column) {
    switch (Column) {
    case 0:
        return CompareNames(A.name, B.name);
    case 1:
        return A.size < B.size ? -1 : (A.size > B.size ? 1 : 0);
    case 2:
        return Sign(A.created.Ticks, B.created.Ticks);
    case 3:
        return Sign(A.modified.Ticks, B.modified.Ticks);
    default:
        // With assertions compiled out, an unknown column makes all rows equal.
        assert(false && "a row has four columns");
        return 0;
    }
}

std::vector<std::uint32_t> SortRowOrder(const std::vector<FileItem>& Records,
                                        std::vector<std::uint32_t>& Order, int Column) {
    assert(Column >= 0 && Column < 4);
    // Keys and the result hold positions in 32 bits.
    assert(Order.size() <= UINT32_MAX);
    std::vector<std::uint32_t> From(Order.size());
    // With Order {5, 2, 9} and sorted keys whose positions are 2, 0, 1, From becomes {2, 0, 1} and
    // the new order {9, 5, 2}. The order is built in a separate vector because other parts may
    // still need the old entries.
    const auto Finish = [&](const auto& Keys) {
        std::vector<std::uint32_t> Sorted(Order.size());
        ForParts(Keys.size(), 65536, [&](std::size_t Begin, std::size_t End) {
            for (std::size_t I = Begin; I < End; ++I) {
                From[I] = Keys[I].Index;
                Sorted[I] = Order[Keys[I].Index];
            }
        });
        Order.swap(Sorted);
    };
    // Keys carry the rows' current positions, so that equal rows keep their current order.
    if (Column == 0) {
        // The keys start with the chunk at offset 0, which is why SortNames refines from offset 8.
        std::vector<NameKey> Keys(Order.size());
        ForParts(Order.size(), 65536, [&](std::size_t Begin, std::size_t End) {
            for (std::size_t I = Begin; I < End; ++I) {
                const std::string_view Name = Records[Order[I]].name;
                Keys[I] =
                    NameKey{NameChunk(Name.data(), Name.size(), 0), Name.data(),
                            static_cast<std::uint32_t>(Name.size()), static_cast<std::uint32_t>(I)};
            }
        });
        SortNames(Keys);
        Finish(Keys);
    } else {
        std::vector<NumberKey> Keys(Order.size());
        ForParts(Order.size(), 65536, [&](std::size_t Begin, std::size_t End) {
            for (std::size_t I = Begin; I < End; ++I)
                Keys[I] =
                    NumberKey{NumberOf(Records[Order[I]], Column), static_cast<std::uint32_t>(I)};
        });
        ParallelSort(Keys);
        Finish(Keys);
    }
    return From;
}

std::vector<std::uint32_t> SortFileItems(std::vector<FileItem>& Rows, int Column) {
    std::vector<std::uint32_t> Order(Rows.size());
    for (std::size_t I = 0; I < Order.size(); ++I)
        Order[I] = static_cast<std::uint32_t>(I);
    std::vector<std::uint32_t> From = SortRowOrder(Rows, Order, Column);
    std::vector<FileItem> Sorted;
    Sorted.reserve(Rows.size());
    // Order is a permutation of the row numbers, so each record is moved from exactly once.
    for (const std::uint32_t Index : Order)
        Sorted.push_back(std::move(Rows[Index]));
    Rows.swap(Sorted);
    return From;
}

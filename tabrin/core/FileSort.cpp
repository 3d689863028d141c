#include "FileSort.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <thread>

namespace {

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

// A sort key: the first eight folded bytes of a name (zero-padded, big-endian, so that
// integer order is byte order) or a number, plus the row's earlier position. The position
// breaks every tie, which makes an unstable sort keep the earlier order of equal rows.
struct SortKey {
    std::uint64_t Key;
    std::uint32_t Index;
};

std::uint64_t NamePrefix(const std::string& Name) {
    std::uint64_t Key = 0;
    const std::size_t Length = std::min<std::size_t>(Name.size(), 8);
    for (std::size_t I = 0; I < 8; ++I) {
        Key <<= 8;
        if (I < Length)
            Key |= Fold[static_cast<unsigned char>(Name[I])];
    }
    return Key;
}

std::uint64_t NumberKey(const FileItem& Item, int Column) {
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

// Sorts in chunks on several threads, then merges the chunks pairwise.
template <class Less> void ParallelSort(std::vector<SortKey>& Keys, Less Before) {
    const unsigned Cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t Chunks = std::min<std::size_t>({Cores, 8, Keys.size() / 32768 + 1});
    if (Chunks <= 1) {
        std::sort(Keys.begin(), Keys.end(), Before);
        return;
    }
    std::vector<std::size_t> Bounds;
    for (std::size_t C = 0; C <= Chunks; ++C)
        Bounds.push_back(Keys.size() * C / Chunks);
    {
        std::vector<std::jthread> Pool;
        for (std::size_t C = 0; C < Chunks; ++C)
            Pool.emplace_back([&, C] {
                std::sort(Keys.begin() + static_cast<std::ptrdiff_t>(Bounds[C]),
                          Keys.begin() + static_cast<std::ptrdiff_t>(Bounds[C + 1]), Before);
            });
    }
    std::vector<SortKey> Buffer(Keys.size());
    while (Bounds.size() > 2) {
        std::vector<std::size_t> Next;
        {
            std::vector<std::jthread> Pool;
            for (std::size_t C = 0; C + 1 < Bounds.size(); C += 2) {
                Next.push_back(Bounds[C]);
                const std::size_t Begin = Bounds[C];
                const std::size_t Mid = Bounds[C + 1];
                const std::size_t End = C + 2 < Bounds.size() ? Bounds[C + 2] : Mid;
                Pool.emplace_back([&, Begin, Mid, End] {
                    const auto At = [&](std::size_t I) {
                        return Keys.begin() + static_cast<std::ptrdiff_t>(I);
                    };
                    std::merge(At(Begin), At(Mid), At(Mid), At(End),
                               Buffer.begin() + static_cast<std::ptrdiff_t>(Begin), Before);
                });
            }
            Next.push_back(Bounds.back());
        }
        Keys.swap(Buffer);
        Bounds.swap(Next);
    }
}

} // namespace

int CompareNames(const std::string& A, const std::string& B) {
    const std::size_t Common = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < Common; ++I) {
        const unsigned char X = Fold[static_cast<unsigned char>(A[I])];
        const unsigned char Y = Fold[static_cast<unsigned char>(B[I])];
        if (X != Y)
            return X < Y ? -1 : 1;
    }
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
        assert(false && "a row has four columns");
        return 0;
    }
}

std::vector<std::uint32_t> SortFileItems(std::vector<FileItem>& Rows, int Column) {
    assert(Column >= 0 && Column < 4);
    assert(Rows.size() <= UINT32_MAX);
    std::vector<SortKey> Keys(Rows.size());
    for (std::size_t I = 0; I < Rows.size(); ++I)
        Keys[I] = SortKey{Column == 0 ? NamePrefix(Rows[I].name) : NumberKey(Rows[I], Column),
                          static_cast<std::uint32_t>(I)};

    if (Column == 0) {
        ParallelSort(Keys, [&Rows](const SortKey& A, const SortKey& B) {
            if (A.Key != B.Key)
                return A.Key < B.Key;
            const int Order = CompareNames(Rows[A.Index].name, Rows[B.Index].name);
            return Order != 0 ? Order < 0 : A.Index < B.Index;
        });
    } else {
        ParallelSort(Keys, [](const SortKey& A, const SortKey& B) {
            return A.Key != B.Key ? A.Key < B.Key : A.Index < B.Index;
        });
    }

    std::vector<std::uint32_t> From(Rows.size());
    std::vector<FileItem> Sorted(Rows.size());
    for (std::size_t I = 0; I < Keys.size(); ++I) {
        From[I] = Keys[I].Index;
        Sorted[I] = std::move(Rows[Keys[I].Index]);
    }
    Rows.swap(Sorted);
    return From;
}

// SPDX-License-Identifier: MIT
// A name's bytes decoded and shortened to any column width: the result is the whole text when
// it fits, otherwise whole characters of its start and "...", exactly as dropping one
// character at a time and measuring again would leave it.
#include "CellText.h"
#include "FuzzCheck.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsHigh(char16_t Unit) {
    return Unit >= 0xD800 && Unit <= 0xDBFF;
}
bool IsLow(char16_t Unit) {
    return Unit >= 0xDC00 && Unit <= 0xDFFF;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const bool Locale = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    (void)Locale;
    if (Size < 5)
        return 0;
    std::int32_t Width = 0;
    std::memcpy(&Width, Data, sizeof Width);
    const std::uint8_t Kind = Data[4];
    const std::u16string Text =
        DecodeName(std::string_view(reinterpret_cast<const char*>(Data) + 5, Size - 5));

    // Decoding leaves no half of a surrogate pair alone.
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (IsHigh(Text[I]))
            FUZZ_CHECK(I + 1 < Text.size() && IsLow(Text[I + 1]));
        if (IsLow(Text[I]))
            FUZZ_CHECK(I > 0 && IsHigh(Text[I - 1]));
    }

    // Widths that never shrink as units are added: some units are zero wide.
    std::vector<int> Prefix(Text.size() + 1, 0);
    for (std::size_t I = 0; I < Text.size(); ++I)
        Prefix[I + 1] = Prefix[I] + static_cast<int>((Text[I] * (Kind | 1u)) % 11u);
    const auto PrefixWidth = [&Prefix](std::size_t Units) { return Prefix.at(Units); };

    const ShortenedText How = ShortenCellText(Text, Width, PrefixWidth);
    const std::int64_t Limit = std::int64_t{Width} - 8;
    FUZZ_CHECK(How.Kept <= Text.size());
    const std::u16string Shown = ApplyShortening(Text, How);
    if (!How.Cut) {
        FUZZ_CHECK(How.Kept == Text.size() && Shown == Text);
        FUZZ_CHECK(Text.empty() || Prefix.back() <= Limit);
        return 0;
    }
    FUZZ_CHECK(How.Kept < Text.size() && Prefix.back() > Limit);
    FUZZ_CHECK(Shown == Text.substr(0, How.Kept) + u"...");
    FUZZ_CHECK(How.Kept == 0 || Prefix[How.Kept] <= Limit);
    FUZZ_CHECK(!IsLow(Text[How.Kept]));

    // The same rule one character at a time.
    std::size_t Kept = Text.size();
    auto DropOne = [&Text, &Kept] {
        --Kept;
        if (Kept > 0 && IsLow(Text[Kept]) && IsHigh(Text[Kept - 1]))
            --Kept;
    };
    while (Kept > 0 && Prefix[Kept] > Limit)
        DropOne();
    if (Kept > 0)
        DropOne();
    FUZZ_CHECK(How.Kept == Kept);
    return 0;
}

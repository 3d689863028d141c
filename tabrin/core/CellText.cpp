// SPDX-License-Identifier: MIT
#include "CellText.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <climits>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <vector>

std::string FormatCalendarTime(const CalendarTime& Time) {
    int Hour = Time.hour % 12;
    if (Hour == 0)
        Hour = 12;
    const char Letter = Time.hour < 12 ? 'a' : 'p';
    const int Year = static_cast<int>(((Time.year % 100) + 100) % 100);
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%d/%.2d/%.2d (%d:%.2d%c)", Time.month, Time.day, Year,
                  Hour, Time.minute, Letter);
    return Buffer;
}

std::string FormatFileTime(FileTime Time) {
    if (!Time.Known())
        return {};
    const std::int64_t Seconds = UnixSecondsOf(Time);
    const std::time_t Clock = static_cast<std::time_t>(Seconds);
    if (static_cast<std::int64_t>(Clock) != Seconds)
        return {};
    std::tm Local{};
    if (localtime_r(&Clock, &Local) == nullptr)
        return {};
    return FormatCalendarTime(CalendarTime{Local.tm_year + 1900LL, Local.tm_mon + 1, Local.tm_mday,
                                           Local.tm_hour, Local.tm_min});
}

std::string FormatFileSize(std::uint64_t Size) {
    char Buffer[24];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Size);
    return std::string(Buffer, Result.ptr);
}

std::string CellText(const FileItem& Item, int Column) {
    switch (Column) {
    case 0:
        return std::string(Item.name);
    case 1:
        return FormatFileSize(Item.size);
    case 2:
        return FormatFileTime(Item.created);
    case 3:
        return FormatFileTime(Item.modified);
    default:
        assert(false && "a row has four columns");
        return {};
    }
}

namespace {

void AppendUtf16(std::u16string& Out, char32_t Code) {
    if (Code >= 0x10000 && Code <= 0x10FFFF) {
        Code -= 0x10000;
        Out.push_back(static_cast<char16_t>(0xD800 + (Code >> 10)));
        Out.push_back(static_cast<char16_t>(0xDC00 + (Code & 0x3FF)));
    } else if (Code < 0xD800 || (Code >= 0xE000 && Code < 0x10000)) {
        Out.push_back(static_cast<char16_t>(Code));
    } else {
        Out.push_back(u'\uFFFD');
    }
}

bool IsLowSurrogate(char16_t Unit) {
    return Unit >= 0xDC00 && Unit <= 0xDFFF;
}

} // namespace

std::u16string DecodeName(std::string_view Bytes) {
    std::u16string Out;
    Out.reserve(Bytes.size());
    std::mbstate_t State{};
    std::size_t At = 0;
    while (At < Bytes.size()) {
        const unsigned char Byte = static_cast<unsigned char>(Bytes[At]);
        if (Byte < 0x80) { // every locale we run in is ASCII-compatible
            Out.push_back(static_cast<char16_t>(Byte));
            ++At;
            continue;
        }
        wchar_t Wide = 0;
        const std::size_t Used = std::mbrtowc(&Wide, Bytes.data() + At, Bytes.size() - At, &State);
        if (Used == static_cast<std::size_t>(-1) || Used == static_cast<std::size_t>(-2) ||
            Used == 0) {
            Out.push_back(u'\uFFFD');
            State = std::mbstate_t{};
            ++At;
            continue;
        }
        AppendUtf16(Out, static_cast<char32_t>(Wide));
        At += Used;
    }
    return Out;
}

ShortenedText ShortenCellText(std::u16string_view Text, int ColumnWidth,
                              const std::function<int(std::size_t)>& PrefixWidth) {
    if (Text.empty())
        return ShortenedText{0, false};
    // Clamped, so that no width can overflow the subtraction.
    const int Limit = std::max(ColumnWidth, INT_MIN + 8) - 8;

    // Character boundaries: a surrogate pair is one character.
    std::vector<std::size_t> Ends;
    Ends.reserve(Text.size());
    for (std::size_t I = 1; I <= Text.size(); ++I)
        if (I == Text.size() || !IsLowSurrogate(Text[I]))
            Ends.push_back(I);
    const std::size_t Characters = Ends.size();
    const auto Width = [&](std::size_t Count) { return PrefixWidth(Ends[Count - 1]); };

    // Lo counts characters known to fit, LoWidth their width (0 always "fits": the rule stops at
    // an empty text); Over counts characters known not to fit, OverWidth theirs. Probing
    // prefixes of growing length first keeps every measurement short when only a small part of
    // a long text fits.
    std::size_t Lo = 0;
    int LoWidth = 0;
    std::size_t Over = 0;
    int OverWidth = 0;
    for (std::size_t Probe = std::min<std::size_t>(Characters, 32);; Probe *= 2) {
        Probe = std::min(Probe, Characters);
        const int Measured = Width(Probe);
        if (Measured > Limit) {
            Over = Probe;
            OverWidth = Measured;
            break;
        }
        Lo = Probe;
        LoWidth = Measured;
        if (Probe == Characters)
            return ShortenedText{Text.size(), false};
    }
    // The characters in between are about equally wide in most texts, so the place where the
    // width passes the limit is guessed from the widths at both ends of the range: a guess and
    // its neighbour usually settle it. After two guesses in a row that each left more than half
    // of their range, the range is halved, so that uneven widths cost at most about three times
    // the measurements of bisection.
    int Slow = 0; // guesses in a row that left more than half
    while (Over - Lo > 1) {
        const std::size_t Range = Over - Lo;
        std::size_t Mid = Lo + Range / 2;
        const bool Guess = Slow < 2;
        if (Guess) {
            // Below 0 only while nothing fits yet and the limit is below 0.
            const double Share = std::clamp((static_cast<double>(Limit) - LoWidth) /
                                                (static_cast<double>(OverWidth) - LoWidth),
                                            0.0, 1.0);
            Mid = std::clamp(Lo + static_cast<std::size_t>(Share * static_cast<double>(Range)),
                             Lo + 1, Over - 1);
        }
        const int Measured = Width(Mid);
        if (Measured <= Limit) {
            Lo = Mid;
            LoWidth = Measured;
        } else {
            Over = Mid;
            OverWidth = Measured;
        }
        Slow = Guess && (Over - Lo) * 2 > Range ? Slow + 1 : 0;
    }
    const std::size_t Kept = Lo > 0 ? Lo - 1 : 0;
    return ShortenedText{Kept > 0 ? Ends[Kept - 1] : 0, true};
}

std::u16string ApplyShortening(std::u16string_view Text, ShortenedText How) {
    std::u16string Out(Text.substr(0, How.Kept));
    if (How.Cut)
        Out += u"...";
    return Out;
}

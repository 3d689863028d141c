// SPDX-License-Identifier: MIT
// The time and size texts for any 64-bit value: a size is its decimal digits; a time is empty
// or "M/DD/YY (H:MMx)" with every field in its range; seconds from the kernel survive the
// trip through file time wherever it can hold them.
#include "CellText.h"
#include "FileItem.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

void CheckTimeText(const std::string& Text) {
    if (Text.empty())
        return;
    int Month = 0, Day = 0, Year = 0, Hour = 0, Minute = 0, Used = 0;
    char Letter = 0, Close = 0;
    FUZZ_CHECK(std::sscanf(Text.c_str(), "%d/%2d/%2d (%d:%2d%c%c%n", &Month, &Day, &Year, &Hour,
                           &Minute, &Letter, &Close, &Used) == 7);
    FUZZ_CHECK(static_cast<std::size_t>(Used) == Text.size() && Close == ')');
    FUZZ_CHECK(Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31 && Year >= 0 && Year <= 99);
    FUZZ_CHECK(Hour >= 1 && Hour <= 12 && Minute >= 0 && Minute <= 59);
    FUZZ_CHECK(Letter == 'a' || Letter == 'p');
    // Day, year and minute always have two digits.
    FUZZ_CHECK(Text[Text.find('/') + 3] == '/' && Text[Text.find(':') + 3] == Letter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    // A zone with daylight saving, given by its rule so that no zone database is needed.
    static const bool Zone = [] {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        return true;
    }();
    (void)Zone;
    if (Size < 12)
        return 0;
    std::int64_t Value = 0;
    std::uint32_t Nanoseconds = 0;
    std::memcpy(&Value, Data, sizeof Value);
    std::memcpy(&Nanoseconds, Data + 8, sizeof Nanoseconds);

    const auto Size64 = static_cast<std::uint64_t>(Value);
    FUZZ_CHECK(FormatFileSize(Size64) == std::to_string(Size64));

    CheckTimeText(FormatFileTime(FileTime{Value}));
    FUZZ_CHECK(FormatFileTime(FileTime{}).empty());

    Nanoseconds %= 1'000'000'000u;
    const FileTime FromKernel = FileTimeFromUnix(Value, Nanoseconds);
    FUZZ_CHECK(FromKernel.Known());
    constexpr std::int64_t Reach = INT64_MAX / TicksPerSecond - UnixEpochSeconds - 1;
    // Within the range that ticks can hold, seconds come back as they went in.
    if (Value > -Reach && Value < Reach)
        FUZZ_CHECK(UnixSecondsOf(FromKernel) == Value);
    CheckTimeText(FormatFileTime(FromKernel));
    return 0;
}

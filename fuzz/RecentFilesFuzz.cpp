// SPDX-License-Identifier: MIT
// Tabrin's recent-file list in any settings text: paths of any bytes are written so that they
// read back the same, every line outside the list is kept, and reading any text is safe.
#include "FuzzCheck.h"
#include "RecentFileText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    // Up to four paths, each ended by a NUL byte, then the settings file's text.
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    std::vector<std::string> Paths;
    std::size_t At = 0;
    while (Paths.size() < 4) {
        const auto End = Input.find('\0', At);
        if (End == std::string_view::npos)
            break;
        const std::string Path(Input.substr(At, End - At));
        At = End + 1;
        if (!Path.empty() && std::find(Paths.begin(), Paths.end(), Path) == Paths.end())
            Paths.push_back(Path);
    }
    const std::string_view Old = Input.substr(At);

    for (const std::string& Path : Paths) {
        std::string Read;
        FUZZ_CHECK(DecodeRecentFile(EncodeRecentFile(Path), Read) && Read == Path);
    }
    for (const std::string& Read : ReadRecentFiles(Old, 4))
        FUZZ_CHECK(!Read.empty());

    const std::string Text = WriteRecentFiles(Old, Paths);
    FUZZ_CHECK(ReadRecentFiles(Text, 4) == Paths);
    FUZZ_CHECK(WriteRecentFiles(Text, Paths) == Text);
    // Without the list, the text is the old one less its list (and a line end or blank line
    // that set the list apart).
    const std::string Before = WriteRecentFiles(Old, {});
    const std::string After = WriteRecentFiles(Text, {});
    FUZZ_CHECK(After.compare(0, Before.size(), Before) == 0);
    FUZZ_CHECK(After.find_first_not_of('\n', Before.size()) == std::string::npos);
    return 0;
}

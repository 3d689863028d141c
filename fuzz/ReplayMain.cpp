// SPDX-License-Identifier: MIT
// Runs a fuzz target's entry point on every file of the given folders (or on the given files),
// without a fuzzer, so that every input kept in the corpus is checked in the normal build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

bool Replay(const std::filesystem::path& File) {
    std::ifstream In(File, std::ios::binary);
    if (!In) {
        std::fprintf(stderr, "cannot read %s\n", File.c_str());
        return false;
    }
    const std::vector<char> Bytes((std::istreambuf_iterator<char>(In)),
                                  std::istreambuf_iterator<char>());
    // A copy of its own, so that reading past the end is caught by the sanitizers.
    std::vector<std::uint8_t> Input(Bytes.begin(), Bytes.end());
    LLVMFuzzerTestOneInput(Input.data(), Input.size());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    std::size_t Count = 0;
    bool Ok = true;
    for (int I = 1; I < argc; ++I) {
        const std::filesystem::path Path(argv[I]);
        if (std::filesystem::is_directory(Path)) {
            for (const auto& Entry : std::filesystem::directory_iterator(Path))
                if (Entry.is_regular_file()) {
                    Ok = Replay(Entry.path()) && Ok;
                    ++Count;
                }
        } else {
            Ok = Replay(Path) && Ok;
            ++Count;
        }
    }
    std::printf("replayed %zu inputs\n", Count);
    if (Count == 0) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    return Ok ? 0 : 1;
}

// SPDX-License-Identifier: MIT
#include "DocumentPath.h"

#include <vector>

std::string AbsolutePath(std::string_view Path, std::string_view WorkingDirectory) {
    std::string Whole;
    if (Path.empty() || Path.front() != '/')
        Whole.append(WorkingDirectory).push_back('/');
    Whole.append(Path);

    std::vector<std::string_view> Parts;
    std::string_view Rest = Whole;
    while (!Rest.empty()) {
        const auto Slash = Rest.find('/');
        const std::string_view Part = Rest.substr(0, Slash);
        Rest = Slash == std::string_view::npos ? std::string_view{} : Rest.substr(Slash + 1);
        if (Part.empty() || Part == ".")
            continue;
        if (Part == "..") {
            if (!Parts.empty())
                Parts.pop_back();
            continue;
        }
        Parts.push_back(Part);
    }
    std::string Result;
    for (const std::string_view Part : Parts)
        Result.append(1, '/').append(Part);
    return Result.empty() ? "/" : Result;
}

std::string_view FileNameOf(std::string_view Path) {
    const auto Slash = Path.rfind('/');
    return Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
}

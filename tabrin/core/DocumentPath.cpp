// SPDX-License-Identifier: MIT
#include "DocumentPath.h"

#include <vector>

// Works on the text of paths alone, never asking the file system: one function joins and
// normalises, the other cuts off the directory part.
std::string AbsolutePath(std::string_view Path, std::string_view WorkingDirectory) {
    std::string Whole;
    if (Path.empty() || Path.front() != '/')
        Whole.append(WorkingDirectory).push_back('/');
    Whole.append(Path);

    // These views point into Whole, which must stay unchanged until Result is built.
    std::vector<std::string_view> Components;
    std::string_view Rest = Whole;
    while (!Rest.empty()) {
        const auto Slash = Rest.find('/');
        const std::string_view Component = Rest.substr(0, Slash);
        Rest = Slash == std::string_view::npos ? std::string_view{} : Rest.substr(Slash + 1);
        if (Component.empty() || Component == ".")
            continue;
        if (Component == "..") {
            // At the root ".." has nothing to remove: "/../a" becomes "/a".
            if (!Components.empty())
                Components.pop_back();
            continue;
        }
        Components.push_back(Component);
    }
    std::string Result;
    for (const std::string_view Component : Components)
        Result.append(1, '/').append(Component);
    return Result.empty() ? "/" : Result;
}

std::string_view FileNameOf(std::string_view Path) {
    // A path ending in a slash gives an empty name.
    const auto Slash = Path.rfind('/');
    return Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
}

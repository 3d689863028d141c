// SPDX-License-Identifier: MIT
// tabrin-probe list <dir> [<column>]: lists a directory through the program's own listing and
// sorting code and prints one line per row: the four cell texts, tab-separated, the name as its
// raw bytes. A listing that is not complete prints the rows it has, says why on standard error
// and ends with status 1.
#include "CellText.h"
#include "FileList.h"
#include "FileSort.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fputs("Usage: tabrin-probe list DIRECTORY [COLUMN]\n"
               "  COLUMN: 0 name, 1 size, 2 created, 3 last modified\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    if (argc < 3 || argc > 4 || std::strcmp(argv[1], "list") != 0)
        return Usage();
    int Column = -1;
    if (argc == 4) {
        const std::string Text = argv[3];
        if (Text.size() != 1 || Text[0] < '0' || Text[0] > '3')
            return Usage();
        Column = Text[0] - '0';
    }

    FileRows Listed;
    const ListingResult Result = FillFileList(argv[2], Listed);
    std::vector<FileItem> Rows = Listed.Items();
    if (Column >= 0)
        SortFileItems(Rows, Column);

    std::string Line;
    for (const FileItem& Item : Rows) {
        Line.clear();
        for (int C = 0; C < 4; ++C) {
            if (C > 0)
                Line += '\t';
            Line += CellText(Item, C);
        }
        Line += '\n';
        std::fwrite(Line.data(), 1, Line.size(), stdout);
    }
    if (std::fflush(stdout) != 0)
        return 1;
    if (!Result.Complete()) {
        std::fprintf(stderr, "tabrin-probe: %s\n", ListingProblem(argv[2], Result).c_str());
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// tabrin-embed-picture IN.png OUT.h NAME: writes a picture's pixels as a C++ array (premultiplied
// ARGB, one 32-bit value a pixel, row by row), so that the program can show the picture without
// reading a PNG as it starts. Run by the build.
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("Usage: tabrin-embed-picture IN.png OUT.h NAME\n", stderr);
        return 2;
    }
    const QImage Picture = QImage(QString::fromLocal8Bit(argv[1]))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Picture.isNull()) {
        std::fprintf(stderr, "tabrin-embed-picture: %s: not a picture that can be read\n", argv[1]);
        return 1;
    }
    std::FILE* Out = std::fopen(argv[2], "w");
    if (Out == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    const char* Name = argv[3];
    std::fprintf(Out,
                 "// Made by tabrin-embed-picture from %s.\n#pragma once\n\n#include <cstdint>\n\n"
                 "inline constexpr int %sWidth = %d;\ninline constexpr int %sHeight = %d;\n"
                 "alignas(16) inline constexpr std::uint32_t %sPixels[] = {\n",
                 qPrintable(QFileInfo(QString::fromLocal8Bit(argv[1])).fileName()), Name,
                 Picture.width(), Name, Picture.height(), Name);
    for (int Y = 0; Y < Picture.height(); ++Y) {
        const auto* Row = reinterpret_cast<const unsigned*>(Picture.constScanLine(Y));
        for (int X = 0; X < Picture.width(); ++X)
            std::fprintf(Out, "%s0x%08x,", X % 8 == 0 ? "\n    " : " ", Row[X]);
    }
    std::fputs("\n};\n", Out);
    if (std::ferror(Out) != 0 || std::fclose(Out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}

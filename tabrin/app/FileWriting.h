// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// Files as bytes-named paths, read and written so that nothing can hang or be half written.

// What reading a small settings file gave.
struct CSmallFile {
    bool Exists = false;
    std::string Text;
    // Set when the file exists but may not be used: not a plain file, too large, unreadable.
    std::optional<QString> Problem;
};

// Reads Path whole when it is a plain file of at most MaxSize bytes, without waiting on a pipe.
CSmallFile ReadSmallFile(const QByteArray& Path, qint64 MaxSize);

// Replaces Path with Contents: a new file is written beside it, flushed to the disk and renamed
// over it, so that Path keeps either all its old bytes or all the new ones. A replaced file
// keeps its mode and, where the process may set it, its group; a link is followed to the file
// it names. Anything but a plain file in Path's place is refused. Returns the reason of a
// failure; `NoNewFiles` is set when the directory refused the new file.
std::optional<QString> ReplaceFileContents(const QByteArray& Path, std::string_view Contents,
                                           bool* NoNewFiles = nullptr);

// The text of an errno value.
QString ErrorText(int Error);

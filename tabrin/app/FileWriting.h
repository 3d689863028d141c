// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The shell's files, read and written through the shared checked read and atomic replace
// (FileIo.h), with the reasons of a failure in the shell's words.

// What reading a small settings file gave.
struct CSmallFile {
    bool Exists = false;
    std::string Text;
    // Set when the file exists but may not be used: not a plain file, too large, unreadable.
    std::optional<QString> Problem;
};

// Reads Path whole when it is a plain file of at most MaxSize bytes, without waiting on a pipe.
CSmallFile ReadSmallFile(const QByteArray& Path, qint64 MaxSize);

// Replaces Path with Contents (io::ReplaceFile): Path keeps either all its old bytes or all the
// new ones, a read-only file or anything but a plain file is refused, and a link of another user
// is not followed. Returns the reason of a failure; `NoNewFiles` is set when the directory
// refused the new file.
std::optional<QString> ReplaceFileContents(const QByteArray& Path, std::string_view Contents,
                                           bool* NoNewFiles = nullptr);

// The text of an errno value.
QString ErrorText(int Error);

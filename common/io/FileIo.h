// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

// Reading and replacing small files named by byte paths, so that nothing can hang, be half
// written, or be steered by another user. Each program words the failures itself.
namespace io {

// Why a file was not read or not replaced.
struct Failure {
    enum Kind {
        // A call failed: Error holds its errno (EACCES also for a read-only file).
        System,
        // Something other than a plain file is in the file's place.
        NotPlainFile,
        // The file is larger than the reader takes.
        TooLarge,
        // The path is a symbolic link that belongs to another user (neither the user who runs
        // the program nor root), so it may have been planted to steer the access elsewhere.
        ForeignLink,
    };
    Kind What = System;
    int Error = 0;
    // The folder refused the new file that a replacement is written into first.
    bool NoNewFiles = false;
};

// The file a path names once its symbolic links are followed: each link must belong to the user
// who runs the program or to root, the rule by which the kernel's protected_symlinks guards
// shared folders, here applied to every folder. A path whose last link names nothing gives that
// missing name, so that a dangling link's target is what gets written.
struct Resolved {
    std::string Path;
    std::optional<Failure> Problem;
};
Resolved ResolveLinks(const std::string& Path);

// Whether Folder (an absolute path) belongs to the user who runs the program and no one else can
// change what is in it: it is not writable by its group or others, and every folder above it
// belongs to the user or root and is not writable by others either, unless it is sticky (as
// /tmp is), where others may not move away what is not theirs.
bool FolderIsPrivate(const std::string& Folder);

// What reading a small file gave.
struct SmallFile {
    bool Exists = false;
    std::string Text;
    // Set when the file exists but may not be used; Text is then empty.
    std::optional<Failure> Problem;
    // The file as it was opened, when it was.
    std::optional<struct stat> Info;
};

// Reads Path whole when it is a plain file of at most MaxSize bytes, following only links as
// ResolveLinks does, without waiting on a pipe; no descriptor stays open. A missing file is no
// problem. A read error, even midway, or growth past MaxSize is a problem, never a shorter text.
SmallFile ReadSmallFile(const std::string& Path, std::size_t MaxSize);

// How long a temporary file of an earlier replacement must have been left alone before a later
// replacement of the same file removes it as the remains of a run that was killed.
inline constexpr int DefaultStaleSeconds = 60;

// Replaces Path with Contents: a new file is written beside the file (hidden, named after it),
// flushed to the disk and renamed over it, so that the file keeps either all its old bytes or
// all the new ones. Links are followed as ResolveLinks does; anything but a plain file in the
// file's place is refused, and so is a file the user may not write (for root: one without any
// write permission). A replaced file keeps its mode, and its owner and group as far as the
// process may set them. Temporary files of the same file older than StaleSeconds are removed
// first.
std::optional<Failure> ReplaceFile(const std::string& Path, std::string_view Contents,
                                   int StaleSeconds = DefaultStaleSeconds);

// Writes all of Text to Fd, again after an interrupted or short write; false with errno set on
// an error.
bool WriteAll(int Fd, std::string_view Text);

// A new name of a temporary file that ReplaceFile writes for the file FileName: hidden, then
// the file's name, ten random letters and ".tmp".
std::string TemporaryNameOf(std::string_view FileName);
// Whether Name is a temporary file that ReplaceFile writes for the file FileName.
bool IsTemporaryOf(std::string_view Name, std::string_view FileName);

} // namespace io

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The recent-file list in the settings file's text: section "Recent File List", keys File1 to
// FileN, in the spelling of Qt's INI settings (which files written by earlier versions use).
// Paths are bytes. A path that is valid UTF-8 is stored as text; any other is stored as
// "@ByteArray(...)", so that it reads back to the same bytes.

// The paths of the entries File1 to File<Count>, in that order; an entry that is missing,
// empty or not a path (another kind of stored value) is passed over.
std::vector<std::string> ReadRecentFiles(std::string_view Text, std::size_t Count);

// The file's text with the list replaced by Paths (newest first); every line outside the
// section is kept as it was. An empty list removes the section.
std::string WriteRecentFiles(std::string_view OldText, const std::vector<std::string>& Paths);

// One stored value and its reading: the escapes, quotes and "@" forms of Qt's INI format.
std::string EncodeRecentFile(std::string_view Path);
// False when the value holds no path (another kind of stored value, an empty one or a list).
bool DecodeRecentFile(std::string_view Value, std::string& Path);

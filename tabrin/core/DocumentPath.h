// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// A document's path is bytes, as the user gave it: no decoding may change it.

// Path made absolute against WorkingDirectory (when it is relative), with "." components, empty
// components and ".." components taken out by their names alone (no link is followed).
std::string AbsolutePath(std::string_view Path, std::string_view WorkingDirectory);

// The last component of a path: what the title shows.
std::string_view FileNameOf(std::string_view Path);

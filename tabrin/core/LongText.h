// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Texts too long for the place they are shown in: a tool tip wider than the screen, a path
// wider than a menu should be. Widths come from `Width`, which measures a piece of text in
// pixels and must not shrink as characters are added.
using TextWidth = std::function<int(std::u16string_view)>;

// Where a text shown in lines at most MaxWidth wide breaks: the start of every line after the
// first. A line ends after the last space, hyphen, underscore, full stop or slash that fits on
// it, or else after the last character that fits; every line holds at least one character, and a
// surrogate pair stays together.
std::vector<std::size_t> WrapLines(std::u16string_view Text, int MaxWidth, const TextWidth& Width);

// A path shortened in its middle to at most MaxWidth: its first folder and as many of its last
// parts as fit, joined by "/.../"; the file name is kept whole wherever it fits with ".../"
// before it. A file name too long even so keeps its beginning and its end around "...".
std::u16string ShortenPathInMiddle(std::u16string_view Path, int MaxWidth, const TextWidth& Width);

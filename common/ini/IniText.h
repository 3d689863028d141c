// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an initialisation file: "[Section]" lines, each followed by "key=value" lines;
// lines that begin with ";" or "#" are comments. A change keeps every other line of the file as
// it was, its line end included ("\n", "\r\n" or a lone "\r"), so keys, sections and comments of
// others, and bytes that are not text, survive a rewrite byte for byte. Values are the raw text
// after "=", blanks around it trimmed; what a value's characters mean is the caller's.
namespace ini {

// Whether a section or key name as the file spells it is the name asked for.
using NameMatch = bool (*)(std::string_view InFile, std::string_view Asked);
// ASCII letters compare without regard to case; every other byte as it is.
bool AnyCase(std::string_view InFile, std::string_view Asked);
// The blanks around names and values: space, tab, CR, VT, FF.
inline constexpr std::string_view IniBlanks = " \t\r\v\f";
// `Text` without the `Blanks` around it.
std::string_view Trim(std::string_view Text, std::string_view Blanks = IniBlanks);

class IniText {
public:
    explicit IniText(std::string_view Contents = {}, NameMatch Match = AnyCase);

    // The value of the first matching key of the first matching section that has it.
    std::optional<std::string> Value(std::string_view Section, std::string_view Key) const;

    struct Entry {
        std::string Key; // as the file spells it
        std::string Value;
    };
    // The keys of every matching section, in the order of the file.
    std::vector<Entry> Entries(std::string_view Section) const;

    // Replaces that value (a line that holds it already stays as it is), or adds the key after
    // the last line of the first matching section, or adds the section at the end.
    void SetValue(std::string_view Section, std::string_view Key, std::string_view NewValue);

    // Puts `Lines` in place of the lines of the first matching section, under its own heading
    // line, and removes every further matching section. Without one, the section is added at the
    // end, headed "[Heading]" and apart from the lines before it by a blank line. No lines remove
    // the section, heading and all.
    void ReplaceSection(std::string_view Section, std::string_view Heading,
                        const std::vector<std::string>& Lines);

    // The whole file, each line with the line end it was read with.
    std::string Contents() const;

private:
    // One line: its text and its own end ("\n", "\r\n", "\r", or nothing on a last line without
    // one). Ends are always string literals.
    struct TLine {
        std::string Text;
        std::string_view End;
    };

    bool IsSection(const TLine& Line, std::string_view Section) const;
    // Whether the file's lines end in a lone "\r".
    bool LoneReturns() const;
    // The line end given to a line added at `At`: that of the nearest line before it that ends in
    // "\n", else a lone "\r" when the file's lines end so, else "\n".
    std::string_view NewLineEnd(std::size_t At) const;
    // Gives the file's last line a line end when a line is added after it at `At`.
    void EndLineBefore(std::size_t At);
    // Inserts a line at `At`.
    void Insert(std::size_t At, std::string Text);
    // Adds "[Heading]" at the end, apart from the lines before it by a blank line.
    void AddHeading(std::string_view Heading);
    // The line of the first matching key of every matching section.
    std::optional<std::size_t> FindKey(std::string_view Section, std::string_view Key) const;

    std::vector<TLine> Lines;
    NameMatch Match;
};

} // namespace ini

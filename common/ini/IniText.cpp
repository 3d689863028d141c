// SPDX-License-Identifier: MIT
#include "IniText.h"

#include <algorithm>

namespace ini {

// Holds a file as a list of lines, each with its text and its line end apart, and parses a line
// again whenever a section or key is looked for, so there is no index to keep in step with the
// lines. The constructor cuts the text up and Contents joins it again. Value and SetValue find
// their line through FindKey; single lines are added through Insert, which first completes the end
// of the last line and then picks an end that suits the file.
std::string_view Trim(std::string_view Text, std::string_view Blanks) {
    const auto First = Text.find_first_not_of(Blanks);
    if (First == std::string_view::npos)
        return {};
    // A non-blank byte exists here, so the second search cannot fail: "  ab " has First 2 and last
    // 3, which gives length 2.
    return Text.substr(First, Text.find_last_not_of(Blanks) - First + 1);
}

namespace {

// Done by hand for ASCII only, so the locale has no say and bytes above 127 stay as they are.
char Lower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// The name of a section line "[name]", or none for any other line.
std::optional<std::string_view> SectionName(std::string_view Line) {
    Line = Trim(Line);
    if (Line.empty() || Line.front() != '[')
        return std::nullopt;
    // The first "]" closes the name and the rest of the line is ignored: "[A] x" names "A".
    const auto Close = Line.find(']');
    if (Close == std::string_view::npos)
        return std::nullopt;
    return Trim(Line.substr(1, Close - 1));
}

struct TKeyLine {
    std::string_view Key;
    std::string_view Value;
};

// The key and value of a "key=value" line; comment lines and lines without "=" have none.
std::optional<TKeyLine> KeyLine(std::string_view Line) {
    const std::string_view Trimmed = Trim(Line);
    if (Trimmed.empty() || Trimmed.front() == ';' || Trimmed.front() == '#' ||
        Trimmed.front() == '[')
        return std::nullopt;
    // Only the first "=" splits, so "a=b=c" has the key "a" and the value "b=c".
    const auto Equals = Trimmed.find('=');
    if (Equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view Key = Trim(Trimmed.substr(0, Equals));
    if (Key.empty())
        return std::nullopt;
    return TKeyLine{Key, Trim(Trimmed.substr(Equals + 1))};
}

bool FullEnd(std::string_view End) {
    return End == "\n" || End == "\r\n";
}

} // namespace

bool AnyCase(std::string_view InFile, std::string_view Asked) {
    return InFile.size() == Asked.size() &&
           std::equal(InFile.begin(), InFile.end(), Asked.begin(),
                      [](char X, char Y) { return Lower(X) == Lower(Y); });
}

IniText::IniText(std::string_view Contents, NameMatch Names) : Match(Names) {
    while (!Contents.empty()) {
        const auto Break = Contents.find_first_of("\r\n");
        TLine Line;
        // With no break left, Break is npos and substr takes all the rest; End then stays empty.
        Line.Text = Contents.substr(0, Break);
        if (Break == std::string_view::npos) {
            Contents = {};
        } else if (Contents.substr(Break, 2) == "\r\n") {
            Line.End = "\r\n";
            Contents.remove_prefix(Break + 2);
        } else {
            // End is a view that outlives Contents, so it must point at a literal and not into the
            // text read.
            Line.End = Contents[Break] == '\n' ? "\n" : "\r";
            Contents.remove_prefix(Break + 1);
        }
        Lines.push_back(std::move(Line));
    }
}

bool IniText::IsSection(const TLine& Line, std::string_view Section) const {
    const auto Name = SectionName(Line.Text);
    return Name && Match(*Name, Section);
}

// One lone "\r" before the last line is enough to make this true.
bool IniText::LoneReturns() const {
    // A "\r" that only ends the file may be the first half of a "\r\n" cut off.
    return Lines.size() > 1 && std::any_of(Lines.begin(), Lines.end() - 1,
                                           [](const TLine& Line) { return Line.End == "\r"; });
}

std::string_view IniText::NewLineEnd(std::size_t At) const {
    // The test comes before the decrement, so the loop looks at line At - 1 first and stops at 0
    // without wrapping round.
    for (std::size_t I = std::min(At, Lines.size()); I-- > 0;)
        if (FullEnd(Lines[I].End))
            return Lines[I].End;
    return LoneReturns() ? "\r" : "\n";
}

void IniText::EndLineBefore(std::size_t At) {
    // A last line without a line end gets one before a line follows it, and a last line that
    // ends in a "\r" in a file whose other lines do not gets the "\n" after it.
    if (At == 0 || At != Lines.size())
        return;
    std::string_view& End = Lines[At - 1].End;
    if (End.empty())
        End = NewLineEnd(At - 1);
    else if (End == "\r" && !LoneReturns())
        End = "\r\n";
}

void IniText::Insert(std::size_t At, std::string Text) {
    // This must come before NewLineEnd, which reads the end it may set: after a sole line ";
    // note\r" the end becomes "\r\n", and the added line gets "\r\n" too.
    EndLineBefore(At);
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(At),
                 TLine{std::move(Text), NewLineEnd(At)});
}

std::optional<std::size_t> IniText::FindKey(std::string_view Section, std::string_view Key) const {
    bool InSection = false;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        if (SectionName(Lines[I].Text)) {
            // Every heading decides anew, so a heading of another name ends the section.
            InSection = IsSection(Lines[I], Section);
            continue;
        }
        if (const auto Pair = KeyLine(Lines[I].Text); InSection && Pair && Match(Pair->Key, Key))
            return I;
    }
    return std::nullopt;
}

std::optional<std::string> IniText::Value(std::string_view Section, std::string_view Key) const {
    const auto Line = FindKey(Section, Key);
    if (!Line)
        return std::nullopt;
    // FindKey returns only lines that KeyLine accepts, so the result can be dereferenced.
    return std::string(KeyLine(Lines[*Line].Text)->Value);
}

std::vector<IniText::Entry> IniText::Entries(std::string_view Section) const {
    std::vector<Entry> Found;
    bool InSection = false;
    for (const TLine& Line : Lines) {
        if (SectionName(Line.Text)) {
            InSection = IsSection(Line, Section);
            continue;
        }
        if (const auto Pair = KeyLine(Line.Text); InSection && Pair)
            Found.push_back({std::string(Pair->Key), std::string(Pair->Value)});
    }
    return Found;
}

void IniText::SetValue(std::string_view Section, std::string_view Key, std::string_view NewValue) {
    if (const auto Line = FindKey(Section, Key)) {
        // A line that already holds the value is left as it is, blanks and all.
        const TKeyLine Pair = *KeyLine(Lines[*Line].Text);
        // Pair.Key is a view into the text being replaced; the new string is complete before the
        // assignment, so the view is still good when read.
        if (Pair.Value != NewValue)
            Lines[*Line].Text = std::string(Pair.Key) + "=" + std::string(NewValue);
        return;
    }
    const std::string NewLine = std::string(Key) + "=" + std::string(NewValue);

    // After the last non-blank line of the first matching section.
    std::optional<std::size_t> InsertAt;
    bool InSection = false;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        if (SectionName(Lines[I].Text)) {
            // A heading after the first match ends the search, even one of the same name.
            if (InsertAt)
                break;
            InSection = IsSection(Lines[I], Section);
            if (InSection)
                InsertAt = I + 1;
            continue;
        }
        // Comments count as content but blank lines do not, so the blank line before the next
        // heading stays there: in "[A]", "x=1", "", "[B]" the key goes in at index 2.
        if (InSection && !Trim(Lines[I].Text).empty())
            InsertAt = I + 1;
    }
    if (InsertAt) {
        Insert(*InsertAt, NewLine);
        return;
    }
    AddHeading(Section);
    Insert(Lines.size(), NewLine);
}

void IniText::AddHeading(std::string_view Heading) {
    // A last line that is already blank serves as the separator, and an empty file needs none.
    if (!Lines.empty() && !Trim(Lines.back().Text).empty())
        Insert(Lines.size(), {});
    // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on "[" + std::string.
    std::string Text(1, '[');
    Text.append(Heading).append(1, ']');
    Insert(Lines.size(), std::move(Text));
}

void IniText::ReplaceSection(std::string_view Section, std::string_view Heading,
                             const std::vector<std::string>& NewLines) {
    std::vector<TLine> Kept;
    std::optional<std::size_t> Placed; // where the first matching section's heading went
    bool InSection = false;
    for (TLine& Line : Lines) {
        if (SectionName(Line.Text)) {
            InSection = IsSection(Line, Section);
            // With no new lines Placed is never set, so the headings of all matching sections are
            // dropped with their lines.
            if (InSection && !Placed && !NewLines.empty()) {
                // The index counts in Kept, which becomes Lines below.
                Placed = Kept.size();
                Kept.push_back(std::move(Line));
                continue;
            }
        }
        if (!InSection)
            Kept.push_back(std::move(Line));
    }
    Lines = std::move(Kept);
    if (NewLines.empty())
        return;
    if (!Placed) {
        AddHeading(Heading);
        Placed = Lines.size() - 1;
    }
    // The lines end as their heading does.
    std::size_t At = *Placed + 1;
    // Has an effect only when the heading is the file's last line.
    EndLineBefore(At);
    // Copied rather than referenced, because the inserts below may move the lines.
    const std::string_view End = Lines[At - 1].End;
    for (const std::string& Line : NewLines)
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(At++), TLine{Line, End});
}

std::string IniText::Contents() const {
    std::string Result;
    for (const TLine& Line : Lines)
        Result.append(Line.Text).append(Line.End);
    return Result;
}

} // namespace ini

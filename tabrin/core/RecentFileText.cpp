// SPDX-License-Identifier: MIT
#include "RecentFileText.h"

#include "IniText.h"

#include <optional>

namespace {

// Reads and writes a list of recent files, kept as numbered File lines in one section of an INI
// text in the form Qt's settings use. ReadRecentFiles splits the text into lines, follows the
// section headings and puts each decoded path in the slot of its number. WriteRecentFiles copies
// the lines outside the section unchanged and puts a newly encoded section in place of the old
// one. A path in valid UTF-8 is written as text and any other as a byte array, because a file name
// on Linux may hold bytes that are no UTF-8. Both work on text in memory only.
constexpr std::string_view SectionName = "Recent File List";
constexpr std::string_view ByteArrayStart = "@ByteArray(";

bool IsHexDigit(unsigned char C) {
    return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
}

// C must be a hexadecimal digit. Setting bit 0x20 makes a letter lower case, so 'B' and 'b' both
// give 11.
int HexValue(unsigned char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    return (C | 0x20) - 'a' + 10;
}

// A value's own blanks: a vertical tab or form feed at its ends is part of it.
std::string_view Trim(std::string_view Text) {
    return ini::Trim(Text, " \t\r");
}

// Percent escapes, as section and key names are written.
std::string Unpercent(std::string_view Name) {
    std::string Out;
    for (std::size_t I = 0; I < Name.size(); ++I) {
        const auto C = static_cast<unsigned char>(Name[I]);
        // A '%' with fewer than two characters after it gets 0 here, which is no hexadecimal
        // digit, so it is copied as it stands. "%20" gives a space.
        const auto High = I + 2 < Name.size() ? static_cast<unsigned char>(Name[I + 1]) : 0;
        const auto Low = I + 2 < Name.size() ? static_cast<unsigned char>(Name[I + 2]) : 0;
        if (C == '%' && IsHexDigit(High) && IsHexDigit(Low)) {
            Out.push_back(static_cast<char>(HexValue(High) * 16 + HexValue(Low)));
            I += 2;
        } else {
            Out.push_back(static_cast<char>(C));
        }
    }
    return Out;
}

bool ValidUtf8(std::string_view Text) {
    std::size_t I = 0;
    while (I < Text.size()) {
        const auto C = static_cast<unsigned char>(Text[I]);
        std::size_t Length = 0;
        char32_t Code = 0;
        // The lead byte gives the length. 0x80 to 0xBF only continue a character, 0xC0 and 0xC1
        // could only start overlong forms, and 0xF5 and above would lie beyond U+10FFFF; all of
        // these are refused.
        if (C < 0x80) {
            ++I;
            continue;
        } else if (C >= 0xC2 && C <= 0xDF) {
            Length = 2;
            Code = C & 0x1F;
        } else if (C >= 0xE0 && C <= 0xEF) {
            Length = 3;
            Code = C & 0x0F;
        } else if (C >= 0xF0 && C <= 0xF4) {
            Length = 4;
            Code = C & 0x07;
        } else {
            return false;
        }
        if (I + Length > Text.size())
            return false;
        for (std::size_t K = 1; K < Length; ++K) {
            const auto Next = static_cast<unsigned char>(Text[I + K]);
            if ((Next & 0xC0) != 0x80)
                return false;
            Code = (Code << 6) | (Next & 0x3F);
        }
        // The lowest code that needs each length, indexed by Length. The bytes E0 9F BF give
        // 0x7FF, which is below 0x800 and fits in two bytes, so they are refused as overlong.
        const char32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (Code < Lowest[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
            return false;
        I += Length;
    }
    return true;
}

// Three bytes are enough, because Unescape keeps codes to 16 bits and turns surrogates away. 0xE9
// becomes C3 A9.
void AppendUtf8(std::string& Out, char32_t Code) {
    if (Code < 0x80) {
        Out.push_back(static_cast<char>(Code));
    } else if (Code < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (Code >> 6)));
        Out.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xE0 | (Code >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    }
}

// Escapes a value as Qt's INI writer does. Text: control characters escaped, the rest as it
// is (UTF-8). Bytes: every byte outside printable ASCII escaped too.
std::string Escape(std::string_view Value, bool Bytes) {
    std::string Out;
    bool NeedsQuotes = false;
    bool EscapeNextIfHex = false;
    for (const char Char : Value) {
        const auto C = static_cast<unsigned char>(Char);
        if (C == ';' || C == ',' || C == '=')
            NeedsQuotes = true;
        // A digit after a hexadecimal escape would be taken into it.
        if (EscapeNextIfHex && IsHexDigit(C)) {
            // EscapeNextIfHex stays set, since a further digit would be taken into this escape as
            // well: byte 1 followed by "ab" is written as \x1\x61\x62.
            Out += "\\x";
            Out.push_back("0123456789abcdef"[C >> 4]);
            Out.push_back("0123456789abcdef"[C & 15]);
            continue;
        }
        EscapeNextIfHex = false;
        switch (C) {
        case '\a':
            Out += "\\a";
            break;
        case '\b':
            Out += "\\b";
            break;
        case '\f':
            Out += "\\f";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        case '\v':
            Out += "\\v";
            break;
        case '"':
        case '\\':
            Out.push_back('\\');
            Out.push_back(Char);
            break;
        default:
            if (C <= 0x1F || (Bytes && C >= 0x7F)) {
                Out += "\\x";
                // The leading zero is left out, so these escapes vary in length and only the first
                // character that is no digit ends them.
                if (C >= 16)
                    Out.push_back("0123456789abcdef"[C >> 4]);
                Out.push_back("0123456789abcdef"[C & 15]);
                EscapeNextIfHex = true;
            } else {
                Out.push_back(Char);
            }
        }
    }
    // Unescape trims blanks around a bare value and refuses a bare comma; inside quotes both are
    // kept. Quotes within the value have been escaped by now, so the outer pair is the only one
    // that Unescape drops.
    if (NeedsQuotes || (!Out.empty() && (Out.front() == ' ' || Out.back() == ' ')))
        Out = '"' + Out + '"';
    return Out;
}

// Undoes Escape: quotes, backslash escapes. A hexadecimal or octal escape gives a character
// code, which text takes as UTF-8 and bytes as one byte. A comma outside quotes makes a list,
// which no path is.
std::optional<std::string> Unescape(std::string_view Value, bool Bytes) {
    Value = Trim(Value);
    std::string Out;
    bool Quoted = false;
    for (std::size_t I = 0; I < Value.size(); ++I) {
        const auto C = static_cast<unsigned char>(Value[I]);
        if (C == '"') {
            Quoted = !Quoted;
            continue;
        }
        if (C == ',' && !Quoted)
            return std::nullopt;
        // A backslash at the very end has nothing to escape and stands for itself.
        if (C != '\\' || I + 1 == Value.size()) {
            Out.push_back(static_cast<char>(C));
            continue;
        }
        const auto E = static_cast<unsigned char>(Value[++I]);
        // Escapes that name a character directly append it and continue with the loop. The numeric
        // ones gather Code, leave the switch and are written out below it.
        char32_t Code = 0;
        switch (E) {
        case 'a':
            Out.push_back('\a');
            continue;
        case 'b':
            Out.push_back('\b');
            continue;
        case 'f':
            Out.push_back('\f');
            continue;
        case 'n':
            Out.push_back('\n');
            continue;
        case 'r':
            Out.push_back('\r');
            continue;
        case 't':
            Out.push_back('\t');
            continue;
        case 'v':
            Out.push_back('\v');
            continue;
        case 'x':
            // Takes every hexadecimal digit that follows, however many, and keeps the low 16 bits.
            while (I + 1 < Value.size() && IsHexDigit(static_cast<unsigned char>(Value[I + 1])))
                Code = ((Code << 4) | HexValue(static_cast<unsigned char>(Value[++I]))) & 0xFFFF;
            break;
        default:
            if (E >= '0' && E <= '7') {
                Code = E - '0';
                // Octal digits are gathered the same way: "\101" goes through 1 and 8 to 65, the
                // letter 'A'.
                while (I + 1 < Value.size() && Value[I + 1] >= '0' && Value[I + 1] <= '7')
                    Code = ((Code << 3) | (Value[++I] - '0')) & 0xFFFF;
                break;
            }
            // '"', '\\', '\'', '?' and any other character stand for themselves.
            Out.push_back(static_cast<char>(E));
            continue;
        }
        // The same escape means different things in the two forms: \xe9 is the single byte E9 in a
        // byte array but the two bytes C3 A9 in text.
        if (Bytes)
            Out.push_back(static_cast<char>(Code & 0xFF));
        else if (Code >= 0xD800 && Code <= 0xDFFF)
            return std::nullopt; // half of a character: no path
        else
            AppendUtf8(Out, Code);
    }
    return Out;
}

// Section and key names as Qt's settings write them: percent escapes, case kept.
bool SameName(std::string_view InFile, std::string_view Asked) {
    return Unpercent(InFile) == Asked;
}

} // namespace

std::string EncodeRecentFile(std::string_view Path) {
    if (ValidUtf8(Path)) {
        // A text that begins with "@" is written with it doubled.
        return Escape(!Path.empty() && Path.front() == '@' ? '@' + std::string(Path) : Path, false);
    }
    // The path "/a" followed by byte FF is written as @ByteArray(/a\xff).
    return Escape(std::string(ByteArrayStart) + std::string(Path) + ")", true);
}

bool DecodeRecentFile(std::string_view Value, std::string& Path) {
    // A byte array's escapes stand for bytes, a text's for characters: look before reading.
    const std::string_view Trimmed = Trim(Value);
    // Escape puts quotes around the whole value when the path holds a comma, semicolon or equals
    // sign, so the marker may come after a quote.
    const bool Bytes = Trimmed.substr(0, ByteArrayStart.size()) == ByteArrayStart ||
                       Trimmed.substr(0, ByteArrayStart.size() + 1) == "\"@ByteArray(";
    auto Text = Unescape(Value, Bytes);
    if (!Text || Text->empty())
        return false;
    if (Bytes) {
        if (Text->substr(0, ByteArrayStart.size()) != ByteArrayStart || Text->back() != ')')
            return false;
        // The text ends in ')' while the marker ends in '(', so it is longer than the marker and
        // the length cannot go below zero.
        Path = Text->substr(ByteArrayStart.size(), Text->size() - ByteArrayStart.size() - 1);
        return !Path.empty();
    }
    if (Text->front() == '@') {
        if (Text->size() < 2 || (*Text)[1] != '@')
            return false; // another kind of value
        // Drops the '@' that EncodeRecentFile added: "@@notes" is the path "@notes".
        Text->erase(0, 1);
    }
    Path = std::move(*Text);
    return true;
}

std::vector<std::string> ReadRecentFiles(std::string_view Text, std::size_t Count) {
    std::vector<std::string> Values(Count);
    for (const ini::IniText::Entry& Entry : ini::IniText(Text, SameName).Entries(SectionName)) {
        const std::string Key = Unpercent(Entry.Key);
        if (Key.size() < 5 || Key.compare(0, 4, "File") != 0 || Key[4] == '0')
            continue;
        std::size_t Number = 0;
        for (std::size_t I = 4; I < Key.size() && Number <= Count; ++I)
            Number = Key[I] >= '0' && Key[I] <= '9' ? Number * 10 + (Key[I] - '0') : Count + 1;
        // The first line of a key counts, as it does for the settings' own reader.
        std::string Path;
        if (Number >= 1 && Number <= Count && Values[Number - 1].empty() &&
            DecodeRecentFile(Entry.Value, Path))
            Values[Number - 1] = std::move(Path);
    }
    std::vector<std::string> Paths;
    for (std::string& Value : Values)
        if (!Value.empty())
            Paths.push_back(std::move(Value));
    return Paths;
}

std::string WriteRecentFiles(std::string_view OldText, const std::vector<std::string>& Paths) {
    std::vector<std::string> Lines;
    for (std::size_t I = 0; I < Paths.size(); ++I)
        Lines.push_back("File" + std::to_string(I + 1) + "=" + EncodeRecentFile(Paths[I]));
    // In place of the first section of its name, any further ones removed, every other line
    // kept as it was.
    ini::IniText Ini(OldText, SameName);
    Ini.ReplaceSection(SectionName, "Recent%20File%20List", Lines);
    return Ini.Contents();
}

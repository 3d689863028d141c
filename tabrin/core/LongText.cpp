// SPDX-License-Identifier: MIT
#include "LongText.h"

namespace {

bool IsHighSurrogate(char16_t Unit) {
    return Unit >= 0xD800 && Unit <= 0xDBFF;
}

// The end of the character that starts at At.
std::size_t NextCharacter(std::u16string_view Text, std::size_t At) {
    return At + (IsHighSurrogate(Text[At]) && At + 1 < Text.size() ? 2 : 1);
}

// The end of the longest piece of Text from Start on that fits MaxWidth, at least one
// character.
std::size_t FittingEnd(std::u16string_view Text, std::size_t Start, int MaxWidth,
                       const TextWidth& Width) {
    std::size_t End = NextCharacter(Text, Start);
    while (End < Text.size()) {
        const std::size_t Next = NextCharacter(Text, End);
        if (Width(Text.substr(Start, Next - Start)) > MaxWidth)
            break;
        End = Next;
    }
    return End;
}

const std::u16string_view Dots = u"...";

} // namespace

std::vector<std::size_t> WrapLines(std::u16string_view Text, int MaxWidth, const TextWidth& Width) {
    std::vector<std::size_t> Breaks;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        std::size_t End = FittingEnd(Text, Start, MaxWidth, Width);
        if (End == Text.size())
            break;
        const std::size_t After = Text.substr(Start, End - Start).find_last_of(u" -_./");
        if (After != std::u16string_view::npos && After > 0)
            End = Start + After + 1;
        Breaks.push_back(End);
        Start = End;
    }
    return Breaks;
}

std::u16string ShortenPathInMiddle(std::u16string_view Path, int MaxWidth, const TextWidth& Width) {
    if (Width(Path) <= MaxWidth)
        return std::u16string(Path);
    const std::size_t NameStart = Path.rfind(u'/') + 1; // 0 when there is no folder
    const std::u16string_view Name = Path.substr(NameStart);

    // The first folder ("/home", "~", "docs"), then the last parts, as many as fit.
    const std::size_t FirstEnd = Path.find(u'/', Path.size() > 1 && Path[0] == u'/' ? 1 : 0);
    if (FirstEnd != std::u16string_view::npos && FirstEnd < NameStart) {
        const std::u16string Head = std::u16string(Path.substr(0, FirstEnd)) + u"/...";
        // Each cut at a separator after the first folder, the longest tail first.
        for (std::size_t Cut = Path.find(u'/', FirstEnd + 1); Cut != std::u16string_view::npos;
             Cut = Path.find(u'/', Cut + 1)) {
            const std::u16string Candidate = Head + std::u16string(Path.substr(Cut));
            if (Width(Candidate) <= MaxWidth)
                return Candidate;
        }
    }
    if (NameStart > 0) {
        const std::u16string Candidate = std::u16string(Dots) + u"/" + std::u16string(Name);
        if (Width(Candidate) <= MaxWidth)
            return Candidate;
    }

    // The name's beginning and end around "...", the end a little longer: it holds the
    // extension and the distinguishing last characters. Characters are added by turns while
    // the whole still fits.
    std::size_t Front = 0;
    std::size_t Back = Name.size();
    const auto Joined = [&](std::size_t F, std::size_t B) {
        return std::u16string(Name.substr(0, F)) + std::u16string(Dots) +
               std::u16string(Name.substr(B));
    };
    for (bool TakeBack = true; Front < Back;) {
        std::size_t F = Front;
        std::size_t B = Back;
        if (TakeBack) {
            B = Back - 1;
            if (B > F && B < Name.size() && IsHighSurrogate(Name[B - 1]))
                --B; // the pair's first half comes along
        } else {
            F = NextCharacter(Name, Front);
        }
        if (F > B || Width(Joined(F, B)) > MaxWidth)
            break;
        Front = F;
        Back = B;
        TakeBack = !TakeBack;
    }
    return Joined(Front, Back);
}

// SPDX-License-Identifier: MIT
#include "ShownText.h"

#include <algorithm>

namespace {
// Swaps the separator for U+FFFD one for one, so the length of a text and the positions in it
// hold.
constexpr char16_t LengthVariantsSeparator = u'\u009C';
} // namespace

// The result refers to Text or to Store, so both must outlive its use.
const std::u16string& ShownText(const std::u16string& Text, std::u16string& Store) {
    if (Text.find(LengthVariantsSeparator) == std::u16string::npos)
        return Text;
    Store = Text;
    std::replace(Store.begin(), Store.end(), LengthVariantsSeparator, u'\uFFFD');
    return Store;
}

QString ShownText(QString Text) {
    return Text.replace(QChar(LengthVariantsSeparator), QChar::ReplacementCharacter);
}

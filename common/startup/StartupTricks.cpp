// SPDX-License-Identifier: MIT
#include "StartupTricks.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace startup {

// Walks the comma-separated list from the environment, read again at each call, and answers false
// at the first entry that equals Name exactly.
bool TrickOn(const char* Name) {
    const char* Off = std::getenv("STARTUP_TRICKS_OFF");
    if (Off == nullptr)
        return true;
    const std::string_view Wanted = Name;
    for (std::string_view Rest = Off; !Rest.empty();) {
        const std::size_t Comma = Rest.find(',');
        // Without a comma, substr takes all that is left.
        if (Rest.substr(0, Comma) == Wanted)
            return false;
        Rest = Comma == std::string_view::npos ? std::string_view() : Rest.substr(Comma + 1);
    }
    return true;
}

} // namespace startup

// SPDX-License-Identifier: MIT
#include "PanelLook.h"

#include <gtest/gtest.h>

// Runs ArialOrStandIn over lists of installed families and checks the name it picks: its own order
// of preference decides, not the list's, and a bracketed foundry suffix is ignored.
TEST(TPanelFontTest, FindsArialOrTheFirstStandInAlsoWhenListedByFoundry) {
    const struct {
        QStringList Families;
        // Spelled as the function returns it, not as listed: "nimbus sans" gives "Nimbus Sans",
        // and a list without a match, even an empty one, gives "Arial".
        const char* Chosen;
    } Cases[] = {
        {{"DejaVu Sans", "Arial"}, "Arial"},
        {{"Arial [Monotype]", "Arial [Ascender]", "Liberation Sans"}, "Arial"},
        {{"Nimbus Sans", "Liberation Sans"}, "Liberation Sans"},
        {{"Nimbus Sans [urw]", "Nimbus Sans [UKWN]", "DejaVu Sans"}, "Nimbus Sans"},
        {{"nimbus sans"}, "Nimbus Sans"},
        // Another family whose name starts with a stand-in's is not that stand-in.
        {{"Nimbus Sans Narrow [urw]", "Arimo Condensed"}, "Arial"},
        {{"Nimbus Sans Narrow", "Nimbus Sans L [urw]"}, "Nimbus Sans L"},
        {{}, "Arial"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ArialOrStandIn(C.Families), QString::fromLatin1(C.Chosen))
            << C.Families.join(QStringLiteral(", ")).toStdString();
}

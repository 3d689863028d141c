// SPDX-License-Identifier: MIT
#include "WindowPictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <utility>

#include "pictures/about.xpm"
#include "pictures/about@2x.xpm"
#include "pictures/clear.xpm"
#include "pictures/clear@2x.xpm"
#include "pictures/dicewood.xpm"
#include "pictures/dicewood@2x.xpm"
#include "pictures/help.xpm"
#include "pictures/help@2x.xpm"
#include "pictures/new.xpm"
#include "pictures/new@2x.xpm"
#include "pictures/quit.xpm"
#include "pictures/quit@2x.xpm"
#include "pictures/roll.xpm"
#include "pictures/roll@2x.xpm"
#include "pictures/versus_human.xpm"
#include "pictures/versus_human@2x.xpm"
#include "pictures/versus_pc.xpm"
#include "pictures/versus_pc@2x.xpm"

// Every picture the window shows reads as Qt's own XPM reader reads it: the same size, the
// same pixels, transparent where Qt's is.
TEST(WindowPicturesTest, ReadAsQtReadsThem) {
    // The names serve only as labels in failure messages. A picture is compared only if it is
    // listed here, so a new one needs its include and its entry, at both sizes.
    const std::pair<const char*, const char* const*> Pictures[] = {
        {"about", about_xpm},
        {"about@2x", about_2x_xpm},
        {"clear", clear_xpm},
        {"clear@2x", clear_2x_xpm},
        {"dicewood", dicewood_xpm},
        {"dicewood@2x", dicewood_2x_xpm},
        {"help", help_xpm},
        {"help@2x", help_2x_xpm},
        {"new", new_xpm},
        {"new@2x", new_2x_xpm},
        {"quit", quit_xpm},
        {"quit@2x", quit_2x_xpm},
        {"roll", roll_xpm},
        {"roll@2x", roll_2x_xpm},
        {"versus_human", versus_human_xpm},
        {"versus_human@2x", versus_human_2x_xpm},
        {"versus_pc", versus_pc_xpm},
        {"versus_pc@2x", versus_pc_2x_xpm},
    };
    for (const auto& [Name, Xpm] : Pictures) {
        // This QImage constructor parses the XPM text with Qt's own reader and leaves a null image
        // when that fails.
        const QImage Expected(Xpm);
        const QImage Read = ReadWindowPicture(Xpm);
        // A null Expected would equal a null Read and let the comparison below pass, so the test
        // stops here.
        ASSERT_FALSE(Expected.isNull()) << Name;
        // Compared before the conversion below, which gives both images an alpha channel and would
        // hide a difference.
        EXPECT_EQ(Read.hasAlphaChannel(), Expected.hasAlphaChannel()) << Name;
        // QImage's equality also compares formats, so both go to ARGB32 first and only size and
        // pixels decide.
        EXPECT_EQ(Read.convertToFormat(QImage::Format_ARGB32),
                  Expected.convertToFormat(QImage::Format_ARGB32))
            << Name;
    }
}

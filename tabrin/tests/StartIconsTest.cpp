// SPDX-License-Identifier: MIT
#include "StartIcons.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage Picture(const QIcon& Icon, int Size, qreal Ratio) {
    return Icon.pixmap(QSize(Size, Size), Ratio).toImage();
}

// An extension button's icon, made late, is the base style's own in every size and mode; other
// standard icons are the base style's at once.
TEST(CLazyIconStyle, MakesTheBaseStylesIconsOnlyLater) {
    const QString Key = QApplication::style()->name();
    const CLazyIconStyle Lazy(Key);
    const std::unique_ptr<QStyle> Base(QStyleFactory::create(Key));
    ASSERT_NE(Base, nullptr);
    QMenuBar Bar;
    for (const QStyle::StandardPixmap Which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning}) {
        const QIcon Late = Lazy.standardIcon(Which, nullptr, &Bar);
        const QIcon Own = Base->standardIcon(Which, nullptr, &Bar);
        ASSERT_FALSE(Late.isNull()) << Which;
        for (const int Size : {8, 16, 32})
            for (const qreal Ratio : {1.0, 2.0})
                EXPECT_EQ(Picture(Late, Size, Ratio), Picture(Own, Size, Ratio))
                    << Which << " at " << Size << " px, ratio " << Ratio;
        EXPECT_EQ(Late.availableSizes(), Own.availableSizes()) << Which;
        EXPECT_EQ(Late.pixmap(16, QIcon::Disabled).toImage(),
                  Own.pixmap(16, QIcon::Disabled).toImage())
            << Which;
    }
}

// The pixels built into the program are the small picture's.
TEST(FrameIcon, IsTheSmallPicture) {
    const QIcon Icon = FrameIcon();
    ASSERT_FALSE(Icon.isNull());
    EXPECT_EQ(Icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    // Pixel by pixel: the file also names its colour space, which a window icon does not use.
    const QImage Shown =
        Icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage File = QImage(QStringLiteral(TABRIN_RESOURCE_DIR "/tabrin-48.png"))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(Shown.size(), File.size());
    for (int Y = 0; Y < File.height(); ++Y)
        for (int X = 0; X < File.width(); ++X)
            ASSERT_EQ(Shown.pixel(X, Y), File.pixel(X, Y)) << X << ", " << Y;
}

} // namespace

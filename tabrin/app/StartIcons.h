// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QString>

// The icons the window needs as it opens, made without reading an image file: reading the first
// one costs the start the image machinery's first use, or every image-format plugin.

// The application's style, but the icons of the extension buttons that menu bars and tool bars
// make when they are built are made only once one is drawn or measured. Making one reads a PNG,
// and reading a PNG whose format is left to be found out loads every image-format plugin (Qt's
// SVG library among them): milliseconds of the window's start, for a button that shows only when
// the menus do not fit. Every other standard icon is the base style's own at once. The start-up
// trick "lazy-icons".
class CLazyIconStyle : public QProxyStyle {
public:
    // Key: the style to build on, as QStyleFactory names it.
    explicit CLazyIconStyle(const QString& Key) : QProxyStyle(Key) {}
    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option = nullptr,
                       const QWidget* Widget = nullptr) const override;
};

// The frame's icon, from pixels built into the program: no PNG is read as the window opens. The
// start-up trick "frame-icon-pixels" (switched off, the program's PNG).
QIcon FrameIcon();

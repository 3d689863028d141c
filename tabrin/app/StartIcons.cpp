// SPDX-License-Identifier: MIT
#include "StartIcons.h"

#include "FrameIconPixels.h"
#include "StartupTricks.h"

#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

// An icon made by `Make` the first time it is drawn or measured.
class CLazyIconEngine : public QIconEngine {
public:
    explicit CLazyIconEngine(std::function<QIcon()> Make) : m_Make(std::move(Make)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State State) override {
        Icon().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Icon().actualSize(Size, Mode, State);
    }
    // Sizes in device pixels, as an engine is asked for them; QIcon::pixmap takes logical ones.
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Icon().pixmap(Size, 1.0, Mode, State);
    }
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override {
        return Icon().pixmap(Scale > 0 ? (QSizeF(Size) / Scale).toSize() : Size, Scale, Mode,
                             State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        return Icon().availableSizes(Mode, State);
    }
    QString iconName() override { return Icon().name(); }
    // Not made to answer: the base style's icon for an extension button is never empty.
    bool isNull() override { return m_Made && m_Icon.isNull(); }
    QIconEngine* clone() const override { return new CLazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("CLazyIconEngine"); }

private:
    QIcon& Icon() {
        if (!m_Made) {
            m_Icon = m_Make();
            m_Made = true;
        }
        return m_Icon;
    }

    std::function<QIcon()> m_Make;
    QIcon m_Icon;
    bool m_Made = false;
};

} // namespace

QIcon CLazyIconStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option,
                                   const QWidget* Widget) const {
    if (Option != nullptr || (Which != SP_ToolBarHorizontalExtensionButton &&
                              Which != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(Which, Option, Widget);
    // The widget, which may be gone by then, only tells the layout direction.
    return QIcon(new CLazyIconEngine(
        [Base = QPointer<QStyle>(baseStyle()), Which, Owner = QPointer<const QWidget>(Widget)] {
            return Base ? Base->standardIcon(Which, nullptr, Owner.data()) : QIcon();
        }));
}

QIcon FrameIcon() {
    if (!startup::TrickOn("frame-icon-pixels"))
        return QIcon(QStringLiteral(":/tabrin/tabrin.png"));
    const QImage Picture(reinterpret_cast<const uchar*>(FrameIconPixels), FrameIconWidth,
                         FrameIconHeight, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(Picture));
}

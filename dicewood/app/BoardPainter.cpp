#include "BoardPainter.h"

#include <QPen>
#include <QString>

#include <cassert>

namespace {

const QRect BoardRect(0, 0, BoardWidth, BoardHeight);

// Decodes the picture into Slot unless that was done before.
const QImage& LoadPicture(QImage& Slot, const QString& Name, int Width, int Height) {
    if (!Slot.isNull())
        return Slot;
    QImage Picture(QStringLiteral(":/dicewood/pictures/") + Name + QStringLiteral(".xpm"));
    assert(!Picture.isNull() && Picture.width() == Width && Picture.height() == Height);
    if (Picture.isNull()) {
        // A broken build shows a plain box rather than crashing.
        Picture = QImage(Width, Height, QImage::Format_RGB32);
        Picture.fill(Qt::black);
    }
    Slot = Picture.convertToFormat(QImage::Format_RGB32);
    return Slot;
}

// A 38 x 38 picture, transparent but for what Paint draws into it.
template <typename TPaint> QImage Sprite(TPaint&& Paint) {
    QImage Picture(StoneSize, StoneSize, QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Paint(Painter);
    return Picture;
}

// A point's half column, 40 x 226: the aqua background and the triangle, base at the board's
// edge and apex towards the band (y = 200 on the board for the top, y = 252 for the bottom).
QImage PaintColumn(bool Top, const QColor& Colour) {
    QImage Picture(ColumnWidth, HalfHeight, QImage::Format_RGB32);
    Picture.fill(TBoardPainter::Aqua);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(Colour, 1));
    Painter.setBrush(Colour);
    // The outlined triangle's base reaches one pixel past the column and past y = 451 on the
    // board; the picture's edges cut that off, so the next column and y = 452 stay untouched.
    if (Top) {
        const QPoint Corners[3] = {{0, 0}, {ColumnWidth, 0}, {ColumnWidth / 2, BandTop}};
        Painter.drawPolygon(Corners, 3);
    } else {
        const QPoint Corners[3] = {{0, HalfHeight},
                                   {ColumnWidth, HalfHeight},
                                   {ColumnWidth / 2, BandBottom + 1 - BottomHalfTop}};
        Painter.drawPolygon(Corners, 3);
    }
    return Picture;
}

std::size_t ColumnOf(bool Top, int Kind) {
    return static_cast<std::size_t>((Top ? 3 : 0) + Kind);
}

std::size_t SpriteOf(TColor Color) {
    return Color == RedColor ? 0 : 1;
}

// The solid ellipse inscribed in the box x1..x2-1, y1..y2-1. With a one-pixel outline it
// touches all four sides of the box and is symmetric in it.
void FillEllipse(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Colour) {
    Painter.setPen(QPen(Colour, 1));
    Painter.setBrush(Colour);
    Painter.drawEllipse(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
}

} // namespace

const QColor TBoardPainter::Aqua(0, 255, 255);
const QColor TBoardPainter::Black(0, 0, 0);
const QColor TBoardPainter::Grey(128, 128, 128);
const QColor TBoardPainter::Silver(192, 192, 192);
const QColor TBoardPainter::White(255, 255, 255);
const QColor TBoardPainter::Fuchsia(255, 0, 255);
const QColor TBoardPainter::Maroon(128, 0, 0);
const QColor TBoardPainter::Blue(0, 0, 255);
const QColor TBoardPainter::Navy(0, 0, 128);

TBoardPainter::TBoardPainter(const TGame& TheGame)
    : Game(TheGame), Board(BoardWidth, BoardHeight, QImage::Format_RGB32),
      SavePicture(StoneSize, StoneSize, QImage::Format_RGB32) {
    Board.fill(White);
    SavePicture.fill(White);
    // Kinds: 0 grey (odd points), 1 silver (even points), 2 white (highlighted).
    for (const bool Top : {false, true})
        for (int Kind = 0; Kind < 3; ++Kind)
            Columns[ColumnOf(Top, Kind)] = PaintColumn(Top, Kind == 0   ? Grey
                                                            : Kind == 1 ? Silver
                                                                        : White);
    for (const TColor Color : {RedColor, BlueColor}) {
        const bool Red = Color == RedColor;
        StoneSprites[SpriteOf(Color)] =
            Sprite([Color](QPainter& Painter) { PaintStone(Painter, 0, 0, Color); });
        // A tray slice: the rim on top, the face 6 pixels lower.
        TraySprites[SpriteOf(Color)] = Sprite([Red](QPainter& Painter) {
            FillEllipse(Painter, 0, 0, StoneSize, 32, Red ? Maroon : Navy);
            FillEllipse(Painter, 0, 6, StoneSize, StoneSize, Red ? Fuchsia : Blue);
        });
    }
}

const QImage& TBoardPainter::RedStone() const {
    return LoadPicture(RedStonePicture, QStringLiteral("RedStone"), StoneSize, StoneSize);
}

const QImage& TBoardPainter::BlueStone() const {
    return LoadPicture(BlueStonePicture, QStringLiteral("BlueStone"), StoneSize, StoneSize);
}

const QImage& TBoardPainter::MaskImage() const {
    return LoadPicture(MaskPicture, QStringLiteral("MaskImage"), StoneSize, StoneSize);
}

const QImage& TBoardPainter::Dice(int Value) const {
    assert(Value >= 1 && Value <= 6);
    return LoadPicture(DicePictures[static_cast<std::size_t>(Value - 1)],
                       QStringLiteral("Dice%1").arg(Value), DieSize, DieSize);
}

void TBoardPainter::BeginPaint(QPainter& Painter) {
    Painter.begin(&Board);
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

void TBoardPainter::NotifyDrawn() const {
    if (Drawn)
        Drawn();
}

void TBoardPainter::MarkChanged(const QRect& Rect) {
    if (!AllChanged)
        Changed += Rect & BoardRect;
}

QRegion TBoardPainter::TakeChanged() {
    QRegion Result = AllChanged ? QRegion(BoardRect) : Changed;
    Changed = QRegion();
    AllChanged = false;
    return Result;
}

void TBoardPainter::Rectangle(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Fill,
                              const QColor& Outline) {
    const QRect Box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    Painter.fillRect(Box, Fill);
    if (Outline != Fill) {
        Painter.fillRect(QRect(X1, Y1, Box.width(), 1), Outline);
        Painter.fillRect(QRect(X1, Y2 - 1, Box.width(), 1), Outline);
        Painter.fillRect(QRect(X1, Y1, 1, Box.height()), Outline);
        Painter.fillRect(QRect(X2 - 1, Y1, 1, Box.height()), Outline);
    }
    MarkChanged(Box);
}

void TBoardPainter::PaintStone(QPainter& Painter, int X, int Y, TColor Color) {
    const bool Red = Color == RedColor;
    FillEllipse(Painter, X, Y + 6, X + StoneSize, Y + StoneSize, Red ? Maroon : Navy);
    FillEllipse(Painter, X, Y, X + StoneSize, Y + 32, Red ? Fuchsia : Blue);
}

void TBoardPainter::DrawBoard() {
    QPainter Painter;
    BeginPaint(Painter);
    // The tray column, the bar column and the band between the trays, outlined just past the
    // board's edges.
    Rectangle(Painter, -1, -1, ColumnWidth, BoardHeight + 2, Aqua, Black);
    Rectangle(Painter, BarLeft, -1, BarLeft + ColumnWidth, BoardHeight + 2, Aqua, Black);
    Rectangle(Painter, -1, BandTop, ColumnWidth, BandBottom + 1, Aqua, Black);
    AllChanged = true;
    Changed = QRegion();
    for (std::int16_t P = RedTray; P <= BlueTray; ++P)
        DrawPoint(Painter, P);
    Painter.end();
    NotifyDrawn();
}

void TBoardPainter::DrawPoint(std::int16_t P) {
    QPainter Painter;
    BeginPaint(Painter);
    DrawPoint(Painter, P);
    Painter.end();
    NotifyDrawn();
}

void TBoardPainter::DrawPoint(QPainter& Painter, std::int16_t P) {
    assert(P >= RedTray && P <= BlueTray);
    if (P == RedTray || P == BlueTray) {
        DrawHomeStones(Painter, P);
        return;
    }
    const int X = PointLeft(P);
    const int Y0 = InTopHalf(P) ? 0 : BottomHalfTop;
    const bool Bar = P == BlueBar || P == RedBar;
    if (Bar) {
        const QColor& Back = Game.Highlight ? White : Aqua;
        Rectangle(Painter, X + 1, Y0, X + ColumnWidth - 1, Y0 + HalfHeight, Back, Back);
    } else {
        const int Kind = Game.Highlight ? 2 : (P % 2 != 0 ? 0 : 1);
        Painter.drawImage(X, Y0, Columns[ColumnOf(InTopHalf(P), Kind)]);
        MarkChanged(QRect(X, Y0, ColumnWidth, HalfHeight));
    }
    DrawStones(Painter, P);
}

void TBoardPainter::DrawStones(std::int16_t P) {
    QPainter Painter;
    BeginPaint(Painter);
    DrawStones(Painter, P);
}

void TBoardPainter::DrawStones(QPainter& Painter, std::int16_t P) {
    assert(P >= BlueBar && P <= RedBar);
    const TPointRec& Point = Game.Points[P];
    if (Point.Color == NoColor)
        return;
    for (std::int16_t N = 1; N <= Point.Count; ++N) {
        const TBoardXY At = StoneToXY(Game, P, N);
        Painter.drawImage(At.X, At.Y, StoneSprites[SpriteOf(Point.Color)]);
        MarkChanged(QRect(At.X, At.Y, StoneSize, StoneSize));
    }
}

void TBoardPainter::DrawStone(int X, int Y, TColor Color) {
    QPainter Painter;
    BeginPaint(Painter);
    Painter.drawImage(X, Y, StoneSprites[SpriteOf(Color)]);
    MarkChanged(QRect(X, Y, StoneSize, StoneSize));
}

void TBoardPainter::DrawHomeStones(std::int16_t P) {
    QPainter Painter;
    BeginPaint(Painter);
    DrawHomeStones(Painter, P);
}

void TBoardPainter::DrawHomeStones(QPainter& Painter, std::int16_t P) {
    const QColor& Back = Game.Highlight ? White : Aqua;
    const bool BlueSide = P == BlueTray;
    const std::int16_t Tray = BlueSide ? BlueTray : RedTray;
    if (BlueSide)
        Rectangle(Painter, 0, 0, ColumnWidth - 1, BandTop, Back, Back);
    else
        Rectangle(Painter, 0, BandBottom + 1, ColumnWidth - 1, BoardHeight - 1, Back, Back);
    // Slices: the rim on top, the face 6 pixels lower, each stone 10 pixels below the last.
    const std::int16_t Count = Game.Points[Tray].Count;
    for (std::int16_t I = 1; I <= Count; ++I) {
        const TBoardXY At = TrayStoneXY(Game, Tray, I);
        Painter.drawImage(At.X, At.Y, TraySprites[SpriteOf(BlueSide ? BlueColor : RedColor)]);
        MarkChanged(QRect(At.X, At.Y, StoneSize, StoneSize));
    }
}

void TBoardPainter::DrawDice() {
    for (std::int16_t Slot = 1; Slot <= 2; ++Slot) {
        const int Value = Game.Rolls[Slot].Value;
        if (Value < 1 || Value > 6)
            continue;
        const QImage& Picture = Dice(Value);
        const TBoardXY At = DieXY(Game, Slot, Picture.height());
        CopyToBoard(Picture, At.X, At.Y);
    }
    NotifyDrawn();
}

void TBoardPainter::CopyToBoard(const QImage& Picture, int X, int Y, TCopyMode Mode) {
    QPainter Painter;
    BeginPaint(Painter);
    switch (Mode) {
    case TCopyMode::Copy:
        Painter.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    case TCopyMode::And:
        Painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case TCopyMode::Or:
        Painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    }
    Painter.drawImage(QPoint(X, Y), Picture);
    MarkChanged(QRect(QPoint(X, Y), Picture.size()));
}

void TBoardPainter::CopyToBoard(TBoardPicture Which, std::int16_t X, std::int16_t Y,
                                TCopyMode Mode) {
    CopyToBoard(Picture(Which), X, Y, Mode);
}

const QImage& TBoardPainter::Picture(TBoardPicture Which) const {
    switch (Which) {
    case TBoardPicture::SaveImage:
        return SavePicture;
    case TBoardPicture::MaskImage:
        return MaskImage();
    case TBoardPicture::RedStone:
        return RedStone();
    case TBoardPicture::BlueStone:
        break;
    }
    return BlueStone();
}

void TBoardPainter::CopyFromBoard(int X, int Y, QImage& Picture) const {
    if (Picture.format() != QImage::Format_RGB32)
        Picture = Picture.convertToFormat(QImage::Format_RGB32);
    Picture.fill(White);
    QPainter Painter(&Picture);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.drawImage(QPoint(-X, -Y), Board);
}

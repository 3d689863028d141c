// SPDX-License-Identifier: MIT
#include "BoardPainter.h"

#include "BoardPictures.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// Paints the game's points, stones, trays and dice into one image, Board, which is kept in device
// pixels while positions are given in logical ones. Plain areas go through Rectangle and pictures
// through Stamp; both clip to the image and add what they touched to the changed region, which
// TakeChanged hands over and clears. Pictures are painted at first use for the current Ratio and
// kept until ForgetPictures. DrawBoard, DrawPoint and DrawDice end by calling Drawn; the lower
// steps do not, so that one drawing gives one call.
const QRect BoardRect(0, 0, BoardWidth, BoardHeight);

// The bottom half's three kinds come first: top, kind 2 gives 3 + 2 = 5.
std::size_t ColumnOf(bool Top, int Kind) {
    return static_cast<std::size_t>((Top ? 3 : 0) + Kind);
}

std::size_t SpriteOf(TColor Color) {
    return Color == RedColor ? 0 : 1;
}

// The pixels of Picture as 32-bit values (RGB32 or premultiplied ARGB32).
const QImage& ThirtyTwoBit(const QImage& Picture, QImage& Converted) {
    if (Picture.format() == QImage::Format_RGB32 ||
        Picture.format() == QImage::Format_ARGB32_Premultiplied)
        return Picture;
    // Kept in the caller's image, since the returned reference has to outlive this call.
    Converted = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Converted;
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

TBoardPainter::TBoardPainter(const TGame& TheGame, qreal DeviceRatio)
    : Game(TheGame), Ratio(DeviceRatio) {
    ForgetPictures();
    Board = NewPicture(BoardWidth, BoardHeight, Ratio, White);
    SavePicture = NewPicture(StoneSize, StoneSize, Ratio, White);
}

// Board and SavePicture are left alone: they hold what was drawn, which the ratio alone cannot
// bring back.
void TBoardPainter::ForgetPictures() {
    // Each is painted again at its first use.
    for (QImage& Picture : Columns)
        Picture = QImage();
    for (QImage& Picture : StoneSprites)
        Picture = QImage();
    for (QImage& Picture : TraySprites)
        Picture = QImage();
    RedStonePicture = BlueStonePicture = MaskPicture = QImage();
    for (QImage& Die : DicePictures)
        Die = QImage();
}

const QImage& TBoardPainter::Column(bool Top, int Kind) {
    // Kinds: 0 grey (odd points), 1 silver (even points), 2 white (highlighted).
    QImage& Picture = Columns[ColumnOf(Top, Kind)];
    if (Picture.isNull())
        Picture = ColumnPicture(Top, Kind == 0 ? Grey : Kind == 1 ? Silver : White, Ratio);
    return Picture;
}

const QImage& TBoardPainter::Sprite(TColor Color, bool Tray) {
    QImage& Picture = (Tray ? TraySprites : StoneSprites)[SpriteOf(Color)];
    if (Picture.isNull())
        Picture = Tray ? TraySprite(Color, Ratio) : StoneSprite(Color, Ratio);
    return Picture;
}

// Carries the drawn pixels over to the new ratio without consulting the game, so the board stays
// filled until it is next redrawn.
void TBoardPainter::SetDevicePixelRatio(qreal NewRatio) {
    if (NewRatio == Ratio)
        return;
    const qreal OldRatio = Ratio;
    Ratio = NewRatio;
    // Each new device pixel takes the old one at the same place on the board.
    const auto Resized = [OldRatio, this](const QImage& Old, int Width, int Height) {
        QImage New = NewPicture(Width, Height, Ratio, White);
        const auto OldIndex = [OldRatio, this](int I, int Limit) {
            // Maps the middle of the new pixel. From ratio 1 to 2, new pixels 0 and 1 give 0.25
            // and 0.75, both old pixel 0, and pixel 2 gives 1.25, old pixel 1. The limit stops
            // rounding from reaching past the last old pixel.
            return std::min(Limit - 1, static_cast<int>((I + 0.5) / Ratio * OldRatio));
        };
        for (int Y = 0; Y < New.height(); ++Y) {
            const QRgb* From =
                reinterpret_cast<const QRgb*>(Old.constScanLine(OldIndex(Y, Old.height())));
            QRgb* To = reinterpret_cast<QRgb*>(New.scanLine(Y));
            for (int X = 0; X < New.width(); ++X)
                To[X] = From[OldIndex(X, Old.width())];
        }
        return New;
    };
    Board = Resized(Board, BoardWidth, BoardHeight);
    SavePicture = Resized(SavePicture, StoneSize, StoneSize);
    ForgetPictures();
    // Every pixel has been replaced, so the region gathered so far no longer matters.
    AllChanged = true;
    Changed = QRegion();
}

void TBoardPainter::Redraw() {
    // Read first, because DrawBoard clears DiceShown and the dice would otherwise be lost at a
    // redraw.
    const bool Dice = DiceShown;
    DrawBoard();
    if (Dice)
        DrawDice();
}

const QImage& TBoardPainter::RedStone() const {
    if (RedStonePicture.isNull())
        RedStonePicture = StonePicture(RedColor, Ratio);
    return RedStonePicture;
}

const QImage& TBoardPainter::BlueStone() const {
    if (BlueStonePicture.isNull())
        BlueStonePicture = StonePicture(BlueColor, Ratio);
    return BlueStonePicture;
}

// `::MaskPicture` is the free function that paints the mask; the plain name is the member that
// keeps it.
const QImage& TBoardPainter::MaskImage() const {
    if (MaskPicture.isNull())
        MaskPicture = ::MaskPicture(Ratio);
    return MaskPicture;
}

const QImage& TBoardPainter::Dice(int Value) const {
    // The value is also the index, less one, so DrawDice leaves out other values before it asks.
    assert(Value >= 1 && Value <= 6);
    QImage& Slot = DicePictures[static_cast<std::size_t>(Value - 1)];
    if (Slot.isNull())
        Slot = DiePicture(Value, Ratio);
    return Slot;
}

int TBoardPainter::Device(int Logical) const {
    return DeviceCoordinate(Logical, Ratio);
}

void TBoardPainter::NotifyDrawn() const {
    if (Drawn)
        Drawn();
}

// Once AllChanged is set, single areas add nothing, as TakeChanged then answers with the whole
// board. The clipping drops parts past the edges, such as DrawBoard's outlines at -1.
void TBoardPainter::MarkChanged(const QRect& Rect) {
    if (!AllChanged)
        Changed += Rect & BoardRect;
}

void TBoardPainter::MarkDeviceChanged(const QRect& Rect) {
    if (Ratio == 1) {
        MarkChanged(Rect);
        return;
    }
    // Rounds outwards so that a partly touched logical pixel counts. At ratio 1.5, device pixels 1
    // to 3 give floor(0.67) = 0 and ceil(4 / 1.5) = 3, that is logical pixels 0 to 2.
    const int Left = static_cast<int>(std::floor(Rect.left() / Ratio));
    const int Top = static_cast<int>(std::floor(Rect.top() / Ratio));
    const int Right = static_cast<int>(std::ceil((Rect.right() + 1) / Ratio));
    const int Bottom = static_cast<int>(std::ceil((Rect.bottom() + 1) / Ratio));
    MarkChanged(QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)));
}

QRegion TBoardPainter::TakeChanged() {
    QRegion Result = AllChanged ? QRegion(BoardRect) : Changed;
    Changed = QRegion();
    AllChanged = false;
    return Result;
}

void TBoardPainter::FillBoard(const QRect& Logical, const QColor& Colour) {
    // The far edge is where the next logical pixel begins, less one, so areas that touch in
    // logical pixels also meet on the device, without gap or overlap, at a fractional ratio.
    const QRect Target =
        QRect(QPoint(Device(Logical.left()), Device(Logical.top())),
              QPoint(Device(Logical.right() + 1) - 1, Device(Logical.bottom() + 1) - 1)) &
        Board.rect();
    // rgb() sets the alpha byte to 255, as the board's pixels need.
    const QRgb Value = Colour.rgb();
    uchar* const Bits = Board.bits();
    const qsizetype Line = Board.bytesPerLine();
    // An area wholly outside the board leaves an empty Target, whose bottom lies above its top, so
    // nothing is written.
    for (int Y = Target.top(); Y <= Target.bottom(); ++Y) {
        QRgb* Row = reinterpret_cast<QRgb*>(Bits + Y * Line);
        std::fill(Row + Target.left(), Row + Target.right() + 1, Value);
    }
}

void TBoardPainter::Rectangle(int X1, int Y1, int X2, int Y2, const QColor& Fill,
                              const QColor& Outline) {
    // X2 and Y2 lie just outside the box: X1 = 2 and X2 = 5 cover columns 2, 3 and 4.
    const QRect Box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    FillBoard(Box, Fill);
    if (Outline != Fill) {
        FillBoard(QRect(X1, Y1, Box.width(), 1), Outline);
        FillBoard(QRect(X1, Y2 - 1, Box.width(), 1), Outline);
        FillBoard(QRect(X1, Y1, 1, Box.height()), Outline);
        FillBoard(QRect(X2 - 1, Y1, 1, Box.height()), Outline);
    }
    MarkChanged(Box);
}

// Combines Picture with the board, its top left corner at logical (X, Y). The pixels are taken one
// to one, so Picture must have been painted for the current Ratio. Clip is in device pixels, and a
// null one sets no limit.
void TBoardPainter::Stamp(const QImage& Picture, int X, int Y, TBlit Mode, const QRect& Clip) {
    QImage Converted;
    const QImage& Source = ThirtyTwoBit(Picture, Converted);
    const QPoint At(Device(X), Device(Y));
    QRect Target = QRect(At, Source.size()) & Board.rect();
    if (!Clip.isNull())
        Target &= Clip;
    if (Target.isEmpty())
        return;
    const int Width = Target.width();
    const bool Opaque = Source.format() == QImage::Format_RGB32;
    // Row addresses by arithmetic: one detach check for the whole copy.
    uchar* const ToBits = Board.bits();
    // Taken after Board.bits(), which gives the board pixels of its own if the two images shared
    // them; the __restrict pointers below rely on that.
    const uchar* const FromBits = Source.constBits();
    const qsizetype ToLine = Board.bytesPerLine(), FromLine = Source.bytesPerLine();
    for (int Row = Target.top(); Row <= Target.bottom(); ++Row) {
        // Where clipping cut off the picture's left or top, the copy starts further into it: with
        // At.x() = -2 and Target.left() = 0, at its column 2.
        QRgb* __restrict To = reinterpret_cast<QRgb*>(ToBits + Row * ToLine) + Target.left();
        const QRgb* __restrict From =
            reinterpret_cast<const QRgb*>(FromBits + (Row - At.y()) * FromLine) +
            (Target.left() - At.x());
        switch (Mode) {
        case TBlit::Copy:
            // The board has no alpha: a picture's own is dropped.
            if (Opaque)
                std::copy_n(From, Width, To);
            else
                for (int I = 0; I < Width; ++I)
                    To[I] = From[I] | 0xff000000u;
            break;
        // The forced alpha keeps the board opaque: a white pixel leaves the board's as it is, a
        // black one turns it black.
        case TBlit::And:
            for (int I = 0; I < Width; ++I)
                To[I] &= From[I] | 0xff000000u;
            break;
        // On a pixel that And has made black this puts the picture's colour, and a black picture
        // pixel changes nothing.
        case TBlit::Or:
            for (int I = 0; I < Width; ++I)
                To[I] |= From[I];
            break;
        // A choice and not a blend: any alpha from 1 to 255 puts the picture's pixel down as
        // opaque, and only 0 keeps the board's.
        case TBlit::Over:
            for (int I = 0; I < Width; ++I)
                To[I] = qAlpha(From[I]) != 0 ? From[I] | 0xff000000u : To[I];
            break;
        }
    }
    MarkDeviceChanged(Target);
}

void TBoardPainter::DrawBoard() {
    // The tray column, the bar column and the band between the trays, outlined just past the
    // board's edges.
    Rectangle(-1, -1, ColumnWidth, BoardHeight + 2, Aqua, Black);
    Rectangle(BarLeft, -1, BarLeft + ColumnWidth, BoardHeight + 2, Aqua, Black);
    Rectangle(-1, BandTop, ColumnWidth, BandBottom + 1, Aqua, Black);
    // Set before the points are painted, so that their own marks are skipped.
    AllChanged = true;
    Changed = QRegion();
    DiceShown = false;
    // PaintPoint and not DrawPoint, so that Drawn is called once for the whole board.
    for (std::int16_t P = RedTray; P <= BlueTray; ++P)
        PaintPoint(P);
    NotifyDrawn();
}

void TBoardPainter::DrawPoint(std::int16_t P) {
    PaintPoint(P);
    NotifyDrawn();
}

// Paints the background before the stones, so that a stone taken from the point leaves no trace.
void TBoardPainter::PaintPoint(std::int16_t P) {
    assert(P >= RedTray && P <= BlueTray);
    if (P == RedTray || P == BlueTray) {
        DrawHomeStones(P);
        return;
    }
    const int X = PointLeft(P);
    const int Y0 = InTopHalf(P) ? 0 : BottomHalfTop;
    const bool Bar = P == BlueBar || P == RedBar;
    if (Bar) {
        const QColor& Back = Game.Highlight ? White : Aqua;
        // Starts one pixel in and ends one short, to stay clear of the outline at the column's
        // sides.
        Rectangle(X + 1, Y0, X + ColumnWidth - 1, Y0 + HalfHeight, Back, Back);
    } else {
        const int Kind = Game.Highlight ? 2 : (P % 2 != 0 ? 0 : 1);
        // Within the column's own device pixels, whatever the rounding of the ratio.
        const QRect Within(QPoint(Device(X), Device(Y0)),
                           QPoint(Device(X + ColumnWidth) - 1, Device(Y0 + HalfHeight) - 1));
        Stamp(Column(InTopHalf(P), Kind), X, Y0, TBlit::Copy, Within);
    }
    DrawStones(P);
}

void TBoardPainter::DrawStones(std::int16_t P) {
    // The trays are outside this range: DrawHomeStones draws their stones with other sprites.
    assert(P >= BlueBar && P <= RedBar);
    const TPointRec& Point = Game.Points[P];
    if (Point.Color == NoColor)
        return;
    // Stones count from 1, and where two overlap the later one lies on top.
    for (std::int16_t N = 1; N <= Point.Count; ++N) {
        const TBoardXY At = StoneToXY(Game, P, N);
        Stamp(Sprite(Point.Color, false), At.X, At.Y, TBlit::Over);
    }
}

void TBoardPainter::DrawStone(int X, int Y, TColor Color) {
    Stamp(Sprite(Color, false), X, Y, TBlit::Over);
}

void TBoardPainter::DrawHomeStones(std::int16_t P) {
    const QColor& Back = Game.Highlight ? White : Aqua;
    const bool BlueSide = P == BlueTray;
    const std::int16_t Tray = BlueSide ? BlueTray : RedTray;
    // Either fill stops short of the band between the trays and of the column's right outline, so
    // neither has to be drawn again.
    if (BlueSide)
        Rectangle(0, 0, ColumnWidth - 1, BandTop, Back, Back);
    else
        Rectangle(0, BandBottom + 1, ColumnWidth - 1, BoardHeight - 1, Back, Back);
    // Slices: the rim on top, the face 6 pixels lower, each stone 10 pixels below the last.
    const std::int16_t Count = Game.Points[Tray].Count;
    for (std::int16_t I = 1; I <= Count; ++I) {
        const TBoardXY At = TrayStoneXY(Game, Tray, I);
        Stamp(Sprite(BlueSide ? BlueColor : RedColor, true), At.X, At.Y, TBlit::Over);
    }
}

// Draws the slots whose value is 1 to 6. DiceShown is set only if a die was drawn, which is what
// Redraw goes by, while Drawn is called in either case.
void TBoardPainter::DrawDice() {
    for (std::int16_t Slot = 1; Slot <= 2; ++Slot) {
        const int Value = Game.Rolls[Slot].Value;
        if (Value < 1 || Value > 6)
            continue;
        const QImage& Picture = Dice(Value);
        // DieXY is given the height in logical pixels: a picture 64 pixels high with ratio 2
        // counts as 32.
        const TBoardXY At = DieXY(Game, Slot, qRound(Picture.deviceIndependentSize().height()));
        CopyToBoard(Picture, At.X, At.Y);
        DiceShown = true;
    }
    NotifyDrawn();
}

void TBoardPainter::CopyToBoard(const QImage& Picture, int X, int Y, TCopyMode Mode) {
    switch (Mode) {
    case TCopyMode::Copy:
        Stamp(Picture, X, Y, TBlit::Copy);
        break;
    case TCopyMode::And:
        Stamp(Picture, X, Y, TBlit::And);
        break;
    case TCopyMode::Or:
        Stamp(Picture, X, Y, TBlit::Or);
        break;
    }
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
    // BlueStone leaves the switch by its break, so that the function ends in a return for any
    // value.
    return BlueStone();
}

// Fills Picture from the board, starting at logical (X, Y). Its size in device pixels decides how
// much is taken, so the caller has to size it for the current ratio.
void TBoardPainter::CopyFromBoard(int X, int Y, QImage& Picture) const {
    if (Picture.format() != QImage::Format_RGB32)
        Picture = Picture.convertToFormat(QImage::Format_RGB32);
    // Only labels the image with the ratio; its pixels are not scaled.
    Picture.setDevicePixelRatio(Ratio);
    // What reaches past the board's edge is not copied below and stays white.
    Picture.fill(White);
    const QPoint At(Device(X), Device(Y));
    const QRect Source = QRect(At, Picture.size()) & Board.rect();
    for (int Row = Source.top(); Row <= Source.bottom(); ++Row)
        std::copy_n(
            reinterpret_cast<const QRgb*>(Board.constScanLine(Row)) + Source.left(), Source.width(),
            reinterpret_cast<QRgb*>(Picture.scanLine(Row - At.y())) + (Source.left() - At.x()));
}

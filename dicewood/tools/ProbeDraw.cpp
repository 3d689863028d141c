// SPDX-License-Identifier: MIT
#include "BoardPainter.h"
#include "Probe.h"
#include "ProbeInput.h"

#include "FileIo.h"

#include <QBuffer>
#include <QImageWriter>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

// Draws one case as the game shows it: the board, the dice of the side given (Blue unless
// "blue 0"), then each "highlight" index marked, and writes the picture as a PNG: 561 x 453
// pixels, or that times the ratio of a "scale" line (as on a screen of that pixel ratio).
int RunDraw(const std::vector<std::string>& Args, std::istream& In, std::ostream&,
            std::ostream& Err) {
    if (Args.size() != 1 || Args[0].empty()) {
        Err << "usage: dicewood-probe draw <out.png> < case\n";
        return 2;
    }
    TProbeReader Reader(In, {"highlight", "blue", "scale"});
    TProbeCase Case;
    std::string Error;
    if (!Reader.Next(Case, Error)) {
        Err << "dicewood-probe: no case on standard input\n";
        return 1;
    }
    if (!Error.empty()) {
        Err << "dicewood-probe: case " << Case.Id << ": " << Error << "\n";
        return 1;
    }
    TProbeCase Extra;
    if (Reader.Next(Extra, Error)) {
        Err << "dicewood-probe: draw takes one case, found another after case " << Case.Id << "\n";
        return 1;
    }

    TSilentWindow Window;
    TGame Game(Window);
    LoadCase(Case, Game);
    TBoardPainter Painter(Game, Case.Scale.value_or(1));
    Painter.DrawBoard();
    Painter.DrawDice();
    Game.Highlight = true;
    for (const std::int16_t P : Case.Highlights)
        Painter.DrawPoint(P);
    Game.Highlight = false;

    // Encoded in memory, then written with every write checked: a buffered file would take a
    // full disk's refusal for success.
    QBuffer Png;
    Png.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Png, "png");
    if (!Writer.write(Painter.Image())) {
        Err << "dicewood-probe: cannot encode the picture: " << Writer.errorString().toStdString()
            << "\n";
        return 1;
    }
    const auto CannotWrite = [&Err, &Args](int Code) {
        Err << "dicewood-probe: cannot write " << Args[0] << ": " << std::strerror(Code) << "\n";
        return 1;
    };
    const int Fd = ::open(Args[0].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Fd < 0)
        return CannotWrite(errno);
    const bool Written = io::WriteAll(
        Fd, std::string_view(Png.data().constData(), static_cast<std::size_t>(Png.size())));
    const int WriteError = errno;
    if (::close(Fd) != 0 || !Written)
        return CannotWrite(Written ? errno : WriteError);
    return 0;
}

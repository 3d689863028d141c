// SPDX-License-Identifier: MIT
#include "FileWriting.h"

#include "FileIo.h"

#include <cstring>

namespace {

// Turns the outcomes of the io functions into Qt types and a readable reason; a system failure
// falls through to the text of its errno value, while the other kinds have fixed wording.
QString Why(const io::Failure& Problem, qint64 MaxSize = 0) {
    switch (Problem.What) {
    case io::Failure::NotPlainFile:
        return QStringLiteral("not a plain file");
    case io::Failure::TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(MaxSize);
    case io::Failure::ForeignLink:
        return QStringLiteral("a link that belongs to another user");
    case io::Failure::System:
        break;
    }
    return ErrorText(Problem.Error);
}

} // namespace

QString ErrorText(int Error) {
    return QString::fromLocal8Bit(std::strerror(Error));
}

CSmallFile ReadSmallFile(const QByteArray& Path, qint64 MaxSize) {
    const io::SmallFile File =
        io::ReadSmallFile(Path.toStdString(), static_cast<std::size_t>(MaxSize));
    CSmallFile Result{File.Exists, File.Text, std::nullopt};
    // The limit is passed along because the text for a file that is too large quotes it.
    if (File.Problem)
        Result.Problem = Why(*File.Problem, MaxSize);
    return Result;
}

std::optional<QString> ReplaceFileContents(const QByteArray& Path, std::string_view Contents,
                                           bool* NoNewFiles) {
    const auto Problem = io::ReplaceFile(Path.toStdString(), Contents);
    // Written on success as well, as false, so the caller's flag never keeps an earlier value.
    if (NoNewFiles != nullptr)
        *NoNewFiles = Problem && Problem->NoNewFiles;
    if (Problem)
        return Why(*Problem);
    return std::nullopt;
}

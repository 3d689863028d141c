#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>

namespace {

// A settings file is a few lines; anything bigger is not ours to rewrite.
constexpr qint64 MaxSettingsSize = 1 << 20;

struct TFileText {
    std::string Text;
    std::optional<QString> Problem;
};

// The file's text; a missing file reads as empty.
TFileText ReadText(const QString& Path) {
    const QFileInfo Info(Path);
    if (!Info.exists())
        return {};
    // A pipe or a device in the file's place would hold up the start or never end.
    if (!Info.isFile())
        return {{}, QObject::tr("it is not a plain file")};
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return {{}, QObject::tr("it cannot be read (%1)").arg(File.errorString())};
    const QByteArray Data = File.read(MaxSettingsSize + 1);
    if (Data.size() > MaxSettingsSize)
        return {{}, QObject::tr("it is larger than 1 MiB, too large for a settings file")};
    return {Data.toStdString(), std::nullopt};
}

QString FromStd(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TSettingsFiles LocateSettingsFiles(const QString& ProgramPath) {
    const QString Beside = FromStd(SettingsFileBeside(ProgramPath.toStdString()));
    return LocateSettingsFiles(ProgramPath,
                               QFileInfo(QFileInfo(Beside).absolutePath()).isWritable());
}

TSettingsFiles LocateSettingsFiles(const QString& ProgramPath, bool ProgramFolderWritable) {
    const QString Beside = FromStd(SettingsFileBeside(ProgramPath.toStdString()));
    if (ProgramFolderWritable)
        return {Beside, Beside};
    const auto User = UserSettingsFile(ProgramPath.toStdString(),
                                       qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(),
                                       qEnvironmentVariable("HOME").toStdString());
    if (!User)
        return {Beside, Beside};
    const QString UserFile = FromStd(*User);
    return {QFileInfo::exists(UserFile) ? UserFile : Beside, UserFile};
}

TSettings LoadSettingsFile(const QString& Path) {
    const TFileText File = ReadText(Path);
    return File.Problem ? TSettings{} : ReadSettings(File.Text);
}

std::optional<QString> SaveSettingsFile(const QString& Path, const TSettings& Settings) {
    const TFileText Old = ReadText(Path);
    if (Old.Problem)
        return *Old.Problem + QObject::tr("; it was left unchanged");

    const QString Folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(Folder))
        return QObject::tr("the folder %1 cannot be created").arg(Folder);
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly))
        return File.errorString();
    const std::string Text = WriteSettings(Old.Text, Settings);
    if (File.write(Text.data(), static_cast<qint64>(Text.size())) !=
            static_cast<qint64>(Text.size()) ||
        !File.commit())
        return File.errorString();
    return std::nullopt;
}

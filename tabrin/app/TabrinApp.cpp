// SPDX-License-Identifier: MIT
#include "TabrinApp.h"

#include "AboutDlg.h"
#include "CellText.h"
#include "MainFrame.h"
#include "MyListView.h"
#include "Resource.h"
#include "StartIcons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Ties the menu commands and the start-up command to one document, its frame and the recent-file
// list. A handler asks through the prompts, lets the document act on a path given as bytes, and on
// success passes through DocumentChanged, which brings the list and the title up to date. Open and
// save failures go to ReportError and leave the document as it was. InitInstance has to run before
// the commands, since it builds the frame that they use. The dialog class here is the prompts' Qt
// form, which an application object receives from outside and owns.
class CDialogPrompts : public CShellPrompts {
public:
    QString GetOpenFileName(QWidget* Parent) override {
        return QFileDialog::getOpenFileName(Parent, QStringLiteral("Open"), QString(),
                                            QStringLiteral("All Files (*)"));
    }
    QString GetSaveFileName(QWidget* Parent, const QString& Suggested) override {
        // The replace question is asked by the application, the same way for every front end.
        return QFileDialog::getSaveFileName(Parent, QStringLiteral("Save As"), Suggested,
                                            QStringLiteral("All Files (*)"), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    // No is the default button, and any answer but Yes counts as a refusal, so closing the box
    // keeps the file.
    bool ConfirmReplace(QWidget* Parent, const QString& Path) override {
        return QMessageBox::question(
                   Parent, QStringLiteral("Save As"),
                   QStringLiteral("%1 already exists.\nDo you want to replace it?")
                       .arg(QDir::toNativeSeparators(Path)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
    void ReportError(QWidget* Parent, const QString& Message, const QString& Reason) override {
        QMessageBox Box(QMessageBox::Warning, QStringLiteral("Tabrin"), Message, QMessageBox::Ok,
                        Parent);
        Box.setInformativeText(Reason);
        Box.exec();
    }
    void PrintSetup(QWidget* Parent) override {
        // Made at the first use and then kept, so that a printer chosen once is still there when
        // the setup is opened again.
        if (!m_PrintSetup)
            m_PrintSetup = MakePrintSetup();
        m_PrintSetup->Run(Parent);
    }

private:
    std::unique_ptr<CPrintSetup> m_PrintSetup;
};

// Puts the name before the reason: "/tmp/a" and "Denied" give "/tmp/a: Denied". The bytes are
// decoded for display only, so a name that is not valid text can still be reported.
QString Why(const QByteArray& Path, const QString& Reason) {
    return QString::fromStdU16String(DecodeName(Path.toStdString())) + QStringLiteral(": ") +
           Reason;
}

} // namespace

std::unique_ptr<CShellPrompts> MakeDialogPrompts() {
    return std::make_unique<CDialogPrompts>();
}

// Needs the QCoreApplication object to exist, because the program's folder is asked from it. The
// recent-file list only gets its path here; InitInstance reads it.
CTabrinApp::CTabrinApp(QString SettingsPath, std::unique_ptr<CShellPrompts> Prompts)
    : m_Prompts(std::move(Prompts)), m_RecentFiles(std::move(SettingsPath), RecentFileCount) {
    // Qt looks for plugins in the program's own folder too, which anyone may write to when the
    // program lies in a shared folder; they come from Qt's installation only. (Its qt.conf is
    // built into the program, so none beside it is read either.)
    const QString ProgramFolder = QCoreApplication::applicationDirPath();
    QCoreApplication::removeLibraryPath(ProgramFolder);
    // The folder may be listed with its symbolic links resolved, so that spelling is removed too.
    QCoreApplication::removeLibraryPath(QDir(ProgramFolder).canonicalPath());
}

// Defined here, where CMainFrame is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete one. Members go in reverse order, the frame before the document,
// list and prompts.
CTabrinApp::~CTabrinApp() = default;

QString CTabrinApp::DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tabrin/Tabrin.ini");
}

int CTabrinApp::InitInstance(const ShellCommand& Command,
                             const std::function<void()>& BeforeFirstFont) {
    // Has to come before CreateFrame, which fills the frame's recent-file menu from the list.
    m_RecentFiles.ReadList();

    CreateFrame();
    if (BeforeFirstFont)
        BeforeFirstFont();
    switch (Command.kind) {
    case ShellCommand::Kind::FileNew:
        OnFileNew();
        break;
    case ShellCommand::Kind::FileOpen:
        // The failure has already been reported by OpenDocumentFile; the program ends with status
        // 1 and the window is never shown.
        if (!OpenDocumentFile(QByteArray::fromStdString(Command.file)))
            return 1;
        break;
    case ShellCommand::Kind::FilePrint:
    case ShellCommand::Kind::FilePrintTo:
        // The document is opened with the window hidden; it has nothing to print.
        return OpenDocumentFile(QByteArray::fromStdString(Command.file)) ? 0 : 1;
    }
    // Fitted while still hidden, so that the window first appears with its final columns.
    m_Frame->FitColumns();
    m_Frame->show();
    return -1;
}

void CTabrinApp::CreateFrame() {
    m_Frame = std::make_unique<CMainFrame>();
    // The small picture, enough for a frame, built into the program as pixels.
    m_Frame->setWindowIcon(FrameIcon());
    ConnectCommands();
    m_Frame->SetRecentFiles(m_RecentFiles.Files());
}

void CTabrinApp::ConnectCommands() {
    // Enables a command at the moment it gets its handler. The frame must have an action for each
    // Id bound here, as the pointer is used unchecked.
    const auto Bind = [this](int Id, void (CTabrinApp::*Handler)()) {
        QAction* Command = m_Frame->Action(Id);
        Command->setEnabled(true);
        connect(Command, &QAction::triggered, this, Handler);
    };
    Bind(ID_FILE_NEW, &CTabrinApp::OnFileNew);
    Bind(ID_FILE_OPEN, &CTabrinApp::OnFileOpen);
    Bind(ID_FILE_SAVE, &CTabrinApp::OnFileSave);
    Bind(ID_FILE_SAVE_AS, &CTabrinApp::OnFileSaveAs);
    Bind(ID_FILE_PRINT_SETUP, &CTabrinApp::OnFilePrintSetup);
    Bind(ID_APP_EXIT, &CTabrinApp::OnAppExit);
    Bind(ID_APP_ABOUT, &CTabrinApp::OnAppAbout);
    connect(m_Frame.get(), &CMainFrame::RecentFileChosen, this, &CTabrinApp::OnOpenRecentFile);
}

void CTabrinApp::DocumentChanged(bool AddToRecent) {
    if (AddToRecent) {
        // The document's own absolute path is added, not the one the caller was given: "a.txt"
        // opened in /home/u is listed as "/home/u/a.txt".
        RecentFilesWritten(m_RecentFiles.Add(m_Document.GetPathName()));
        m_Frame->SetRecentFiles(m_RecentFiles.Files());
    }
    m_Frame->UpdateFrameTitle(m_Document.GetTitle());
}

void CTabrinApp::RecentFilesWritten(const std::optional<QString>& Problem) {
    if (!Problem || m_RecentFilesProblemShown)
        return;
    // Set before the message is shown, so that a second failure while the box is open stays silent
    // as well.
    m_RecentFilesProblemShown = true;
    m_Prompts->ReportError(m_Frame.get(), QStringLiteral("Failed to save the recent-file list."),
                           Why(QFile::encodeName(m_RecentFiles.SettingsPath()), *Problem));
}

void CTabrinApp::OnFileNew() {
    m_Document.OnNewDocument();
    // An untitled document has no path to list, hence false; only the title changes.
    DocumentChanged(false);
    m_Frame->View()->OnInitialUpdate();
}

void CTabrinApp::OnFileOpen() {
    const QString Path = m_Prompts->GetOpenFileName(m_Frame.get());
    if (!Path.isEmpty())
        OpenDocumentFile(QFile::encodeName(Path));
}

bool CTabrinApp::OpenDocumentFile(const QByteArray& Path) {
    QString Reason;
    if (!m_Document.OnOpenDocument(Path, Reason)) {
        m_Prompts->ReportError(m_Frame.get(), QStringLiteral("Failed to open document."),
                               Why(Path, Reason));
        return false;
    }
    DocumentChanged(true);
    m_Frame->View()->OnInitialUpdate();
    return true;
}

void CTabrinApp::OnOpenRecentFile(int Index) {
    const std::vector<QByteArray>& Paths = m_RecentFiles.Paths();
    if (Index < 0 || Index >= static_cast<int>(Paths.size()))
        return;
    // A copy, because Paths refers to the live list, which may change before the path is used
    // again below.
    const QByteArray Path = Paths[static_cast<std::size_t>(Index)];
    if (!OpenDocumentFile(Path)) {
        // Looked up again by its bytes, since Index may no longer fit after the error message has
        // been up. Any failure to open drops the entry, a refused permission as much as a missing
        // file.
        const auto Now = std::find(Paths.begin(), Paths.end(), Path);
        RecentFilesWritten(m_RecentFiles.Remove(static_cast<int>(Now - Paths.begin())));
        m_Frame->SetRecentFiles(m_RecentFiles.Files());
    }
}

void CTabrinApp::OnFileSave() {
    const QByteArray& Path = m_Document.GetPathName();
    if (Path.isEmpty()) {
        OnFileSaveAs();
        return;
    }
    // An unchanged document has nothing to write: its file keeps its bytes.
    struct stat Info {};
    // IsModified is false for this document, so stat decides: a file still there is left alone and
    // merely listed as the latest, while one that has been deleted is written anew by DoSave.
    if (!m_Document.IsModified() && ::stat(Path.constData(), &Info) == 0) {
        DocumentChanged(true);
        return;
    }
    DoSave(Path);
}

void CTabrinApp::OnFileSaveAs() {
    // Suggests "Untitled" for a document without a file, otherwise its full path.
    const QString Suggested = m_Document.GetPathName().isEmpty()
                                  ? m_Document.GetTitle()
                                  : QFile::decodeName(m_Document.GetPathName());
    const QString Chosen = m_Prompts->GetSaveFileName(m_Frame.get(), Suggested);
    if (Chosen.isEmpty())
        return;
    const QByteArray Path = QFile::encodeName(Chosen);
    struct stat Info {};
    // stat follows symbolic links, so a link whose target is missing counts as a new file and no
    // question is asked. A refusal ends the command without saving.
    if (::stat(Path.constData(), &Info) == 0 && !m_Prompts->ConfirmReplace(m_Frame.get(), Chosen))
        return;
    DoSave(Path);
}

bool CTabrinApp::DoSave(const QByteArray& Path) {
    QString Reason;
    if (!m_Document.OnSaveDocument(Path, Reason)) {
        m_Prompts->ReportError(m_Frame.get(), QStringLiteral("Failed to save document."),
                               Why(Path, Reason));
        return false;
    }
    // Saving under another name moves the document to it, so title and list follow; the view is
    // not set up again as it is after opening.
    DocumentChanged(true);
    return true;
}

void CTabrinApp::OnFilePrintSetup() {
    m_Prompts->PrintSetup(m_Frame.get());
}

void CTabrinApp::OnAppAbout() {
    CAboutDlg Dialog(m_Frame.get());
    Dialog.exec();
}

void CTabrinApp::OnAppExit() {
    // Goes through the frame's close event, just as closing the window does.
    m_Frame->close();
}

// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "PrintSetup.h"
#include "RecentFileList.h"
#include "TabrinDoc.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CMainFrame;
class QWidget;

// What the shell asks of the user: the file dialogs, the question before a file is replaced,
// error messages and the printer setup. Tests answer these themselves.
class CShellPrompts {
public:
    virtual ~CShellPrompts() = default;
    // An empty result means the user cancelled.
    virtual QString GetOpenFileName(QWidget* Parent) = 0;
    virtual QString GetSaveFileName(QWidget* Parent, const QString& Suggested) = 0;
    virtual bool ConfirmReplace(QWidget* Parent, const QString& Path) = 0;
    virtual void ReportError(QWidget* Parent, const QString& Message, const QString& Reason) = 0;
    // Sets the printer up; the prompts keep the printer chosen.
    virtual void PrintSetup(QWidget* Parent) = 0;
};

// The standard Qt dialogs and message boxes.
std::unique_ptr<CShellPrompts> MakeDialogPrompts();

// The application: one document, one frame with its view, the recent-file list and the
// commands of the shell.
class CTabrinApp : public QObject {
    Q_OBJECT
public:
    // `SettingsPath` is the settings file that keeps the recent-file list.
    CTabrinApp(QString SettingsPath, std::unique_ptr<CShellPrompts> Prompts);
    ~CTabrinApp() override;

    // Start-up: reads the recent files, then carries out the command of the command line.
    // Returns -1 when the program goes on with its window, or the status it ends with.
    // `BeforeFirstFont` is called once the window is built, before anything measures text.
    int InitInstance(const ShellCommand& Command,
                     const std::function<void()>& BeforeFirstFont = nullptr);

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int Index);
    void OnAppAbout();
    void OnAppExit();

    // Opens `Path` as the document, as the Open command does; reports a failure.
    bool OpenDocumentFile(const QByteArray& Path);

    CMainFrame* Frame() const { return m_Frame.get(); }
    const CTabrinDoc& Document() const { return m_Document; }
    const CRecentFileList& RecentFiles() const { return m_RecentFiles; }

    // The settings file of a normal run: in the user's configuration directory.
    static QString DefaultSettingsPath();

private:
    void CreateFrame();
    void ConnectCommands();
    bool DoSave(const QByteArray& Path);
    void DocumentChanged(bool AddToRecent);
    // Reports the first recent-file list that could not be written; later ones say nothing.
    void RecentFilesWritten(const std::optional<QString>& Problem);

    std::unique_ptr<CShellPrompts> m_Prompts;
    CRecentFileList m_RecentFiles;
    CTabrinDoc m_Document;
    std::unique_ptr<CMainFrame> m_Frame;
    bool m_RecentFilesProblemShown = false;
};

// SPDX-License-Identifier: MIT
#include "MainFrame.h"

#include "LongText.h"
#include "MyListView.h"
#include "ShownText.h"
#include "ToolTipText.h"

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

CMainFrame::CMainFrame(QWidget* Parent) : QMainWindow(Parent), m_View(new CMyListView(this)) {
    setCentralWidget(m_View);
    m_View->setFocus();
    resize(640, 480);

    m_FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_FileMenu->setToolTipsVisible(true); // the whole path of a shortened recent file
    AddAction(m_FileMenu, ID_FILE_NEW, QStringLiteral("&New\tCtrl+N"),
              {QKeySequence(Qt::CTRL | Qt::Key_N)});
    AddAction(m_FileMenu, ID_FILE_OPEN, QStringLiteral("&Open...\tCtrl+O"),
              {QKeySequence(Qt::CTRL | Qt::Key_O)});
    AddAction(m_FileMenu, ID_FILE_SAVE, QStringLiteral("&Save\tCtrl+S"),
              {QKeySequence(Qt::CTRL | Qt::Key_S)});
    AddAction(m_FileMenu, ID_FILE_SAVE_AS, QStringLiteral("Save &As..."), {});
    m_FileMenu->addSeparator();
    AddAction(m_FileMenu, ID_FILE_PRINT, QStringLiteral("&Print...\tCtrl+P"),
              {QKeySequence(Qt::CTRL | Qt::Key_P)});
    AddAction(m_FileMenu, ID_FILE_PRINT_PREVIEW, QStringLiteral("Print Pre&view"), {});
    AddAction(m_FileMenu, ID_FILE_PRINT_SETUP, QStringLiteral("P&rint Setup..."), {});
    m_FileMenu->addSeparator();
    AddAction(m_FileMenu, ID_FILE_MRU_FILE1, QStringLiteral("Recent File"), {});
    m_RecentSeparator = m_FileMenu->addSeparator();
    AddAction(m_FileMenu, ID_APP_EXIT, QStringLiteral("E&xit"), {});

    QMenu* Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    AddAction(Edit, ID_EDIT_UNDO, QStringLiteral("&Undo\tCtrl+Z"),
              {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    Edit->addSeparator();
    AddAction(Edit, ID_EDIT_CUT, QStringLiteral("Cu&t\tCtrl+X"),
              {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    AddAction(Edit, ID_EDIT_COPY, QStringLiteral("&Copy\tCtrl+C"),
              {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    AddAction(Edit, ID_EDIT_PASTE, QStringLiteral("&Paste\tCtrl+V"),
              {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});

    QMenu* Help = menuBar()->addMenu(QStringLiteral("&Help"));
    AddAction(Help, ID_APP_ABOUT, QStringLiteral("&About Tabrin..."), {});

    // With a single pane there is no pane to move to: these keys are taken and do nothing.
    AddAction(nullptr, ID_NEXT_PANE, QStringLiteral("Next Pane"), {QKeySequence(Qt::Key_F6)});
    AddAction(nullptr, ID_PREV_PANE, QStringLiteral("Previous Pane"),
              {QKeySequence(Qt::SHIFT | Qt::Key_F6)});

    UpdateFrameTitle(QStringLiteral("Untitled"));
}

QString CMainFrame::ShortenedRecentPath(const QString& Path) const {
    // Wide enough for most paths as they are; a longer one loses folders from its middle, so
    // the menu and its shortcut column stay on the screen.
    constexpr int EntryCharacters = 48;
    const QFontMetrics Metrics(m_FileMenu->font());
    const std::u16string Shortened = ShortenPathInMiddle(
        std::u16string_view(reinterpret_cast<const char16_t*>(Path.utf16()),
                            static_cast<std::size_t>(Path.size())),
        EntryCharacters * Metrics.averageCharWidth(), [&Metrics](std::u16string_view Piece) {
            return Metrics.horizontalAdvance(
                QString::fromRawData(reinterpret_cast<const QChar*>(Piece.data()),
                                     static_cast<qsizetype>(Piece.size())));
        });
    return QString::fromUtf16(Shortened.data(), static_cast<qsizetype>(Shortened.size()));
}

QAction* CMainFrame::AddAction(QMenu* Menu, int Id, const QString& Text,
                               const QList<QKeySequence>& Keys) {
    auto* Command = new QAction(Text, this);
    Command->setObjectName(QStringLiteral("command%1").arg(Id));
    Command->setShortcuts(Keys);
    Command->setShortcutContext(Qt::WindowShortcut);
    Command->setEnabled(false); // until a handler is connected
    if (Menu != nullptr)
        Menu->addAction(Command);
    else
        addAction(Command);
    m_Actions[Id] = Command;
    return Command;
}

QAction* CMainFrame::Action(int Id) const {
    const auto Found = m_Actions.find(Id);
    return Found != m_Actions.end() ? Found->second : nullptr;
}

void CMainFrame::SetRecentFiles(const QStringList& Files) {
    for (QAction* Entry : m_RecentActions) {
        m_FileMenu->removeAction(Entry);
        delete Entry;
    }
    m_RecentActions.clear();
    QAction* Placeholder = Action(ID_FILE_MRU_FILE1);
    Placeholder->setVisible(Files.isEmpty());
    for (int I = 0; I < Files.size(); ++I) {
        const QString Path = ShownText(QDir::toNativeSeparators(Files[I]));
        const QString Shown = ShortenedRecentPath(Path);
        QString Text = Shown;
        Text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* Entry = new QAction(QStringLiteral("&%1 %2").arg(I + 1).arg(Text), this);
        if (Shown != Path)
            Entry->setToolTip(WrappedToolTip(Path, screen()->availableGeometry().width()));
        Entry->setObjectName(QStringLiteral("command%1").arg(ID_FILE_MRU_FILE1 + I));
        connect(Entry, &QAction::triggered, this, [this, I] { emit RecentFileChosen(I); });
        m_FileMenu->insertAction(m_RecentSeparator, Entry);
        m_RecentActions.push_back(Entry);
    }
}

void CMainFrame::FitColumns() {
    // The view fills the window from side to side, its frame and scroll bar around the columns.
    const int Needed = m_View->Header()->length() + 2 * m_View->frameWidth() +
                       m_View->verticalScrollBar()->sizeHint().width();
    const int Room = screen()->availableGeometry().width();
    if (width() < Needed)
        resize(std::min(Needed, Room), height());
}

void CMainFrame::UpdateFrameTitle(const QString& DocumentTitle) {
    // Qt would take a "[*]" in a file's name for its unsaved-changes mark and hide it; doubled,
    // it is shown as it is.
    QString Shown = DocumentTitle;
    Shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(Shown + QStringLiteral(" - Tabrin"));
}

// SPDX-License-Identifier: MIT
#pragma once

#include "Resource.h"

#include <QMainWindow>

#include <map>

class CMyListView;
class QMenu;

// The main window: the menus and shortcuts, and the list view as its only pane. No toolbar,
// no status bar. Commands are plain QActions found by their identifier; the application
// connects the ones it handles, the rest stay off.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* Parent = nullptr);

    CMyListView* View() const { return m_View; }
    QAction* Action(int Id) const;
    // Shows the files as numbered entries, or the grey "Recent File" item when there are none.
    // A long path is shortened in its middle, and then the entry's tool tip holds it whole.
    void SetRecentFiles(const QStringList& Files);
    // Widens the window, as far as the screen allows, so that every column is in view: in a
    // large font the columns are wider than the window's first width.
    void FitColumns();
    // "<document> - Tabrin".
    void UpdateFrameTitle(const QString& DocumentTitle);

signals:
    void RecentFileChosen(int Index);

private:
    QAction* AddAction(QMenu* Menu, int Id, const QString& Text, const QList<QKeySequence>& Keys);
    // The path as its recent-file entry shows it: shortened in its middle when it is long.
    QString ShortenedRecentPath(const QString& Path) const;

    CMyListView* m_View;
    QMenu* m_FileMenu = nullptr;
    QAction* m_RecentSeparator = nullptr;
    std::map<int, QAction*> m_Actions;
    QList<QAction*> m_RecentActions;
};

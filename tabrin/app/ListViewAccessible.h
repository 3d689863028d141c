// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleEvent;

// Makes every CMyListView known to assistive technology as a table named "Files": one column
// header per column, one cell per row and column whose text is the cell's whole text, the
// selected rows and the focused cell reported as they change. Safe to call more than once.
void InstallListViewAccessible();

// Where the view's reports of focus and selection go: to assistive technology, when one
// listens, unless a test puts its own recorder here. nullptr restores that.
void SetListViewEventSink(void (*Sink)(QAccessibleEvent*));

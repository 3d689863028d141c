// SPDX-License-Identifier: MIT
#pragma once

// Makes every CMyListView known to assistive technology as a table named "Files": one column
// header per column, one cell per row and column whose text is the cell's whole text, the
// selected rows and the focused cell reported as they change. Safe to call more than once.
void InstallListViewAccessible();

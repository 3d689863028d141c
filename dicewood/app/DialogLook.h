#pragma once

class QDialog;

// The common look of the program's dialogs: a fixed client size, Arial 13 pixels bold in
// black, centred on the screen when shown.
void SetDialogLook(QDialog& Dialog, int Width, int Height);

// Places a top-level window in the middle of its screen's free area.
class QWidget;
void CentreOnScreen(QWidget& Window);

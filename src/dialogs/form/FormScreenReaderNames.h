// The names a screen reader says for the form's boxes and buttons: the template's labels come
// after its boxes, and an item's button shows its total, so neither names them.
#pragma once

#include <windows.h>

// Names every box, button and check box of the form.
void NameFormControls(HWND form);

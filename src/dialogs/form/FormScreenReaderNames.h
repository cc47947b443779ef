// The names a screen reader says for the form's boxes and buttons: the template's labels come
// after its boxes, and an item's button shows its total, so neither names them.
#pragma once

#include "core/escrow/ItemHeadings.h"

#include <windows.h>

// Names the form's boxes and check box that belong to no item.
void NameFormControls(HWND form);
// Names each item's months box, deposit box and schedule button after the item's line under its
// name ("1007. Sewer assessment, months").
void NameItemControls(HWND form, const ItemNames& names);

// The controls a dialog template makes, read from the template itself: a dialog learns its
// controls' identifiers, classes and styles without asking the window system for its child
// windows, which under Wine costs a round trip to the window server for every child.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

struct TemplateControl
{
    int id;
    // The class as the template names it; a class the template gives by the system's number
    // ("Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox") by that name.
    std::wstring className;
    DWORD style;
};

// The controls of the dialog template `templateId` of `module`, in the order the dialog makes
// them, from either form of template (DIALOG or DIALOGEX). Nothing when the module has no such
// template or the template ends before its last control.
std::optional<std::vector<TemplateControl>> ReadTemplateControls(HMODULE module, UINT templateId);

#include "main/Win_Manage_Module.h"

#include "midi/NQ4_MIDI_Module.h"

#include <map>

namespace {
std::map<int, Win_Manage_Module::EditHandler>& handlers()
{
    static std::map<int, Win_Manage_Module::EditHandler> table;
    return table;
}
} // namespace

namespace Win_Manage_Module {

void Change_Mode(int mode)
{
    NQ4_Mode = mode;
    NQ4_MIDI_Module::Accept_Note = (mode == 1) ? 3 : 0;
    if (functionSet)
        functionSet(1);
}

void FRM_Function(const QString& letter)
{
    // The main window serves by keyboard mode; every other code by itself.
    auto it = handlers().find(FRMcur);
    if (it != handlers().end() && it->second)
        it->second(letter);
}

void setEditHandler(int code, EditHandler handler) { handlers()[code] = std::move(handler); }

} // namespace Win_Manage_Module

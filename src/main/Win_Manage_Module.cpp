#include "main/Win_Manage_Module.h"

#include "app/MacModule.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"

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
    NQ4_MIDI_Module::Accept_Note = (mode == MultiMode) ? 3 : 0;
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

bool Win_Key_Down(const std::function<void()>& close, int a, int b, const QString& key, bool command)
{
    Q_UNUSED(a);
    Q_UNUSED(b);
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    const bool closeKey = code == 27 || (MacModule::MACX && command && key.at(0).toLower() == u'w');
    if (closeKey) {
        if (close)
            close();
        return true;
    }
    switch (code) {
    case 3:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31:
        // These go to New_ProgramModule::QVSACT, whose answer is the result.
        // The parameter controls take no keys yet, so with or without an
        // active one the key stays unhandled.
        return false;
    default:
        Key_Piano_Module::PlayNoteON(key);
        return true;
    }
}

} // namespace Win_Manage_Module

/*
 * Holds small pieces shared by the bank menus and the bridge from menu choices to the windows they
 * open. A handler passes an entry value, which ProgramArrangement or MultiArrangement turns into
 * one call on the matching loader. ProgramInfo works through the hooks in ProgramInfoWindow::Slot,
 * which Install fills if nothing else has.
 */
#include "main/ui/Menu_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "library/WriteDialogs.h"
#include "library/ui/ObjSelectDialog.h"
#include "library/ui/SelectLoadALLDialog.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SelectLoadDialog.h"
#include "library/ui/SetupLoader.h"
#include "library/ui/WriteARPDialog.h"
#include "library/ui/WritePRGDialog.h"
#include "library/ui/WriteObjDialog.h"
#include "library/ui/WriteSTPDialog.h"
#include "main/ui/Menu_Module_Windows.h"
#include "model/NQ4Class.h"
#include "program/ProgramInfoWindow.h"
#include "program/ui/VinfoP.h"

#include <QLatin1String>
#include <QWidget>

namespace Menu_Module {

QString Title(int number, const QString& name)
{
    // Number 12 with the name Piano gives "(12)  Piano"; with an empty name the text ends in the
    // two blanks.
    return QLatin1Char('(') + QString::number(number) + QLatin1String(")  ") + name;
}

void PopNAMM(QWidget* window, int x, int y)
{
    if (!window)
        return;
    constexpr int FullScreen = 1;
    // A dismissed menu returns 0, which is not FullScreen, so nothing toggles. The exclusive or
    // flips the full-screen bit alone and leaves other state, such as a maximized flag, as it was.
    if (ShowItems({{QStringLiteral("Full Screen ON/OFF"), FullScreen}}, x, y) == FullScreen)
        window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
}

} // namespace Menu_Module

namespace Menu_Module::Windows {

void ProgramArrangement(int channel, int program, ProgramEntry entry)
{
    switch (entry) {
    case ProgramEntry::Show: ProgramLoader::ShowMeX(channel, program); break;
    // SaveProgram and LoadProgram take the program first, while ShowMeX takes the channel first.
    // Both are plain ints, so swapped arguments would still compile.
    case ProgramEntry::Save: ProgramLoader::SaveProgram(program, channel); break;
    case ProgramEntry::Load: ProgramLoader::LoadProgram(program, channel); break;
    }
}

void MultiArrangement(int multi, MultiEntry entry)
{
    switch (entry) {
    case MultiEntry::Show: SetupLoader::ShowMeX(multi); break;
    case MultiEntry::Save: SetupLoader::SaveSetup(multi); break;
    case MultiEntry::Load: SetupLoader::LoadSetup(multi); break;
    }
}

void ProgramInfo(int program)
{
    using namespace Declaration_Module;
    ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Close);
    if (const ObjProgramClass* stored = NQ4OBJ ? NQ4OBJ->Program.find(program) : nullptr)
        ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::ShowMeObj, program, *stored);
}

void Install()
{
    if (!ProgramInfoWindow::Slot.installed())
        VinfoP::Install();
    WritePRG::Window::Install();
    WriteObj::Dialog::Install();
    WriteSTP::Dialog::Install();
    WriteARP::Dialog::Install();
    ObjSelect::Dialog::Install();
    SelectLoad::Dialog::Install();
    SelectLoadALL::Dialog::Install();
}

} // namespace Menu_Module::Windows

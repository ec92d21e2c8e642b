#pragma once

#include <QString>

class QWidget;

// The bank menus (File and MIDI of the program and multi banks) and the
// context menus of a program or multi in the bank browser.
namespace Menu_Module {

void PopUpPrgFile(int bank, int x, int y);
void PopUpPrgMIDI(int bank, int x, int y);
void HandlerPopUpBank(int bank, int code);
void PopUpSetupFile(int x, int y);
void PopUpSetupMIDI(int x, int y);
void HandlerPopUpSetupBank(int code);
void InitializeProgramBank(int bank);
void InitializeSetupBank();
void PopNAMM(QWidget* window, int x, int y);

void PopUpPrgInBank(int program, int x, int y);
void HandlerPopUpInBank(int code, int program, const QString& name);
void PopUpSetupInBank(int multi, int x, int y);
void HandlerPopUpSetupInBank(int code, int multi, const QString& name);

} // namespace Menu_Module

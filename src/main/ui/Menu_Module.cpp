#include "main/ui/Menu_Module.h"

namespace Menu_Module {

void PopUpPrgFile(int, int, int) {}
void PopUpPrgMIDI(int, int, int) {}
void HandlerPopUpBank(int, int) {}
void PopUpSetupFile(int, int) {}
void PopUpSetupMIDI(int, int) {}
void HandlerPopUpSetupBank(int) {}
void InitializeProgramBank(int) {}
void InitializeSetupBank() {}
void PopNAMM(QWidget*, int, int) {}
void PopUpPrgInBank(int, int, int) {}
void HandlerPopUpInBank(int, int, const QString&) {}
void PopUpSetupInBank(int, int, int) {}
void HandlerPopUpSetupInBank(int, int, const QString&) {}

} // namespace Menu_Module

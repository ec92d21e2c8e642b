#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"

// The receive engine's master receptions.

void FIFOClass::ReceiveBUFR_Master(const QByteArray&, int) {}
void FIFOClass::Receive_Edit_Master_MIDI(const QByteArray&) {}
void FIFOClass::Receive_Edit_Master_FX(const QByteArray& payload)
{
    if (auto& master = Declaration_Module::NQ4MASTER)
        master->SetFX(payload);
}
void FIFOClass::Receive_Edit_Master_EDIT(const QByteArray&) {}
void FIFOClass::Receive_Edit_Master_VOLP(const QByteArray&) {}
void FIFOClass::Receive_Edit_Master_MESS(const QByteArray&) {}

#include "device/FIFOClass.h"

#include "main/Program_Banks_Module.h"

// The receive engine's multi receptions.

void FIFOClass::ReceiveBUFR_Setup(const QByteArray&, int, int, int, int, int) {}
void FIFOClass::Receive_Edit_Setup_Base(const QByteArray&) {}
void FIFOClass::Receive_Edit_Setup_FX(const QByteArray& payload)
{
    if (auto& multi = Program_Banks_Module::NQ4SET) {
        multi->UnpackFX(payload);
        if (ShowSetupFX)
            ShowSetupFX();
    }
}
void FIFOClass::Receive_Edit_Setup_Zone(int, const QByteArray&) {}
void FIFOClass::Receive_Edit_SetupSumary(const QByteArray&) {}
void FIFOClass::Receive_ROM_SetupSumary(int, const QByteArray&) {}
void FIFOClass::ReceiveFUN_Multi(const QByteArray&, int, int, int, int, int) {}
void FIFOClass::ReceiveFUN_Multi_Base(const QByteArray&) {}
void FIFOClass::ReceiveFUN_Multi_FX(const QByteArray&) {}
void FIFOClass::ReceiveFUN_Multi_Zone(const QByteArray&, int) {}

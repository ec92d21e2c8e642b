#pragma once

#include <QByteArray>

struct FXAlgTables;

// The factory objects that travel with the editor: one text per object kind,
// the kind's numbered records in ascending order, kept as Qt resources.
// Each accessor reads its text on first use and keeps it for the rest of the
// run. The texts are written by scripts/make_factory_data.py.
namespace FactoryData {

QByteArray RT9_Program_Data();
QByteArray RT9_Setup_Data();
QByteArray RT9_FX_Chain_Data();
QByteArray RT9_Song_Data();
QByteArray RT9_KeyMap_Data();
QByteArray RT9_Alg_Data();
QByteArray RT9_Pat_Vel_Data();
QByteArray RT9_Pat_Shift_Data();
QByteArray RT9_Arp_Data();
QByteArray RT9_Pat_Int_Data();
// The FX presets, inside an FX preset bank section.
QByteArray FXPresetData();

// The effect algorithm catalogue's six tables, in the layouts and under the
// file names a capture from a keyboard writes, so captured files replace
// them unchanged. Written by the catalogue generator of the tests.
FXAlgTables FXAlgCatalogue();

// The factory text of an object type code; empty for sample settings and any
// type without one.
QByteArray ForType(int type);

} // namespace FactoryData

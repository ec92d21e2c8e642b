/*
 * Serves the factory texts and effect tables that are built into the program as Qt resources. Each
 * accessor the macro generates holds a static array filled by readResource on its first call, so
 * later calls open nothing. ForType turns a transfer type code into a call of one accessor, so
 * asking for one kind loads that kind alone. A resource that cannot be opened gives an empty
 * array, which is kept like any other result and not retried.
 */
#include "files/FactoryData.h"

#include "device/ProtocolNumbers.h"
#include "model/FX_Alg_Class.h"

#include <QFile>

// The factory texts live in a static library: naming the resource's
// initialiser keeps the linker from dropping it.
static void initFactoryResources() { Q_INIT_RESOURCE(factory); }

namespace {

QByteArray readResource(const char* name)
{
    // The comma expression registers the resources while the static is initialised, which happens
    // once and before the first file is opened.
    static const bool initialised = (initFactoryResources(), true);
    (void)initialised;
    QFile file(QStringLiteral(":/factory/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The accessor's name is also its file's name: RT9_Song_Data reads :/factory/RT9_Song_Data.txt, so
// renaming one means renaming the other.
#define RT9_FACTORY_TEXT(accessor)                                                                                     \
    QByteArray accessor()                                                                                              \
    {                                                                                                                  \
        static const QByteArray text = readResource(#accessor ".txt");                                                 \
        return text;                                                                                                   \
    }

namespace FactoryData {

RT9_FACTORY_TEXT(RT9_Program_Data)
RT9_FACTORY_TEXT(RT9_Setup_Data)
RT9_FACTORY_TEXT(RT9_FX_Chain_Data)
RT9_FACTORY_TEXT(RT9_Song_Data)
RT9_FACTORY_TEXT(RT9_KeyMap_Data)
RT9_FACTORY_TEXT(RT9_Alg_Data)
RT9_FACTORY_TEXT(RT9_Pat_Vel_Data)
RT9_FACTORY_TEXT(RT9_Pat_Shift_Data)
RT9_FACTORY_TEXT(RT9_Arp_Data)
RT9_FACTORY_TEXT(RT9_Pat_Int_Data)
RT9_FACTORY_TEXT(FXPresetData)

FXAlgTables FXAlgCatalogue()
{
    // The tables are passed by position, so their order must stay the one FXAlgTables takes them
    // in.
    static const FXAlgTables tables{
        readResource("FXAlg_Names.bin"),   readResource("FXAlg_ParametersDat.bin"),
        readResource("FXAlg_ParamNum.bin"), readResource("FXAlg_ParOffset.bin"),
        readResource("FXAlg_Categories.bin"), readResource("FX_Preset_Names.bin"),
    };
    return tables;
}

QByteArray ForType(int type)
{
    switch (type) {
    case TransferType::Program: return RT9_Program_Data();
    case TransferType::Multi: return RT9_Setup_Data();
    case TransferType::FXChain: return RT9_FX_Chain_Data();
    case TransferType::Song: return RT9_Song_Data();
    case TransferType::KeyMap: return RT9_KeyMap_Data();
    case TransferType::Algorithm: return RT9_Alg_Data();
    case TransferType::VelocityPattern: return RT9_Pat_Vel_Data();
    case TransferType::ShiftPattern: return RT9_Pat_Shift_Data();
    case TransferType::ArpPreset: return RT9_Arp_Data();
    case TransferType::IntonationTable: return RT9_Pat_Int_Data();
    case TransferType::FXPreset: return FXPresetData();
    // A failed read also gives an empty array, so a caller cannot tell the two apart.
    default: return QByteArray();
    }
}

} // namespace FactoryData

#undef RT9_FACTORY_TEXT

/*
 * Copies one effect box out of a stored chain: it lists chains and their boxes for display, makes
 * room at the destination when the mode inserts, and sends the chosen box. Destination turns mode
 * and box into the position that Prepare and SendBox take. Chains are looked up by number in the
 * store on each call, so without a store the names and lists are empty and no box is sent.
 */
#include "effects/FXBoxImport.h"

#include "app/Declaration_Module_Objects.h"
#include "device/Master_Module.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FXPresetNamesModule.h"
#include "model/NQ4Class.h"
#include "model/ObjFXChainClass.h"

namespace FXBoxImport {

namespace {

ObjFXChainClass* storedChain(int number)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->FXXChain.find(number) : nullptr;
}

} // namespace

QString Title(int mode)
{
    switch (mode) {
    case ImportAt:
    case ImportAfter:
        return QStringLiteral("Import FX Box From...");
    case Paste:
        return QStringLiteral("PasteFX Box From...");
    default:
        return {};
    }
}

// With box 3, ImportAfter gives 4, while the other modes keep 3.
int Destination(int mode, int box) { return mode == ImportAfter ? box + 1 : box; }

void Prepare(int mode, int slot, int destination)
{
    // The insertion itself sends nothing for a position past the last box.
    if (mode == ImportAt || mode == ImportAfter)
        Master_Module::COM_FXBOXInsert(slot, destination);
}

QString GridCaption(int number, int column)
{
    switch (column) {
    case 0:
        return QString::number(number);
    case 1: {
        const ObjFXChainClass* chain = storedChain(number);
        return chain ? chain->DisplayName() : QString();
    }
    default:
        return {};
    }
}

QList<BoxFace> BoxFaces(int number)
{
    ObjFXChainClass* chain = storedChain(number);
    if (!chain || !chain->OK())
        return {};
    // The count is read no further than the 16 boxes a chain can hold.
    const int count = chain->FUN_Box_Count();
    // Set_Par_Obj runs before the tables are read, here and in SendBox; the entries for a box are
    // read after its Set_Par_Box.
    chain->Set_Par_Obj();
    QList<BoxFace> faces;
    for (int box = 0; box < count && box < MaxBoxes; ++box) {
        chain->Set_Par_Box(box);
        const auto at = std::size_t(box);
        faces.append(BoxFace{FXPresetNamesModule::FXPresetName(chain->Tables().Box_IDno[at]),
                      chain->Tables().AlgCat[at].toUpper()});
    }
    return faces;
}

void SendBox(int number, int box, int destination)
{
    ObjFXChainClass* chain = storedChain(number);
    // The range is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!chain || !chain->OK() || box < 0 || box >= MaxBoxes)
        return;
    chain->Set_Par_Obj();
    // The box travels in entry 0 whatever its place in the chain: for box 5, FID[0] and DATAX[0]
    // hold that box's number and data, and FromBX[0] is 5.
    FXBoxObjClass sent;
    sent.FID[0] = chain->Tables().Box_IDno[std::size_t(box)];
    sent.DATAX[0] = chain->GET_BOX(box);
    sent.FromBX[0] = box;
    // An empty box block sends nothing.
    sent.SendBox(destination);
}

} // namespace FXBoxImport

/*
 * Keeps the state of an effects chain choice and of the rack, without any widgets. OrganizeChain
 * renews the chain map and Exists, passes the count to the chain window's hook and ends in
 * ManageBoxes, which arranges the rack from Exists and so must run after it is set. ShowFXSelect
 * is separate and only records a choice.
 */
#include "speech_front_end/QIVFXClass.h"

#include "app/Declaration_Module.h"
#include "program/ProgramChoosers.h"

#include <algorithm>

namespace {

// From this first box on, the five boxes shown would run past the rack's last.
constexpr int LastFullFirst = FXWindows::RackUnits - FXWindows::UnitsInView;

} // namespace

QIVFXClass::~QIVFXClass() { FXWindows::ChainChooser.remove(this); }

void QIVFXClass::ShowFXSelect(int kind, int channel, int layer, int chain)
{
    Declaration_Module::Cur_FXChain = chain;
    Declaration_Module::Cur_FXChannel = channel;
    C_Layer = layer;
    Declaration_Module::Cur_LayerPlus = kind;
    FXSelectTitle = FXSelect::Title(kind, channel, layer);
}

void QIVFXClass::OrganizeChain(int boxes)
{
    DrawChain(boxes);
    for (int box = 0; box < FXWindows::RackUnits; ++box)
        Exists[std::size_t(box)] = box < boxes;
    FXWindows::ChainWindow.run(&FXWindows::ChainWindowHooks::OrganizeChain, boxes);
    ManageBoxes(0);
}

void QIVFXClass::ManageBoxes(int first)
{
    Boxes = FXWindows::ArrangeRack(first, Exists);
    for (FXWindows::UnitPlace& place : Boxes) {
        // Only visible boxes are moved down by RackTop; hidden ones keep their parked position.
        if (place.visible)
            place.top += RackTop;
    }
    if (first <= LastFullFirst)
        mTopone = first;
}

void QIVFXClass::DrawChain(int boxes)
{
    NoOfFX = boxes;
    if (!VChainMapBox)
        return;
    QStringList rows;
    for (int box = 0; box < boxes; ++box)
        rows.append(FXWindows::ChainMapCaption(box));
    Z_FILLLIST(*VChainMapBox, rows);
}

void QIVFXClass::ChainMapSetCaption(int box)
{
    if (!VChainMapBox || box < 0)
        return;
    // Asking for row 3 of an empty list appends four blank rows, of which only the last gets a
    // caption.
    while (VChainMapBox->size() <= box)
        VChainMapBox->append(QString());
    (*VChainMapBox)[box] = FXWindows::ChainMapCaption(box);
}

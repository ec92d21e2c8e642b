/*
 * Works out rack positions and chain map captions, and passes chain and box arrivals on to the
 * windows through their hook slots. The layout functions return values and move nothing
 * themselves.
 */
#include "effects/FXWindows.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "effects/New_FXModule.h"
#include "model/FXChainClass.h"

#include <algorithm>

namespace FXWindows {

namespace {

constexpr int ParkedAbove = 2000;
constexpr int ParkPitch = 100;

} // namespace

std::array<UnitPlace, RackUnits> ArrangeRack(int first, const std::array<bool, RackUnits>& exists)
{
    std::array<UnitPlace, RackUnits> places;
    // Every unit starts hidden, so the loop below only has to place the visible ones. Box 0 parks
    // at -2000 and box 15 at -500.
    for (int box = 0; box < RackUnits; ++box)
        places[std::size_t(box)] = {false, box * ParkPitch - ParkedAbove};
    int top = 0;
    // A missing box takes no room but still uses up one of the five positions looked at: with
    // first 3 and box 4 absent, boxes 3, 5, 6 and 7 land at 0, 103, 206 and 309.
    for (int box = std::max(first, 0); box < RackUnits && box < first + UnitsInView; ++box) {
        if (!exists[std::size_t(box)])
            continue;
        places[std::size_t(box)] = {true, top};
        top += UnitPitch;
    }
    return places;
}

QString ChainMapCaption(int box)
{
    const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    const bool held = chain && box >= 0 && box < FXChainClass::BoxCount;
    return QString::number(box + 1) + u' ' + (held ? chain->AlgCat[std::size_t(box)] : QString());
}

void ShowFXEdit(int mode, int chain) { Openers.run(&OpenerHooks::ShowFXEdit, mode, chain); }

void ChainArrived(int boxes)
{
    // The chooser lays out the chain window's rack itself: once is enough.
    if (ChainChooser.has(&ChainChooserHooks::OrganizeChain))
        ChainChooser.run(&ChainChooserHooks::OrganizeChain, boxes);
    else
        ChainWindow.run(&ChainWindowHooks::OrganizeChain, boxes);
}

void BoxArrived(int box, int algorithm, int count, const QString& category)
{
    ChainChooser.run(&ChainChooserHooks::ChainMapSetCaption, box);
    // The map caption above is refreshed even during an exchange; only the two rack displays are
    // held back.
    if (New_FXModule::RecFX_ON && RecFX::FlagX == RecFX::ExchangeBoxes)
        return;
    ChainWindow.run(&ChainWindowHooks::Select_FX, box, algorithm, count, category);
    EffectWindow.run(&EffectWindowHooks::Select_FX, box, algorithm, count, category);
}

} // namespace FXWindows

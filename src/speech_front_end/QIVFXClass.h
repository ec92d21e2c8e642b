#pragma once

#include "effects/FXWindows.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The speaking front end's effects chain chooser: it records for which
// effects slot a chain is about to be chosen, with the choice's title, keeps
// the chain map's rows and lays out the chain window's rack of boxes. It
// presents nothing, lists no chains and applies none; a chain picked for the
// recorded slot is applied with FX_Module::SelectChain (Cur_LayerPlus,
// Cur_FXChannel, C_Layer, chain), as the chain chooser window does.
class QIVFXClass {
public:
    // Where the front end stacks the rack's boxes: from this top, at the
    // rack's pitch.
    static constexpr int RackTop = 68;

    QIVFXClass() = default;
    QIVFXClass(const QIVFXClass&) = delete;
    QIVFXClass& operator=(const QIVFXClass&) = delete;
    // Unhooks it from the chain model when it follows the edited chain.
    ~QIVFXClass();

    // The layer of a layer-insert choice, from 0.
    int C_Layer = 0;
    QString FXSelectTitle;
    // The first rack box ManageBoxes showed.
    int mTopone = 0;
    // The box count DrawChain was last given.
    int NoOfFX = 0;
    // The rows of the list attached as the chain map; no list is attached
    // until one is given.
    std::optional<QStringList> VChainMapBox;
    // The rack's boxes as OrganizeChain and ManageBoxes left them.
    std::array<bool, FXWindows::RackUnits> Exists{};
    std::array<FXWindows::UnitPlace, FXWindows::RackUnits> Boxes{};

    // Records the choice: Declaration_Module::Cur_FXChain, Cur_FXChannel,
    // C_Layer and Cur_LayerPlus (the slot kind, FXSelect::Kind), and the
    // title of the kind (empty for a kind the chooser has no slot for).
    // Nothing is shown, sent or spoken.
    void ShowFXSelect(int kind, int channel, int layer, int chain);
    // Sets the rack up for a chain of that many boxes (0 to 16): the chain
    // map draws them, boxes 0 to boxes - 1 exist, the open chain window lays
    // its own rack out and shows their effects, and the boxes are arranged
    // from box 0.
    void OrganizeChain(int boxes);
    // Shows the existing boxes among first to first + 4, stacked from
    // RackTop; every other box is hidden and parked at 100 x box - 2000. A
    // first box of 12 or more keeps the recorded mTopone.
    void ManageBoxes(int first);
    // Records the count; an attached chain map gets one row per box (none for 0).
    void DrawChain(int boxes);
    // An attached chain map grows to hold row `box` and that row gets the box's caption.
    void ChainMapSetCaption(int box);
    static void Z_FILLLIST(QStringList& list, const QStringList& items) { list = items; }
};

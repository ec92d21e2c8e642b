/*
 * Turns a click on a parameter's value box into an edit, a menu or a chooser, and the end of an
 * envelope drag into a moved graph point. InstallMenuHandlers binds the functions to the control
 * families, and the action passed to each handler supplies its arguments. A click handler looks up
 * the table entry, checks its indices, then lets the entry's range and id pick the response. The
 * entries' Min and Max must therefore be set before a click can be answered properly.
 */
#include "program/New_ProgramModule_Menus.h"

#include "app/Declaration_Module.h"
#include "app/SongSelectView.h"
#include "controls/ParameterFamily.h"
#include "organ/DW6_Module.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramChoosers.h"
#include "program/ProgramViews.h"

namespace New_ProgramModule {

namespace {

using Layer_Module::NothingChosen;

// Null for an id outside the table, so an empty table answers null for every id. The pointer goes
// into the vector itself: don't keep it across a rebuild of the table.
QvSVirPRGCont* entryOf(std::vector<QvSVirPRGCont>& table, int id)
{
    return id >= 0 && id < int(table.size()) ? &table[std::size_t(id)] : nullptr;
}

// The range must match exactly: layer entry 41, defined as 0 to 1, flips on a click, while entry
// 10, 0 to 7, opens a menu.
bool isTwoValued(const QvSVirPRGCont& entry) { return entry.Min == 0 && entry.Max == 1; }
bool isThreeValued(const QvSVirPRGCont& entry) { return entry.Min == 0 && entry.Max == 2; }

// A switch flips by the stored value, not by what the control last showed.
int flipped(int stored) { return stored == 0 ? 1 : 0; }

// The value menu of a layer parameter with that layer entry's own range.
int layerMenu(int layerId, QPoint at)
{
    // The range comes from the layer entry, not from the common entry that was clicked. A missing
    // layer entry counts as a closed menu, so the caller changes nothing.
    const QvSVirPRGCont* layerEntry = entryOf(QVSLAY, layerId);
    if (!layerEntry)
        return NothingChosen;
    return Layer_Module::PopMenuLayerPar(Declaration_Module::CUR_LAYER, layerId, layerEntry->Min, layerEntry->Max,
                                         at.x(), at.y());
}

// The common entries whose values a layer parameter describes: the program's
// own functions 2 and 4, its ASR 2 trigger and its LFO 2.
int describingLayerId(int commonId)
{
    // The result picks both the value list and its range: a click on common entry 71 opens the
    // menu of layer parameter 103. With -1 no menu opens.
    switch (commonId) {
    case 68: case 69: case 78: case 79: return 112;
    case 67: case 77: return 120;
    case 61: return 91;
    case 71: return 103;
    case 75: return 104;
    default: return -1;
    }
}

} // namespace

void PCMN_ShowMenu(int channel, int id, int dx, int dy)
{
    QvSVirPRGCont* entry = entryOf(QVSCOM, id);
    // The table and the value store can differ in length, so the id is checked against both before
    // the store is read.
    if (!entry || !ValidChannel(channel) || id >= int(PRG_COM[0].size()))
        return;
    const int stored = PRG_COM[std::size_t(channel)][std::size_t(id)];
    // The range tests come before the switch on the id, so an entry with range 0 to 1 flips
    // whatever its id.
    if (isTwoValued(*entry)) {
        entry->PutValue(channel, 0, flipped(stored));
        return;
    }
    if (isThreeValued(*entry)) {
        // A stored 2 wraps to (2 + 1) % 3 = 0. A stored value outside 0 to 2 stays as it is, and
        // no menu opens for it either.
        if (stored >= 0 && stored <= 2)
            entry->PutValue(channel, 0, (stored + 1) % 3);
        return;
    }
    switch (id) {
    case 84: FXSelect::ShowMe(FXSelect::ProgramInsert, channel, 0, stored); return;
    case 96: FXSelect::ShowMe(FXSelect::ProgramAux1, channel, 0, stored); return;
    case 108: FXSelect::ShowMe(FXSelect::ProgramAux2, channel, 0, stored); return;
    case 8: SongSelectView::ShowMe(QStringLiteral("PRGR"), channel, 0, 0, 0); return;
    default: break;
    }
    int chosen = NothingChosen;
    if (id == 90 || id == 91) {
        // The aux sends' modulation sources open at the pointer itself.
        const QPoint at = MenuPlace(0, 0);
        // Parameter 14 selects the list, but the range is the common entry's own, unlike in
        // layerMenu.
        chosen = Layer_Module::PopMenuLayerPar(Declaration_Module::CUR_LAYER, 14, entry->Min, entry->Max, at.x(),
                                               at.y());
    } else if (const int layerId = describingLayerId(id); layerId >= 0) {
        chosen = layerMenu(layerId, MenuPlace(dx, dy));
    } else {
        return;
    }
    // Compared with the sentinel rather than with 0, since 0 can be a real choice.
    if (chosen != NothingChosen)
        entry->PutValue(channel, 0, chosen);
}

void LAYR_ShowMenu(int channel, int layer, int id, int dx, int dy)
{
    QvSVirPRGCont* entry = entryOf(QVSLAY, id);
    if (!entry || !ValidChannel(channel) || !ValidLayer(layer))
        return;
    const int stored = PRG_LAY[std::size_t(channel)][std::size_t(layer)][std::size_t(id)];
    const int currentLayer = Declaration_Module::CUR_LAYER;
    const QPoint at = MenuPlace(dx, dy);
    int chosen = NothingChosen;
    // Tested before the range, so an entry of this group opens the source list even if its range
    // is 0 to 1. The 9 stands in for the entry's own id when the list is picked.
    if (entry->Group == ParameterFamily::AlgorithmModulationGroup) {
        // An algorithm block's modulation source: the full source list.
        chosen = Layer_Module::PopMenuLayerPar(currentLayer, 9, entry->Min, entry->Max, at.x(), at.y());
    } else if (isTwoValued(*entry)) {
        // No menu opens here; the flipped value goes to the PutValue at the end like a chosen one.
        chosen = flipped(stored);
    } else if (id == 300) {
        AlgBank::ShowMe(currentLayer);
        return;
    } else if (id == 301) {
        // "NONE" (127) lies outside the entry's range, so the choice is
        // applied directly, once, rather than through PutValue.
        chosen = Layer_Module::PopMenuLayerPar(currentLayer, 301, entry->Min, entry->Max, at.x(), at.y());
        if (chosen != NothingChosen) {
            // With PutValue bypassed, the entry's value and the change handling each have to be
            // brought up to date here.
            entry->mValue = chosen;
            LAYR_ValueChanged(channel, layer, 301, chosen);
        }
        return;
    } else if (id == 0 || id == 1) {
        KeyMSel::ShowMe(currentLayer, false, id, stored, at.x(), at.y());
        return;
    } else {
        chosen = Layer_Module::PopMenuLayerPar(currentLayer, id, entry->Min, entry->Max, at.x(), at.y());
    }
    if (chosen != NothingChosen)
        entry->PutValue(channel, layer, chosen);
}

void LAYR_ShowInsertChain(int channel, int layer)
{
    if (!ValidChannel(channel) || !ValidLayer(layer))
        return;
    FXSelect::ShowMe(FXSelect::LayerInsert, channel, layer,
                     PRG_LAY[std::size_t(channel)][std::size_t(layer)][std::size_t(ParameterFamily::InsertChainId)]);
}

void DW6L_ShowMenu(int channel, int id, int dx, int dy)
{
    QvSVirPRGCont* entry = entryOf(QVSDW6, id);
    if (!entry || !ValidChannel(channel) || id >= int(PRG_DW6[0].size()))
        return;
    if (isTwoValued(*entry)) {
        entry->PutValue(channel, 0, flipped(PRG_DW6[std::size_t(channel)][std::size_t(id)]));
        return;
    }
    const QPoint at = MenuPlace(dx, dy);
    // The list is picked by the entry's Param, not by its id as in the layer menus.
    const int chosen = DW6_Module::PopMenuDW6Par(entry->Param, entry->Min, entry->Max, at.x(), at.y());
    if (chosen != NothingChosen)
        entry->PutValue(channel, 0, chosen);
}

namespace {

// One row maps a run of consecutive ids to consecutive points of one graph, either their levels or
// their times.
struct EnvelopePoints {
    int first;
    int last;
    int graph;
    bool level;
    int firstPoint;
    int levelShift;   // the graphs of envelopes 2 and 3 hold -100..100 as 0..200
};

// The search stops at the first matching row, so the id ranges must not overlap. Entry 144 has a
// row of its own because ids 35 to 40 hold just six amp levels; it starts at point 7.
constexpr EnvelopePoints EnvelopeRows[] = {
    {28, 34, LAYRView::AmpEnvelope, false, 1, 0}, {35, 40, LAYRView::AmpEnvelope, true, 1, 0},
    {144, 144, LAYRView::AmpEnvelope, true, 7, 0}, {44, 50, LAYRView::Envelope2, false, 1, 0},
    {51, 57, LAYRView::Envelope2, true, 1, 100},   {60, 66, LAYRView::Envelope3, false, 1, 0},
    {67, 73, LAYRView::Envelope3, true, 1, 100},
};

} // namespace

// Channel and layer are ignored: the graphs reached are those of the hooks current at the time.
// Ids outside the rows do nothing.
void LAYR_Par_MouseUp(int /*channel*/, int /*layer*/, int id, int value)
{
    for (const EnvelopePoints& row : EnvelopeRows) {
        if (id < row.first || id > row.last)
            continue;
        const LAYRView::EnvelopeHooks graphs = LAYRView::Envelopes.current();
        // Id 53 with value -20 falls in the row 51 to 57: point 1 + (53 - 51) = 3, level -20 + 100
        // = 80.
        const int point = row.firstPoint + (id - row.first);
        if (row.level && graphs.SetValueY)
            graphs.SetValueY(row.graph, point, value + row.levelShift);
        else if (!row.level && graphs.SetValueX)
            graphs.SetValueX(row.graph, point, value);
        // Follows the setting of the point, so that this call and the repaint after it work with
        // the new position. Each hook may be unset and is tested by itself.
        if (graphs.ParEnvel)
            graphs.ParEnvel(row.graph);
        if (graphs.PaintMe)
            graphs.PaintMe(row.graph);
        return;
    }
}

void InstallMenuHandlers()
{
    using Kind = QvSVirPRGCont::HandlerKind;
    using Action = QvSVirPRGCont::ParameterAction;
    QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::ProgramCommon, [](QvSVirPRGCont&, const Action& a) {
        PCMN_ShowMenu(a.channel, a.id, a.x, a.y);
    });
    // For the layer family the action's index is the layer; the program-common and organ handlers
    // have no use for it.
    QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::Layer, [](QvSVirPRGCont&, const Action& a) {
        LAYR_ShowMenu(a.channel, a.index, a.id, a.x, a.y);
    });
    // The layer family routes the insert chain entry's menu to its group.
    QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::InsertChainGroup,
                              [](QvSVirPRGCont&, const Action& a) { LAYR_ShowInsertChain(a.channel, a.index); });
    QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::OrganMode, [](QvSVirPRGCont&, const Action& a) {
        DW6L_ShowMenu(a.channel, a.id, a.x, a.y);
    });
    QvSVirPRGCont::setHandler(Kind::MouseUp, ParameterFamily::Layer, [](QvSVirPRGCont&, const Action& a) {
        LAYR_Par_MouseUp(a.channel, a.index, a.id, a.value);
    });
}

} // namespace New_ProgramModule

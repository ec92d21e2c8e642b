// The edited program against its per-parameter values and its views: the
// common block expanded into CMN_E and written back, the per-layer summary,
// the organ-mode value writer, the display operations that fill the
// parameter tables, and the captions the program's windows show.
#include "model/BlockBytes.h"
#include "model/EditFollowers.h"
#include "model/NQ4ProgClass.h"
#include "model/SendTypeIds.h"
#include "model/StoredProgramImage.h"

#include <algorithm>

#include "algorithm/AlgControl.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/ArpEditView.h"
#include "device/DumpReq_Module.h"
#include "device/EditBuffers.h"
#include "device/NRPN_Module_Organ.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "organ/DW6WinView.h"
#include "program/MixerPView.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Appliers.h"
#include "program/LAYRPageView.h"
#include "program/PrgCOMMView.h"
#include "program/ProgramEditViews.h"
#include "program/ProgramViews.h"

namespace {

constexpr int OrganModeMarker = 120;
// Bytes of the common block this file reads or writes.
using ProgramImage::CommonLength;

bool validChannel(int channel) { return channel >= 0 && channel < 16; }

// Reads of a block: a byte the block does not hold reads as 0, so a short
// block expands to zeros instead of reading past its end.
using BlockBytes::byteAt;
int signedAt(const QByteArray& block, int at)
{
    const int b = byteAt(block, at);
    return b >= 128 ? b - 256 : b;
}
int wordAt(const QByteArray& block, int at) { return byteAt(block, at) * 256 + byteAt(block, at + 1); }

// Writes into a block: a byte the block does not hold is not written, so a
// short block is never grown with invented bytes.
using BlockBytes::putByte;
void putSigned(QByteArray& block, int at, int value) { putByte(block, at, value < 0 ? value + 256 : value); }
void putWord(QByteArray& block, int at, int value)
{
    const int high = value / 256;
    putByte(block, at, high);
    putByte(block, at + 1, value - 256 * high);
}
// Controller assignments: a negative value means "none" and is stored as 255.
void putAssignment(QByteArray& block, int at, int value) { putByte(block, at, value < 0 ? 255 : value); }

QString categoryName(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

} // namespace

// ---- Expansion and write-back ----------------------------------------------

void NQ4ProgClass::SetCommonEXP()
{
    const QByteArray& c = DAT_C;
    auto& e = CMN_E;
    P_VersionMj = byteAt(c, 31);
    P_VersionMn = byteAt(c, 32);
    ProgramLayerNo = byteAt(c, 35);
    ProgramCatM = byteAt(c, 5);
    ProgramCatS = byteAt(c, 6);
    ID_Insert = wordAt(c, 84);
    ID_Aux1 = wordAt(c, 96);
    ID_Aux2 = wordAt(c, 108);
    DW6on = byteAt(c, 132) == OrganModeMarker;
    e[8] = wordAt(c, 7);
    for (int id = 40; id <= 52; ++id)
        e[std::size_t(id)] = byteAt(c, id);
    e[52] = byteAt(c, 52) % 2;
    e[55] = signedAt(c, 55);
    e[58] = signedAt(c, 58);
    e[57] = byteAt(c, 57);
    for (int id = 61; id <= 79; ++id)
        e[std::size_t(id)] = byteAt(c, id);
    e[84] = ID_Insert;
    e[96] = ID_Aux1;
    e[108] = ID_Aux2;
    const int routing = byteAt(c, 83);
    e[83] = routing & 1;
    e[SendTypeIds::Aux1] = (routing >> 1) & 1;
    e[SendTypeIds::Aux2] = (routing >> 2) & 1;
    e[86] = byteAt(c, 86) % 128;
    e[186] = byteAt(c, 86) / 128;
    e[87] = byteAt(c, 87) % 128;
    e[187] = byteAt(c, 87) / 128;
    e[90] = byteAt(c, 90);
    e[91] = byteAt(c, 91);
    e[95] = byteAt(c, 95) % 2;
    e[107] = byteAt(c, 107) % 2;
    e[37] = signedAt(c, 37);
    e[53] = signedAt(c, 53);
    e[38] = byteAt(c, 38);
    const int modes = byteAt(c, 36);
    e[100] = (modes >> 2) & 1;
    GlobalsON = e[100] != 0;
    e[102] = modes & 1;
    e[103] = (modes >> 4) & 1;
    e[104] = (modes >> 1) & 1;
    e[105] = (modes >> 3) & 1;
    e[199] = (modes >> 7) & 1;
}

void NQ4ProgClass::CollectCommon()
{
    QByteArray& c = DAT_C;
    const auto& e = CMN_E;
    for (int id = 40; id <= 52; ++id)
        putAssignment(c, id, e[std::size_t(id)]);
    putWord(c, 7, e[8]);
    putByte(c, 35, ProgramLayerNo);
    putByte(c, 5, ProgramCatM);
    putByte(c, 6, ProgramCatS);
    putByte(c, 54, e[55] < 0 ? 255 : 0);
    putSigned(c, 55, e[55]);
    putSigned(c, 58, e[58]);
    putByte(c, 57, e[57]);
    putWord(c, 84, e[84]);
    ID_Insert = e[84];
    putByte(c, 86, e[86] + 128 * e[186]);
    putByte(c, 87, e[87] + 128 * e[187]);
    putByte(c, 90, e[90]);
    putByte(c, 91, e[91]);
    putByte(c, 95, (byteAt(c, 95) / 2) * 2 + e[95]);
    putByte(c, 107, (byteAt(c, 107) / 2) * 2 + e[107]);
    putWord(c, 96, e[96]);
    ID_Aux1 = e[96];
    putWord(c, 108, e[108]);
    ID_Aux2 = e[108];
    putSigned(c, 37, e[37]);
    putSigned(c, 53, e[53]);
    putByte(c, 38, e[38]);
    putByte(c, 83, e[83] + 2 * e[SendTypeIds::Aux1] + 4 * e[SendTypeIds::Aux2]);
    const int oldModes = byteAt(c, 36);
    putByte(c, 36,
            e[102] + 2 * e[104] + 4 * e[100] + 8 * (e[105] == 1 ? 1 : 0) + 16 * (e[103] == 1 ? 1 : 0)
                + (oldModes & 0x60) + 128 * e[199]);
    for (int id = 61; id <= 79; ++id)
        putByte(c, id, e[std::size_t(id)]);
}

void NQ4ProgClass::Set_LayerDataEXP(int layer)
{
    if (layer < 0 || layer > 32)
        return;
    const QByteArray& record = LAY_X[std::size_t(layer)].MLbL;
    const std::size_t at = std::size_t(layer);
    LayerCatM[at] = byteAt(record, 16);
    LayerCatS[at] = byteAt(record, 17);
    LayFXMode[at] = byteAt(record, 280);
    ID_LayInsert[at] = wordAt(record, 276);
    // The layer map gives the algorithm's two bytes; until the map is
    // loaded, the positions every layer record has (158 high, 160 low).
    const auto& map = Program_Banks_Module::LMN;
    const bool mapped = map[299] != 0 || map[300] != 0;
    ID_Alg[at] = byteAt(record, mapped ? map[299] : 158) * 256 + byteAt(record, mapped ? map[300] : 160);
}

void NQ4ProgClass::UpDateDW6(int id, int value, bool send)
{
    int sent = value;
    auto store = [&](int byte) {
        if (id >= 0 && id < DAT_K.size())
            DAT_K[id] = char(byte & 0xFF);
    };
    if (id == 5) {
        sent = value == 0 ? 255 : 0;
        store(sent);
    } else if (id >= 7 && id <= 9) {
        sent = value == 1 ? 255 : 0;
        store(sent);
    } else if (New_ProgramModule::DW6_IsSigned(id)) {
        store(value < 0 ? value + 256 : value);
    } else if (id == 40) {
        store(value);
    }
    if (!send)
        return;
    // The program's own channel: the edit object of that channel, which may
    // not be the channel the user is looking at.
    const int channel = OwnChannel();
    if (validChannel(channel))
        NRPN_Module::Send_NRPN_DW6(channel, id, sent);
}

int NQ4ProgClass::OwnChannel() const
{
    for (int channel = 0; channel < 16; ++channel)
        if (Program_Banks_Module::NQ4EDIT[std::size_t(channel)].get() == this)
            return channel;
    // A program held for a window or a copy belongs to no channel: it edits
    // what the user looks at.
    return Declaration_Module::CUR_CHANNEL;
}

// ---- Display -----------------------------------------------------------------

void NQ4ProgClass::Bring_Program(int channel)
{
    if (DAT_C.size() <= 9)
        return;
    Display_Common(channel);
    if (DW6on) {
        Display_DW6(channel);
        Display_Layer(channel, 0);
        return;
    }
    const int layers = std::clamp(ProgramLayerNo, 0, 32);
    for (int i = 0; i < layers; ++i) {
        Display_Layer(channel, i);
    }
}

void NQ4ProgClass::Display_Common(int channel) const
{
    using namespace Declaration_Module;
    if (!validChannel(channel))
        return;
    // The channel's button, its speaking front end entry and the program
    // display name what the channel now plays.
    NQ4_Program_Setup_Module::Show_Edited_Program(channel);

    DW6_MODE[std::size_t(channel)] = DW6on;
    New_ProgramModule::APL_PrgCom(channel, CMN_E);

    const auto& page = PrgCOMMView::Slot;
    if (DW6on) {
        // An organ-mode program has no common page.
        page.run(&PrgCOMMView::Hooks::Close);
    } else if (channel == CUR_CHANNEL && page.installed()) {
        page.run(&PrgCOMMView::Hooks::SetCaptions, CommonCaptions(ProgramLayerNo), ProgramCatM, ProgramCatS);
        page.run(&PrgCOMMView::Hooks::Set_BLayers, std::clamp(ProgramLayerNo, 1, 32) - 1);
        page.run(&PrgCOMMView::Hooks::DisplayProg, channel);
    }
    // An organ-mode program has no layers to edit.
    if (DW6on)
        LAYRPageView::Slot.run(&LAYRPageView::Hooks::Close);

    const auto& organ = DW6WinView::Slot;
    if (!DW6on) {
        // The organ window shows organ programs only, of any channel.
        organ.run(&DW6WinView::Hooks::Close);
    } else if (channel == CUR_CHANNEL && organ.installed()) {
        organ.run(&DW6WinView::Hooks::SetCaptions, CommonCaptions(std::nullopt).mid(0, 3));
        organ.run(&DW6WinView::Hooks::DisplayCOM, channel);
    }
    if (DW6on)
        DumpReq_Module::ASK_PROGRAM_DW6(0, channel);

    // The write dialog always shows the current channel's program, whichever
    // channel's block came; another channel's block, before the current
    // one's has come, brings no name to show.
    if (WritePRGView::Slot.installed()) {
        if (const NQ4ProgClass* current = Program_Banks_Module::EditedProgram(CUR_CHANNEL);
            current && current->HoldsName())
            WritePRGView::Slot.run(&WritePRGView::Hooks::Prog_Set, current->ProgramName(), current->ProgramCatM,
                                   current->ProgramCatS);
    }
    MixerPView::Slot.run(&MixerPView::Hooks::UpChannel, channel);
}

QStringList NQ4ProgClass::CommonCaptions(std::optional<int> layers) const
{
    QStringList captions(5);
    captions[0] = QString::fromLatin1(ProgramName());
    captions[1] = categoryName(Program_Banks_Module::CategoryPrg_M, ProgramCatM);
    if (ProgramCatM >= 0 && ProgramCatM < Program_Banks_Module::CategoryPrg_S.size())
        captions[2] = categoryName(Program_Banks_Module::CategoryPrg_S[ProgramCatM], ProgramCatS);
    if (layers)
        captions[3] = QStringLiteral("Layers:") + QString::number(*layers);
    return captions;
}

QStringList NQ4ProgClass::LayerCaptions(int layer) const
{
    QStringList captions(3);
    if (layer < 0 || layer > 32)
        return captions;
    const std::size_t at = std::size_t(layer);
    captions[0] = QStringLiteral("%1   ").arg(layer + 1, 2, 10, QLatin1Char('0')) + QString::fromLatin1(LAY_X[at].Layer_Name());
    captions[1] = Program_Banks_Module::CategoryPrg_L.value(LayerCatM[at]);
    return captions;
}

void NQ4ProgClass::Display_Layer(int channel, int layer) const
{
    using namespace Declaration_Module;
    if (!validChannel(channel) || layer < 0 || layer > 32)
        return;
    const LayerIntClass& source = LAY_X[std::size_t(layer)];
    const auto& values = source.DAT_L;
    New_ProgramModule::APL_StdLayer(channel, layer, values);
    const bool current = channel == CUR_CHANNEL;

    if (DW6on) {
        if (current)
            DumpReq_Module::ASK_PROGRAM_VPT(0, channel);
        return;
    }

    if (Alg_Fun_Module::AlgCnt) {
        using namespace ModToVP_module;
        const std::size_t l = std::size_t(layer);
        Alg_Fun_Module::AlgCnt->ALGTYPECONFIG(
            ModBox(channel, 0)[l][FunctionSlot], ModBox(channel, 1)[l][FunctionSlot],
            ModBox(channel, 2)[l][FunctionSlot], ModBox(channel, 3)[l][FunctionSlot]);
    }
    // Both layer summaries show the stereo switch and the key maps alike.
    const auto showKeyMaps = [&](const ViewSlot<LayerSummaryHooks>& view) {
        view.run(&LayerSummaryHooks::SetValue, QStringLiteral("ParS"), layer, values[6]);
        view.run(&LayerSummaryHooks::SetVisible, QStringLiteral("ParK2"), layer, values[6] != 0);
        view.run(&LayerSummaryHooks::SetValue, QStringLiteral("ParK1"), layer, values[0]);
        view.run(&LayerSummaryHooks::SetValue, QStringLiteral("ParK2"), layer, values[1]);
    };
    if (current && LayerMixerView::Slot.installed()) {
        const auto& mixer = LayerMixerView::Slot;
        showKeyMaps(mixer);
        const auto& rows = GEN_StrLayer_Module::PARAMLAY;
        for (int row = 0; row < int(rows.size()); ++row)
            mixer.run(&LayerSummaryHooks::SetRowValue, row, layer, values[std::size_t(rows[std::size_t(row)])]);
    }
    if (current)
        showKeyMaps(LayerArrayView::Slot);
    // The group level window filters by the channel it took its reference
    // from, which need not be the current one any more.
    GroupLevelView::Slot.run(&GroupLevelView::Hooks::UpdateControls, channel, layer);
    if (current && layer == CUR_LAYER && LAYRPageView::Slot.installed()) {
        const auto& page = LAYRPageView::Slot;
        page.run(&LAYRPageView::Hooks::SetCaptions, LayerCaptions(layer));
        page.run(&LAYRPageView::Hooks::DisplayLayer);
        page.run(&LAYRPageView::Hooks::DisplayAlg);
    }
}

void NQ4ProgClass::Display_DW6(int channel) const
{
    if (!validChannel(channel))
        return;
    New_ProgramModule::APL_DW6Layer(channel, DAT_K);
    if (channel == Declaration_Module::CUR_CHANNEL)
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, 0);
}

void NQ4ProgClass::Display_Arp(int channel) const
{
    if (channel == Declaration_Module::CUR_CHANNEL)
        ArpEditView::Slot.run(&ArpEditView::Hooks::Arrange_Arp_Prg, DAT_ARP);
}

void NQ4ProgClass::Display_VPT(int channel) const
{
    if (!validChannel(channel) || !DW6on)
        return;
    New_ProgramModule::APL_DW6Layer_VP(channel, DAT_K);
    using namespace Declaration_Module;
    if (channel == CUR_CHANNEL) {
        DW6WinView::Slot.run(&DW6WinView::Hooks::DisplayLayer);
        DW6WinView::Slot.run(&DW6WinView::Hooks::DisplayKB);
    }
}

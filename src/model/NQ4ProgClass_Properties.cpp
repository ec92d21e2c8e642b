// Two read-only views of the edited program: the list of effects chains and
// algorithms it uses, and one layer's summary strip in the program-common
// window.
#include "model/NQ4ProgClass.h"

#include "app/Declaration_Module.h"
#include "model/EditObjects.h"
#include "model/NQ4Class.h"
#include "program/ProgramViews.h"
#include "texts/NQ4_Labels_Module.h"

namespace {

// Program-common ids of the three program chains.
constexpr int InsertChainId = 84;
constexpr int Aux1ChainId = 96;
constexpr int Aux2ChainId = 108;

// Layer ids.
constexpr int KeyMap1Id = 0;
constexpr int KeyMap2Id = 1;
constexpr int StereoId = 6;
constexpr int LevelId = 76;
constexpr int FirstAsrIds[] = {88, 89, 90, 93, 94, 95};
constexpr int KeyZoneLowId = 106;
constexpr int KeyZoneHiId = 107;
constexpr int LayerInsertChainId = 277;
constexpr int LayerFXModeId = 280;
constexpr int LayerFXFromId = 281;
constexpr int AlgorithmId = 300;

QString chainName(int chain)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    if (!store || chain < 0 || std::size_t(chain) >= store->FXXChain.size())
        return QString();
    return store->FXXChain[std::size_t(chain)].DisplayName();
}

// "NONE" for chain 0, else the number and the chain's name.
QString chainText(int chain)
{
    if (chain == 0)
        return QStringLiteral("NONE");
    return QString::number(chain) + QLatin1Char(' ') + chainName(chain);
}

} // namespace

void NQ4ProgClass::GetProgramProperty(STCollection& list)
{
    list.Add(QStringLiteral("FX Insert: ") + chainText(CMN_E[InsertChainId]));
    list.Add(QStringLiteral("Aux 1: ") + chainText(CMN_E[Aux1ChainId]));
    list.Add(QStringLiteral("Aux 2: ") + chainText(CMN_E[Aux2ChainId]));
    if (DW6on) {
        list.Add(QStringLiteral("Layers: DW6"));
        return;
    }
    list.Add(QStringLiteral("Layers: ") + QString::number(ProgramLayerNo));
    const int layers = std::clamp(ProgramLayerNo, 0, 32);
    for (int i = 0; i < layers; ++i) {
        LayerIntClass& layer = LAY_X[std::size_t(i)];
        const QString head = QStringLiteral("Layer ") + QString::number(i + 1);
        if (layer.MLbL.isEmpty()) {
            list.Add(head + QStringLiteral(" NO DATA!"));
            list.Add(Declaration_Module::NL);
            continue;
        }
        // Expanded afresh, so the lines show the record and not values that
        // were edited but never collected.
        layer.SETLayer(i, QByteArray(layer.MLbL));
        const auto& values = layer.DAT_L;
        switch (values[LayerFXModeId]) {
        case 0:
            list.Add(head + QStringLiteral(" FX: PROGRAM"));
            break;
        case 1:
            list.Add(head + QStringLiteral(" FX: ") + chainText(values[LayerInsertChainId]));
            break;
        case 2:
            // The source layer counts from 0; it is shown counted from 1, as
            // the layer value texts show it.
            list.Add(head + QStringLiteral(" FX: -> Layer FX ") + QString::number(values[LayerFXFromId] + 1));
            break;
        default:
            break;
        }
        const int algorithm = values[AlgorithmId];
        list.Add(head + QStringLiteral(" ALG: ")
                 + (algorithm == 0 ? QStringLiteral("NONE") : QString::number(algorithm)));
    }
}

void NQ4ProgClass::Set_Summary(int channel, int layer) const
{
    using namespace Declaration_Module;
    if (PrgCOMM_Win != 1 || channel != CUR_CHANNEL || DW6on || layer < 0 || layer > 31)
        return;
    const LayerIntClass& source = LAY_X[std::size_t(layer)];
    const auto& values = source.DAT_L;
    PrgCOMMView::LayerSummary summary;
    summary.name = QString::fromLatin1(source.Layer_Name());
    summary.keyMap1 = values[KeyMap1Id];
    summary.keyMap2 = values[StereoId] < 1 ? 0 : values[KeyMap2Id];
    summary.gain = NQ4_Labels_Module::PEPDB(values[LevelId]);
    summary.keyZoneLow = values[KeyZoneLowId];
    summary.keyZoneHigh = values[KeyZoneHiId];
    for (std::size_t i = 0; i < summary.asr.size(); ++i)
        summary.asr[i] = values[std::size_t(FirstAsrIds[i])];
    if (PrgCOMMView::SetLayerSummary)
        PrgCOMMView::SetLayerSummary(layer, summary);
    if (ShowSummaryRow)
        ShowSummaryRow(layer);
}

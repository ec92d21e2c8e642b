// A read-only view of the edited program: the list of effects chains and
// algorithms it uses.
#include "model/NQ4ProgClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "model/EditObjects.h"
#include "model/NQ4Class.h"

namespace {

// Program-common ids of the three program chains.
constexpr int InsertChainId = 84;
constexpr int Aux1ChainId = 96;
constexpr int Aux2ChainId = 108;

// Layer ids.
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
        layer.SETLayer(OwnChannel(), i, QByteArray(layer.MLbL));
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

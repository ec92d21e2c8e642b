#include "library/ArrangementChoosers.h"

#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"

namespace {

bool chainKind(const QString& kind)
{
    return kind == ArrangementKind::Insert || kind == ArrangementKind::Aux1 || kind == ArrangementKind::Aux2
           || kind == ArrangementKind::LayerInsert;
}

} // namespace

namespace ObjSelect {

int ShowMe(const SetupArrangeClass& arrangement, const QString& kind, int current, const QString& text)
{
    const Hooks hooks = Slot.current();
    return hooks.ShowMe ? hooks.ShowMe(arrangement, kind, current, text) : -1;
}

int LastNumber(const QString& kind)
{
    if (chainKind(kind))
        return SetupArrangeClass::LastChain;
    if (kind == ArrangementKind::LayerAlg)
        return SetupArrangeClass::LastAlg;
    if (kind == ArrangementKind::Program || kind == QLatin1String("SETUP"))
        return SetupArrangeClass::LastProgram;
    return 0;
}

QString StoredName(const NQ4Class& store, const QString& kind, int number)
{
    if (chainKind(kind)) {
        const auto* chain = store.FXXChain.find(number);
        return chain && chain->OK() ? chain->DisplayName() : QString();
    }
    if (kind == ArrangementKind::LayerAlg) {
        const auto* alg = store.Alg.find(number);
        return alg && alg->OK() ? QStringLiteral("Alg ") + QString::number(number) : QString();
    }
    if (kind == ArrangementKind::Program) {
        const auto* program = store.Program.find(number);
        return program && program->OK() ? program->DisplayName() : QString();
    }
    if (kind == QLatin1String("SETUP")) {
        const auto* multi = store.Multi.find(number);
        return multi && multi->OK() ? multi->DisplayName() : QString();
    }
    return {};
}

QString ListedName(const NQ4Class& store, const QString& kind, int number)
{
    const int type = chainKind(kind)                          ? TransferType::FXChain
                     : kind == ArrangementKind::LayerAlg      ? TransferType::Algorithm
                     : kind == ArrangementKind::Program       ? TransferType::Program
                     : kind == QLatin1String("SETUP")         ? TransferType::Multi
                                                              : 0;
    const QString name = StoredName(store, kind, number);
    return type == 0 ? name : StoreSettle::ListedName(type, number, name);
}

QHash<int, QString> DestinationMarks(const SetupArrangeClass& a, const NQ4Class& store, const QString& kind)
{
    QHash<int, QString> marks;
    const bool chains = chainKind(kind);
    if (!chains && kind != ArrangementKind::Program)
        return marks;
    const auto mark = [&](int old, int fresh) {
        if (const int to = SetupArrangeClass::Destination(old, fresh); to > 0)
            marks.insert(to, StoredName(store, kind, old));
    };
    for (std::size_t z = 0; z < std::size_t(SetupArrangeClass::Zones); ++z) {
        if (!chains) {
            mark(a.IDP_PN[z], a.nIDP_PN[z]);
            continue;
        }
        mark(a.IDP_Ins[z], a.nIDP_Ins[z]);
        mark(a.IDP_Aux1[z], a.nIDP_Aux1[z]);
        mark(a.IDP_Aux2[z], a.nIDP_Aux2[z]);
        for (std::size_t l = 0; l < std::size_t(SetupArrangeClass::Layers); ++l)
            mark(a.IDL_Ins[z][l], a.nIDL_Ins[z][l]);
    }
    return marks;
}

} // namespace ObjSelect

namespace SelectLoad {

int SelectMode(int mode, const QString& text)
{
    const Hooks hooks = Slot.current();
    return hooks.SelectMode ? hooks.SelectMode(mode, text) : Cancel;
}

} // namespace SelectLoad

namespace SelectLoadALL {

int RowType(int row)
{
    switch (row) {
    case MultiRow: return TransferType::Multi;
    case ProgramRow: return TransferType::Program;
    case FXChainRow: return TransferType::FXChain;
    case AlgRow: return TransferType::Algorithm;
    default: return 0;
    }
}

void SetCount(int row, const QString& caption) { Slot.run(&Hooks::SetCount, row, caption); }

int SelectMode(int mode, const QString& text)
{
    const Hooks hooks = Slot.current();
    return hooks.SelectMode ? hooks.SelectMode(mode, text) : SelectLoad::Cancel;
}

} // namespace SelectLoadALL

#include "library/ArrangementChoosers.h"

#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"

namespace {

bool chainKind(const QString& kind)
{
    return kind == ArrangementKind::Insert || kind == ArrangementKind::Aux1 || kind == ArrangementKind::Aux2
           || kind == ArrangementKind::LayerInsert;
}

QString withoutDash(const QString& text)
{
    return text.startsWith(ArrangementKind::Dash) ? text.mid(ArrangementKind::Dash.size()) : text;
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

QString ArrangedName(const SetupArrangeClass& arrangement, const QString& kind, int number)
{
    const bool chains = chainKind(kind);
    if (!chains && kind != ArrangementKind::Program)
        return {};
    const DependencyList& list = arrangement.DepList;
    for (int row = 0; row < list.Count(); ++row) {
        const DependencyList::Row& r = list.At(row);
        const bool sameSpace = chains ? chainKind(r.kindTag) : r.kindTag == ArrangementKind::Program;
        if (sameSpace && list.CurrentNumber(row) == number && r.number != 0)
            return withoutDash(r.object);
    }
    return {};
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

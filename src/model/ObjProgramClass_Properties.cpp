// The texts the program properties window shows for a stored program: its
// number, name and categories on the display, and the effects chains, layers
// and algorithms it uses.
#include "model/ObjProgramClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "library/ProgPropView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredProgramImage.h"

#include <algorithm>

namespace {

constexpr int InsertChainId = 84;
constexpr int Aux1ChainId = 96;
constexpr int Aux2ChainId = 108;
// Sub-category names exist for main categories 0 to 30 only.
constexpr int LastMainCategoryWithSubs = 30;
constexpr int CaptionCount = 5;

// The name of FX chain number in the object store; empty for an empty chain
// and for a number the store keeps no chain at (a common field can hold any
// 16-bit number).
QString chainName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjFXChainClass* chain = store ? store->FXXChain.find(number) : nullptr;
    return chain ? chain->DisplayName() : QString();
}

QString chainText(int number)
{
    return number == 0 ? QStringLiteral("NONE") : QString::number(number) + QLatin1Char(' ') + chainName(number);
}

} // namespace

QStringList ObjProgramClass::PropertyCaptions(int number) const
{
    const int main = CatM();
    const int sub = CatS();
    const QStringList& mains = Program_Banks_Module::CategoryPrg_M;
    const QList<QStringList>& subs = Program_Banks_Module::CategoryPrg_S;
    QStringList captions(CaptionCount);
    captions[0] = number > 0 ? NQ4_Program_Setup_Module::BANKNOPROGNO(number) + DisplayName() : DisplayName();
    if (main <= LastMainCategoryWithSubs && main < subs.size() && sub < subs[main].size())
        captions[1] = subs[main][sub];
    if (main < mains.size())
        captions[2] = mains[main];
    return captions;
}

QStringList ObjProgramClass::PropertyLines() const
{
    QStringList lines;
    lines << QStringLiteral("FX Insert: ") + chainText(PAR_GET_Common(InsertChainId));
    lines << QStringLiteral("Aux 1: ") + chainText(PAR_GET_Common(Aux1ChainId));
    lines << QStringLiteral("Aux 2: ") + chainText(PAR_GET_Common(Aux2ChainId));
    if (DW6on()) {
        lines << QStringLiteral("Layers: DW6");
        return lines;
    }
    const int count = FUN_Layer_Count();
    lines << QStringLiteral("Layers: ") + QString::number(count);
    // A count byte past 32 names records no program holds.
    const int layers = std::min(count, ProgramImage::MaxLayers);
    for (int layer = 0; layer < layers; ++layer) {
        const QString head = QStringLiteral("Layer ") + QString::number(layer + 1);
        switch (FUN_FX_Layer_Type(layer)) {
        case 0:
            lines << head + QStringLiteral(" FX: PROGRAM");
            break;
        case 1:
            lines << head + QStringLiteral(" FX: ") + chainText(FUN_FX_Layer_ID(layer));
            break;
        case 2:
            if (const int route = FUN_FX_Layer_Route(layer); route != 0)
                lines << head + QStringLiteral(" FX: -> Layer FX ") + QString::number(route);
            else
                lines << head + QStringLiteral(" FX: NONE");
            break;
        default:
            break; // a type the keyboard does not name gets no effects line
        }
        const int algorithm = FUN_Alg_Layer_ID(layer);
        lines << head + QStringLiteral(" ALG: ")
                + (algorithm == 0 ? QStringLiteral("NONE") : QString::number(algorithm));
    }
    return lines;
}

QString ObjProgramClass::PropertyText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + Declaration_Module::NL;
    return text;
}

void ObjProgramClass::DisplayProgramProperty(int number) const
{
    if (!OK())
        return;
    ProgPropView::Slot.run(&ProgPropView::Hooks::Display, *this, number);
}

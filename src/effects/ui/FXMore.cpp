/*
 * Shows one box of the edited chain in a window sized to a single rack unit that has room for all
 * parameters. Opening it points the unit at a box and fills it from the chain slot; later the
 * bound view passes on just the news for that same box.
 */
#include "effects/ui/FXMore.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "effects/FXWindows.h"
#include "effects/ui/FXRackCon.h"
#include "model/FXChainClass.h"

FXMore::FXMore() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("FXMore"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Effect"));
    FXRack = new FXRackCon(this);
    FXRack->setObjectName(QStringLiteral("FXRack"));
    FXRack->InitializeMoreR();
    setFixedSize(FXRack->width(), FXRack->height());
    bindOpenFlag(Declaration_Module::FXMore_Win);
    bindView(FXWindows::EffectWindow, {[this](int box, int algorithm, int count, const QString& category) {
                 if (FXRack->BoxNumber == box)
                     FXRack->Select_FX(algorithm, count, category);
             }});
}

void FXMore::showMe(int box)
{
    FXMore& window = instance();
    FXRackCon* unit = window.FXRack;
    // Set before Select_FX, which hands the number to each control and looks up modulation by it.
    unit->BoxNumber = box;
    unit->exists = true;
    const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    // Without a chain or with a box out of range the unit is not refilled, but the window still
    // opens.
    if (chain && box >= 0 && box < FXChainClass::BoxCount) {
        const auto at = std::size_t(box);
        unit->Select_FX(chain->FXAlg[at], chain->NoOfBoxParam[at], chain->AlgCat[at]);
        unit->Select_FXPR(chain->FXID[at]);
    }
    window.show();
    window.raise();
}

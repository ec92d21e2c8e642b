#include "controls/ui/CntCnt.h"

#include "app/Speech_Module.h"
#include "controls/ui/ParControlRow.h"
#include "controls/ui/PanelParameterControls.h"
#include "controls/ui/ParameterLAY.h"
#include "multi/MultiValues.h"
#include "program/LayerValues.h"

#include <stdexcept>

CntCombo::CntCombo(QWidget* parent) : OneLineCombo(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &CntCombo::Event_Change);
}

bool CntCombo::build(int index)
{
    if (TyPeX == QLatin1String("STP"))
        return MakeSTP(index);
    if (TyPeX == QLatin1String("LMX"))
        return MakeLMX(index);
    if (TyPeX == QLatin1String("FXMST"))
        return MakeFXMST(index);
    if (TyPeX == QLatin1String("FXC"))
        return MakeFXC(index);
    if (TyPeX == QLatin1String("MAFX"))
        return MakeMAFX(index);
    return false;
}

bool CntCombo::SetMe(const QString& kind, int index, QWidget* form)
{
    IndexX = index;
    TyPeX = kind;
    TheForm = form;
    clear();
    ClearRows();
    const bool built = build(index);
    if (built) {
        addRows(Capt);
        setCurrentIndex(-1);
    }
    if (built && !StandAlone) {
        showInWindow();
        return false;
    }
    return StandAlone && built;
}

QWidget* CntCombo::ownWindow() const
{
    auto* window = CntCnt::existing();
    return window && window->Combo == this ? window : nullptr;
}

void CntCombo::ChangeValue()
{
    const int row = MatchRow(currentText());
    if (row < 0)
        return;
    const int value = ValInx[std::size_t(row)];
    if (TyPeX == QLatin1String("STP")) {
        if (PSTP)
            PSTP->PutValue(value);
    } else if (TyPeX == QLatin1String("LMX")) {
        if (PLMP)
            PLMP->PutValue(value);
    } else if (TyPeX == QLatin1String("MAFX")) {
        if (ParArr)
            ParArr->PutValue(IndexX, value);
    }
}

bool CntCombo::MakeLMX(int index)
{
    PanelValueLists::LayerParameter control;
    if (!PLMP)
        throw std::invalid_argument("no layer-parameter control opened the list");
    control.Min = PLMP->Min;
    control.Max = PLMP->Max;
    control.Domain = PLMP->Domain;
    control.MixP = PLMP->MixP;
    control.DB_ON = PLMP->DB_ON;
    return PanelValueLists::MakeLayerList(*this, index, control);
}

bool CntCombo::MakeSTP(int index)
{
    if (!PSTP)
        throw std::invalid_argument("no multi-page control opened the list");
    return PanelValueLists::MakeMultiList(*this, index, PSTP->Min, PSTP->Max, PSTP->Param);
}

bool CntCombo::MakeFXMST(int /*index*/)
{
    return false;
}

bool CntCombo::MakeFXC(int /*index*/)
{
    return ValueLists::MakeFXC(*this);
}

bool CntCombo::MakeMAFX(int index)
{
    return ValueLists::MakeMAFX(*this, ParArr, index);
}

bool CntCombo::MakePrgNo(int /*index*/)
{
    return ValueLists::MakePrgNo(*this);
}

void CntCombo::Event_Change()
{
    Speech_Module::Talk(currentText());
}

CntCnt::CntCnt()
{
    Combo = new CntCombo(this);
    placeCombo(*Combo);
    connect(Combo, &QComboBox::editTextChanged, this, &CntCnt::Combo_TextChanged);
}

void CntCnt::ShowMe(const QString& kind, int index, QWidget* form)
{
    instanceOwnedBy(form ? form->window() : nullptr);
    if (!Combo->SetMe(kind, index, form))
        return;
    showWithCombo(*Combo, width());
}

void CntCnt::Combo_TextChanged()
{
    Speech_Module::Talk(Combo->currentText());
}

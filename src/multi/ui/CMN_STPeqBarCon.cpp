#include "multi/ui/CMN_STPeqBarCon.h"

#include "multi/New_SetupModule.h"

using New_SetupModule::MLT_MEQ;

CMN_STPeqBarCon::CMN_STPeqBarCon(QWidget* parent) : ParameterPanel(MLT_MEQ, parent)
{
    setObjectName(QStringLiteral("CMN_STPeqBar"));
    // The entries reach down to y 24: their lowest rows are cut off.
    setGeometry(0, 0, 867, 21);
    Event_Open();
}

void CMN_STPeqBarCon::Event_Open() { Initilize(); }

void CMN_STPeqBarCon::Initilize() { SetList({2282, 2283, 2284}); }

void CMN_STPeqBarCon::Par_SetValueS(int id) { DrawAtOnce(MLT_MEQ, id, false); }

void CMN_STPeqBarCon::Par_SetVisibleS(int id, bool visible) { SetVisibleAtOnce(MLT_MEQ, id, visible); }

/*
 * Builds the organ editor's function panel and picks which of two control lists it hosts.
 * Event_Open places the panel and makes its background before Initialize picks the list; the
 * Par_SetValue methods then redraw single controls.
 */
#include "organ/ui/FunWinKBCon.h"

#include "organ/OrganPageRouting.h"
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"

FunWinKBCon::FunWinKBCon(QWidget* parent)
    : OrganPanel({{}, OrganPageRouting::IdRange(112, 123), {67, 68, 69, 77, 78, 79}}, parent)
{
    setObjectName(QStringLiteral("LRC_Fun"));
    policy.hitsHidden = true;
    buildRows(this, [](int inputId, int value) { PutSliderValue(inputId, value); });
}

void FunWinKBCon::Event_Open()
{
    DispType = 1;
    using namespace LayerBoundsModule;
    constexpr std::size_t Rect = 15;
    // The size has to be set first, because the background is cut to width() and height().
    setGeometry(LC_L[Rect], LC_T[Rect], LC_W[Rect], LC_H[Rect]);
    MakeBackGround();
    Initialize();
}

void FunWinKBCon::MakeBackGround()
{
    setCaption(QStringLiteral("FUNCTIONS"), 26, 22, 12);
    punchCaptioned(width(), height());
}

void FunWinKBCon::Initialize()
{
    // The switch is read at each call, so a later change shows only once this runs again.
    if (New_ProgramModule::CurrentGlobals())
        InitializeC();
    else
        InitializeL();
}

void FunWinKBCon::InitializeL() { SetHosted(LayerList()); }

void FunWinKBCon::InitializeC() { SetHosted(GlobalsList()); }

void FunWinKBCon::Par_SetValueC(int id) { DrawAtOnce(New_ProgramModule::QVSCOM, id, true); }

void FunWinKBCon::Par_SetValueL(int id)
{
    DrawAtOnce(New_ProgramModule::QVSLAY, id, true);
    FollowLayerInput(id);
}

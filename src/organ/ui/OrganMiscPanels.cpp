/*
 * Opens two organ panels and redraws single controls of theirs on request. Both follow one order:
 * take the page rectangle, host the ids, punch the picture at the resulting size, draw on it, and
 * let addGlass copy it last so that the backdrops include the captions.
 */
#include "organ/ui/OrganMiscPanels.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/RowGroove.h"
#include "organ/OrganPageRouting.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

namespace {

const std::vector<int> MiscIds = {12, 24, 67, 68, 69, 70, 87, 5};

std::vector<int> pitchAmpIds() { return OrganPageRouting::IdRange(210, 228); }

} // namespace

// --- Misc. --------------------------------------------------------------------

KBC_MiscCon::KBC_MiscCon(QWidget* parent) : OrganPanel({MiscIds, {}, {}}, parent)
{
    setObjectName(QStringLiteral("KBC_Misc"));
    resize(611, 210);
    picOrigin = {-2, 0};
}

void KBC_MiscCon::Event_Open()
{
    placeAt(11);
    host(MiscIds);
    setCaption(QStringLiteral("Misc."), 20, 22, 12);
    punchCaptioned(width(), height());
    addGlass(true);
}

void KBC_MiscCon::Par_SetValueK(int id) { DrawAtOnce(New_ProgramModule::QVSDW6, id, true); }

// --- Pitch and amp ------------------------------------------------------------

KRC_DspCon::KRC_DspCon(QWidget* parent) : OrganPanel({{}, pitchAmpIds(), {}}, parent)
{
    setObjectName(QStringLiteral("KBC_ModWin"));
    resize(620, 210);
    picOrigin = {-2, 0};
    policy.paintsHidden = true;
    policy.hitsHidden = false;
}

void KRC_DspCon::Event_Open()
{
    placeAt(9);
    InitializeMe();
}

void KRC_DspCon::InitializeMe()
{
    host(pitchAmpIds());
    // With Caption empty punchCaptioned lays the bare skin; the two row captions are drawn below
    // instead.
    Caption.clear();
    punchCaptioned(width(), height());
    {
        // The block ends this painter before drawOnPic opens its own, as an image takes only one
        // active painter at a time.
        QPainter p(&Pic);
        DrawingHelpers::DrawRowGroove(p, 132, width());
    }
    const QRgb caption = Global_Module::GetGrpCaptionColor().rgb();
    drawOnPic(QStringLiteral("Pitch"), {20, 22}, 12, true, caption);
    drawOnPic(QStringLiteral("Amp"), {20, 158}, 12, true, caption);
    addGlass(true);
}

void KRC_DspCon::Par_SetValueLL(int id)
{
    if (id != 0)
        DrawAtOnce(New_ProgramModule::QVSLAY, id, true);
}

/*
 * Draws the output panel and routes the pointer to its controls. Press, wheel and hover each ask
 * FindControl for an id and then address the hosted entry of that id, passing the channel and
 * layer of the moment. Opening must place the panel before Punch, which takes the picture's width
 * from it.
 */
#include "organ/ui/KBC_OutputCon.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlFace.h"
#include "program/New_ProgramModule.h"

namespace {

constexpr int Level = 76;
const std::vector<int> OutputIds = {Level, 55, 57, 58};

} // namespace

KBC_OutputCon::KBC_OutputCon(QWidget* parent) : OrganPanel({{}, {Level}, {55, 57, 58}}, parent)
{
    setObjectName(QStringLiteral("KBC_Output"));
    policy.hitsHidden = false;
}

void KBC_OutputCon::Event_Open()
{
    placeAt(3);
    hostSending(OutputIds);
    Punch();
}

void KBC_OutputCon::Punch()
{
    setCaption(QStringLiteral("OUTPUT"), 26, 21, 12);
    punchCaptioned(width(), 280);
    addGlass(false);
}

int KBC_OutputCon::FindControl(int x, int y) const
{
    for (const std::vector<QvSVirPRGCont>* table : {&New_ProgramModule::QVSLAY, &New_ProgramModule::QVSCOM}) {
        for (const int id : CntP()) {
            // An id serves as an index into both tables in turn, so it is checked against the size
            // of the one being searched.
            if (id < 0 || id >= int(table->size()))
                continue;
            const QvSVirPRGCont& c = (*table)[std::size_t(id)];
            // Borders are strict: a control with Left 10 and width 20 is hit at x 11 to 29, not at
            // 10 or 30.
            if (c.Visible && c.Left < x && x < c.Left + c.width && c.Top < y && y < c.Top + c.Height)
                return id;
        }
    }
    return -1;
}

bool KBC_OutputCon::Event_MouseDown(int x, int y, bool contextual)
{
    return pressEntry(FindControl(x, y), x, y, contextual);
}

bool KBC_OutputCon::Event_MouseWheel(int x, int y, int, int deltaY)
{
    ParameterControlFace* entry = Entry(FindControl(x, y));
    return entry && entry->EH_MouseWheel(eventChannel(), eventLayer(), x, y, deltaY);
}

void KBC_OutputCon::Event_MouseMove(int x, int y)
{
    if (ParameterControlFace* entry = Entry(FindControl(x, y)))
        entry->EH_MouseMove(eventChannel(), eventLayer(), x, y);
    else
        New_ProgramModule::ACT_READY = false;
}

void KBC_OutputCon::Par_SetValueC(int id) { DrawAtOnce(New_ProgramModule::QVSCOM, id, true); }

void KBC_OutputCon::Par_SetValueLL(int id)
{
    if (id == Level)
        DrawAtOnce(New_ProgramModule::QVSLAY, Level, true);
}

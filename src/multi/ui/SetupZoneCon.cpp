/*
 * Runs the zone page, where drawn parameter entries share the space with separate controls for the
 * key range, the velocity range and the program display. Those controls have hidden partners in
 * the shared table MLT_ZONE: a change made by the user is written through the partner with
 * putZoneValue, and hovering or moving a range end arms the partner for keys. In the other
 * direction, UpdateZN and the callbacks in SetupView::ZonePanel bring values from the edited multi
 * to the controls and entries. The background with the entries' glass is drawn once into Pic and
 * reused for painting. Edits go to the zone in CUR_Zone.
 */
#include "multi/ui/SetupZoneCon.h"

#include "app/ui/ViewWindow.h"
#include "multi/Setup_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/VeloCatch.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Graphics_Module.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/NoteIndClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "controls/ui/ZoneVelClass.h"
#include "device/CommandModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/ProgSelect.h"
#include "midi/MidiFollowers.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupView.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

namespace {

using namespace New_SetupModule;

// These numbers serve twice, as indexes into MLT_ZONE and as parameter ids for r_MULTI_PAR_VALUE,
// so both must keep the same numbering.
constexpr int VelocityModeId = 37;
constexpr int FixedVelocityId = 38;
constexpr int VelocityScaleId = 31;
constexpr int VelocityOffsetId = 33;
constexpr int VelocityCurveId = 36;

// Paint and hit-test order: the hidden entries that the ranges and the
// program display edit are listed too, and never drawn or hit.
const std::vector<int> ZoneList{2, 3, 4, 11, 12, 13, 14, 17, 18, 19, 21, 26,
                                28, 93, 5, 95, 34, 35, 37, 31, 33, 36, 38};

// Gives null for an id outside the table, which includes any id while the table is still empty;
// callers test for that.
QvSVirPRGCont* zoneEntry(int id)
{
    return id >= 0 && id < int(MLT_ZONE.size()) ? &MLT_ZONE[std::size_t(id)] : nullptr;
}

using Program_Banks_Module::EditedMulti;

} // namespace

SetupZoneCon::SetupZoneCon(QWidget* parent) : ParameterPanel(MLT_ZONE, parent)
{
    setObjectName(QStringLiteral("SetupZoneCon"));
    resize(850, 200);

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(16, 14, 206, 33);
    LCD->style = 0;
    LCD->Cat_Type = 0;
    const QColor white(0xFF, 0xFF, 0xFF), grey(0xE9, 0xE9, 0xE9);
    // The order of these labels matters: the first one is label 0, the name line that LCD_Click
    // reacts to.
    LCD->Add_Label(0, 0, 280, 16, false, 12, true, white);
    LCD->Add_Label(2, 16, 40, 15, false, 10, false, grey);
    LCD->Add_Label(45, 16, 85, 15, false, 10, false, grey);
    LCD->Add_Label(133, 16, 85, 15, false, 10, false, grey);
    connect(LCD, &LCDClass::Click, this, &SetupZoneCon::LCD_Click);
    // The display passes the pointer's moves on to the page, which arms
    // the program over it.
    LCD->setMouseTracking(true);

    ButP = new Button_Class(this);
    ButP->setObjectName(QStringLiteral("ButP"));
    ButP->setGeometry(131, 54, 92, 18);
    ButP->TextColor = QColor(0xDD, 0xDD, 0xDD);
    ButP->FontSize = 10;
    ButP->Bold = false;
    ButP->RC = 15;
    ButP->GC = 25;
    ButP->BC = 35;
    ButP->Style = 0;
    ButP->setCaption(QStringLiteral("Edit Program"));
    connect(ButP, &Button_Class::Click, this, &SetupZoneCon::ButP_Click);

    ZoneKey = new ZoneKeyClass(this);
    ZoneKey->setObjectName(QStringLiteral("ZoneKey"));
    ZoneKey->setGeometry(417, 12, 336, 18);
    connect(ZoneKey, &ZoneKeyClass::Click, this, &SetupZoneCon::ZoneKey_Click);
    // Moving an end writes the new key through the hidden entry, while MoveL and MoveR arm that
    // entry so that keys act on the end last touched.
    connect(ZoneKey, &ZoneKeyClass::ValueChangedL, this, [this](int key) { putZoneValue(KeyZoneLowId, key); });
    connect(ZoneKey, &ZoneKeyClass::ValueChangedR, this, [this](int key) { putZoneValue(KeyZoneHighId, key); });
    connect(ZoneKey, &ZoneKeyClass::MoveL, this, [this] { armEntry(KeyZoneLowId); });
    connect(ZoneKey, &ZoneKeyClass::MoveR, this, [this] { armEntry(KeyZoneHighId); });

    NoteInd = new NoteIndClass(this);
    NoteInd->setObjectName(QStringLiteral("NoteInd"));
    NoteInd->setGeometry(449, 32, 307, 5);
    ViewBindings::bindPanelView(*this, MidiFollowers::MultiEditorNotes, NoteInd->Follower());

    VelZone = new ZoneVelClass(this);
    VelZone->setObjectName(QStringLiteral("VelZone"));
    VelZone->setGeometry(784, 16, 55, 150);
    VelZone->SetCaption(QStringLiteral("Vel Zone"));
    connect(VelZone, &ZoneVelClass::Click, this, &SetupZoneCon::VelZone_Click);
    connect(VelZone, &ZoneVelClass::ValueChangedB, this, [this](int v) { putZoneValue(VelocityLowId, v); });
    connect(VelZone, &ZoneVelClass::ValueChangedT, this, [this](int v) { putZoneValue(VelocityHighId, v); });

    // The entries are placed and listed before the panel is registered, so the first callback
    // finds a complete page.
    Event_Open();
    ViewBindings::bindPanelView(
        *this, SetupView::ZonePanel,
        {.Par_SetValueZn = [this](int id) { Par_SetValueZn(id); },
         .Set_KeyZone = [this](int low, int high) { ZoneKey->Set_KeyZone(low, high); },
         .Set_VelZone = [this](int low, int high) { VelZone->Set_VelZone(low, high); },
         .SetCaptions = [this](const QStringList& lines) { LCD->SetCaptions(lines, 0, 0); }});
}

// The registered callbacks hold this pointer. They are taken out here so that data arriving later
// cannot call into a destroyed page.
SetupZoneCon::~SetupZoneCon()
{
    SetupView::ZonePanel.remove(this);
    MidiFollowers::MultiEditorNotes.remove(this);
}

void SetupZoneCon::Event_Open()
{
    // The zone table's entries are shared: each new page places them again.
    // Without the tables (before start-up built them) the page lists nothing.
    if (!MLT_ZONE.empty())
        Initialize_QVSSTP_IF_Zone();
    // Runs even with an empty table, because it also makes the background image that painting
    // needs.
    Initilize();
}

void SetupZoneCon::Initilize()
{
    // The list is set before Punch, which goes through the entries to draw their glass into the
    // background.
    SetList(ZoneList);
    Punch(width(), height());
}

void SetupZoneCon::Punch(int width, int height)
{
    // Starts from a fresh skin image, so glass from an earlier call does not build up under the
    // new one.
    Pic = Graphics_Module::GroupSkinImage(width, height);
    AddGlass();
}

void SetupZoneCon::AddGlass()
{
    for (const auto& entry : entries()) {
        // Each entry is reread before its Visible flag is tested and its glass drawn.
        entry->Reread();
        if (entry->Visible)
            entry->SetParamGlass(Pic);
    }
}

int SetupZoneCon::shownLayer() const { return Declaration_Module::CUR_Zone; }

void SetupZoneCon::paintBackground(QPainter& p) { p.drawImage(0, 0, Pic); }

void SetupZoneCon::ShowProgram(int program) { LCD->SetCaptions(Setup_Menu_Module::ZoneProgramLines(program), 0, 0); }

void SetupZoneCon::UpdateZN(int zone)
{
    const MultiClass* multi = EditedMulti();
    // Without an edited multi the page keeps showing what it had.
    if (!multi)
        return;
    const auto value = [&](int id) { return multi->r_MULTI_PAR_VALUE(SetupGroup::Zone, zone, id); };
    const int program = multi->read_ZONE_Common_Program(zone);
    ShowProgram(program);
    ZoneKey->Set_KeyZone(value(KeyZoneLowId), value(KeyZoneHighId));
    VelZone->Set_VelZone(value(VelocityLowId), value(VelocityHighId));
    // Keys armed on a range end or the program display step from what is
    // shown; these entries are never drawn, so their change path is not run.
    const int channel = eventChannel();
    const int shown = Declaration_Module::CUR_Zone;
    // SetValue stores the value for key steps to start from. With a low key of 36, the next step
    // up from the armed low end should give 37, not one more than an older value.
    if (QvSVirPRGCont* low = zoneEntry(KeyZoneLowId))
        low->SetValue(channel, shown, value(KeyZoneLowId));
    if (QvSVirPRGCont* high = zoneEntry(KeyZoneHighId))
        high->SetValue(channel, shown, value(KeyZoneHighId));
    if (QvSVirPRGCont* assign = zoneEntry(ProgramAssignId))
        assign->SetValue(channel, shown, program);
    // The mode first, so the list shows the right velocity set.
    Par_SetValueZn(VelocityModeId);
    for (const int id : CntP())
        Par_SetValueZn(id);
}

// Entry 37 decides which velocity controls are on view. Any value but 0 shows the fixed velocity,
// 38, and hides 36, 31 and 33; 0 does the reverse. Other ids go straight to Par_SetValue.
void SetupZoneCon::Par_SetValueZn(int id)
{
    if (id == VelocityModeId) {
        const MultiClass* multi = EditedMulti();
        QvSVirPRGCont* mode = zoneEntry(VelocityModeId);
        QvSVirPRGCont* fixedField = zoneEntry(FixedVelocityId);
        if (multi && mode && fixedField) {
            const bool fixed =
                multi->r_MULTI_PAR_VALUE(SetupGroup::Zone, Declaration_Module::CUR_Zone, VelocityModeId) != 0;
            fixedField->Visible = fixed;
            for (const int other : {VelocityCurveId, VelocityScaleId, VelocityOffsetId})
                if (QvSVirPRGCont* entry = zoneEntry(other))
                    entry->Visible = !fixed;
            // Wipes the place of the set that has just been hidden, which would otherwise stay on
            // screen. It must come before the loop below, which refreshes the entries and would
            // have its work erased.
            clearAtOnce(fixed ? QRect(mode->Left, mode->Top, ModeAreaWidth, ModeAreaHeight)
                              : QRect(fixedField->Left, fixedField->Top, fixedField->width, fixedField->Height));
            for (const int shown : {FixedVelocityId, VelocityCurveId, VelocityScaleId, VelocityOffsetId})
                Par_SetValue(shown);
        }
    }
    // Entry 37 comes through here too, after the wipe: in fixed mode the cleared area starts at
    // its own corner, so it has to be refreshed last.
    Par_SetValue(id);
}

void SetupZoneCon::canvasHover(int x, int y)
{
    // Over the program display the zone's program is armed for keys, though
    // its entry is never shown.
    const QRect lcd = LCD->geometry();
    // Both edges are left out: the display at 16, 14 with a size of 206 by 33 reacts to x from 17
    // to 221 and y from 15 to 46. The early return keeps Event_MouseMove from handling the same
    // move.
    if (lcd.left() < x && x < lcd.left() + lcd.width() && lcd.top() < y && y < lcd.top() + lcd.height()) {
        armEntry(ProgramAssignId);
        return;
    }
    Event_MouseMove(x, y);
}

void SetupZoneCon::armEntry(int id)
{
    // When the entry does not exist, whatever was armed before stays armed.
    if (QvSVirPRGCont* entry = zoneEntry(id)) {
        New_ProgramModule::QVSACT = entry;
        New_ProgramModule::ACT_READY = true;
    }
}

void SetupZoneCon::putZoneValue(int id, int value)
{
    // PutValue is the path for changes made by the user; UpdateZN uses SetValue for values that
    // come from the multi. Swapping them would treat a refresh as an edit.
    if (QvSVirPRGCont* entry = zoneEntry(id))
        entry->PutValue(0, Declaration_Module::CUR_Zone, value);
}

void SetupZoneCon::ZoneKey_Click()
{
    // The chooser opens with the range now shown. The name "Szone", also passed by the velocity
    // and program choosers, goes with the zone to say what is being edited.
    NoteCatch::instance().ShowMe(QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, ZoneKey->mValueL,
                                 ZoneKey->mValueR);
}

void SetupZoneCon::VelZone_Click()
{
    VeloCatch::instance().ShowMe(QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, VelZone->mValueB,
                                 VelZone->mValueT);
}

void SetupZoneCon::LCD_Click(int label)
{
    // Only the name line opens the chooser.
    if (label != 0)
        return;
    const MultiClass* multi = EditedMulti();
    const int zone = Declaration_Module::CUR_Zone;
    // With no multi loaded the chooser opens on program 0.
    ProgSelect::ShowMe(QStringLiteral("Szone"), zone, multi ? multi->read_ZONE_Common_Program(zone) : 0);
}

void SetupZoneCon::ButP_Click()
{
    // The channel whose number is the zone's becomes the current one, as
    // its button on the main window's channel selector makes it.
    const int zone = Declaration_Module::CUR_Zone;
    // Zone 3 selects channel 3. A zone outside 0 to 15 has no matching channel, so the current
    // channel stays and the call below still runs.
    if (zone >= 0 && zone <= 15)
        CommandModule::Select_ProgramChannel(zone);
    KMAIN_Module::BarButPClick_prg(3, 0, 0);
}

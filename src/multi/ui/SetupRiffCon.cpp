/*
 * Runs the riff page of the multi editor and carries values between its controls and the edited
 * multi. A RiffFrame underneath draws the riff table's entries, while the key rows and the tempo,
 * start and stop boxes are child widgets on top of it. UpdateRF loads a zone's stored values into
 * both kinds. Edits go back through putRiff to the table entry for the current zone, except the
 * tempo fraction, which calls the entry's change routine itself. Code elsewhere reaches the page
 * through the SetupView::SetupRiff hooks, which the destructor removes.
 */
#include "multi/ui/SetupRiffCon.h"

#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/ViewWindow.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Graphics_Module.h"
#include "controls/ui/PanelParameterControls.h"
#include "controls/ui/ZoneKeyClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Riff.h"
#include "program/New_ProgramModule.h"

#include <QLabel>
#include <QPainter>

namespace {

using namespace New_SetupModule;
using SetupView::RiffField;
using SetupView::RiffKeys;

// Kept as a raw number because the table entries take their slider colour in this form, while the
// painter uses the QColor made from it.
constexpr QRgb PageRgb = 0x141618;
const QColor PageColour = QColor::fromRgb(PageRgb);
const QColor FrameColour = QColor::fromRgb(0x4A4E60);
constexpr int DurationId = 290;
constexpr int VelocityId = 288;
constexpr int TitleWidth = 76;
constexpr int LastBar = 100;

// A tempo field below 1 names a source ("SEQUENCE", "MULTI", "EXTERNAL");
// any other value is a fixed tempo in hundredths of a beat per minute.
bool fixedTempo(int field) { return field != 0 && field != -1 && field != -2; }

QvSVirPRGCont* riffEntry(int id)
{
    // The id is the index into the table. An id outside it gives null, and so does every id while
    // the table is empty, so callers can test the result instead of the range.
    return id >= 0 && id < int(MLT_RIFF.size()) ? &MLT_RIFF[std::size_t(id)] : nullptr;
}

// A stored riff value of a zone; 0 without an edited multi.
int storedRiff(int zone, int id)
{
    // Reads the multi itself rather than a table entry, whose value may still belong to the zone
    // shown before.
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    return multi ? multi->r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, id) : 0;
}

void putRiff(int id, int value)
{
    // The zone is looked up at the moment of the edit, so the connections made in the constructor
    // stay right when the current zone changes. An unknown id is dropped.
    if (QvSVirPRGCont* entry = riffEntry(id))
        entry->PutValue(0, Declaration_Module::CUR_Zone, value);
}

// The entry takes the editor's arrow keys and Return from now on. The key
// entries are never drawn, so nothing else brings their value up to date:
// a step must start from the zone's stored key, not from another zone's.
void arm(int id)
{
    if (QvSVirPRGCont* entry = riffEntry(id)) {
        entry->Refresh(0, Declaration_Module::CUR_Zone);
        New_ProgramModule::QVSACT = entry;
        New_ProgramModule::ACT_READY = true;
    }
}

} // namespace

// --- The drawn entries --------------------------------------------------------------

RiffFrame::RiffFrame(QWidget* parent) : ParameterPanel(MLT_RIFF, parent)
{
    setObjectName(QStringLiteral("Frame"));
    Event_Open();
}

// The list is built on the first call and kept, so the returned reference stays valid.
const std::vector<int>& RiffFrame::RiffIds()
{
    // Ids 265 to 269 are placed hidden: the key-range rows show them.
    static const std::vector<int> ids{257, 260, 262, 263, 264, 270, 271, 272, 273, 278, 288,
                                      290, 291, 276, 265, 266, 267, 268, 269, 274, 275};
    return ids;
}

void RiffFrame::Event_Open()
{
    // Without the tables (before start-up built them) the page lists nothing.
    if (!MLT_RIFF.empty()) {
        // The table is initialised before its entries are touched. The duration and velocity
        // sliders then get the page's own fill colour.
        Initialize_QVSSTP_IF_riff();
        for (const int id : {DurationId, VelocityId})
            riffEntry(id)->SliderColor = PageRgb;
    }
    Initilize();
}

void RiffFrame::Initilize() { SetList(RiffIds()); }

// Asked for again on each use, so after a zone change the frame needs a redraw but no new list.
int RiffFrame::shownLayer() const { return Declaration_Module::CUR_Zone; }

bool RiffFrame::RiffActive() const
{
    // Goes by the value held in the panel's entry, not by the stored one. A missing entry counts
    // as inactive, which leaves the play frame undrawn.
    const QvSVirPRGCont* active = Control(RiffActiveId);
    return active && active->mValue > 0;
}

void RiffFrame::Event_MouseUp(int x, int y)
{
    // Remembered before the base class handles the release, which may clear the pressed entry.
    const int pressed = Cur_Cnt;
    ParameterPanel::Event_MouseUp(x, y);
    // "Active" shows or hides the play settings: their frame comes and goes
    // with them.
    if (pressed == RiffActiveId)
        update(PlayArea);
}

void RiffFrame::paintBackground(QPainter& p)
{
    // The fill comes first because it covers the whole page; the play frame and the title are
    // drawn over it.
    p.fillRect(rect(), PageColour);
    if (RiffActive()) {
        p.setPen(FrameColour);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(PlayFrame, 8, 8);
    }
    p.drawPixmap(20, 10, Graphics_Module::DrawMltLabelLg(QStringLiteral("Riff"), TitleWidth));
}

// --- The page -----------------------------------------------------------------------

SetupRiffCon::SetupRiffCon(QWidget* parent) : SetupPage(parent)
{
    setObjectName(QStringLiteral("SetupRiffCon"));
    // The drawn entries lie under every child control.
    Frame = new RiffFrame(this);

    // Each row is tied to a low and a high table id: trigger to 266 and 267, release to 268 and
    // 269. The root note passes 265 twice.
    ParZT = makeRange("ParZT", 159, 56, 266, 267, "S466");
    STT[0] = makeLabel(0, 56, QStringLiteral("Trigger:"));
    STT[1] = makeLabel(1, 87, QStringLiteral("Release:"));
    ParZR = makeRange("ParZR", 159, 86, 268, 269, "S468");
    ParRN = makeRange("ParRN", 159, 135, 265, 265, "S463");
    STT[2] = makeLabel(2, 135, QStringLiteral("Root Note:"));

    // Only elements 1 and 2 of ParW are made here: 1 is the whole beats per minute, 20 to 400, and
    // 2 the hundredths, 0 to 99. Loops over ParW therefore start at 1.
    ParW[1] = makeField("ParW", 1, {350, 234, 361, 24}, ParameterSTP::HorizontalSlider, 20, 400, 27, 280, 60);
    // A position is split over three boxes: bar 1 to 100, beat 1 to 4 and fraction 0 to 959. The
    // index in the array is also the offset from the table id of the bar.
    ParSTART[0] = makeField("ParSTART", 0, {185, 260, 80, 24}, ParameterSTP::DragBox, 1, LastBar, 0, 0, 40);
    ParSTART[1] = makeField("ParSTART", 1, {270, 260, 40, 24}, ParameterSTP::DragBox, 1, 4, 0, 0, 40);
    ParSTART[2] = makeField("ParSTART", 2, {315, 260, 40, 24}, ParameterSTP::DragBox, 0, 959, 0, 0, 40);
    ParSTOP[0] = makeField("ParSTOP", 0, {185, 286, 80, 24}, ParameterSTP::DragBox, 1, LastBar, 0, 0, 40);
    ParSTOP[1] = makeField("ParSTOP", 1, {270, 286, 40, 24}, ParameterSTP::DragBox, 1, 4, 0, 0, 40);
    ParSTOP[2] = makeField("ParSTOP", 2, {315, 286, 40, 24}, ParameterSTP::DragBox, 0, 959, 0, 0, 40);
    ParW[2] = makeField("ParW", 2, {717, 234, 41, 24}, ParameterSTP::DragBox, 0, 99, 0, 280, 40);
    ParSTART[0]->caption = QStringLiteral("Start");
    ParSTOP[0]->caption = QStringLiteral("Stop");
    ParW[2]->setToolTip(QStringLiteral("Fractional"));
    // The tempo controls show only for a fixed tempo.
    ParW[1]->hide();
    ParW[2]->hide();

    for (int i : {1, 2})
        connect(ParW[std::size_t(i)], &ParameterSTP::ValueChanged, this,
                [this, i](int value) { ParW_ValueChanged(i, value); });
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, because the loop variable is gone by the time the signal
        // arrives.
        connect(ParSTART[std::size_t(i)], &ParameterSTP::ValueChanged, this,
                [this, i](int value) { ParSTART_ValueChanged(i, value); });
        connect(ParSTOP[std::size_t(i)], &ParameterSTP::ValueChanged, this,
                [this, i](int value) { ParSTOP_ValueChanged(i, value); });
    }

    using H = SetupView::RiffPageHooks;
    // The callers name a control by RiffField or RiffKeys; field and range turn that into the
    // widget, so no widget pointer leaves the page.
    ViewBindings::bindPanelView(
        *this, SetupView::SetupRiff,
        H{.Par_SetValueS = [this](int id) { Par_SetValueS(id); },
                .HideCnt = [this](bool show) { HideCnt(show); },
                .Set_KeyZone = [this](RiffKeys which, int low, int high) { range(which)->Set_KeyZone(low, high); },
                .Keys = [this](RiffKeys which) {
                    // Returns the keys the row shows at this moment, not those stored in the
                    // multi.
                    const ZoneKeyClass* row = range(which);
                    return std::pair<int, int>{row->mValueL, row->mValueR};
                },
                .SetValue = [this](RiffField which, int value) { field(which)->SetValue(value); },
                .SetMinMax = [this](RiffField which, int min, int max) { field(which)->SetMinMax(min, max); },
                .SetVisible = [this](RiffField which, bool visible) { field(which)->setVisible(visible); },
                .SetupRiffON = [this] { return !isHidden(); }});
}

SetupRiffCon::~SetupRiffCon() { SetupView::SetupRiff.remove(this); }

ZoneKeyClass* SetupRiffCon::makeRange(const char* name, int left, int top, int lowId, int highId, const char* kind)
{
    auto* row = new ZoneKeyClass(this);
    row->setObjectName(QLatin1String(name));
    row->setGeometry(left, top, 336, 20);
    // The root note is one key: both handles store it.
    connect(row, &ZoneKeyClass::ValueChangedL, this, [lowId](int key) { putRiff(lowId, key); });
    connect(row, &ZoneKeyClass::ValueChangedR, this, [highId](int key) { putRiff(highId, key); });
    // Moving a handle also arms its table entry, so the arrow keys then step the key that was last
    // dragged.
    connect(row, &ZoneKeyClass::MoveL, this, [lowId] { arm(lowId); });
    connect(row, &ZoneKeyClass::MoveR, this, [highId] { arm(highId); });
    const QString code = QLatin1String(kind);
    connect(row, &ZoneKeyClass::Click, this, [this, row, code] {
        // The zone and both keys are read when the row is clicked, so the note window starts from
        // what the row shows then.
        NoteCatch::instance().ShowMe(code, 0, ZIndex, row->mValueL, row->mValueR);
    });
    return row;
}

QLabel* SetupRiffCon::makeLabel(int index, int top, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("STT%1").arg(index));
    label->setGeometry(100, top, 54, 18);
    label->setFont(DrawingHelpers::PixelFont(11, false));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(228, 228, 228));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

ParameterSTP* SetupRiffCon::makeField(const char* name, int index, QRect place, int cntType, int min, int max,
                                      int param, int sliderSize, int valueLabWidth)
{
    auto* control = new ParameterSTP(this);
    control->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index));
    control->Index = index;
    control->setGeometry(place);
    control->CntType = cntType;
    control->Min = min;
    control->Max = max;
    control->Param = param;
    control->SliderSize = sliderSize;
    control->ValueLabWidth = valueLabWidth;
    control->Align = 1;
    control->HasBevel = true;
    // The range and layout are set before this call and Event_Open, so both find them in place.
    // The 0 is only a starting value; UpdateRF loads the stored one.
    control->setValue(0);
    control->Event_Open();
    return control;
}

ParameterSTP* SetupRiffCon::field(RiffField which) const
{
    switch (which) {
    case RiffField::TempoBPM: return ParW[1];
    case RiffField::TempoFraction: return ParW[2];
    case RiffField::StartBar: return ParSTART[0];
    case RiffField::StartBeat: return ParSTART[1];
    case RiffField::StartFraction: return ParSTART[2];
    case RiffField::StopBar: return ParSTOP[0];
    case RiffField::StopBeat: return ParSTOP[1];
    case RiffField::StopFraction: return ParSTOP[2];
    }
    // A value outside the cases above falls back to the whole tempo box, so the hooks can use the
    // result without a null test.
    return ParW[1];
}

ZoneKeyClass* SetupRiffCon::range(RiffKeys which) const
{
    switch (which) {
    case RiffKeys::Root: return ParRN;
    case RiffKeys::Trigger: return ParZT;
    case RiffKeys::Release: return ParZR;
    }
    // Falls back to the root note row for the same reason.
    return ParRN;
}

void SetupRiffCon::resizeEvent(QResizeEvent* event)
{
    SetupPage::resizeEvent(event);
    // The frame covers the whole page from its origin, so positions in the riff table are page
    // positions too.
    Frame->setGeometry(rect());
}

// --- Showing ------------------------------------------------------------------------

void SetupRiffCon::Par_SetValueS(int id) { Frame->Par_SetValue(id); }

void SetupRiffCon::Par_SetVisible_S(int id, bool show)
{
    QvSVirPRGCont* entry = riffEntry(id);
    if (!entry)
        return;
    // The table entry's flag is set along with the panel's state, so the two agree on whether the
    // entry shows.
    entry->Visible = show;
    Frame->Par_SetVisible(id, show);
}

void SetupRiffCon::HideCnt(bool show)
{
    // Despite the method's name, true shows the play settings and false hides them. Ids 265 to 269
    // are absent from the lists below because the three key rows stand for them.
    ParZT->setVisible(show);
    ParZR->setVisible(show);
    for (const int id : {262, 270, 271, 272, 273, 263, 264})
        Par_SetVisible_S(id, show);
    ParRN->setVisible(show);
    for (const int id : {290, 291, 278, 288, 276})
        Par_SetVisible_S(id, show);
    // The tempo controls follow the stored tempo alone, as UpdateRF leaves
    // them: switching the riff on must not offer a tempo slider for a riff
    // that takes its tempo from the sequence, the multi or outside.
    for (std::size_t i = 0; i < 3; ++i) {
        // The labels and the start and stop boxes come in threes, so one loop serves all of them.
        STT[i]->setVisible(show);
        ParSTART[i]->setVisible(show);
        ParSTOP[i]->setVisible(show);
    }
    Par_SetVisible_S(274, show);
    Par_SetVisible_S(275, show);
    // An inactive riff leaves the page bare; an active one its frame.
    Frame->update(show ? RiffFrame::PlayArea : Frame->rect());
}

// The page follows the editor's current zone here, not its own ZIndex.
void SetupRiffCon::Update() { UpdateRF(Declaration_Module::CUR_Zone); }

void SetupRiffCon::UpdateRF(int zone)
{
    // Without an edited multi each value reads as 0, so the riff appears inactive and the tempo
    // controls stay hidden.
    const auto v = [zone](int id) { return storedRiff(zone, id); };
    Par_SetValueS(RiffActiveId);
    // Visibility is settled before the values are drawn, so the redraws below already meet the
    // right set of controls.
    HideCnt(v(RiffActiveId) != 0);
    Par_SetValueS(RiffSongId);
    ParZT->Set_KeyZone(v(266), v(267));
    ParZR->Set_KeyZone(v(268), v(269));
    for (const int id : {265, 266, 267, 268, 269, 274, 275, 262, 270, 271, 272, 273, 263, 264})
        Par_SetValueS(id);
    // One key is given as both ends, which makes the root note a range of a single key.
    ParRN->Set_KeyZone(v(265), v(265));
    for (const int id : {290, 291, 278, 288, 276})
        Par_SetValueS(id);

    const int tempo = v(RiffTempoId);
    const bool shown = fixedTempo(tempo);
    ParW[1]->setVisible(shown);
    ParW[2]->setVisible(shown);
    // A stored 12050 splits into 120 and 12050 - 12000 = 50. A source value such as -1 gives 0 and
    // -1, but both controls are hidden then.
    const int whole = tempo / 100;
    ParW[1]->SetValue(whole);
    ParW[2]->SetValue(tempo - whole * 100);

    // Bar, beat and fraction have consecutive ids, so the loop index is added to the id of the
    // bar.
    for (std::size_t i = 0; i < 3; ++i)
        ParSTART[i]->SetValue(v(RiffStartBarId + int(i)));
    // The stop cannot lie in a bar before the start's.
    ParSTOP[0]->SetMinMax(v(RiffStartBarId), LastBar);
    // The values follow the new range, so the stop bar is checked against this zone's start and
    // not the previous zone's. Beat and fraction keep their fixed ranges.
    for (std::size_t i = 0; i < 3; ++i)
        ParSTOP[i]->SetValue(v(RiffStopBarId + int(i)));
}

// --- Edits --------------------------------------------------------------------------

void SetupRiffCon::ParW_ValueChanged(int index, int value)
{
    ParW[std::size_t(index)]->SetValue(value);
    if (index == 1) {
        // The hundredths box follows the slider. isVisibleTo asks whether the slider would show if
        // the page did, so the answer also holds while the page or its window is hidden.
        ParW[2]->setVisible(ParW[1]->isVisibleTo(this));
        putRiff(RiffTempoBpmId, value);
    } else if (QvSVirPRGCont* entry = riffEntry(RiffTempoFractionId)) {
        // The hundredths are kept in the riff's fixed tempo and sent; the
        // entry's own range (0 only) holds no tempo, so its change path is
        // taken directly.
        if (value >= ParW[2]->Min && value <= ParW[2]->Max)
            entry->CEXE_ValueChanged(0, Declaration_Module::CUR_Zone, RiffTempoFractionId, value);
    }
    // Both tempo controls mark the setup as changed here; the start and stop handlers below only
    // call putRiff.
    Win_Manage_Module::SetupHasChanged = true;
}

// Index 0 writes the bar, 1 the beat and 2 the fraction, each to its own table id in the current
// zone.
void SetupRiffCon::ParSTART_ValueChanged(int index, int value) { putRiff(RiffStartBarId + index, value); }

// Uses the same offsets as the start, counted from the stop bar's id.
void SetupRiffCon::ParSTOP_ValueChanged(int index, int value) { putRiff(RiffStopBarId + index, value); }

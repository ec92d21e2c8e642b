/*
 * Builds the sixteen channel columns with their tool bar and push buttons, and routes values
 * between the strips and the program-common entries. An incoming value reaches a strip through
 * xMIX_Parameter. An edit made on a strip raises a signal without arguments, so ChnV_QvsMixCompAct
 * reads what happened from the strip's own fields and hands the value to putCommon. The
 * constructor must run CreateControls before Event_Open, because the second dereferences the
 * children the first makes. Channel tabs hold just their pressed state and call back into the
 * panel for painting and for what a click does.
 */
#include "mixer/ui/MixerNQ4Class.h"

#include "app/MacModule.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/CanvasControl.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/PBarClass.h"
#include "device/CommandModule.h"
#include "main/ui/BankCont_Pictures.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/ProgSelect.h"
#include "mixer/MixPanel.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixCatClass.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/QvsBut.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/ui/SlidWin.h"

#include <QPainter>

#include <algorithm>

namespace {

// QColor::fromRgb reads these as 0xRRGGBB and ignores the top byte, so the colours are opaque
// although no alpha is written. kPanelBack feeds both the palette and the macOS fill, which keeps
// the two backgrounds alike.
const QColor kPanelBack = QColor::fromRgb(0x12222B);
const QColor kTabFace = QColor::fromRgb(0x242424);
const QColor kTabLight = QColor::fromRgb(0x5B5B5B);
const QColor kFrame = QColor::fromRgb(0x777777);

// A channel tab: a plain drawn canvas that the panel paints and answers.
// The press takes the release, so a release outside still reaches the tab.
class ChannelTab : public CanvasControl {
public:
    ChannelTab(MixerNQ4Class& panel, int channel)
        : CanvasControl(LeftButtonOnly, &panel), panel_(panel), channel_(channel)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        panel_.ButCH_Paint(channel_, g, pressed_);
    }
    // The panel's answer serves twice: as the look to draw and as the result given to
    // CanvasControl. repaint() draws at once instead of waiting for the event loop, so even a
    // quick click shows its pressed look.
    bool canvasPress(int, int, bool) override
    {
        pressed_ = panel_.ButCH_MouseDown(channel_);
        repaint();
        return pressed_;
    }
    void canvasRelease(int, int) override
    {
        // Cleared before the panel is called, so a paint during or after the channel selection
        // already draws the up look.
        pressed_ = false;
        panel_.ButCH_MouseUp(channel_);
    }

private:
    MixerNQ4Class& panel_;
    int channel_;
    bool pressed_ = false;
};

void setPushButtonLook(Button_Class& button, const QString& caption)
{
    button.TextColor = QColor::fromRgb(0xE5E5E5);
    button.FontSize = 10;
    button.Bold = false;
    button.RC = 21;
    button.GC = 32;
    button.BC = 33;
    button.Style = 0;
    button.FunctionType = 0;
    button.HasPicture = false;
    button.TranID = 0;
    button.mValue = false;
    button.NotCentered = false;
    button.setCaption(caption);
}

// Hands a value to the id's program-common entry, whose change path stores,
// shows and sends it, or drops it when it lies outside the entry's range.
void putCommon(int channel, int id, int value)
{
    // An id without an entry is dropped silently, which lets xMIX_Parameter pass on ids that
    // belong to no strip slot.
    if (QvSVirPRGCont* entry = New_ProgramModule::CommonEntry(id))
        entry->PutValue(channel, 0, value);
}

} // namespace

MixerNQ4Class::MixerNQ4Class(QWidget* parent) : QWidget(parent)
{
    resize(MixPanel::Width, MixPanel::Height);
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
    Event_Open();
}

// Index 2 gives k = 0 and index 7 gives k = 5, while 0 and 1 give a negative k and so nullptr. The
// sign is tested before the cast, since a negative k would turn into a huge unsigned index.
QvsBut* MixerNQ4Class::ToolB(int index) const
{
    const int k = index - MixPanel::FirstTool;
    return k >= 0 && k < int(tools_.size()) ? tools_[std::size_t(k)] : nullptr;
}

void MixerNQ4Class::CreateControls()
{
    using namespace MixPanel;
    // Made in the order the tab chain and the stacking rely on: strips and
    // program buttons first, then the tool bar, tabs, bar, captions and the
    // two push buttons on top.
    auto makeStrip = [this](int c) {
        // The panel is the Qt parent and deletes the strip; ChnV holds a plain pointer that owns
        // nothing.
        auto* strip = new MixComp(this);
        // This height is provisional: Event_Open later resizes the strip to MixStrip::Height and
        // moves the captions to fit.
        strip->setGeometry(ColumnLeft(c), StripTop, MixStrip::Width, StripLaidHeight);
        strip->DragOn = false;
        strip->DownOn = false;
        connect(strip, &MixComp::QvsMixCompAct, this, [this, strip] { ChnV_QvsMixCompAct(*strip); });
        ChnV[std::size_t(c)] = strip;
    };
    auto makeButton = [this](int c) {
        auto* button = new ChanButClass(this);
        button->setGeometry(ColumnLeft(c), ButtonTop, ButtonWidth, ButtonHeight);
        button->DownBOn = false;
        button->DownAOn = false;
        button->Bold = false;
        button->ForeColor = Qt::black;
        connect(button, &ChanButClass::showPRBanks, this, [this, c] { ChanBut_showPRBanks(c); });
        connect(button, &ChanButClass::showEdit, this, [this, c] { ChanBut_showEdit(c); });
        ChanBut[std::size_t(c)] = button;
    };
    for (int c = 0; c < 4; ++c)
        makeStrip(c);
    // Button 0 is left out here and made after the tool bar. Together the three places must fill
    // all sixteen entries of ChanBut, because Event_Open dereferences them unchecked.
    for (int c = 1; c < 4; ++c)
        makeButton(c);
    for (int c = 4; c < Channels; ++c)
        makeStrip(c);
    for (int c = 4; c < Channels; ++c)
        makeButton(c);
    // tools_ has six places and is indexed by the same k, so a longer Tools table would write past
    // its end.
    for (std::size_t k = 0; k < Tools.size(); ++k) {
        auto* tool = new QvsBut(this);
        tool->setGeometry(Tools[k].left, ToolTop, ToolWidth, ToolHeight);
        // Black is a starting value for the seven colours; Event_Open passes the working colours
        // to Initialize.
        for (QColor* colour : {&tool->BackColor, &tool->UpFrame, &tool->ForeColor, &tool->DnFrame,
                               &tool->BackColorDn, &tool->ForeColorOn, &tool->BackColorOn})
            *colour = Qt::black;
        tool->Down = false;
        tool->Value = false;
        tool->Caption.clear();
        connect(tool, &QvsBut::QvsButAct, this, &MixerNQ4Class::ToolB_QvsButAct);
        tools_[k] = tool;
    }
    makeButton(0);
    for (int c = 0; c < Channels; ++c) {
        auto* tab = new ChannelTab(*this, c);
        tab->setGeometry(TabLeft(c), TabTop, TabWidth, TabHeight);
        ButCH[std::size_t(c)] = tab;
    }
    pbAR = PBarClass::Laid(this, {507, 19, 137, 6}, 6, QColor(0, 225, 225), QColor(0, 128, 192));
    pbAR->hide();
    for (int c = 0; c < Channels; ++c) {
        auto* caption = new MixCatClass(this);
        caption->setGeometry(ColumnLeft(c), CaptionLaidTop, CaptionWidth, CaptionHeight);
        MixCat[std::size_t(c)] = caption;
    }
    auto makePush = [this](int left, const QString& caption) {
        auto* button = new Button_Class(this);
        button->setGeometry(left, 13, 64, 18);
        button->setFocusPolicy(Qt::StrongFocus);
        setPushButtonLook(*button, caption);
        // Its opening restyles it, 20 pixels high.
        connect(button, &Button_Class::OpenMe, button, [button] { Global_Module::Set_But_RGB(*button, 3); });
        return button;
    };
    ButFX = makePush(297, QStringLiteral("EFFECT"));
    connect(ButFX, &Button_Class::Click, this, &MixerNQ4Class::ButFX_Click);
    ButCN = makePush(363, QStringLiteral("CONTROLS"));
    connect(ButCN, &Button_Class::Click, this, &MixerNQ4Class::ButCN_Click);
    // Only the two push buttons take the keyboard focus.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != ButFX && child != ButCN)
            child->setFocusPolicy(Qt::NoFocus);
}

void MixerNQ4Class::Event_Open()
{
    using namespace MixPanel;
    // On macOS the paint handler fills the background itself.
    setAutoFillBackground(!MacModule::MACX);
    // This is a copy of the widget's palette, so the change takes effect only through setPalette
    // below.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPanelBack);
    setPalette(palette);
    for (int c = 0; c < Channels; ++c) {
        // Edits are stored under this number, so it must equal the strip's place in ChnV.
        ChnV[std::size_t(c)]->ChanNo = c;
        ChanBut[std::size_t(c)]->ChanNo = c;
        ChanBut[std::size_t(c)]->InitializeMe(QStringLiteral("01:BS1:000 "), QStringLiteral("Arial"), 11,
                                              QColor::fromRgb(0xDDF8F8), false, 0);
    }
    for (std::size_t k = 0; k < Tools.size(); ++k) {
        QvsBut& tool = *tools_[k];
        tool.Initialize(QString::fromLatin1(Tools[k].caption), Tools[k].code, QColor::fromRgb(0x464646),
                        QColor::fromRgb(0x202020), QColor::fromRgb(0xFFC200), QColor::fromRgb(0x737373), Qt::black,
                        QvsBut::BevelledStyle);
        tool.SetJustific(36, 11);
        tool.leftOffset = Tools[k].leftOffset;
    }
    for (int c = 0; c < Channels; ++c) {
        MixComp& strip = *ChnV[std::size_t(c)];
        strip.resize(strip.width(), MixStrip::Height);
    }
    // Must come after the resize loop, or the captions would be placed by the provisional height.
    // Strips share one top and one height, so strip 0 stands for the whole row.
    const int captionTop = ChnV[0]->y() + ChnV[0]->height() + 2;
    for (MixCatClass* caption : MixCat)
        caption->move(caption->x(), captionTop);
}

// An invalid channel ends the call before anything is shown or sent. An id that is neither a slot
// nor a send type leaves the strip alone but still reaches putCommon when send is set. The strip
// limits what it shows to the slot's range, whereas putCommon gets the value as given.
// ValueChanged raises no signal, so showing a value cannot return as an edit.
void MixerNQ4Class::xMIX_Parameter(int channel, int id, int value, bool send)
{
    if (!MixPanel::ValidChannel(channel))
        return;
    MixComp& strip = *ChnV[std::size_t(channel)];
    if (const int slot = MixPanel::SlotOf(id); slot >= 0)
        strip.ValueChanged(slot, value);
    else if (const int entry = MixerPView::SendTypeEntry(id); entry >= 0)
        strip.dbt[std::size_t(entry)] = value;
    if (send)
        putCommon(channel, id, value);
}

void MixerNQ4Class::ChnV_QvsMixCompAct(MixComp& strip)
{
    // Param indexes the strip's arrays below, so a slot outside the strip is refused first.
    const int slot = strip.Param;
    if (slot < 0 || slot >= MixStrip::Slots)
        return;
    const int id = strip.Par_kIndex[std::size_t(slot)];
    switch (strip.CallType) {
    // CallType decides which array holds the new value: a drag to 64 is read from chValue, a
    // toggle from Par_mValue. Swapping them would send a stale value.
    case 1: putCommon(strip.ChanNo, id, strip.chValue[std::size_t(slot)]); break;
    case 4: putCommon(strip.ChanNo, id, strip.Par_mValue[std::size_t(slot)]); break;
    case 3:
        // A target of 0 means the clicked slot opens no chain chooser.
        if (const int target = MixPanel::ChainTarget(slot); target != 0) {
            // The column comes from the strip's position in ChnV. The search finds it because
            // makeStrip, which makes the connection, also stores the strip there.
            const auto at = std::find(ChnV.begin(), ChnV.end(), &strip);
            FXSelect::ShowMe(target, int(at - ChnV.begin()), 0, 0);
        }
        break;
    default: break;
    }
}

void MixerNQ4Class::MakeCurrent(int channel)
{
    if (MixPanel::ValidChannel(channel))
        CommandModule::Select_ProgramChannel(channel);
}

void MixerNQ4Class::ChanBut_showPRBanks(int channel) { ProgSelect::ShowMe(QStringLiteral("CMix"), channel, 0); }

void MixerNQ4Class::ChanBut_showEdit(int channel)
{
    // Coming back from the editor, the mixer asks only for the master volume
    // and pan, not for the sixteen channels again.
    MixerPView::DISREC = true;
    // Selected before the page changes, so the editor opens with this channel already current.
    MakeCurrent(channel);
    KMAIN_Module::BarButPClick_prg(3, 0, 0);
}

// x and y matter to the commands that open a menu, which subtract them from the pointer position:
// with the pointer at (640, 300), x = 20 and y = -5, the menu opens at (620, 305). An unknown code
// does nothing.
void MixerNQ4Class::ToolB_QvsButAct(int code, int x, int y)
{
    using namespace MixPanel;
    switch (code) {
    case Load: CommandMenuLoad(x, y); break;
    case Save: CommandMenuSave(); break;
    case Copy: CommandMenuCopy(x, y); break;
    case Paste: CommandMenuPaste(x, y); break;
    case Dump: CommandMenuDump(x, y); break;
    case Init: CommandMenuInit(x, y); break;
    case Effect: CommandMenuEffect(); break;
    case EQC: CommandMenuEQC(); break;
    case Controls: CommandMenuControls(x, y); break;
    case FileMenu: showFileMenu(); break;
    default: break;
    }
}

void MixerNQ4Class::ButCH_Paint(int channel, QPainter& g, bool pressed) const
{
    using namespace MixPanel;
    g.fillRect(0, 0, TabWidth, TabHeight, kTabFace);
    // Up, the light edge is top and left; pressed, bottom and right.
    g.setPen(pressed ? kTabLight : QColor(Qt::black));
    g.drawLine(1, 13, 57, 13);
    g.drawLine(57, 1, 57, 13);
    g.setPen(pressed ? QColor(Qt::black) : kTabLight);
    g.drawLine(1, 0, 59, 0);
    g.drawLine(0, 0, 0, 14);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(pressed ? QColor(0xFF, 0xFF, 0xFF) : QColor::fromRgb(0xF0F0F0));
    g.drawText(TabLabelX(channel, pressed), TabLabelBaseline(pressed), TabLabel(channel));
}

// Returning true gives the tab its pressed look; the channel itself is selected on release.
bool MixerNQ4Class::ButCH_MouseDown(int) { return true; }

// No position is tested, so a release outside the tab still selects the channel. update() is
// needed to replace the pressed look, since clearing the tab's flag draws nothing.
void MixerNQ4Class::ButCH_MouseUp(int channel)
{
    MakeCurrent(channel);
    ButCH[std::size_t(channel)]->update();
}

void MixerNQ4Class::ButFX_Click() { CommandMenuEffect(); }

void MixerNQ4Class::ButCN_Click()
{
    // Places the menu at the button's bottom-left corner whatever the pointer's position. The
    // height is read at click time because the button's opening changes it.
    const QPoint at = ButCN->mapToGlobal(QPoint(0, ButCN->height()));
    SlidWin::ChannelMenu(at.x(), at.y());
}

void MixerNQ4Class::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Has to precede the logo, lines and frames, which it would otherwise cover. Elsewhere Qt has
    // already filled the background from the palette.
    if (MacModule::MACX)
        g.fillRect(rect(), kPanelBack);
    g.drawPixmap(620, 10, BankContPictures::zaltlogoM());
    g.setPen(kTabLight);
    // Tops repeat every four columns: column 5 takes entry 1 and runs from 83 down to 122. In the
    // fourth column of a group the line goes from 123 to 122, a two-pixel stub.
    static constexpr int kLineTop[4] = {65, 83, 101, 123};
    for (int k = 0; k < MixPanel::Channels; ++k) {
        const int x = MixPanel::ColumnLeft(k);
        g.drawLine(x, kLineTop[k % 4], x, 122);
    }
    g.setPen(kFrame);
    // Without a brush the frames stay hollow and keep the background. The first surrounds the tool
    // bar's area, the second the two push buttons.
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRect(8, 7, 270, 30), 4, 4);
    g.drawRoundedRect(QRect(288, 7, 150, 30), 4, 4);
}

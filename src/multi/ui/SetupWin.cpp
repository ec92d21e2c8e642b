/*
 * Builds the multi editor window and routes what happens between its buttons, the pages inside it
 * and the shared edit buffer. The constructor creates the controls first and then registers
 * callbacks through SetupView::Slot, by which arriving multi data reaches the Display_ methods. A
 * page button goes through DisplayCon, which opens a separate window or hands over to
 * showContainer, where a page is built on first use, kept in pages_ and refreshed when it is shown
 * again. shown_ names the container on view, -1 for none, and the current zone is the shared
 * Declaration_Module::CUR_Zone, not a member here. Gaining and losing activation sends requests to
 * the keyboard, held back by the two flags of Set_No_Dump.
 */
#include "multi/ui/SetupWin.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"
#include "device/CommandModule.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupPageTable.h"
#include "multi/SetupView.h"
#include "multi/ui/MultiFXWindow.h"
#include "multi/ui/MultiPageLayouts.h"
#include "multi/ui/SetupCommonCon.h"
#include "multi/ui/SetupEQCOMP.h"
#include "multi/ui/SetupPage.h"
#include "multi/ui/SetupRiffCon.h"
#include "multi/ui/SetupZoneCon.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

using namespace SetupPageTable;

// The buttons are 40 pixels wide at a pitch of 41, with 3 pixels more after each group of four:
// 252 is followed by 296, not 293.
constexpr int ZoneButtonLefts[16] = {129, 170, 211, 252, 296, 337, 378, 419, 463, 504, 545, 587, 631, 672, 713, 754};
constexpr const char* MenuCaptions[4] = {"File", "Edit", "MIDI", "Write"};
// ShowMenu repeats the first three lefts to place its pop-ups, so a button moved here has to be
// moved there as well.
constexpr int MenuLefts[4] = {302, 373, 444, 514};

// The page number is what the click passes to DisplayCon and also the key in Butt; the order of
// the table has no effect on either.
struct PageButton {
    int page;
    const char* caption;
    int left;
    int top;
    bool visible;
};
// The column as the user sees it; "RIFF", "EQ + COMP" and "PRESSURE" stand
// outside the window's content area, so no click reaches their pages.
constexpr PageButton PageButtons[] = {
    {Common, "COMMON", 9, 65, true},     {SetupPageTable::MultiFX, "MULTI FX", 9, 95, true}, {Wheels, "WHEEL", 9, 155, true},
    {PedalSW, "PEDAL SW", 9, 185, true}, {PedalCC, "CC PEDAL", 9, 215, true}, {Switches, "SWITCH", 9, 245, true},
    {Sliders, "KNOB", 9, 275, true},     {Keys, "KEYS", 9, 305, true},        {Arp, "ARP", 9, 335, true},
    {Riff, "RIFF", -108, 95, false},     {EQComp, "EQ + COMP", -122, 414, true}, {Pressure, "PRESSURE", -200, 245, false},
};

const QColor CaptionRest(0xDD, 0xDD, 0xDD);
const QColor CaptionHover(0xFF, 0xFF, 0xFF);

} // namespace

// The bindings come after the controls because their callbacks use LCD, SwZones, ButZ and
// ZonePanel without testing them for null.
SetupWin::SetupWin() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("SetupWin"));
    setWindowTitle(QStringLiteral("Multi"));
    // An accepted close deletes the window and its child pages with it, so the next window starts
    // with an empty pages_ and no page shown.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(970, 700);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    Global_Module::SetEditorWindowBackground(*this);

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(19, 6, 220, 20);
    LCD->style = 0;
    LCD->Cat_Type = 0;
    LCD->Add_Label(0, 0, 220, 20, false, 13, true, QColor(0xFF, 0xFF, 0xFF));

    SwZones = new JustCont(this);
    SwZones->setObjectName(QStringLiteral("SwZones"));
    SwZones->CommandType = JustCont::Zones;
    SwZones->CntType = JustCont::ValueBox;
    SwZones->ValueLabWidth = 70;
    SwZones->Align = 1;
    SwZones->setGeometry(19, 32, 70, 20);
    connect(SwZones, &JustCont::ValueChanged, this, [](int zone) { CommandModule::Edit_Zone(zone); });

    for (int i = 0; i < 4; ++i) {
        Button_Class* b = makeButton(QStringLiteral("ButtM"), QString::fromLatin1(MenuCaptions[i]),
                                     QRect(MenuLefts[i], 2, 65, 20));
        b->TextColor = CaptionRest;
        b->RC = b->GC = b->BC = 35;
        // The index is captured by value, because the loop variable no longer exists when the
        // click arrives.
        connect(b, &Button_Class::Click, this, [this, i] { ButtM_Click(i); });
        ButtM[std::size_t(i)] = b;
    }

    for (int zone = 0; zone < 16; ++zone) {
        Button_Class* b =
            makeButton(QStringLiteral("ButZ"), QString::number(zone + 1), QRect(ZoneButtonLefts[zone], 31, 40, 20));
        b->TextColor = Qt::white;
        b->RC = 25;
        b->GC = 60;
        b->BC = 80;
        // Zone buttons start hidden; Display_Multi_Base shows as many as the multi has zones.
        b->setVisible(false);
        connect(b, &Button_Class::OpenMe, this, [b] { Global_Module::Set_But_RGB(*b, 1); });
        connect(b, &Button_Class::Click, this, [zone] { CommandModule::Edit_Zone(zone); });
        ButZ[std::size_t(zone)] = b;
    }

    ZonePanel = new SetupZoneCon(this);
    // DisplayCon moves the panel back to this same position, 110 by 55, after hiding it; the two
    // places must agree.
    ZonePanel->setGeometry(110, 55, 850, 200);

    for (const PageButton& pb : PageButtons) {
        Button_Class* b =
            makeButton(QStringLiteral("Butt"), QString::fromLatin1(pb.caption), QRect(pb.left, pb.top, 88, 20));
        b->TextColor = QColor(0xE9, 0xE9, 0xE9);
        b->FontSize = 11;
        b->RC = 10;
        b->GC = 21;
        b->BC = 26;
        b->setVisible(pb.visible);
        const int page = pb.page;
        connect(b, &Button_Class::Click, this, [this, page] { DisplayCon(page); });
        Butt[page] = b;
    }

    bindOpenFlag(Declaration_Module::Setup_Win);
    bindView(SetupView::Slot,
             {.Set_No_Dump = [this](bool flag) { Set_No_Dump(flag); },
              .Display_Multi_Base = [this](const QString& caption, int count) { Display_Multi_Base(caption, count); },
              .Display_Zone = [this](int zone) { Display_Zone(zone); },
              .DisplayTEMPO =
                  [this] {
                      // With another page on view the cast is given null and yields null, so the
                      // tempo is dropped. The common page is updated whenever showContainer brings
                      // it back.
                      if (auto* common = dynamic_cast<SetupCommonCon*>(shown_ == Common ? Page(Common) : nullptr))
                          common->DisplayTEMPO();
                  },
              .Display_FX = [this] { Display_FX(); }});
    bindEditMenu(EditMenuCode::MultiEditor);
    bindMenuBar();
    bindScrolling();
}

SetupWin::~SetupWin() = default;

Button_Class* SetupWin::makeButton(const QString& name, const QString& caption, const QRect& place)
{
    auto* button = new Button_Class(this);
    // The name is more than a label: eventFilter tells zone buttons from menu and page buttons by
    // it.
    button->setObjectName(name);
    button->FontSize = 10;
    button->Bold = false;
    button->Style = 100;
    button->setGeometry(place);
    button->setCaption(caption);
    button->installEventFilter(this);
    return button;
}

void SetupWin::showMe()
{
    SetupWin& window = instance();
    window.show();
    // A window that is already open may lie behind others, and show() alone would leave it there.
    window.raise();
    window.activateWindow();
}

SetupPage* SetupWin::Page(int page) const
{
    // Uses find, since operator[] would insert an empty entry. A shown_ of -1 has no entry either,
    // so callers can pass it on and just test the result for null.
    const auto it = pages_.find(page);
    return it == pages_.end() ? nullptr : it->second;
}

bool SetupWin::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show: {
        // The open flag first: the edit buffer shows its base only to an
        // open editor.
        const bool handled = ViewWindow<QWidget>::event(event);
        // Event_Open runs on the first show alone. A later show, for example after minimising,
        // must not put the current zone back to 0.
        if (!opened_) {
            opened_ = true;
            Event_Open();
        }
        // The base class has already had this event; breaking out of the switch would hand it over
        // a second time.
        return handled;
    }
    case QEvent::WindowActivate:
        ActivateMe();
        New_ProgramModule::Cur_Form = this;
        break;
    case QEvent::WindowDeactivate:
        DeactivateMe();
        break;
    default:
        break;
    }
    return ViewWindow<QWidget>::event(event);
}

void SetupWin::Event_Open()
{
    // Set before the rest, since Display_Zone and the zone panel's entries read the current zone
    // from here.
    Declaration_Module::CUR_Zone = 0;
    // Pressed without a redraw: the button paints itself when first shown.
    ButZ[0]->mValue = true;
    // With no multi in the edit buffer the base is skipped, and Display_Zone below returns early
    // for the same reason.
    if (const MultiClass* multi = Program_Banks_Module::NQ4SET.get())
        multi->Display_Base();
    Display_Zone(Declaration_Module::CUR_Zone);
}

void SetupWin::ActivateMe()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    // The flag is tested before Set_No_Dump clears it; the other order would lose the request to
    // stay quiet.
    if (!No_Dump_A)
        CommandModule::Fetch_Multi();
    Set_No_Dump(false);
    // Stays at 2 while the editor is active; DeactivateMe and closeEvent both put it back to 0.
    NQ4_MIDI_Module::Accept_Note = 2;
    SwZones->SetValue(Declaration_Module::CUR_Zone);
}

void SetupWin::DeactivateMe()
{
    if (!No_Dump_D)
        DumpReq_Module::ASK_SUMMARY_SETUP(0);
    Set_No_Dump(false);
    NQ4_MIDI_Module::Accept_Note = 0;
}

void SetupWin::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close. The window then stays open, and
    // note input and the arpeggio editor must stay as they are.
    ViewWindow<QWidget>::closeEvent(event);
    if (!event->isAccepted())
        return;
    NQ4_MIDI_Module::Accept_Note = 0;
    if (Declaration_Module::ArpEdit_ON) {
        // existing() may give null, which means there is no arpeggio editor to close.
        if (ArpEdit* arp = ArpEdit::existing())
            arp->close();
    }
}

void SetupWin::keyPressEvent(QKeyEvent* event)
{
    // Keys the shared handler does not take go on to the base class, so Qt's normal key handling
    // still applies.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, Declaration_Module::CUR_Zone, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void SetupWin::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, content().width(), content().height());
    QFont font = g.font();
    font.setPixelSize(11);
    font.setBold(false);
    g.setFont(font);
    // drawText takes y as the text's baseline. 144 puts the caption in the free band between 115,
    // where MULTI FX ends, and 155, where WHEEL begins.
    g.setPen(QColor(0xCF, 0xCF, 0xCF));
    // Between the MULTI FX button and the controller pages' buttons.
    g.drawText(25, 144, QStringLiteral("Controls:"));
}

bool SetupWin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        auto* button = qobject_cast<Button_Class*>(watched);
        // Zone buttons are left out, so their captions stay white under the pointer. The event is
        // passed on below, so the button still gets its own enter and leave.
        const bool pageOrMenu = button && button->objectName() != QLatin1String("ButZ");
        if (pageOrMenu) {
            button->TextColor = event->type() == QEvent::Enter ? CaptionHover : CaptionRest;
            button->PicUP();
        }
    }
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void SetupWin::ButtM_Click(int index)
{
    // A pop-up or dialog deactivates and reactivates the editor; neither
    // should ask the keyboard for anything.
    Set_No_Dump(true);
    if (index == 3) {
        Win_Manage_Module::Editor_ROM_Functions(155, 3, Declaration_Module::CUR_SetNo);
        return;
    }
    ShowMenu(index);
}

// Arp and MultiFX open windows of their own and return early, leaving the zone panel and the
// container on view untouched. Other pages settle the zone panel first, then hide the previous
// container, then show the new one.
void SetupWin::DisplayCon(int page)
{
    if (page == Arp) {
        ArpEdit::showMe();
        return;
    }
    if (page == SetupPageTable::MultiFX) {
        // The multi effects window is a page of its own: shown with what the
        // edit buffer holds, then with the block the keyboard sends back.
        MultiFXWindow::ShowAndRefresh();
        DumpReq_Module::ASK_SETUP_FX(0);
        return;
    }

    if (HidesZonePanel(page)) {
        ZonePanel->hide();
        ZonePanel->move(ZonePanel->x(), -1000);
    } else if (!ZonePanel->isVisible()) {
        ZonePanel->move(110, 55);
        ZonePanel->show();
    }

    for (const ContainerPage& c : Containers) {
        // Going from Common to Riff hides Common and sets shown_ to -1, so showContainer goes on
        // to show Riff. Choosing Riff again matches nothing here, and showContainer returns at
        // once.
        if (c.page == shown_ && c.page != page) {
            if (SetupPage* container = Page(c.page))
                container->HideMe();
            shown_ = -1;
        }
    }
    if (New_SetupModule::MultiFX_ON)
        MultiFXWindow::Close();

    if (page == EQComp)
        SetupEQCOMP::showMe();
    // Container(page) gives null for a page without a container, and showContainer dereferences
    // that result, so this test is its precondition.
    if (Container(page))
        showContainer(page);
}

void SetupWin::showContainer(int page)
{
    if (shown_ == page)
        return;
    SetupPage* container = Page(page);
    if (!container) {
        const ContainerPage c = *Container(page);
        // Riff and Common have classes of their own, pages with a drawn layout share MultiPageCon,
        // and whatever is left gets an empty page.
        if (page == Riff) {
            SetupRiff = new SetupRiffCon(this);
            container = SetupRiff;
        } else if (page == Common) {
            container = new SetupCommonCon(this);
            container->setObjectName(QLatin1String(c.className));
        } else if (std::optional<MultiPageLayouts::DrawnPage> drawn = MultiPageLayouts::ForPage(page)) {
            container = new MultiPageCon(std::move(drawn->layout), *drawn->hooks, this);
            container->setObjectName(QLatin1String(c.className));
        } else {
            container = new EmptySetupPage(this);
            container->setObjectName(QLatin1String(c.className));
        }
        container->Place = c.place;
        // A new page waits outside the visible area until it has been updated and RestoreMe is
        // called, so it does not appear half filled.
        container->move(-1000, -50);
        pages_[page] = container;
    }
    // Select_Zone updates just the page on view. A page that was hidden meanwhile still holds its
    // old zone, so it gets the current one before each return.
    container->ZIndex = Declaration_Module::CUR_Zone;
    container->Update();
    container->RestoreMe();
    shown_ = page;
    if (page == Common)
        DumpReq_Module::ASK_MASTER_MIDI();
}

// CUR_Zone must already equal zone when this is called. With zone 5 but CUR_Zone still 2, button 2
// would be released by the loop and then pressed again.
void SetupWin::Select_Zone(int zone)
{
    for (int i = 0; i < 16; ++i) {
        Button_Class* b = ButZ[std::size_t(i)];
        if (i != zone && b->mValue)
            b->SetValue(false);
    }
    const int current = Declaration_Module::CUR_Zone;
    // The range test protects the array index: ButZ has 16 entries, 0 to 15.
    if (current >= 0 && current < 16)
        ButZ[std::size_t(current)]->SetValue(true);
    if (SetupPage* page = Page(shown_)) {
        page->ZIndex = zone;
        page->Update();
    }
    SwZones->SetValue(current);
}

void SetupWin::Display_Multi_Base(const QString& caption, int count)
{
    LCD->SetCaption(0, caption, 0, 0);
    NumberOfZones = count;
    // A count of 4 shows buttons 0 to 3 and limits the selector to the same zones, 0 to 3.
    for (int i = 0; i < 16; ++i)
        ButZ[std::size_t(i)]->setVisible(i < count);
    SwZones->SetMinMax(0, count - 1);
    // Display_Zone passes over the common page, so a changed base has to refresh it here.
    if (shown_ == Common) {
        if (SetupPage* page = Page(Common))
            page->Update();
    }
}

void SetupWin::Display_Zone(int zone)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    // Zones count from 0: in a multi with 4 zones, zone 3 is shown and zone 4 is ignored.
    if (!multi || zone > multi->read_ZONE_COUNT() - 1)
        return;
    ZonePanel->UpdateZN(zone);
    // The common page takes a received zone from the edit buffer itself.
    if (shown_ != Common) {
        if (SetupPage* page = Page(shown_))
            page->Update();
    }
}

void SetupWin::Display_FX()
{
    // Data arriving while the effects window is closed needs no action, because opening it shows
    // what the edit buffer holds.
    if (New_SetupModule::MultiFX_ON)
        MultiFXWindow::Refresh();
}

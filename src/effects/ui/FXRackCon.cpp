/*
 * Runs one effect box's unit: a display, four buttons and a grid of parameter controls. The
 * constructor makes the widgets, then InitializeR or InitializeMoreR must lay out the controls
 * before Select_FX can set them up for an algorithm. BoxNumber ties the unit to its box, in
 * modulation lookups as well as in the commands and requests it sends. Chain data is read from the
 * current slot each time and not kept here.
 */
#include "effects/ui/FXRackCon.h"

#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ParameterPanel.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/ObjectModule.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FXPresetNamesModule.h"
#include "effects/FXWindows.h"
#include "effects/New_FXModule.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"

namespace {

constexpr int UnitWidth = 990;
constexpr int UnitHeight = 100;
// The controls start right of the display and the buttons.
constexpr int ControlsLeft = 190;
constexpr int ControlsPerRow = 10;

struct ButtonLayout {
    const char* caption;
    QRect bounds;
    int rc, gc, bc;
};
constexpr ButtonLayout Buttons[] = {
    {"Select", {19, 65, 55, 18}, 15, 15, 15},
    {"Edit", {74, 65, 55, 18}, 15, 30, 50},
    {"More", {129, 65, 55, 18}, 15, 30, 50},
};

Button_Class* makeButton(QWidget* parent, const QString& caption, const QRect& bounds, int rc, int gc, int bc)
{
    auto* button = new Button_Class(parent);
    button->setGeometry(bounds);
    button->TextColor = QColor(255, 255, 255);
    button->FontSize = 10;
    button->RC = rc;
    button->GC = gc;
    button->BC = bc;
    button->setFocusPolicy(Qt::NoFocus);
    button->setCaption(caption);
    return button;
}

// True when a modulation row of the chain drives parameter index of box.
bool modulates(const FXChainClass& chain, int box, int index)
{
    for (std::size_t k = 0; k < 30; ++k)
        if (chain.ModExists[k] == box && chain.ModNo[k] == index)
            return true;
    return false;
}

} // namespace

// The vector gets its full 59 entries at once, in the rack too, because Params is built on it
// below and it must not be resized afterwards.
FXRackCon::FXRackCon(QWidget* parent) : QWidget(parent), Controls(MoreParameters)
{
    resize(UnitWidth, UnitHeight);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(40, 40, 44));
    setPalette(look);

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(4, 4, 182, 40);
    LCD->Add_Label(4, 2, 176, 18, false, 11, true, QColor(255, 255, 255));
    LCD->Add_Label(4, 21, 176, 16, false, 10, false, QColor(200, 220, 255));

    for (int i = 0; i < 3; ++i) {
        const ButtonLayout& b = Buttons[i];
        Button_Class* button = makeButton(this, QString::fromLatin1(b.caption), b.bounds, b.rc, b.gc, b.bc);
        button->setObjectName(QStringLiteral("ButC%1").arg(i));
        connect(button, &Button_Class::OpenMe, this, [button] {
            // The size is set last, so the button ends at 55 by 18 whatever the colouring step did
            // to it.
            Global_Module::Set_But_RGB(*button, 3);
            button->resize(55, 18);
        });
        connect(button, &Button_Class::Click, this, [this, i] { ButC_Click(i); });
        ButC[std::size_t(i)] = button;
    }
    OnOff = makeButton(this, QStringLiteral("On"), {19, 46, 55, 18}, 15, 60, 15);
    OnOff->setObjectName(QStringLiteral("OnOff"));
    connect(OnOff, &Button_Class::Click, this, [this] { SwitchFX(!FX_ON); });

    Params = new ParameterPanel(Controls, this);
    Params->setObjectName(QStringLiteral("Params"));
    Params->setGeometry(ControlsLeft, 11, ControlsPerRow * ControlWidth, ControlHeight);
}

FXRackCon::~FXRackCon() = default;

void FXRackCon::InitializeR()
{
    // A second call must not lay the controls out again or switch FX_ON back on after the user has
    // turned the box off.
    if (Initalized)
        return;
    Initalized = true;
    // The box runs until the user switches it off.
    FX_ON = true;
    showSwitch();
    std::vector<int> ids;
    for (int i = 0; i < parameterCount(); ++i) {
        QvSVirPRGCont& control = Controls[std::size_t(i)];
        control.InitFXR(ParameterFamily::EffectBox, BoxNumber, i, ControlWidth, ControlHeight);
        // Controls fill rows of ten: index 13 goes to column 3 of row 1, at Left 240 and Top 78.
        control.Left = (i % ControlsPerRow) * ControlWidth;
        control.Top = (i / ControlsPerRow) * ControlHeight;
        ids.push_back(i);
    }
    // Rounds up, so a partly filled row counts: 59 parameters give 68 / 10 = 6 rows, 10 give one.
    const int rows = (parameterCount() + ControlsPerRow - 1) / ControlsPerRow;
    Params->resize(ControlsPerRow * ControlWidth, rows * ControlHeight);
    Params->SetList(ids);
}

void FXRackCon::InitializeMoreR()
{
    // MoreON has to be set before InitializeR, which takes the number of controls from it.
    // Clearing Initalized makes the layout run even if the unit was already built with ten.
    MoreON = true;
    Initalized = false;
    InitializeR();
    for (Button_Class* button : ButC)
        button->hide();
    // The 11 is the top of Params and the 4 a margin below it: six rows of 78 make the unit 483
    // high.
    resize(UnitWidth, 11 + Params->height() + 4);
}

void FXRackCon::Select_FX(int algorithm, int count, const QString& category)
{
    const FX_Alg_Class& catalogue = FXALGModule::Catalogue();
    // Pads with zeros to four digits, so algorithm 37 reads 0037.
    const QString number = QStringLiteral("%1").arg(algorithm, 4, 10, QLatin1Char('0'));
    LCD->SetCaption(1, number + QLatin1Char(' ') + catalogue.algName(algorithm), 0, 0);
    setToolTip(category);
    // The smaller value wins, so a count above the unit's controls shows just those it has, and a
    // count of 0 hides them all.
    const int shown = std::min(count, parameterCount());
    const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    for (int i = 0; i < parameterCount(); ++i) {
        QvSVirPRGCont& control = Controls[std::size_t(i)];
        control.BoxNo = BoxNumber;
        const bool modulated = chain && modulates(*chain, BoxNumber, i);
        // The old FXMoD tells whether modulation has just ended, so this test must come before the
        // flag is overwritten. Only then is the control type put back from mcntTypex.
        if (!modulated && control.FXMoD)
            control.CntType = control.mcntTypex;
        control.FXMoD = modulated;
        // Controls past the count are hidden without being set up again, so they still hold what
        // an earlier algorithm left in them.
        if (i < shown) {
            control.InitializeFX(algorithm, i);
            control.Refresh(0, 0);
        }
        control.Visible = i < shown;
    }
    Params->update();
}

void FXRackCon::Select_FXPR(int number)
{
    // The number and name are shown at once, even when the request below is skipped.
    FXPresetNo = number;
    LCD->SetCaption(0, QString::number(number) + QStringLiteral("  ") + FXPresetNamesModule::FXPresetName(number), 0,
                    0);
    // The box steps (codes from 110 on) ask for the boxes they need themselves.
    const bool laterStep = New_FXModule::RecFX_ON && RecFX::FlagX >= RecFX::CopyBox;
    if (laterStep || Declaration_Module::FXMODWin_Win == 1)
        return;
    DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, BoxNumber, ObjectModule::Cur_Chain);
}

// The switch changes its look before the command goes out and does not wait for an answer.
void FXRackCon::SwitchFX(bool on)
{
    FX_ON = on;
    showSwitch();
    if (on)
        Master_Module::COM_FXBOXunbypass(ObjectModule::Cur_Chain, BoxNumber);
    else
        Master_Module::COM_FXBOXbypass(ObjectModule::Cur_Chain, BoxNumber);
}

void FXRackCon::showSwitch()
{
    // The value is the reverse of FX_ON: the button counts as set while the box is off.
    OnOff->mValue = !FX_ON;
    OnOff->setCaption(FX_ON ? QStringLiteral("On") : QStringLiteral("Off"));
    OnOff->update();
}

void FXRackCon::ButC_Click(int index)
{
    switch (index) {
    case 0:
        FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowPresetChooser, ObjectModule::Cur_Chain, BoxNumber);
        FX_menu_Module::ReceiveFX(0, 0, 0);
        break;
    case 1: {
        // The box number is stored before the menu opens. The menu is placed at the lower left
        // corner of the Edit button, in screen coordinates.
        FX_menu_Module::MyIndex = BoxNumber;
        const Button_Class* edit = ButC[1];
        FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowBoxMenu, LCD->Caption[0], ObjectModule::Cur_Chain,
                               BoxNumber, edit->mapToGlobal(QPoint(0, edit->height())));
        break;
    }
    case 2:
        FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowMore, BoxNumber);
        break;
    default:
        break;
    }
}

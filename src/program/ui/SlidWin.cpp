/*
 * Hosts the controller slider panel in a window of fixed size with an OK button. The constructor
 * binds the open flag and the SlidersView slot; values arriving through that slot pass on to the
 * panel only if their id belongs to the controllers group. Activation takes the focus and makes
 * this window the current form, and key presses then go to the shared key routine with the current
 * channel and layer. showMe opens the window, directly or after a choice in the channel menu.
 */
#include "program/ui/SlidWin.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "device/CommandModule.h"
#include "device/NRPN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"
#include "performance/Key_Piano_Module.h"
#include "performance/Mix_Module.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"
#include "program/ui/CommonPanels.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QKeyEvent>
#include <QPalette>

namespace {
constexpr int ControllersGroup = 114;
}

SlidWin::SlidWin()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("SlidWin"));
    setWindowTitle(QStringLiteral("Controls"));
    // Closing deletes the window with its children CMN_Slid and ExitC, so no pointer to them may
    // be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(702, 231);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(0x191A1C));
    setPalette(palette);
    setAutoFillBackground(true);
    // The window takes the keys, not its panel or its button.
    setFocusPolicy(Qt::StrongFocus);

    CMN_Slid = new CMN_Sliders(this);
    CMN_Slid->setFocusPolicy(Qt::NoFocus);

    ExitC = new Button_Class(CMN_Slid);
    ExitC->setObjectName(QStringLiteral("ExitC"));
    ExitC->setGeometry(634, 193, 52, 18);
    ExitC->Bold = true;
    ExitC->FontSize = 10;
    ExitC->TextColor = QColor::fromRgb(0xEFEFEF);
    ExitC->RC = 35;
    ExitC->GC = 35;
    ExitC->BC = 35;
    ExitC->setCaption(QStringLiteral("OK"));
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);

    bindOpenFlag(Declaration_Module::Slid_Win);
    bindView(SlidersView::Slot, {.Par_SetValueC = [this](int id) { Par_SetValueC(id); }});
}

void SlidWin::Par_SetValueC(int id)
{
    const auto& table = New_ProgramModule::QVSCOM;
    // The range test comes first because id indexes the table: an id equal to table.size() is
    // dropped without a read.
    if (id >= 0 && id < int(table.size()) && table[std::size_t(id)].Group == ControllersGroup)
        CMN_Slid->Par_SetValue(id);
}

void SlidWin::showMe()
{
    SlidWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

void SlidWin::ChannelMenu(int x, int y)
{
    const int channel = Key_Piano_Module::Popchannel(x, y);
    if (channel < 0)
        return;
    // The channel changes before the window is shown, so it comes up on the new one.
    CommandModule::Select_ProgramChannel(channel);
    Mix_Module::LoadON = true;
    showMe();
}

bool SlidWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The panel refuses the focus, so taking it here brings typed keys to keyPressEvent.
        setFocus();
        // The next parameter message repeats its whole address.
        NRPN_Module::NRPN_1 = 0;
        New_ProgramModule::Cur_Form = this;
    }
    return ViewWindow<QWidget>::event(event);
}

void SlidWin::keyPressEvent(QKeyEvent* event)
{
    // The window's own routing: Command-W has no meaning here and goes to the
    // note player like any other key.
    auto close = [this] { this->close(); };
    Win_Manage_Module::Win_Key_Down(close, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER,
                                    Win_Manage_Module::KeyText(*event), false);
    // Accepted whatever Win_Key_Down made of the key; its result is not looked at.
    event->accept();
}

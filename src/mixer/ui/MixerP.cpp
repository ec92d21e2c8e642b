/*
 * Builds the mixer window around its panel and connects it to the rest of the program. Calls from
 * the core arrive through the hooks bound in the constructor, activations turn into requests to
 * the keyboard, and key presses into notes. Loading a file and activating the window share the
 * LoadON flag, which keeps a load from being followed by a second receive.
 */
#include "mixer/ui/MixerP.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "files/HLQ_FileM_Module.h"
#include "main/ui/WindowKeys.h"
#include "mixer/MixPanel.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixCatClass.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "performance/Key_Piano_Module.h"
#include "performance/Mix_Module.h"
#include "program/MixerPView.h"

#include <QKeyEvent>
#include <QPalette>

namespace {

// fromRgb ignores the alpha part, so these six-digit values are opaque colours.
const QColor kLaidBack = QColor::fromRgb(0x12222B);
const QColor kOpenBack = QColor::fromRgb(0x0A0A0A);
constexpr int OpenHeight = 740;

// Changes only the Window role, which shows because the constructor turns on autoFillBackground.
void setBackground(QWidget& window, const QColor& colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
}

} // namespace

MixerP::MixerP()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("MixerP"));
    setWindowTitle(QStringLiteral("Channel Mixer"));
    // Closing destroys the window together with the panel, its child, so no pointer to either may
    // be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackground(*this, kLaidBack);
    setMinimumSize(64, 64);
    setMaximumSize(1126, 740);
    // The window opens 142 pixels narrower than the panel (984 against 1126); widening or
    // scrolling reaches the rest.
    resize(984, 740);
    // The window takes the keys; the panel's controls take none.
    setFocusPolicy(Qt::StrongFocus);

    Mix = new MixerNQ4Class(this);
    Mix->setObjectName(QStringLiteral("Mix"));
    Mix->setGeometry(0, 0, 1126, 730);

    bindOpenFlag(Declaration_Module::MixerP_Win);
    bindMenuBar();
    bindScrolling();
    // The hooks hold the panel by reference, so the panel must exist before the binding and the
    // binding must not outlive it.
    MixerNQ4Class& mix = *Mix;
    bindView(MixerPView::Slot,
             MixerPView::Hooks{
                 .xMIX_Parameter = [&mix](int channel, int id, int value) { mix.xMIX_Parameter(channel, id, value, false); },
                 .Set_dbt =
                     [&mix](int channel, int index, int value) {
                         // A channel or index out of range is dropped here, since dbt is indexed
                         // without a check of its own.
                         if (MixPanel::ValidChannel(channel) && index >= 0 && index < MixComp::PerSlot)
                             mix.ChnV[std::size_t(channel)]->dbt[std::size_t(index)] = value;
                     },
                 .SetProgram =
                     [&mix](int channel, int program, const QString& name, const QString& category) {
                         if (!MixPanel::ValidChannel(channel))
                             return;
                         // Name and category come ready from the caller and are shown as they are;
                         // SetPrgChannel looks them up itself.
                         mix.ChanBut[std::size_t(channel)]->SetCaptions(program, name);
                         mix.MixCat[std::size_t(channel)]->SetCatCap(category);
                     },
                 .UpChannel = [&mix](int channel) { mix.UpChannel(channel); },
                 .SetPrgChannel = [&mix](int channel, int program) { mix.SetPrgChannel(channel, program); },
                 .UpdateVolp = [&mix] { mix.UpdateVolp(); },
             });
}

void MixerP::showMe()
{
    MixerP& window = openedInstance();
    window.show();
    window.raise();
    window.activateWindow();
}

void MixerP::Event_Open()
{
    setBackground(*this, kOpenBack);
    // A flag left set would make the first activation skip its requests.
    Mix_Module::LoadON = false;
    Mix->resize(Mix->width(), OpenHeight);
    resize(width(), OpenHeight);
}

void MixerP::Event_Activate()
{
    // Both flags serve one activation and are then cleared. LoadON is tested first, so when both
    // are set DISREC stays for the next activation.
    if (Mix_Module::LoadON) {
        setFocus();
        Mix_Module::LoadON = false;
        return;
    }
    DumpReq_Module::ASK_MASTER_VOLP();
    if (MixerPView::DISREC) {
        MixerPView::DISREC = false;
        return;
    }
    Mix_Module::Start_Request_Mixer();
    setFocus();
}

bool MixerP::Event_KeyDown(const QString& key)
{
    // Only the first character decides, and an empty text counts as 0. The control codes listed
    // are left unused; any other key goes to the piano with its whole text.
    switch (key.isEmpty() ? 0 : key.at(0).unicode()) {
    case 0:
    case 3:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31:
        return false;
    case 27:
        // With WA_DeleteOnClose the deletion is deferred to the event loop, so the return to
        // keyPressEvent still runs on a live window.
        close();
        return false;
    default:
        Key_Piano_Module::PlayNoteON(key);
        return true;
    }
}

void MixerP::LoadMIXER()
{
    // Set before the file dialog opens, so that an activation during the load does not start a
    // receive of its own.
    Mix_Module::LoadON = true;
    // LoadMix runs only when a file was read. A mixer cut short after at least one whole channel
    // still counts as received; after a failure LoadON ends false, and the next activation makes
    // its usual requests.
    const bool received =
        Mix_Module::LoadTo_Single_Mixer(true, QString()) && Mix->LoadMix(HLQ_FileM_Module::FILEMANData, 0);
    // The load has read the channels back itself: the activation the closed
    // file dialog gives back to this window, when it is still to come, only
    // takes the focus rather than starting the receive over.
    Mix_Module::LoadON = received && !isActiveWindow();
}

void MixerP::UpdateVolpT(const std::vector<int>&) {}

void MixerP::UpdateEditT(const std::vector<int>&) {}

bool MixerP::event(QEvent* event)
{
    // The activation is only observed here: the base class still gets the event below.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

void MixerP::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(Win_Manage_Module::KeyText(*event)))
        event->accept();
    else
        event->ignore();
}

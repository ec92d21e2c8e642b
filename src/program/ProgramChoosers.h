#pragma once

#include "app/Declaration_Module.h"
#include "app/RequestSlot.h"
#include "app/ViewSlot.h"

#include <QString>

// The chooser windows that a program parameter's value box opens in place of
// a value menu, as the rest of the editor opens them: each ShowMe records
// what the chooser was asked to show, with its title, and hands it to the
// window in its slot (RequestSlot). Each chooser applies the user's pick
// itself.

// The effects chain chooser (FXSelectWindow; open flag
// Declaration_Module::FXSelect_Win; no Edit-menu code of its own), by the
// chain it chooses; start-up installs its opener (Chooser), and the window
// holds its own hooks (View) while it is open. A chain taken in it is applied
// with FX_Module::SelectChain (kind, channel, layer, chain).
namespace FXSelect {

enum Kind : int {
    // The master's audio input chain.
    AudioInput = 34,
    ProgramAux1 = 501,
    ProgramAux2 = 502,
    ProgramInsert = 503,
    LayerInsert = 504,
    MultiAux1Override = 601,
    MultiAux2Override = 602,
    MasterAux1Override = 701,
    MasterAux2Override = 702
};

struct Request {
    int kind = 0;
    int channel = 0;
    int layer = 0;
    int chain = 0;
    QString title;
};
inline RequestSlot<Request> Chooser;

// What the widget-free code reaches of the chooser while it is open.
struct Hooks {
    // The chain becomes the chooser's current object (its grid's selection).
    std::function<void(int chain)> SetCurrentObject;
    // The grid listed again in the view it shows (after chains arrived).
    std::function<void()> ShowCurrentView;
    // The grid redrawn as it stands (after one chain's name changed).
    std::function<void()> RepaintGrid;
    // The chain editor opened from the chooser runs over it: the chooser is
    // hidden meanwhile, and open still, and when the editor ends it shows
    // again and goes on waiting for its choice.
    std::function<void()> SetAside;
    std::function<void()> GiveBack;
};
inline ViewSlot<Hooks> View;

inline QString Title(int kind, int channel, int layer)
{
    const QString program = QStringLiteral("Program Chn: ") + QString::number(channel + 1);
    switch (kind) {
    case ProgramAux1: return program + QStringLiteral("  Select FX Chain for Aux 1");
    case ProgramAux2: return program + QStringLiteral("  Select FX Chain for Aux 2");
    case ProgramInsert: return program + QStringLiteral("  Select FX Chain for Insert");
    case LayerInsert:
        return QStringLiteral("Layer: ") + QString::number(layer + 1) + QStringLiteral("  Select FX Chain for Insert");
    case MultiAux1Override: return QStringLiteral("Multi AUX 1 Override");
    case MultiAux2Override: return QStringLiteral("Multi AUX 2 Override");
    case MasterAux1Override: return QStringLiteral("Master AUX 1 Override");
    case MasterAux2Override: return QStringLiteral("Master AUX 2 Override");
    default: return {};
    }
}

// The chooser's kind, channel and chain are the editing state its pick is
// applied by and its usage list is searched for.
inline void ShowMe(int kind, int channel, int layer, int chain)
{
    Declaration_Module::Cur_LayerPlus = kind;
    Declaration_Module::Cur_FXChannel = channel;
    Declaration_Module::Cur_FXChain = chain;
    Chooser.open({kind, channel, layer, chain, Title(kind, channel, layer)});
}

} // namespace FXSelect

// The algorithm bank of a layer (AlgBankWindow; open flag
// Declaration_Module::ALGBank_Win; Edit-menu code
// EditMenuCode::AlgorithmEditor); start-up installs the opener.
namespace AlgBank {

struct Request {
    int layer = 0;
    QString title;
};
inline RequestSlot<Request> Chooser;

inline void ShowMe(int layer)
{
    Chooser.open({layer, QStringLiteral("Algorithm Bank (Layer ") + QString::number(layer + 1) + QLatin1Char(')')});
}

} // namespace AlgBank

// The key-map chooser (KeyMSelWindow, named "KeyMSel"; open flag
// Declaration_Module::KeyMSel_win; no Edit-menu code of its own) of one of a
// layer's two key-map slots (0 or 1); start-up installs its opener, and the
// window holds its hooks (View) while it exists. The flag, value and
// position are passed on but not used by the chooser.
namespace KeyMSel {

struct Hooks {
    // After key maps arrived: the list and the library panel's bank side
    // show them at once.
    std::function<void()> UpdateList;
    // After the keyboard has deleted key map number and the store has let
    // it go: the list stops offering it.
    std::function<void(int number)> Deleted;
};
inline ViewSlot<Hooks> View;

struct Request {
    int layer = 0;
    bool flag = false;
    int slot = 0;
    int value = 0;
    QString title;
};
inline RequestSlot<Request> Chooser;

inline void ShowMe(int layer, bool flag, int slot, int value, int /*x*/, int /*y*/)
{
    Chooser.open({layer, flag, slot, value,
                  QStringLiteral("Layer: ") + QString::number(layer + 1) + QStringLiteral(" Keymap: ")
                      + QString::number(slot + 1)});
}

} // namespace KeyMSel

// The effects chain write as a started editor reaches it: the program's
// insert slot of a channel chosen in the chain window, and its "Write"
// opening the chain write dialog; and the state that road leaves, put back
// as a fresh process has it.
#pragma once

#include "app/Declaration_Module.h"
#include "device/ObjectModule.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/WriteFX.h"
#include "effects/ui/FXWin.h"
#include "effects/ui/WriteFXDialog.h"
#include "program/ProgramChoosers.h"

#include "emulator/KeyboardState.h"

#include <QByteArray>
#include <QString>

namespace e2e {

// The keyboard's channel edits the chain of its program's insert slot
// `slot`, "Init Chain", as the keyboard's own edit slot holds it: nothing of
// it set but its name and one setting. The chain's block, for more.
inline rt9emu::KeyboardState::Block& keyboardEditsChain(rt9emu::KeyboardState& k, int channel, int slot)
{
    rt9emu::KeyboardState::Block& chain = k.block({13, 0, 0, 0, slot});
    chain.name = QByteArray("Init Chain").leftJustified(20, '\0');
    chain.data[4] = char(3);
    k.editedChain[std::size_t(channel)] = slot;
    return chain;
}

// Opens the chain write dialog on the chain edited in the program's insert
// slot `slot` of `channel`, the chain named `name`.
inline void openChainWrite(int channel, int slot, const QString& name)
{
    Declaration_Module::CUR_CHANNEL = channel;
    Declaration_Module::Cur_FXChannel = channel;
    Declaration_Module::Cur_LayerPlus = FXSelect::ProgramInsert;
    ObjectModule::Cur_Chain = slot;
    FXWin::Install();
    FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowWriteFX, 0, WriteFX::StoreKind, 0, name);
}

inline void forgetChainWrite()
{
    delete WriteFX::Dialog::existing();
    FXWindows::Openers.clear();
    FX_Module::FXCHANGED = false;
    ObjectModule::Cur_Chain = 0;
    Declaration_Module::Cur_FXChain = 0;
    Declaration_Module::Cur_LayerPlus = 0;
}

} // namespace e2e

#pragma once

#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "device/SpoolClass.h"
#include "support/StandInHooks.h"

#include <QLatin1String>
#include <QObject>

#include <functional>
#include <memory>
#include <utility>

// Before a write stores into a number under which the editor's copy holds
// nothing, it asks the keyboard what it holds there through the progress
// panel's fetch (StoreSettle::MayStoreInto, M_BAR_PN::FetchToCheck).

// Whether the fetch asked for last is that check.
inline bool storeCheckAsked() { return M_BAR_PN::Caption == M_BAR_PN::CheckingCaption(M_BAR_PN::Last.number); }

// Tests without a keyboard: stands in for that fetch and ends it as the panel
// ends one the keyboard answered "no such object", so the write goes ahead
// asking nothing; the asking about many numbers before a send of many
// (M_BAR_PN::FetchAllToCheck) gets the same answer for every number. Every
// other fetch goes to `otherwise` (only recorded, as without a panel, when
// none is given). Other hooks the owner set in the slot stay; removing the
// owner's hooks (M_BAR_PNView::Slot.remove(owner)) takes the stand-in down.
inline void installEmptyNumberStandIn(const void* owner,
                                      std::function<void(const M_BAR_PN::Reception&, int)> otherwise = {})
{
    setStandInHook(M_BAR_PNView::Slot, owner, &M_BAR_PNView::Hooks::RunFetch,
                   [otherwise = std::move(otherwise)](const M_BAR_PN::Reception& request, int type) {
                       if (storeCheckAsked()) {
                           M_BAR_PN::LastNotFound = true;
                           return;
                       }
                       if (otherwise)
                           otherwise(request, type);
                   });
    setStandInHook(M_BAR_PNView::Slot, owner, &M_BAR_PNView::Hooks::RunChecks, [](M_BAR_PN::Checks& checks) {
        while (checks.Next())
            checks.Answered(QByteArray());
    });
}

// Tests with the real progress panel, for ScriptedDialogs::onModal: whether
// the window run modally is the panel running that check, rather than a send
// queue's run, another fetch or another window.
inline bool isStoreCheck(const QObject* window)
{
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    return window && window->objectName() == QLatin1String("M_BAR_PN") && !(queue && queue->Running())
        && storeCheckAsked();
}

#pragma once

#include "app/SetupSelView.h"
#include "app/ViewSlot.h"
#include "main/ProgSelectView.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the widget-free code reaches of the main window (KMAIN; no open flag,
// it lives for the whole run; Edit-menu code EditMenuCode::MainWindow): its
// bank browser ("BankCnt") with the current-program display "LCD_prg", the
// program and multi grids and the channel selector's buttons ("SETCHANNEL",
// "ChanBut" 0 to 15). The main window installs the hooks while it exists.
namespace KMAINView {

// The two lists of the bank browser.
enum class BankList { Programs, Multis };

struct Hooks {
    // LCD_prg.SetCaptions: the four program captions and the two category
    // numbers they were taken from.
    std::function<void(const QStringList& captions, int mainCategory, int subCategory)> SetProgramCaptions;
    // LCD_mlt.SetCaptions(lines, 0, 0): the multi display's three lines.
    std::function<void(const QStringList& lines)> SetMultiCaptions;
    // ChanBut(channel).Caption.
    std::function<void(int channel, const QString& caption)> SetChannelCaption;
    // A channel became current: light its channel button (and no other) and
    // caption the program grid (gridCaption, "Channel: " and the channel + 1).
    // The channel's program is shown afterwards by the program selection.
    std::function<void(int channel, const QString& gridCaption)> ShowChannel;
    // PRGGrid.SetValue(program, false): selects the program's row without
    // scrolling it into view.
    std::function<void(int program)> SelectProgramRow;
    // SpGrid.SetValue(multi, true): selects the multi's row and scrolls it
    // into view.
    std::function<void(int multi)> SelectMultiRow;
    // PRGGrid.PaintMe and SpGrid.PaintMe: the grids drawn again as they
    // stand.
    std::function<void()> RepaintProgramGrid;
    std::function<void()> RepaintMultiGrid;
    // Lists the store's programs or multis again in the list's current view,
    // and repaints the browser.
    std::function<void(BankList list)> RefreshBankList;
    // The program grid lists the user programs that hold a program (the
    // browser's user view), as a program write leaves it.
    std::function<void()> ShowUserPrograms;
    // The multi grid lists the user multis in the user's order.
    std::function<void()> ShowUserMultis;
    // Hides the channel selector (entering multi mode) through its own hide,
    // which makes the category and program view panels usable again.
    std::function<void()> HideChannelSelector;
};

inline ViewSlot<Hooks> Slot;

// A list of the store's programs or multis beside the bank browser's (the
// speaking front end's search combo, while its window is open), told of the
// same changes the browser is.
struct ListFollowerHooks {
    std::function<void(BankList list)> StoreChanged;
};
inline ViewSlot<ListFollowerHooks> ListFollower;

// What every change of the store's programs or multis as a whole calls (a
// reception, a bank file load, a deletion, a paste): the bank browser, the
// lists that follow it and the open chooser of the kind show the store as
// it is; nothing while none of them is there.
inline void ShowInBankList(BankList list)
{
    Slot.run(&Hooks::RefreshBankList, list);
    ListFollower.run(&ListFollowerHooks::StoreChanged, list);
    if (list == BankList::Programs)
        ProgSelectView::Slot.run(&ProgSelectView::Hooks::StoreChanged);
    else
        SetupSelView::Slot.run(&SetupSelView::Hooks::StoreChanged);
}

} // namespace KMAINView

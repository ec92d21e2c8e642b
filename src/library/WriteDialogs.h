#pragma once

#include "app/RequestSlot.h"
#include "app/ViewSlot.h"

#include <QByteArray>

// The write dialogs as the rest of the editor opens them: the program write
// dialog (WritePRG; open flag WritePRGView::Write_Prog_ON) and the multi write
// dialog (WriteSTP; open flag Win_Manage_Module::Write_Set_ON), neither with
// an Edit-menu code of its own and neither built yet: start-up installs a
// stand-in. Each ShowMe records what it was asked to show and hands it to the
// dialog in its slot (RequestSlot); without one the request is only recorded.
namespace WritePRG {

struct Request {
    int number = 0;
    // 2: the edited program of the current channel.
    int mode = 0;
    QByteArray name;
    int mainCategory = 0;
    int subCategory = 0;
    // False when the opener holds no name for the program yet (mode 2: no
    // block of it has come): the name shown waits for the keyboard's.
    bool nameHeld = true;
};
inline RequestSlot<Request> Dialog;
using Hooks = RequestSlot<Request>::Hooks;
inline Request& Last = Dialog.Last;
inline int& Requests = Dialog.Requests;
inline ViewSlot<Hooks>& Slot = Dialog.Slot;

inline void ShowMe(int number, int mode, const QByteArray& name, int mainCategory, int subCategory,
                   bool nameHeld = true)
{
    Dialog.open({number, mode, name, mainCategory, subCategory, nameHeld});
}

} // namespace WritePRG

// The multi write dialog (library/ui/WriteSTPDialog.h) installs its opener
// at start-up.
namespace WriteSTP {

struct Request {
    int number = 0;
    // 11: a stored multi's number and the edited multi's name; 987 and 988:
    // an arrangement's number and its multi's name.
    int mode = 0;
    QByteArray name;
    int flag = 0;
    // False when the opener holds no name for the edited multi yet (mode 11:
    // it was never read): the name shown waits for the keyboard's.
    bool nameHeld = true;
};
inline RequestSlot<Request> Opener;
using Hooks = RequestSlot<Request>::Hooks;
inline Request& Last = Opener.Last;
inline int& Requests = Opener.Requests;
inline ViewSlot<Hooks>& Slot = Opener.Slot;

inline void ShowMe(int number, int mode, const QByteArray& name, int flag, bool nameHeld = true)
{
    Opener.open({number, mode, name, flag, nameHeld});
}

} // namespace WriteSTP

// What the multi write dialog (WriteSTP::Dialog; open flag
// Win_Manage_Module::Write_Set_ON; no Edit-menu code of its own) takes from
// the widget-free code while it is open.
namespace WriteSTPView {

struct Hooks {
    // The keyboard answered the multi store the dialog sent (status 0
    // accepted, any other refused).
    std::function<void(int number, int status)> StoreAnswered;
    // The store's multi under number changed: its row shows what the store
    // holds there now.
    std::function<void(int number)> ShowStored;
    // The keyboard sent the base of its edit multi, which holds this name.
    std::function<void(const QByteArray& name)> EditMultiNamed;
};
inline ViewSlot<Hooks> Slot;

} // namespace WriteSTPView

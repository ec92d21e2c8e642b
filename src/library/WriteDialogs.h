#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>

#include <functional>

// The write dialogs as the rest of the editor opens them: the program write
// dialog (WritePRG) and the multi write dialog (WriteSTP). Each ShowMe
// records what it was asked to show and hands it to the dialog in its slot;
// without one the request is only recorded.
namespace WritePRG {

struct Request {
    int number = 0;
    // 2: the edited program of the current channel.
    int mode = 0;
    QByteArray name;
    int mainCategory = 0;
    int subCategory = 0;
};
inline Request Last;
inline int Requests = 0;
struct Hooks {
    std::function<void(const Request&)> Show;
};
inline ViewSlot<Hooks> Slot;

inline void ShowMe(int number, int mode, const QByteArray& name, int mainCategory, int subCategory)
{
    Last = {number, mode, name, mainCategory, subCategory};
    ++Requests;
    Slot.run(&Hooks::Show, Last);
}

} // namespace WritePRG

namespace WriteSTP {

struct Request {
    int number = 0;
    // 11: a stored multi's number and the edited multi's name.
    int mode = 0;
    QByteArray name;
    int flag = 0;
};
inline Request Last;
inline int Requests = 0;
struct Hooks {
    std::function<void(const Request&)> Show;
};
inline ViewSlot<Hooks> Slot;

inline void ShowMe(int number, int mode, const QByteArray& name, int flag)
{
    Last = {number, mode, name, flag};
    ++Requests;
    Slot.run(&Hooks::Show, Last);
}

} // namespace WriteSTP

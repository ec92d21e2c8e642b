#pragma once

#include <QString>

#include <functional>

// The small progress window's receive entry: fetches one whole stored object
// through the object-transfer engine while the window shows the progress.
//
// The window itself lives with the views; this part holds what the window
// would show and hands each request to the window installed with setShow.
namespace M_BAR_PN {

// The progress-window codes and the object-transfer type each fetches.
enum Code : int {
    CodeAlg = 500,      // stored algorithm, type 149
    CodeFXChain = 501,  // stored effects chain, type 156
    CodeProgram = 506,  // stored program, type 138
    CodeMulti = 508,    // stored multi, type 155
};

// The arguments of one receive request, as ShowRecR takes them. `second`
// only tells the window who asked; it changes nothing in the fetch.
struct Reception {
    int code = 0;
    int second = 0;
    int a = 0;
    int b = 0;
    int number = 0;
};

// The last request, and how many requests arrived since the process began
// (a caller that must not open the window can be checked by the count).
inline Reception Last;
inline int Requests = 0;

// The window's status text; "-" until a request sets it.
inline QString Stat = QStringLiteral("-");

// The object-transfer type of a code: 138, 155, 156 or 149; -1 for any other
// code, for which the window fetches nothing.
int ObjectTypeFor(int code);

// The status text the window shows for a code, given the text it shows now:
// "Receiving Program...", "Receiving Multi", "Receiving FX Chain..."; any
// other code keeps the current text, except that "-" becomes "Receiving...".
QString StatusFor(int code, const QString& current);

// Starts the fetch and shows the window modally: hands its controls to the
// object-transfer engine, asks for the object of type ObjectTypeFor(code)
// from number to number, and returns when the window closes.
using ShowFn = std::function<void(const Reception& request, int objectType)>;
void setShow(ShowFn fn);

// Drops any reception in progress (a fresh receive engine), records the
// request, sets the status text, then runs the installed window. Without a
// window nothing is fetched: the request is only recorded.
void ShowRecR(int code, int second, int a, int b, int number);

} // namespace M_BAR_PN

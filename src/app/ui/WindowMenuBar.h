#pragma once

class QEvent;
class QMenuBar;
class QObject;
class QPainter;
class QWidget;

namespace Win_Manage_Module {
struct EditTexts;
}

// The application's menu bar carried by a window itself. On macOS the one
// global bar serves every window; on Linux and Windows a window whose bar
// stays visible carries a bar of its own above its content: the same menus,
// items, shortcuts and handlers as the application's bar, kept in step with
// it (hidden items, captions, the speech check mark), and an Edit menu that
// serves its own window. Its shortcuts reach that window while it is active.
//
// The window keeps its own coordinates: the bar sits above a content area
// that takes the window's children at the places the window gave them, and
// the window grows by the bar's height.
namespace WindowMenuBar {

// Gives window its bar, with the Edit items of the window that editCode names
// (-1: the Edit items serve whatever window the Edit menu serves, as the
// application's bar does), and returns the content area. Nothing (nullptr) on
// macOS or while no application bar is installed.
QWidget* Attach(QWidget& window, int editCode);
// Gives window a bar of its own (not the application's) and returns the
// content area. On macOS the bar becomes the window's own, which the system
// shows while the window is active, and there is no content area (nullptr).
QWidget* AttachOwn(QWidget& window, QMenuBar& bar);
// A bar that outlives the windows carrying it waits here, hidden, while no
// window carries it; its items keep their captions and states.
void Park(QMenuBar& bar);
// The window is going: its own bar is parked, unless another window has
// taken it meanwhile.
void Release(QWidget& window, QMenuBar& bar);
// Makes the window's content area, `top` pixels from its top, with the
// window's children at the places the window gave them.
QWidget* MakeContent(QWidget& window, int top);
// The height of the bar the window carries; 0 for none.
int BarHeight(const QWidget& window);
// What holds the window's children (the content area, a scroll area it sits
// in) passes the keys they leave on to the window, whose own key handling
// (Tab among them) takes them as if the children were its own: true for a
// key, marked unhandled so that it goes on up.
bool PassKeyOn(QEvent& event);
// Moves a child that the window made after its bar into the content area.
void Adopt(QWidget& window, QWidget& content, QObject* child);
// Fits the bar and the content area to the window's new size.
void Fit(QWidget& window, QWidget& content);
// The window's own painting is drawn at the content area's place, as far as
// it has scrolled.
void ShiftPainter(QPainter* painter, const QWidget& content);

// Sets the Edit items of every window bar that serves code.
void SetEditTexts(int code, const Win_Manage_Module::EditTexts& texts);

// While the window runs modally its bar is shown but its commands are inert,
// File > Exit alone excepted (a quit then ends the run and saves what the
// editor holds): the run is the one thing under way, as there is one
// reception at a time and a progress window's fetch or send must not give
// way to another, and a window opened from the bar would stand behind the
// run and take no input until it ends. When the hold ends every item is
// enabled as the rules of the bar say, including what they said meanwhile.
void HoldCommands(QWidget& window, bool held);

} // namespace WindowMenuBar

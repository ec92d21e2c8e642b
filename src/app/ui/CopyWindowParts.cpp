/*
 * Builds and drives the controls shared by windows that copy part of a stored object. The builder
 * functions only create and style widgets, and the caller shows the part buttons and connects
 * everything. ShowView refills a list already set up, and the two key functions sort keys by the
 * code Select_Key gives them. Nothing here keeps state between calls.
 */
#include "app/ui/CopyWindowParts.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LayButtonClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/CommandModule.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"

#include <QKeyEvent>
#include <QPointer>

namespace CopyWindowParts {

namespace {
// Return or Enter, and Escape, as Declaration_Module::Select_Key codes them.
constexpr int ReturnKey = 100;
constexpr int EscapeKey = 999;
} // namespace

Button_Class* PushButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, int fontSize)
{
    // The parent widget owns the button and deletes it, so callers must not.
    auto* button = new Button_Class(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->FontSize = fontSize;
    button->setCaption(caption);
    return button;
}

LayButtonClass* PartButton(QWidget* parent, const QString& name, QRect geometry)
{
    auto* button = new LayButtonClass(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->FontSize = 11;
    button->TextColor = Qt::white;
    button->NotCentered = true;
    button->RC = 11;
    button->GC = 24;
    button->BC = 38;
    button->setFocusPolicy(Qt::StrongFocus);
    button->hide();
    return button;
}

void SetUpList(QvsGridControl& grid, QRect geometry, int nameWidth, int columns, int scheme)
{
    grid.setGeometry(geometry);
    grid.RowHeight = 20;
    grid.HeadHeight = 24;
    grid.TextSize = 12;
    grid.DisplayType = 2;
    grid.setFocusPolicy(Qt::StrongFocus);
    grid.ColorHeadFore = QColor(0xE2, 0xE2, 0xE2);
    grid.Initialize(40, nameWidth, 100, columns);
    grid.SetCustomColors(scheme, false);
}

bool ShowView(QvsGridControl& grid, Button_Class& viewButton, const LayerCopy::ListMode& view, int kind, int allCount)
{
    if (view.kind == LayerCopy::AllPrograms) {
        grid.ChangeMode(0, {}, allCount, view.heading);
    } else {
        // The button goes with its window, which may close while the fill
        // yields.
        QPointer<Button_Class> button(&viewButton);
        // Only the list of all numbers skips the fill; of the other kinds, SortedList alone asks
        // for sorting.
        const bool sorted = view.kind == LayerCopy::SortedList;
        // The fill must run before the pointer is tested, since the button can vanish during it.
        // On false the caption stays as it was.
        if (!CommandModule::FillList_Object(kind, grid, view.heading, sorted) || !button)
            return false;
    }
    // Read after the fill has yielded, so the caller's view must outlive the whole call.
    viewButton.setCaption(view.button);
    viewButton.PicUP();
    return true;
}

bool KeyDown(const QString& key, const std::function<void()>& escape, const std::function<void()>& close)
{
    switch (Declaration_Module::Select_Key(key)) {
    case ReturnKey:
        return false;
    case EscapeKey:
        escape();
        return false;
    default:
        return Win_Manage_Module::Win_Key_Down(close, 0, 0, key);
    }
}

void KeyPress(QWidget* window, QKeyEvent* event, const std::function<bool(const QString&)>& ownKeys)
{
    // Accepted before anything else, so that even a key without text does not travel on to a
    // parent widget.
    event->accept();
    const QString key = Win_Manage_Module::KeyText(*event);
    if (key.isEmpty())
        return;
    const int code = Declaration_Module::Select_Key(key);
    // The handler's result is dropped, as the event is already accepted.
    if (code == ReturnKey || code == EscapeKey)
        ownKeys(key);
    else
        Win_Manage_Module::Win_Key_Down(window, 0, 0, *event);
}

} // namespace CopyWindowParts

#pragma once

#include "app/ViewSlot.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QvSVirPRGCont;

// What the widget-free code reaches of the speaking front end's window (QIVS):
// its column lists, parameter list, display, status lines, value choosers and
// search combo. The window installs the hooks when it opens and removes them
// when it closes; with the slot empty the window is closed and the navigation
// tree keeps only its own rows.
namespace QIVSView {

// --- columns, parameter list, display, status lines and value choosers ---

// The window's lists by the number the hooks take: the column lists by index
// (the tree's LBOX 0 to 12) and the parameter list (PARBOX) after them.
inline constexpr int ColumnCount = 13;
inline constexpr int ParameterList = ColumnCount;
// The other boxes the tree shows and hides: the parameter display (DispPar)
// and the two value choosers (ValueBoxL, ValueBoxC).
enum class Box { ParameterDisplay, ValueList, ValueCombo };

struct Hooks {
    // --- columns, parameter list, display, status lines and value choosers ---

    // A list's rows replaced; no row is selected after.
    std::function<void(int list, const QStringList& rows)> SetRows;
    std::function<QStringList(int list)> Rows;
    // One row's text rewritten; the selection and the other rows stay.
    std::function<void(int list, int row, const QString& text)> SetRowText;
    // The selected row, -1 when none is.
    std::function<int(int list)> SelectedRow;
    // Selects row (-1: none) as the user's selection does: the list speaks
    // it and reports the choice, unless silently (the list is Blocked for
    // the selection).
    std::function<void(int list, int row, bool silently)> SelectRow;
    // The list's Mode and EditType.
    std::function<QString(int list)> Mode;
    std::function<void(int list, const QString& mode)> SetMode;
    std::function<QString(int list)> EditType;
    std::function<void(int list, const QString& editType)> SetEditType;
    std::function<bool(int list)> IsVisible;
    std::function<void(int list, bool visible)> SetVisible;
    // The list's ResetMe: hidden, Mode emptied, rows deleted.
    std::function<void(int list)> ResetList;
    std::function<void(int list)> Focus;

    std::function<void(Box box, bool visible)> SetBoxVisible;
    // The control's picture for the channel and layer, drawn into DispPar.
    std::function<void(QvSVirPRGCont& control, int channel, int layer)> DrawParameter;
    // StatL, the parameter status, and StatV, the path line.
    std::function<void(const QString& text)> SetParameterStatus;
    std::function<void(const QString& text)> SetPathLine;

    // Show_Me of the value list and of the value combo: the chooser fills
    // itself with the control's value texts for the channel and layer,
    // selects the row of value and shows itself. What the control's CEXE_QIV
    // opens.
    std::function<void(QvSVirPRGCont& control, int channel, int layer, int value)> ShowValueList;
    std::function<void(QvSVirPRGCont& control, int channel, int layer, int value)> ShowValueCombo;
    // The value list's selected row and the value combo's text: what the
    // tree speaks once a parameter is shown.
    std::function<QString()> ValueListText;
    std::function<QString()> ValueComboText;

    // --- search combo and effects chain chooser ---
    // The search combo prepared for a view (SearchViews): index is the bank
    // (0 to 15) or the main category (0 to 20) of those two views, -1 for
    // the others.
    std::function<void(int index, const QString& view)> PrepareSearch;
    // The search combo's pending preparation dropped and the combo hidden.
    std::function<void()> HideSearch;

    // --- front-end commands ---
    // The command an acting tree item runs (the Menus texts, "Edit Program",
    // "Edit Setup", a layer, zone or channel item with its number counted
    // from 0); the window runs the front end's command of that name.
    std::function<void(const QString& command, int number)> RunCommand;
    // The spoken lines of a layer of the current channel's program.
    std::function<QStringList(int layer)> LayerInfo;
};

inline ViewSlot<Hooks> Slot;

// --- columns, parameter list, display, status lines and value choosers ---

// What a reading hook answers; fallback while the window is closed.
template <typename Result, typename Hook, typename... Args>
Result Read(Hook Hooks::*hook, Result fallback, Args&&... args)
{
    const auto call = Slot.current().*hook;
    return call ? call(std::forward<Args>(args)...) : fallback;
}

} // namespace QIVSView

/*
 * Turns the window's controls into the set of functions through which the navigation tree reads
 * and changes them. List hooks take a list number, which is resolved to a control at each call;
 * the others go straight to the display, value choosers or labels. Each hook carries its own copy
 * of the guarded pointers, so it can outlast the struct it was made from and does nothing once its
 * control is gone. Hiding goes through one helper that lets go of the focus first.
 */
#include "speech_front_end/ui/QIVSControlHooks.h"

#include "speech_front_end/ui/QIVSListClass.h"
#include "speech_front_end/ui/QIVValueCombo.h"
#include "speech_front_end/ui/QIVValueList.h"

#include <QApplication>
#include <QLabel>

namespace {

// Null stands for a number outside the columns as well as for a list already destroyed. The
// parameter list is tested first, so its number need not fit the column range.
QIVSListClass* controlHooksList(const QIVSControls& controls, int list)
{
    if (list == QIVSView::ParameterList)
        return controls.parameters.data();
    if (list < 0 || list >= QIVSView::ColumnCount)
        return nullptr;
    return controls.columns[std::size_t(list)].data();
}

// A hook on one list, doing nothing (and answering fallback) for none.
template <typename Act, typename Result>
auto onControlHooksList(const QIVSControls& controls, Result fallback, Act act)
{
    // The type of fallback becomes the hook's return type, which is why callers pass QString() or
    // QStringList() and not a bare literal. The controls are captured by value because the
    // caller's struct is a local one.
    return [controls, fallback, act](int list, auto&&... args) -> Result {
        QIVSListClass* box = controlHooksList(controls, list);
        if (!box)
            return fallback;
        return act(*box, args...);
    };
}

// The form for hooks that answer nothing; the missing fallback argument selects it.
template <typename Act>
auto onControlHooksList(const QIVSControls& controls, Act act)
{
    return [controls, act](int list, auto&&... args) {
        if (QIVSListClass* box = controlHooksList(controls, list))
            act(*box, args...);
    };
}

QStringList controlHooksRows(const QIVSListClass& box)
{
    QStringList rows;
    for (int row = 0; row < box.count(); ++row)
        rows << box.item(row)->text();
    return rows;
}

} // namespace

void QIVSHide(QWidget& control)
{
    QWidget* focused = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, so both tests are needed: the first for a list,
    // the second for a field inside a combo. Focus elsewhere, even in another window, is left
    // alone.
    if (focused && (focused == &control || control.isAncestorOf(focused)))
        focused->clearFocus();
    control.hide();
}

QIVSView::Hooks QIVSControlHooks(const QIVSControls& controls)
{
    using QIVSView::Box;
    QIVSView::Hooks hooks;
    // Clearing drops the selection along with the old rows, and the list ignores a change to no
    // row, so refilling is neither spoken nor passed on as a choice.
    hooks.SetRows = onControlHooksList(controls, [](QIVSListClass& box, const QStringList& rows) {
        box.clear();
        box.addItems(rows);
    });
    hooks.Rows = onControlHooksList(controls, QStringList(), [](QIVSListClass& box) { return controlHooksRows(box); });
    // item() gives null for a row the list does not hold, and the call then changes nothing.
    hooks.SetRowText = onControlHooksList(controls, [](QIVSListClass& box, int row, const QString& text) {
        if (QListWidgetItem* item = box.item(row))
            item->setText(text);
    });
    hooks.SelectedRow = onControlHooksList(controls, -1, [](QIVSListClass& box) { return box.SelectedRow(); });
    // A list that is already blocked stays blocked even when silently is false, and the former
    // state is put back afterwards, so nested calls do not unblock it early. Resetting the flag at
    // once is enough because the selection change runs inside SelectRow.
    hooks.SelectRow = onControlHooksList(controls, [](QIVSListClass& box, int row, bool silently) {
        const bool blocked = box.Blocked;
        box.Blocked = blocked || silently;
        box.SelectRow(row);
        box.Blocked = blocked;
    });
    hooks.Mode = onControlHooksList(controls, QString(), [](QIVSListClass& box) { return box.Mode; });
    hooks.SetMode = onControlHooksList(controls, [](QIVSListClass& box, const QString& mode) { box.Mode = mode; });
    hooks.EditType = onControlHooksList(controls, QString(), [](QIVSListClass& box) { return box.EditType; });
    hooks.SetEditType = onControlHooksList(controls, [](QIVSListClass& box, const QString& editType) { box.EditType = editType; });
    // Shown as the window holds it, whether or not the window is on screen.
    hooks.IsVisible = onControlHooksList(controls, false, [](QIVSListClass& box) { return !box.isHidden(); });
    hooks.SetVisible = onControlHooksList(controls, [](QIVSListClass& box, bool visible) {
        if (visible)
            box.show();
        else
            QIVSHide(box);
    });
    // ResetMe hides the list too, but with a plain hide that would let the focus move on to
    // another list. QIVSHide therefore has to run first.
    hooks.ResetList = onControlHooksList(controls, [](QIVSListClass& box) {
        QIVSHide(box);
        box.ResetMe();
    });
    // Focusing a list that has rows but no selection selects row 0, so this call can itself set
    // off a choice.
    hooks.Focus = onControlHooksList(controls, [](QIVSListClass& box) { box.setFocus(Qt::OtherFocusReason); });

    hooks.SetBoxVisible = [controls](Box box, bool visible) {
        QWidget* widget = nullptr;
        switch (box) {
        case Box::ParameterDisplay: widget = controls.display.data(); break;
        case Box::ValueList: widget = controls.valueList.data(); break;
        case Box::ValueCombo: widget = controls.valueCombo.data(); break;
        }
        // Also covers the Release calls below, as widget was taken from the same pointer they use.
        if (!widget)
            return;
        if (visible) {
            widget->show();
            return;
        }
        QIVSHide(*widget);
        // A hidden value chooser lets go of its parameter: no key can then
        // change a parameter that no longer stands in the parameter list,
        // and nothing reads a value left from it.
        if (box == Box::ValueList)
            controls.valueList->Release();
        else if (box == Box::ValueCombo)
            controls.valueCombo->Release();
    };
    hooks.SetParameterStatus = [controls](const QString& text) {
        if (controls.parameterStatus)
            controls.parameterStatus->setText(text);
    };
    hooks.SetPathLine = [controls](const QString& text) {
        if (controls.pathLine)
            controls.pathLine->setText(text);
    };

    hooks.ShowValueList = [controls](QvSVirPRGCont& control, int channel, int layer, int value) {
        if (controls.valueList)
            controls.valueList->Show_Me(control, channel, layer, value);
    };
    hooks.ShowValueCombo = [controls](QvSVirPRGCont& control, int channel, int layer, int value) {
        if (controls.valueCombo)
            controls.valueCombo->Show_Me(control, channel, layer, value);
    };
    // The two text hooks read the choosers directly and give an empty string when the control is
    // gone.
    hooks.ValueListText = [controls] { return controls.valueList ? controls.valueList->SelectedText() : QString(); };
    hooks.ValueComboText = [controls] { return controls.valueCombo ? controls.valueCombo->currentText() : QString(); };
    return hooks;
}

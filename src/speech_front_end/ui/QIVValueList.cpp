#include "speech_front_end/ui/QIVValueList.h"

#include "app/Speech_Module.h"
#include "controls/ui/Cnt_POP.h"
#include "speech_front_end/ui/QIVValueBuilder.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

QIVValueList::QIVValueList(QWidget* parent)
    : QIVListBox(parent)
    , Combo(QIVValueBuilder::Make())
{
    connect(this, &QListWidget::itemSelectionChanged, this, &QIVValueList::Event_Change);
}

QIVValueList::~QIVValueList() = default;

void QIVValueList::Show_Me(QvSVirPRGCont& control, int channel, int layer, int value)
{
    DontTalk = true;
    clear();
    if (!Combo->Set_Me(control, channel, layer, value))
        return;
    addItems(QIVValueBuilder::Rows(*Combo));
    // Selecting the current value only shows it: sending it again would
    // overwrite whatever the keyboard holds now with what the editor last
    // knew, at every parameter the user merely passes.
    {
        const QScopedValueRollback<bool> filling(filling_, true);
        SelectRow(Combo->LastRowOf(value));
    }
    if (const QListWidgetItem* selected = item(SelectedRow()))
        scrollToItem(selected);
    else
        selectionModel()->clearCurrentIndex();
    DontTalk = false;
    show();
}

void QIVValueList::Release()
{
    const QScopedValueRollback<bool> filling(filling_, true);
    clear();
    Combo->QVSC = nullptr;
}

void QIVValueList::Event_Change()
{
    if (filling_)
        return;
    if (QIVValueBuilder::Apply(*Combo, SelectedRow()) && Combo->QVSC)
        emit Applied(*Combo->QVSC);
    if (!DontTalk)
        Speech_Module::Talk(SelectedText());
}

QString QIVValueList::spokenOnFocus() const { return SpokenOnFocus ? SpokenOnFocus() : SelectedText(); }

void QIVValueList::Event_GotFocus() { Speech_Module::Talk(spokenOnFocus()); }

void QIVValueList::Event_Stayed() { Speech_Module::TalkAgain(spokenOnFocus()); }

void QIVValueList::focusInEvent(QFocusEvent* event)
{
    QIVListBox::focusInEvent(event);
    // A list view that gets the focus makes its first row current without
    // selecting it, so the first Down would land on the second row: with no
    // row selected (no row holds the value) the list keeps no current row,
    // and the first Down selects the first.
    if (SelectedRow() < 0)
        selectionModel()->clearCurrentIndex();
    Event_GotFocus();
}

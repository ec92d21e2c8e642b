#include "speech_front_end/ui/QIVSListClass.h"

#include "app/Speech_Module.h"

#include <QFocusEvent>

QIVSListClass::QIVSListClass(QWidget* parent)
    : QIVListBox(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this, &QIVSListClass::Event_Change);
}

void QIVSListClass::Event_GotFocus() { Event_GotFocus(false); }

QString QIVSListClass::spokenSelection() const
{
    return SpokenRow && SelectedRow() >= 0 ? SpokenRow(SelectedRow(), SelectedText()) : SelectedText();
}

QString QIVSListClass::spokenOnFocus() const
{
    return SpokenOnFocus && SelectedRow() >= 0 ? SpokenOnFocus() : spokenSelection();
}

void QIVSListClass::Event_GotFocus(bool byPointer)
{
    if (count() > 0 && SelectedRow() < 0 && !byPointer)
        SelectRow(0);
    Speech_Module::Talk(spokenOnFocus());
}

void QIVSListClass::Event_Stayed() { Speech_Module::TalkAgain(spokenOnFocus()); }

void QIVSListClass::Event_Change()
{
    if (SelectedRow() < 0 || Blocked)
        return;
    Speech_Module::Talk(spokenSelection());
    emit Changed();
}

void QIVSListClass::ResetMe()
{
    hide();
    Mode.clear();
    clear();
}

void QIVSListClass::focusInEvent(QFocusEvent* event)
{
    QIVListBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const QString saidBefore = Speech_Module::Texttospeech;
    Event_GotFocus(reason == Qt::MouseFocusReason);
    // A focus key is answered also where the row is what was said just
    // before (Shift+Tab back from the search combo, which named the view
    // this row chose); not where the row was said while the focus came in
    // (the first row chosen as it came, said by the speech's timer while
    // the view that row chooses was prepared): that answered the key.
    const bool answered = Speech_Module::Texttospeech != saidBefore;
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !answered)
        Speech_Module::HearPendingAgain();
}

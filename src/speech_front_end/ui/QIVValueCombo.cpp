/*
 * Turns typing or picking in a combo box into a value sent to one parameter control and spoken.
 * Show_Me fills the rows from the builder; after that, both the text and the index handler end in
 * Changed, which has the builder apply the row and emits Applied. The flag filling_ mutes both
 * handlers during a fill, and applied_ stops the second signal of one pick from applying its row
 * twice.
 */
#include "speech_front_end/ui/QIVValueCombo.h"

#include "app/Speech_Module.h"
#include "controls/ui/Cnt_POP.h"
#include "speech_front_end/ui/QIVValueBuilder.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QScopedValueRollback>

QIVValueCombo::QIVValueCombo(QWidget* parent)
    : QComboBox(parent)
    , Combo(QIVValueBuilder::Make())
{
    setEditable(true);
    // A typed text picks a row; it never becomes one.
    setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter* completion = completer()) {
        completion->setCompletionMode(QCompleter::InlineCompletion);
        completion->setCaseSensitivity(Qt::CaseInsensitive);
    }
    connect(this, &QComboBox::editTextChanged, this, &QIVValueCombo::Event_TextChanged);
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &QIVValueCombo::Event_Change);
}

QIVValueCombo::~QIVValueCombo() = default;

void QIVValueCombo::Show_Me(QvSVirPRGCont& control, int channel, int layer, int value)
{
    applied_ = -1;
    {
        // Adding rows to an empty combo makes row 0 current; without the flag that row would go to
        // the control. The rollback also resets it on the early return.
        const QScopedValueRollback<bool> filling(filling_, true);
        clear();
        if (!Combo->Set_Me(control, channel, layer, value))
            return;
        addItems(QIVValueBuilder::Rows(*Combo));
        setCurrentIndex(Combo->LastRowOf(value));
    }
    // Only the current value's text is heard, not the rows the box passed
    // through while it was filled.
    if (!DontTalk && currentIndex() >= 0)
        Speech_Module::Talk(currentText());
    show();
}

void QIVValueCombo::Release()
{
    applied_ = -1;
    const QScopedValueRollback<bool> filling(filling_, true);
    clear();
    Combo->QVSC = nullptr;
}

void QIVValueCombo::Event_TextChanged(const QString& text)
{
    if (filling_)
        return;
    // A pick has already made its row current when the text follows; a
    // typed text goes by the first row it equals.
    const int current = currentIndex();
    // The current row is tried first because texts may repeat: with "Off" in rows 2 and 5, picking
    // 5 must not apply 2.
    const int row = current >= 0 && itemText(current).compare(text, Qt::CaseInsensitive) == 0 ? current
                                                                                              : FindSelected(text);
    if (row < 0)
        return;
    Changed(row);
    // Spoken even when Changed skipped the row as already applied.
    if (!DontTalk)
        Speech_Module::Talk(currentText());
}

// Says nothing itself; speech is left to the text handler.
void QIVValueCombo::Event_Change(int index)
{
    if (!filling_)
        Changed(index);
}

int QIVValueCombo::FindSelected(const QString& text)
{
    ListUBound = count() - 1;
    if (text.isEmpty())
        return -1;
    return findText(text, Qt::MatchFixedString);
}

void QIVValueCombo::Changed(int row)
{
    if (row < 0 || row == applied_)
        return;
    // Recorded before applying, so a signal for the same row raised meanwhile stops at the check
    // above.
    applied_ = row;
    if (QIVValueBuilder::Apply(*Combo, row) && Combo->QVSC)
        emit Applied(*Combo->QVSC);
}

void QIVValueCombo::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class moves the row: Up on row 0 leaves 0, equal to before, so the
    // text is repeated.
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    const int key = event->key();
    const bool step = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (step && before >= 0 && currentIndex() == before)
        Speech_Module::TalkAgain(currentText());
}

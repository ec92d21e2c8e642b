#include "main/ui/QIVSearchCombo.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/ui/CommandModule.h"
#include "main/SearchViews.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

using SearchViews::Same;

constexpr int LastListedNumber = 2048;

QString numbered(int number, const QString& name) { return QString::number(number) + u' ' + name; }

} // namespace

QIVSearchCombo::QIVSearchCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Return acts on the current row; it never adds the typed text as a row.
    setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter* completion = completer()) {
        completion->setCompletionMode(QCompleter::InlineCompletion);
        completion->setCaseSensitivity(Qt::CaseInsensitive);
    }
    connect(this, qOverload<int>(&QComboBox::activated), this, &QIVSearchCombo::picked);
    // The field reports what the musician typed before the inline completion
    // fills in the rest of a row's name: a completion not yet accepted is no
    // typed match, or every letter of a name would switch the keyboard to
    // the first row that begins like it.
    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(TypingPauseMs);
    connect(typingPause_, &QTimer::timeout, this, &QIVSearchCombo::typingRests);
    if (QLineEdit* edit = lineEdit()) {
        connect(edit, &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
        connect(edit, &QLineEdit::textEdited, this, &QIVSearchCombo::TextTyped);
    }
}

QIVSearchCombo::~QIVSearchCombo() = default;

void QIVSearchCombo::PREPARESEARCH(int index, const QString& mode)
{
    int preparation = ++preparations_;
    hide();
    clear();
    ENO.clear();
    ITEMZ.clear();
    ListUBound = -1;
    lastTyped_ = -1;
    // A text that names none of the views leaves nothing to search.
    SearchMode = SearchViews::IsProgramView(mode) || SearchViews::IsSetupView(mode) ? mode : QString();

    // The rows are gathered aside and put in only when the walk is complete,
    // so a walk that is overtaken leaves no half-filled box behind.
    QList<int> numbers;
    QStringList texts;
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    QPointer<QIVSearchCombo> self(this);
    // Yield only once the box's window is on screen: events handled while a
    // window is still being shown can pull objects out from under the show.
    const QWindow* window = this->window()->windowHandle();
    const bool yields = window && window->isVisible();
    const auto stillWanted = [&] {
        if (yields)
            QCoreApplication::processEvents();
        return self && preparations_ == preparation && store && Declaration_Module::NQ4OBJ.get() == store;
    };
    const auto add = [&](int number, const QString& text) {
        if (numbers.size() <= LastRow) {
            numbers.append(number);
            texts.append(text);
        }
    };

    if (Same(mode, SearchViews::ProgramName) || Same(mode, SearchViews::ProgramNumber)) {
        const bool byName = Same(mode, SearchViews::ProgramName);
        for (int n = 1; store && n <= LastListedNumber; ++n) {
            const ObjProgramClass& program = store->Program[std::size_t(n)];
            if (program.OK())
                add(n, byName ? program.DisplayName() : numbered(n, program.DisplayName()));
            if (!stillWanted())
                return;
        }
    } else if (Same(mode, SearchViews::SetupName) || Same(mode, SearchViews::SetupNumber)) {
        const bool byName = Same(mode, SearchViews::SetupName);
        for (int n = 1; store && n <= LastListedNumber; ++n) {
            const ObjMultiClass& multi = store->Multi[std::size_t(n)];
            if (multi.OK())
                add(n, byName ? multi.DisplayName() : numbered(n, multi.DisplayName()));
            if (!stillWanted())
                return;
        }
    } else if (Same(mode, SearchViews::ProgramBank) || Same(mode, SearchViews::Category)) {
        // The main window lists the bank or the category in its program grid
        // (the bank view also selects the bank's first program) and the rows
        // are the grid's. Both views first hide the browser's own search box
        // and drop the preparation it has under way: that one is this one
        // when this box is the browser's, and only a later preparation than
        // that drops this one. The category's walk of the store yields.
        BankCont* bank = KMAIN::Browser();
        const int ownDrop = bank && bank->SearchBox_prg == this ? 1 : 0;
        if (Same(mode, SearchViews::ProgramBank))
            KMAIN_Module::BBankClick_prg(index);
        else
            KMAIN_Module::BCatClick_prg(index);
        if (!self || preparations_ != preparation + ownDrop)
            return;
        preparation = preparations_;
        bank = KMAIN::Browser();
        store = Declaration_Module::NQ4OBJ.get();
        if (!bank || !bank->PRGGrid || !store)
            return;
        // The grid's rows as the view left them, read once: the grid may be
        // loaded again while the walk yields.
        std::vector<int> rows;
        for (int r = 0; r < bank->PRGGrid->getRows(); ++r)
            rows.push_back(bank->PRGGrid->ValueOfRow(r));
        for (int n : rows) {
            const ObjProgramClass* program = store->Program.find(n);
            add(n, numbered(n, program ? program->DisplayName() : QString()));
            if (!stillWanted())
                return;
        }
    }

    ENO = numbers;
    ITEMZ = texts;
    ListUBound = int(ITEMZ.size()) - 1;
    addItems(ITEMZ);
    setCurrentIndex(-1);
    clearEditText();
    if (!SearchMode.isEmpty())
        show();
}

void QIVSearchCombo::SEARCH(int i)
{
    if (i < 0 || i > ListUBound || i >= ENO.size() || SearchMode.isEmpty())
        return;
    const int number = ENO[i];
    if (SearchViews::IsProgramView(SearchMode)) {
        // The box says the row it acts on: the main window does not say the
        // program a second time in its own words.
        CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, number, false, false);
        if (BankCont* bank = KMAIN::Browser(); bank && bank->PRGGrid)
            bank->PRGGrid->SetValue(number, false);
    } else if (SearchViews::IsSetupView(SearchMode)) {
        Master_Module::COM_ChangeSetup(number);
        DumpReq_Module::ASK_SETUP_BASE(number);
        if (BankCont* bank = KMAIN::Browser(); bank && bank->SpGrid)
            bank->SpGrid->SetValue(number, true);
    }
}

int QIVSearchCombo::FindSelected(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < ITEMZ.size(); ++i) {
        if (ITEMZ[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void QIVSearchCombo::TextTyped(const QString& text)
{
    const int row = FindSelected(text);
    if (row < 0) {
        lastTyped_ = -1;
        return;
    }
    if (row == lastTyped_)
        return;
    lastTyped_ = row;
    act(row, true);
}

int QIVSearchCombo::RowShown() const
{
    const QString text = currentText();
    const int current = currentIndex();
    // The current row when the field still reads it (a row picked from the
    // list among rows of one name), else the first row the text names.
    if (current >= 0 && current < ITEMZ.size() && !text.isEmpty()
        && ITEMZ[current].compare(text, Qt::CaseInsensitive) == 0)
        return current;
    return FindSelected(text);
}

void QIVSearchCombo::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        typingPause_->stop();
        // Handled here, not by the combo box, which would look the text up
        // itself and report it as a pick. Return acts on the row the field
        // shows (a completion shown is accepted), never on a row the field
        // read before the musician typed over it. Typed text that names no
        // row picks nothing: the field shows what the keyboard plays, and
        // says it.
        const int row = RowShown();
        if (row < 0) {
            keepWhatPlays();
            Speech_Module::SpeakNowAgain(SpokenText());
        } else {
            if (row != currentIndex())
                setCurrentIndex(row);
            lastTyped_ = row;
            const QString text = ITEMZ.value(row);
            act(row, false);
            // The row played again is said, also when it was the last words
            // heard: Return pressed twice is answered twice.
            Speech_Module::SpeakNowAgain(text);
        }
        event->accept();
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    if (plain && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        // The combo box steps from its current row, which typing leaves
        // where it was: the step starts from the row the field shows, or
        // else from the row the keyboard plays. A step that finds no row
        // moves nothing; the field says where the user still is.
        keepWhatPlays();
        if (const int shown = RowShown(); shown >= 0 && shown != currentIndex()) {
            const QSignalBlocker quiet(this);
            setCurrentIndex(shown);
        }
        const int before = currentIndex();
        const QPointer<QIVSearchCombo> self(this);
        QComboBox::keyPressEvent(event);
        if (self && before >= 0 && currentIndex() == before)
            Speech_Module::SpeakNowAgain(SpokenText());
        return;
    }
    QComboBox::keyPressEvent(event);
}

void QIVSearchCombo::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // The user reaches the box with the focus keys alone; what it holds is
    // said as it gets the focus. A focus key is answered also when the box
    // says what was said just before (an empty box names the view, the row
    // the Tab came from).
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        Speech_Module::SpeakNowAgain(SpokenText());
    else
        Speech_Module::SpeakNow(SpokenText());
}

QString QIVSearchCombo::SpokenText() const
{
    const QString text = currentText();
    return text.isEmpty() ? SearchMode : text;
}

// Before the box moves the focus on or hands the focus loss to its field:
// the field would accept a completion shown as it loses the focus (a row of
// that text is then picked), and a Tab that stays would say it.
bool QIVSearchCombo::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            keepWhatPlays();
    }
    return QComboBox::event(event);
}

void QIVSearchCombo::focusOutEvent(QFocusEvent* event)
{
    typingPause_->stop();
    keepWhatPlays();
    QComboBox::focusOutEvent(event);
}

void QIVSearchCombo::keepWhatPlays()
{
    dropCompletion();
    if (currentText().isEmpty() || RowShown() >= 0)
        return;
    // Typed text that names no row picked nothing: the field goes back to
    // the row the keyboard plays, so that the words said and the row Return
    // or an arrow key starts from are what the musician hears; a field whose
    // program the box does not list is emptied (it then names the view).
    const int row = playingRow();
    const QSignalBlocker quiet(this);
    setCurrentIndex(row);
    if (row >= 0) {
        setEditText(ITEMZ[row]);
        lastTyped_ = row;
    } else {
        clearEditText();
        lastTyped_ = -1;
    }
}

int QIVSearchCombo::playingRow() const
{
    int number = -1;
    if (SearchViews::IsProgramView(SearchMode)) {
        const int channel = Declaration_Module::CUR_CHANNEL;
        if (channel >= 0 && channel < int(Declaration_Module::CUR_Prg.size()))
            number = Declaration_Module::CUR_Prg[std::size_t(channel)];
    } else if (SearchViews::IsSetupView(SearchMode)) {
        number = Declaration_Module::CUR_SetNo;
    }
    return number < 1 ? -1 : int(ENO.indexOf(number));
}

void QIVSearchCombo::dropCompletion()
{
    QLineEdit* edit = lineEdit();
    if (!edit || !edit->hasSelectedText())
        return;
    const QString text = edit->text();
    const int typed = edit->selectionStart();
    // The inline completion selects the rest of a row's name after the
    // typed text; a selection of the musician's own is left alone.
    if (typed + edit->selectedText().size() != text.size() || FindSelected(text) < 0)
        return;
    edit->setText(text.left(typed));
}

QString QIVSearchCombo::rowText(int number) const
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store || number < 1 || number > LastListedNumber)
        return QString();
    if (SearchViews::IsSetupView(SearchMode)) {
        const ObjMultiClass& multi = store->Multi[std::size_t(number)];
        if (!multi.OK())
            return QString();
        return Same(SearchMode, SearchViews::SetupName) ? multi.DisplayName() : numbered(number, multi.DisplayName());
    }
    const ObjProgramClass& program = store->Program[std::size_t(number)];
    if (Same(SearchMode, SearchViews::ProgramBank))
        return numbered(number, program.OK() ? program.DisplayName() : QString());
    if (!program.OK())
        return QString();
    return Same(SearchMode, SearchViews::ProgramName) ? program.DisplayName() : numbered(number, program.DisplayName());
}

void QIVSearchCombo::FollowStore(bool programs)
{
    if (SearchMode.isEmpty() || SearchViews::IsProgramView(SearchMode) != programs)
        return;
    const QString field = currentText();
    const int shownNumber = ENO.value(RowShown(), -1);
    const int typedNumber = ENO.value(lastTyped_, -1);
    QList<int> numbers;
    QStringList texts;
    for (int i = 0; i < ENO.size(); ++i) {
        const QString text = rowText(ENO[i]);
        if (text.isEmpty())
            continue;
        numbers.append(ENO[i]);
        texts.append(text);
    }
    ENO = numbers;
    ITEMZ = texts;
    ListUBound = int(ITEMZ.size()) - 1;
    // Refilled without a pick: no row is acted on here.
    const QSignalBlocker quiet(this);
    clear();
    addItems(ITEMZ);
    lastTyped_ = int(ENO.indexOf(typedNumber));
    const int shown = int(ENO.indexOf(shownNumber));
    if (shown >= 0) {
        setCurrentIndex(shown);
        setEditText(ITEMZ[shown]);
    } else if (shownNumber >= 0) {
        setCurrentIndex(-1);
        clearEditText();
    } else {
        // Typed text that named no row stays as it was.
        setCurrentIndex(-1);
        setEditText(field);
    }
    // The row the user heard named may have gone, or been renamed, while its
    // words are still being said (the focus came back to the box before the
    // keyboard answered a delete): what the box shows now cuts them off.
    const bool focused = hasFocus() || (lineEdit() && lineEdit()->hasFocus());
    if (focused && currentText() != field)
        Speech_Module::SpeakInstead(SpokenText());
}

void QIVSearchCombo::act(int row, bool speak)
{
    if (row < 0 || row > ListUBound || row >= ITEMZ.size() || SearchMode.isEmpty())
        return;
    const QString text = ITEMZ[row];
    typingPause_->stop();
    QPointer<QIVSearchCombo> self(this);
    SEARCH(row);
    if (!self)
        return;
    emit CHANGED();
    if (speak)
        Speech_Module::SpeakNow(text);
}

void QIVSearchCombo::picked(int row)
{
    // The combo box also reports a typed text that equals a row as a pick
    // when the field loses the focus; that row was acted on while typing.
    if (row >= 0 && row == lastTyped_ && currentText().compare(ITEMZ.value(row), Qt::CaseInsensitive) == 0)
        return;
    lastTyped_ = -1;
    act(row, true);
}

void QIVSearchCombo::typingRests()
{
    const bool focused = hasFocus() || (lineEdit() && lineEdit()->hasFocus());
    const QString text = currentText();
    if (!focused || text.isEmpty() || SearchMode.isEmpty())
        return;
    // A number or the start of a name is heard as what it finds, before
    // Return plays it; the row just said as the typing acted on it is not
    // said twice.
    const int row = RowShown();
    Speech_Module::SpeakNow(row >= 0 ? ITEMZ.value(row) : text + QStringLiteral(" not listed"));
}

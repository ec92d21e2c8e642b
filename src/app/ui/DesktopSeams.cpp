#include "app/ui/DesktopSeams.h"

#include "app/PopUpMenu.h"
#include "app/Speech_Module.h"
#include "app/ui/MsgWin.h"
#include "app/ui/SpokenFocus.h"
#include "main/ui/KMAIN.h"
#include "platform/Browser.h"
#include "platform/Dialogs.h"
#include "platform/ui/DesktopBrowser.h"
#if defined(Q_OS_LINUX)
#include "platform/ui/SpeechDispatcherVoice.h"
#else
#include "platform/ui/TextToSpeechVoice.h"
#endif

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The windows the user worked in, the most recent first: every top-level
// window as it became active, but for the seam's own boxes, questions and
// file dialogs and the popup menus. A box goes by it rather than by the
// active window of the moment, which is not the user's window often enough:
// after a file dialog or another box the window system has activated no
// window yet, and a window may hide as the box opens (the speaking front
// end's menu does).
class UserWindowTrail final : public QObject {
public:
    // A settle still under way would call a trail that has gone.
    ~UserWindowTrail() override
    {
        if (settling_ || Speech_Module::Settling())
            Speech_Module::DropHold();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        if (event->type() == QEvent::WindowActivate) {
            const QPointer<QWidget> before = lastActive_;
            lastActive_ = window;
            if (seamWindow(*window))
                return false;
            note(window);
            if (window == inFront_)
                inFront_ = nullptr;
            // Back from a modal window that has gone (a box, a progress
            // panel): the user stayed where they were.
            const bool backFromModal = before && before != window && before->isModal() && !before->isVisible();
            settleOn(*window, backFromModal);
            return false;
        }
        // A key or click acts in the window that has the activation now:
        // it is named before the key is answered.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) && settling_)
            Speech_Module::Settle();
        if (seamWindow(*window))
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (dynamic_cast<const SpokenOpening*>(window) && !openingSpoken_.contains(window))
                openingSpoken_.append(window);
            break;
        case QEvent::Hide:
            openingSpoken_.removeAll(window);
            named_.removeAll(window);
            break;
        default:
            break;
        }
        return false;
    }

    // The window a box of the seam stands over, asked as it opens: the
    // modal window up, else the one the user was in, or the main window
    // while no window the user was in shows.
    QWidget* windowToStandOver()
    {
        // The active window of the moment, where there is one, is the latest
        // the user was in, should its activation have gone unseen; but for
        // one a window shown in front since then has not taken the
        // activation from yet.
        QWidget* active = QApplication::activeWindow();
        const bool superseded = inFront_ && inFront_->isVisible() && active != inFront_;
        if (active && !seamWindow(*active) && !superseded)
            note(active);
        return windowOfTheUser();
    }

    // A window the editor has just shown in front is the user's from now
    // on, before the window system has activated it: a box or a modal window
    // that its opener opens at once gives the activation back to it.
    void cameToFront(QWidget* window)
    {
        if (window->isWindow() && !seamWindow(*window)) {
            note(window);
            inFront_ = window;
        }
    }

    // Once a box is answered: the modal window still up (the one the box came
    // from) takes the activation, else the window the user was in. Answering
    // a box leaves the window system to choose, and it chooses the box's
    // owner or nothing; the active window of this moment may be its choice,
    // so it is not taken for the user's. With Place::Said, where the keys are
    // now is said after the answer: someone working by ear would otherwise
    // not know that they are back, nor where.
    // Owed: the place is said after the outcome the answer set off
    // (Dialogs::PlaceAfterOutcome), or by the next box.
    enum class Place { Said, Unsaid, Owed };
    void giveBack(Place place)
    {
        if (Dialogs::systemQuitting())
            return;
        if (place != Place::Unsaid)
            placeOwed_ = place == Place::Owed;
        QWidget* target = QApplication::activeModalWidget();
        if (!target || !target->isVisible())
            target = windowOfTheUser();
        if (!target)
            return;
        // Its activation says nothing more: the place is said here, or the
        // caller tells what happened. A name owed since a modal window
        // took its first activation is said now, where nothing else is.
        if (!target->isActiveWindow())
            givenBack_ = target;
        const bool owed = target == nameOwed_;
        nameOwed_ = nullptr;
        target->raise();
        target->activateWindow();
        if (place == Place::Said)
            sayPlaceOnceSettled(target);
        else if (place == Place::Unsaid && owed)
            sayTitle(*target);
    }

    void placeAfterOutcome()
    {
        if (!placeOwed_)
            return;
        placeOwed_ = false;
        sayPlaceOnceSettled(nullptr);
    }
    bool placeOwed() const { return placeOwed_; }

private:
    // The window system may hand the activation to several windows in a
    // row before it settles: Alt+Tab gives it back to the window being left
    // for a moment as the keys are let go, and a start flips between the
    // main window and the speaking front end. Only the window active once
    // it has settled is named, once; what the focus of a window passed
    // through said as it came goes unheard.
    static constexpr int SettleMs = 120;
    void settleOn(QWidget& window, bool backFromModal)
    {
        if (settling_) {
            if (Speech_Module::TalkCount() != talksAtActivation_)
                Speech_Module::PutBackWaiting(waitingBefore_);
        } else {
            waitingBefore_ = Speech_Module::Waiting();
        }
        talksAtActivation_ = Speech_Module::TalkCount();
        settling_ = &window;
        settlingBackFromModal_ = backFromModal;
        // The activation a box or panel gave back comes once, whether or not
        // the window system then settles on that window: a start gives it to
        // the main window as a panel closes and then to the speaking front
        // end, and the main window's next coming to the front is the user's.
        settlingGivenBack_ = &window == givenBack_;
        if (settlingGivenBack_)
            givenBack_ = nullptr;
        Speech_Module::HoldUntilSettled(SettleMs, [this] { settled(); });
    }

    void settled()
    {
        const QPointer<QWidget> window = std::exchange(settling_, nullptr);
        if (!window || QApplication::activeWindow() != window.data())
            return;
        // Where the user stayed, or where a box or opener said the place:
        // what the focus said as the window came back repeats it.
        const bool toldElsewhere = settlingBackFromModal_ || settlingGivenBack_;
        if (!toldElsewhere)
            sayName(*window);
        if (toldElsewhere && Speech_Module::TalkCount() != talksAtActivation_)
            Speech_Module::PutBackWaiting(waitingBefore_);
    }

    // A window the user comes to says its name, so that someone working by
    // ear knows which window the keys are in: as it opens in front and as
    // it comes to the front again (Alt+Tab). Not where other words say it:
    // a window of its own words says where its keys are as its focus comes
    // back; the first activation of a window whose opener says what it is
    // for; the activation a box gave back (the box says the place); and
    // while a modal window other than it is up (a file dialog or a progress
    // panel its opener runs at once), which says its own; the name is then
    // owed until that modal window is gone.
    void sayName(QWidget& window)
    {
        if (window.isHidden() || Dialogs::systemQuitting())
            return;
        if (openingSpoken_.removeAll(&window) > 0)
            return;
        if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window) {
            if (!named_.contains(&window))
                nameOwed_ = &window;
            return;
        }
        sayTitle(window);
    }

    // A window of its own words says where its keys are, or its name while
    // it has no place to name yet (the speaking front end before a mode is
    // chosen); not where those very words were just said (the front end
    // says its place as a spoken menu hands the keys back).
    void sayTitle(QWidget& window)
    {
        const bool first = !named_.contains(&window);
        if (first)
            named_.append(&window);
        if (dynamic_cast<const SpokenPlaceOwner*>(&window)) {
            Speech_Module::SpeakNow(SpokenFocus::WindowPlace(window));
            return;
        }
        Speech_Module::SpeakNowAgain(window.windowTitle());
        if (!first || !dynamic_cast<const SpokenFirstPlace*>(&window))
            return;
        if (const QWidget* keys = window.focusWidget(); keys && keys != &window)
            Speech_Module::SpeakNow(SpokenFocus::SpokenPlace(*keys));
    }

    // Once the code that asked the box has gone on with the answer (it may
    // move the focus, as a sending moves it onto Stop, or close the window),
    // the window the keys are in then says where they are: not where a box
    // or file dialog is up again, which says its own words, nor where those
    // very words were said since (the speaking front end says its place as
    // a spoken menu's entry hands it back).
    void sayPlaceOnceSettled(QWidget* asked)
    {
        QMetaObject::invokeMethod(
            this,
            [this, asked = QPointer<QWidget>(asked), saidBefore = Speech_Module::Texttospeech] {
                if (Dialogs::systemQuitting())
                    return;
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && modal->isVisible() && seamWindow(*modal))
                    return;
                QWidget* target = modal && modal->isVisible() ? modal : windowOfTheUser();
                if (!target && asked && asked->isVisible())
                    target = asked;
                if (!target)
                    return;
                const QString place = SpokenFocus::WindowPlace(*target).trimmed();
                if (Speech_Module::Texttospeech != saidBefore && Speech_Module::Texttospeech == place)
                    return;
                Speech_Module::SpeakNowAgain(place);
            },
            Qt::QueuedConnection);
    }

    static bool seamWindow(const QWidget& window)
    {
        const Qt::WindowType type = window.windowType();
        return type == Qt::Popup || type == Qt::ToolTip || qobject_cast<const QMessageBox*>(&window)
            || qobject_cast<const MsgWin*>(&window) || qobject_cast<const QFileDialog*>(&window);
    }

    void note(QWidget* window)
    {
        trail_.removeIf([window](const QPointer<QWidget>& kept) { return !kept || kept == window; });
        trail_.prepend(window);
        // A few are enough: a box needs the latest window still shown.
        constexpr qsizetype Kept = 8;
        if (trail_.size() > Kept)
            trail_.resize(Kept);
    }

    QWidget* windowOfTheUser() const
    {
        // A modal window up is where the user is, whether or not the window
        // system has made it the active one yet.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && !seamWindow(*modal))
            return modal;
        if (QWidget* window = latestShown())
            return window;
        KMAIN* main = KMAIN::existing();
        return main && main->isVisible() ? main : nullptr;
    }

    QWidget* latestShown() const
    {
        const auto shown = std::find_if(trail_.begin(), trail_.end(),
                                        [](const QPointer<QWidget>& window) { return window && window->isVisible(); });
        return shown == trail_.end() ? nullptr : shown->data();
    }

    QList<QPointer<QWidget>> trail_;
    // Shown in front and not activated by the window system yet.
    QPointer<QWidget> inFront_;
    // Shown, with words of their opener, and not active since.
    QList<QPointer<QWidget>> openingSpoken_;
    // Given the activation back by a box, whose words said the place.
    QPointer<QWidget> givenBack_;
    // Its name not said yet: a modal window was up as it became active.
    QPointer<QWidget> nameOwed_;
    // Named since they were last shown.
    QList<QPointer<QWidget>> named_;
    // The window that became active last, a box among them.
    QPointer<QWidget> lastActive_;
    // A question answered Yes owes the place (Place::Owed).
    bool placeOwed_ = false;
    // The window whose activation is settling, whether it came back from a
    // modal window, what waited for delayed speech before the activations
    // began, and how many texts had been handed to it at the latest one.
    QPointer<QWidget> settling_;
    bool settlingBackFromModal_ = false;
    bool settlingGivenBack_ = false;
    std::optional<QString> waitingBefore_;
    int talksAtActivation_ = 0;
};

// Installed with the other seams (they reach it from the boxes they open),
// and gone with them.
UserWindowTrail* g_userWindows = nullptr;

std::function<void()> g_bell;

void ringBell()
{
    if (g_bell)
        g_bell();
    else
        QApplication::beep();
}

// While a box that the voice cannot say is up, every key it takes that does
// not answer it rings the bell again: a key pressed there is not lost without
// a sound, and someone working by ear learns that a box still waits for
// Return.
class BellOnKeys final : public QObject {
public:
    explicit BellOnKeys(QWidget& box) : box_(&box) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !box_ || !watched->isWidgetType())
            return false;
        // A key goes on to the parents of the widget that leaves it: it
        // rings once, where it first arrives.
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : box_.data();
        if (widget != first || widget->window() != box_)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
            break;
        default:
            ringBell();
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> box_;
};

// Puts the box over the window at the window system's level, without making
// that window the box's owner: a window that closes itself while the box is
// up (a progress window whose reception ends) takes no unread box with it.
void standOver(QWidget& box, QWidget* window)
{
    if (!window)
        return;
    box.winId();
    window->winId();
    if (QWindow* handle = box.windowHandle())
        handle->setTransientParent(window->windowHandle());
}

// A question in the box its buttons call for; with a withdrawal, the box
// closes answering Cancel when the question is taken back.
int askOver(QWidget* over, const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton,
            Dialogs::Withdrawal* withdrawal)
{
    // Each button says its text as Tab or Shift+Tab reaches it: a Yes that
    // deletes is never pressed blind.
    std::optional<SpokenFocus> spokenButtons;
    if (buttons != Dialogs::Buttons::YesNo && buttons != Dialogs::Buttons::OkCancel)
        return MsgWin::Run(text, buttons == Dialogs::Buttons::YesNoCancel, defaultButton, withdrawal,
                           [over, &spokenButtons](QDialog& window) {
                               standOver(window, over);
                               spokenButtons.emplace(window);
                           });
    const bool yesNo = buttons == Dialogs::Buttons::YesNo;
    const QMessageBox::StandardButton yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const QMessageBox::StandardButton no = yesNo ? QMessageBox::No : QMessageBox::Cancel;
    // Owned by no window, only standing over one: a window behind it may
    // close itself while the question is up.
    QMessageBox box(QMessageBox::Question, QStringLiteral("RT9 Editor"), text, yes | no);
    standOver(box, over);
    spokenButtons.emplace(box);
    box.setDefaultButton(defaultButton == Dialogs::Yes ? yes : no);
    if (withdrawal)
        withdrawal->close = [&box] { box.done(QDialog::Rejected); };
    box.exec();
    if (withdrawal) {
        withdrawal->close = nullptr;
        if (withdrawal->withdrawn())
            return Dialogs::Cancel;
    }
    QAbstractButton* clicked = box.clickedButton();
    const bool yesGiven = clicked && box.standardButton(clicked) == yes;
    // The answer a key gave is heard, as the editor's own question boxes say
    // theirs: Return on a question whose default is No stays without a word
    // otherwise.
    if (!Dialogs::systemQuitting())
        Speech_Module::SpeakNowAgain(SpokenFocus::SpokenPlace(*box.button(yesGiven ? yes : no)));
    return yesGiven ? Dialogs::Yes : yesNo ? Dialogs::No : Dialogs::Cancel;
}

// A question over the window the user was in, which has the activation
// back once it is answered.
int question(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton,
             Dialogs::Withdrawal* withdrawal)
{
    // Someone working by ear hears what the keys now wait for.
    Speech_Module::SpeakNowAlone(text);
    const int answer = askOver(g_userWindows->windowToStandOver(), text, buttons, defaultButton, withdrawal);
    const bool owed = Dialogs::PlaceAfterOutcome::Owes(answer);
    g_userWindows->giveBack(owed ? UserWindowTrail::Place::Owed : UserWindowTrail::Place::Said);
    return answer;
}

// Over the window the user was in, so the box stays above it (a box behind
// it would leave it waiting for an answer out of sight) and raises no other
// window with it; that window has the activation back once the box is
// answered. The box is made on the heap and watched: should it go while it
// is up, the run ends. Its OK is said as a key or click gives it, as a
// question's answer is. A box the voice cannot say (bell) rings at every key
// it takes that does not answer it.
enum class Bell { Rung, Silent };
void showMessage(const QString& text, Bell bell)
{
    QPointer<QMessageBox> box
        = new QMessageBox(QMessageBox::Information, QStringLiteral("RT9 Editor"), text, QMessageBox::Ok);
    standOver(*box, g_userWindows->windowToStandOver());
    Speech_Module::SpeakNowAlone(text);
    // Its OK says itself as the box opens with the focus on it, as a
    // question's default button does: what Return gives is heard.
    box->setDefaultButton(QMessageBox::Ok);
    const SpokenFocus spokenButton(*box);
    std::optional<BellOnKeys> ringing;
    if (bell == Bell::Rung)
        ringing.emplace(*box);
    box->exec();
    ringing.reset();
    if (box && !Dialogs::systemQuitting())
        Speech_Module::SpeakNowAgain(SpokenFocus::SpokenPlace(*box->button(QMessageBox::Ok)));
    delete box.data();
    g_userWindows->giveBack(UserWindowTrail::Place::Said);
}

// The toolkit's file dialog shows the labels of its folder and file-type
// boxes beside them without making them the boxes' labels: made so, each box
// is said with its label as Tab reaches it ("Look in: /home/musician").
void nameChoiceBoxes(QFileDialog& dialog)
{
    const struct {
        const char* label;
        const char* box;
    } pairs[] = {{"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}};
    for (const auto& pair : pairs) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(pair.label));
        auto* box = dialog.findChild<QComboBox*>(QLatin1String(pair.box));
        if (label && box && !label->buddy())
            label->setBuddy(box);
    }
}

// A file dialog over the window the user was in: it says its caption as it
// opens, and each button or field that Tab reaches says itself, as a box
// does; cancelled, it gives that window the activation back and says where
// the keys are. A file chosen is the caller's to tell about.
QString fileDialog(const QString& caption, const QString& proposedName, const QString& filter,
                   QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(g_userWindows->windowToStandOver(), caption, proposedName, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    nameChoiceBoxes(dialog);
    SpokenFocus spokenPlaces(dialog);
    Speech_Module::SpeakNowAlone(caption);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString file = chosen ? dialog.selectedFiles().constFirst() : QString();
    g_userWindows->giveBack(file.isEmpty() ? UserWindowTrail::Place::Said : UserWindowTrail::Place::Unsaid);
    return file;
}

// Whether a window holds a place the keys can reach: a field, a button, a
// list.
bool keysWorkedIn(const QWidget& window)
{
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(), [](const QWidget* child) {
        return child->focusPolicy() != Qt::NoFocus && !child->isHidden();
    });
}

class DesktopDialogs final : public Dialogs::Backend {
public:
    int ask(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton) override
    {
        return question(text, buttons, defaultButton, nullptr);
    }

    int askWithdrawable(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton,
                        Dialogs::Withdrawal& withdrawal) override
    {
        return withdrawal.withdrawn() ? Dialogs::Cancel : question(text, buttons, defaultButton, &withdrawal);
    }

    void message(const QString& text) override
    {
        showMessage(text, Bell::Silent);
        // Closed by a quit the system asked for: perhaps nobody read it.
        if (Dialogs::systemQuitting())
            Dialogs::backend().message(text);
    }

    void alert(const QString& text) override
    {
        ringBell();
        showMessage(text, Bell::Rung);
    }

    void placeAfterOutcome() override { g_userWindows->placeAfterOutcome(); }
    bool placeOwed() const override { return g_userWindows->placeOwed(); }

    void closeAll() override
    {
        // Innermost first does not matter: each closed window's run ends as
        // soon as the code that showed it gets control back.
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (!window->isVisible() || !window->isModal())
                continue;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
            else
                window->close();
        }
    }

    QString openFile(const QString& caption, const QString& filter) override
    {
        return fileDialog(caption, QString(), filter, QFileDialog::AcceptOpen);
    }

    QString saveFile(const QString& caption, const QString& proposedName, const QString& filter) override
    {
        return fileDialog(caption, proposedName, filter, QFileDialog::AcceptSave);
    }

    int runModal(QObject* window) override
    {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog)
            return 0;
        // Each button, field, box or list that Tab reaches says itself, as
        // in a box.
        const SpokenFocus spokenPlaces(*dialog);
        // Asked before it runs: a quit may end it while it is up.
        const bool placesOfItsOwn = keysWorkedIn(*dialog);
        const int result = dialog->exec();
        // As after a box: the window system gives the activation to the
        // dialog's owner or to nothing, which leaves the keys of someone
        // working by keys alone going nowhere (the speaking front end's
        // receive and transmit windows closing). A window the keys worked in
        // (a write dialog, a range window) gives the place back in words,
        // once the code that ran it has told its outcome ("Stored program
        // 1030"), or at once after Escape; a panel of no place of its own (a
        // fetch's, a sending's) hands back without a word, as its caller
        // goes on.
        g_userWindows->giveBack(placesOfItsOwn ? UserWindowTrail::Place::Said : UserWindowTrail::Place::Unsaid);
        return result;
    }
};

// Adds the entries to the menu, each group as a submenu, and lists the
// actions in the seam's order of positions.
void addEntries(QMenu& menu, const QList<PopUpMenu::Entry>& entries, QList<QAction*>& actions)
{
    for (const PopUpMenu::Entry& entry : entries) {
        if (!entry.submenu.isEmpty()) {
            QMenu* group = menu.addMenu(entry.text);
            actions << group->menuAction();
            actions.last()->setEnabled(entry.enabled);
            addEntries(*group, entry.submenu, actions);
            continue;
        }
        actions << (entry.tag == 0 ? menu.addSeparator() : menu.addAction(entry.text));
        actions.last()->setEnabled(entry.enabled);
        if (entry.checked) {
            actions.last()->setCheckable(true);
            actions.last()->setChecked(true);
        }
    }
}

int showMenu(const QList<PopUpMenu::Entry>& entries, int x, int y)
{
    QMenu menu;
    QList<QAction*> actions;
    addEntries(menu, entries, actions);
    QAction* chosen = menu.exec(QPoint(x, y));
    return chosen ? int(actions.indexOf(chosen)) : -1;
}

// Tells, once, that the voice has stopped: someone working by ear would
// otherwise wait for words that no longer come, and would not know that the
// keys now go to a box the voice cannot say.
void tellSpeechLost(const QString& why)
{
    Dialogs::alert(QStringLiteral("The editor has stopped speaking: the speech service (speech-dispatcher) %1. "
                                  "It goes on without speech until the service answers again.")
                       .arg(why));
}

// The voice says its return itself ("Speech is back."); whoever reads the
// editor's log learns it there.
void tellSpeechBack()
{
    Dialogs::toStandardError(QStringLiteral("The editor speaks again: the speech service (speech-dispatcher) "
                                            "answers again."));
}

// The desktop's side of every seam. Made on the heap when the seams are
// installed and ended while the application object still stands (its end
// runs them down, if nothing ended them before): a speech engine or an event
// filter left for the C library's exit handlers outlives the toolkit it
// calls into.
struct Seams {
    DesktopDialogs dialogs;
#if defined(Q_OS_LINUX)
    SpeechDispatcherVoice voice{{tellSpeechLost, tellSpeechBack}};
#else
    TextToSpeechVoice voice;
#endif
    DesktopBrowser browser;
    UserWindowTrail userWindows;
};

std::unique_ptr<Seams> g_seams;

} // namespace

namespace DesktopSeams {

void install()
{
    if (!g_seams) {
        g_seams = std::make_unique<Seams>();
        g_userWindows = &g_seams->userWindows;
        qApp->installEventFilter(g_userWindows);
        qAddPostRoutine(uninstall);
    }
    Dialogs::setBackend(&g_seams->dialogs);
    Speech::setVoice(&g_seams->voice);
    Browser::setOpener(&g_seams->browser);
    PopUpMenu::setPresenter(showMenu);
}

void cameToFront(QWidget& window)
{
    if (g_userWindows)
        g_userWindows->cameToFront(&window);
}

void setBell(std::function<void()> bell) { g_bell = std::move(bell); }

void uninstall()
{
    if (!g_seams)
        return;
    Speech::setVoice(nullptr);
    Dialogs::setBackend(nullptr);
    Browser::setOpener(nullptr);
    PopUpMenu::setPresenter(nullptr);
    if (qApp)
        qApp->removeEventFilter(g_userWindows);
    g_userWindows = nullptr;
    g_seams.reset();
}

} // namespace DesktopSeams

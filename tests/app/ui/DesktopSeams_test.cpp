// The desktop's questions: Return presses the button the caller named as the
// default, and the usual one (No, or Cancel where there is one) otherwise.
// A box or question stands over the window the user was in and gives it the
// activation back once answered.
#include "app/ui/DesktopSeams.h"

#include "app/PopUpMenu.h"
#include "app/ui/SharedWindow.h"
#include "app/ui/SpokenFocus.h"
#include "app/Speech_Module.h"
#include "platform/Dialogs.h"
#include "platform/Speech.h"
#include "support/OwnHome.h"
#include "support/ScriptedSeams.h"
#include "support/SpokenFeedback.h"
#include "support/WhenModalShown.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Presses Return in the question once it is up, whichever window shows it.
void pressReturnWhenShown()
{
    whenModalShown([](QWidget& question) { QTest::keyClick(&question, Qt::Key_Return); });
}

// Presses Return in the question once it is up and has said what a user
// hears before answering.
void pressReturnWhenHeard()
{
    whenModalHeard([](QWidget& question) { QTest::keyClick(&question, Qt::Key_Return); });
}

TEST(DesktopSeams, ReturnPressesTheDefaultButton)
{
    DesktopSeams::install();
    const struct {
        Dialogs::Buttons buttons;
        std::optional<Dialogs::Answer> defaultButton;  // none: the usual one
        int expected;
    } rows[] = {
        {Dialogs::Buttons::YesNo, std::nullopt, Dialogs::No},
        {Dialogs::Buttons::YesNo, Dialogs::Yes, Dialogs::Yes},
        {Dialogs::Buttons::YesNoCancel, std::nullopt, Dialogs::Cancel},
        {Dialogs::Buttons::YesNoCancel, Dialogs::Yes, Dialogs::Yes},
        {Dialogs::Buttons::YesNoCancel, Dialogs::No, Dialogs::No},
        {Dialogs::Buttons::YesCancel, std::nullopt, Dialogs::Cancel},
        {Dialogs::Buttons::YesCancel, Dialogs::Yes, Dialogs::Yes},
        // OK answers as Yes.
        {Dialogs::Buttons::OkCancel, std::nullopt, Dialogs::Cancel},
        {Dialogs::Buttons::OkCancel, Dialogs::Yes, Dialogs::Yes},
    };
    for (const auto& row : rows) {
        pressReturnWhenShown();
        const int answer = row.defaultButton ? Dialogs::ask("Request object ID# 7 again?", row.buttons, *row.defaultButton)
                                             : Dialogs::ask("Request object ID# 7 again?", row.buttons);
        EXPECT_EQ(answer, row.expected) << int(row.buttons) << " default " << row.defaultButton.value_or(Dialogs::Answer(-1));
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// With speech on, a box the keys now wait on says its text, also over words
// still waiting to be said, then the button the focus is on as it opens (the
// one Return presses: the delete's Cancel, the exit question's No), and the
// answer as Return gives it, a message's OK among them: what a user hears,
// in its order, when Return comes after the box has spoken. With speech off
// it says nothing.
TEST(DesktopSeams, ABoxSaysItsTextWhenSpeechIsOn)
{
    DesktopSeams::install();
    for (const bool on : {true, false}) {
        RecordingVoice voice;
        Speech_Module::SpeechON = on;
        Speech_Module::Texttospeech.clear();
        Speech_Module::Talk(QStringLiteral("Delete (1027)  Program 1027"));
        pressReturnWhenHeard();
        Dialogs::ask(QStringLiteral("Delete Program: 1027?"), Dialogs::Buttons::YesCancel);
        pressReturnWhenHeard();
        Dialogs::ask(QStringLiteral("Are you sure you want to exit?"), Dialogs::Buttons::YesNo);
        pressReturnWhenHeard();
        Dialogs::message(QStringLiteral("Cannot insert more zones!"));
        EXPECT_TRUE(SpokenFeedback::waitUntilAllSaid());
        EXPECT_EQ(voice.said.join(" | ").toStdString(),
                  on ? "Delete Program: 1027? | Cancel | Cancel | Are you sure you want to exit? | No | No | "
                       "Cannot insert more zones! | OK | OK"
                     : "")
            << (on ? "speech on" : "speech off");
    }
    Speech_Module::SpeechON = false;
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A window that says where its keys are in words of its own, as the speaking
// front end says the row of its column.
class OwnPlaceWindow : public QWidget, public SpokenPlaceOwner {
public:
    QString SpokenPlace() const override { return place; }
    QString place;
};

// After every box, and after a file dialog cancelled, the window the user was
// in has the keys again and says where they are: the field with the focus
// (its label and what it holds), a window's own words, or the window's name
// where nothing in it holds the focus. Each row is what is heard from the
// box's opening on, Return or Escape answering once the box has spoken.
TEST(DesktopSeams, AfterABoxTheWindowTheUserWasInSaysWhereTheKeysAre)
{
    enum class Kind { FieldWindow, OwnWords, NoOwnWordsYet, Untitled };
    enum class Box { Message, Question, FileDialogCancelled };
    const struct {
        const char* name;
        Kind window;
        Box box;
        const char* heard;
    } rows[] = {
        {"a message over a range field", Kind::FieldWindow, Box::Message, "Wrong Range! | OK | OK | To 1100"},
        {"a question over the front end", Kind::OwnWords, Box::Question,
         "Delete Program: 1027? | Cancel | Cancel | Channel 2"},
        {"a message over the front end before any place is shown", Kind::NoOwnWordsYet, Box::Message,
         "Wrong Range! | OK | OK | NQ4 for QIV"},
        {"a file dialog cancelled over a window without a focus", Kind::Untitled, Box::FileDialogCancelled,
         "Save RT9 Program Arrangement As... | File name: Organ | Program Loader"},
    };
    DesktopSeams::install();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SpokenFeedback speech;
        std::unique_ptr<QWidget> user;
        if (row.window == Kind::OwnWords || row.window == Kind::NoOwnWordsYet) {
            auto* owner = new OwnPlaceWindow;
            owner->place = row.window == Kind::OwnWords ? QStringLiteral("Channel 2") : QString();
            user.reset(owner);
        } else {
            user = std::make_unique<QWidget>();
        }
        const bool owner = row.window == Kind::OwnWords || row.window == Kind::NoOwnWordsYet;
        user->setWindowTitle(owner ? QStringLiteral("NQ4 for QIV") : QStringLiteral("Program Loader"));
        if (row.window == Kind::FieldWindow) {
            auto* label = new QLabel(QStringLiteral("To"), user.get());
            auto* field = new QLineEdit(QStringLiteral("1100"), user.get());
            label->setBuddy(field);
            field->setFocus();
        } else {
            user->setFocusPolicy(Qt::StrongFocus);
        }
        user->show();
        user->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(user.get()));
        if (row.window != Kind::FieldWindow)
            user->setFocus();
        SpokenFeedback::speakPending();
        speech.voice.said.clear();
        Speech_Module::Texttospeech.clear();

        whenModalHeard([&](QWidget& box) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box,
                            row.box == Box::FileDialogCancelled ? Qt::Key_Escape : Qt::Key_Return);
        });
        switch (row.box) {
        case Box::Message: Dialogs::message(QStringLiteral("Wrong Range!")); break;
        case Box::Question:
            EXPECT_EQ(Dialogs::ask(QStringLiteral("Delete Program: 1027?"), Dialogs::Buttons::YesCancel),
                      Dialogs::Cancel);
            break;
        case Box::FileDialogCancelled:
            EXPECT_EQ(Dialogs::backend().saveFile(QStringLiteral("Save RT9 Program Arrangement As..."),
                                                  QStringLiteral("Organ"),
                                                  QStringLiteral("RT9 Program Arrangement (*.tprg)")),
                      QString());
            break;
        }
        // The place comes once the code that asked has gone on.
        const qsizetype words = QString(row.heard).count(QStringLiteral(" | ")) + 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return speech.voice.said.size() >= words; }));
        EXPECT_EQ(speech.voice.said.join(" | ").toStdString(), row.heard);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == user.get(); }))
            << "the keys are not back in the window the user was in";
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A window of the opener's words, as the range windows are.
class OpenerWords : public QWidget, public SpokenOpening {};

// Each window the user comes to says its name: as it opens in front and as
// it comes to the front again, the main window among them. A window of its
// own words says where its keys are, in those words; one whose
// opener said what it is says nothing the first time, and its name when it
// comes back; one that a modal window took the first activation from says
// its name once that window has gone; the window a box gave the keys back
// to says its place alone.
TEST(DesktopSeams, AWindowTheUserComesToSaysItsName)
{
    DesktopSeams::install();
    SpokenFeedback speech;
    const auto cameTo = [&](QWidget& window) {
        window.show();
        window.raise();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.windowTitle().toStdString();
        SpokenFeedback::speakPending();
        const QString said = speech.voice.said.join(QStringLiteral(" | "));
        speech.voice.said.clear();
        return said.toStdString();
    };
    QWidget main;
    main.setWindowTitle(QStringLiteral("RT9 Editor"));
    QWidget common;
    common.setWindowTitle(QStringLiteral("Program Common"));
    QWidget multi;
    multi.setWindowTitle(QStringLiteral("Multi"));
    OwnPlaceWindow frontEnd;
    frontEnd.setWindowTitle(QStringLiteral("NQ4 for QIV"));
    frontEnd.place = QStringLiteral("Channel 2");
    OpenerWords receive;
    receive.setWindowTitle(QStringLiteral("Receive"));

    EXPECT_EQ(cameTo(main), "RT9 Editor");
    EXPECT_EQ(cameTo(common), "Program Common");
    EXPECT_EQ(cameTo(multi), "Multi");
    // Round again, as Alt+Tab goes.
    EXPECT_EQ(cameTo(main), "RT9 Editor");
    EXPECT_EQ(cameTo(common), "Program Common");
    EXPECT_EQ(cameTo(frontEnd), "Channel 2");
    EXPECT_EQ(cameTo(receive), "");
    EXPECT_EQ(cameTo(main), "RT9 Editor");
    EXPECT_EQ(cameTo(receive), "Receive") << "back to the front";
    receive.hide();
    EXPECT_EQ(cameTo(receive), "") << "opened again";

    // Shown in front while its opener runs a modal window at once.
    QWidget loader;
    loader.setWindowTitle(QStringLiteral("Program Loader"));
    QDialog progress;
    QTimer::singleShot(0, &progress, [&] {
        loader.show();
        loader.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&loader));
        SpokenFeedback::speakPending();
        EXPECT_EQ(speech.voice.said.join(" | ").toStdString(), "") << "said over the modal window";
        progress.accept();
    });
    Dialogs::backend().runModal(&progress);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &loader; }));
    SpokenFeedback::speakPending();
    EXPECT_EQ(speech.voice.said.join(" | ").toStdString(), "Program Loader");
    speech.voice.said.clear();

    // A message over the main window: its place, not its name again.
    EXPECT_EQ(cameTo(main), "RT9 Editor");
    whenModalHeard([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    Dialogs::message(QStringLiteral("Wrong Range!"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return speech.voice.said.size() >= 4; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
    QTest::qWait(0);
    SpokenFeedback::speakPending();
    EXPECT_EQ(speech.voice.said.join(" | ").toStdString(), "Wrong Range! | OK | OK | RT9 Editor");
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// The window system hands the activation to several windows in a row before
// it settles (Alt+Tab gives it back to the window being left as the keys are
// let go; a start flips between the main window and the speaking front end):
// only the window active once it has settled is named, once, and what the
// focus of a window passed through said as it came goes unheard. The front
// end before a mode is chosen has no place to name: it says its name.
TEST(DesktopSeams, OnlyTheWindowActiveOnceTheActivationSettlesIsNamed)
{
    DesktopSeams::install();
    SpokenFeedback speech;
    QWidget main;
    main.setWindowTitle(QStringLiteral("RT9 Editor"));
    OwnPlaceWindow frontEnd;
    frontEnd.setWindowTitle(QStringLiteral("NQ4 for QIV"));
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&frontEnd)}) {
        window->setFocusPolicy(Qt::StrongFocus);
        window->show();
    }
    // Each window's focus says something as it comes, as the front end's
    // column says its row.
    struct FocusWords : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn && watched->isWidgetType())
                Speech_Module::Talk(static_cast<QWidget*>(watched)->windowTitle() + QStringLiteral(" focus"));
            return false;
        }
    } focusWords;
    main.installEventFilter(&focusWords);
    // Comes to the windows in turn, the last one staying; what is heard once
    // it has settled.
    const auto flips = [&](std::initializer_list<QWidget*> windows) {
        for (QWidget* window : windows) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(Speech_Module::Settling()) << "named before the activation settled";
        EXPECT_TRUE(QTest::qWaitFor([] { return SpokenFeedback::allSaid(); }));
        const std::string said = speech.voice.said.join(QStringLiteral(" | ")).toStdString();
        speech.voice.said.clear();
        return said;
    };
    EXPECT_EQ(flips({&main, &frontEnd, &main, &frontEnd}), "NQ4 for QIV") << "a start";
    frontEnd.place = QStringLiteral("Select Channel");
    EXPECT_EQ(flips({&frontEnd, &main}), "RT9 Editor | RT9 Editor focus") << "Alt+Tab to the main window";
    EXPECT_EQ(flips({&main, &frontEnd}), "Select Channel") << "Alt+Tab back to the front end";
    // A key pressed before the activation settles is answered after the name.
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    QTest::keyClick(&main, Qt::Key_Down);
    EXPECT_EQ(speech.voice.said.value(0).toStdString(), "RT9 Editor") << "named as the key came";
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A question is heard whole as it opens: what was still being said, and the
// words waiting behind it (the keyboard asked about one number after
// another), are cut off, so that no key answers a question not yet heard.
TEST(DesktopSeams, AQuestionCutsOffWhatWasStillBeingSaid)
{
    DesktopSeams::install();
    SpokenFeedback speech;
    Speech_Module::SpeakNow(QStringLiteral("Asking the keyboard what Program 1025 holds"));
    Speech_Module::SpeakNow(QStringLiteral("Asking the keyboard what Program 1026 holds"));
    speech.voice.cut.clear();
    const QString question = QStringLiteral("This stores in the keyboard 2 Programs (1025, 1026).\nStore them?");
    QStringList cutAsItOpened;
    whenModalHeard([&](QWidget& box) {
        cutAsItOpened = speech.voice.cut;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(Dialogs::ask(question, Dialogs::Buttons::YesNo), Dialogs::No);
    EXPECT_EQ(cutAsItOpened.join(" | ").toStdString(),
              "Asking the keyboard what Program 1025 holds | Asking the keyboard what Program 1026 holds");
    EXPECT_EQ(speech.voice.said.mid(2).join(" | ").toStdString(), question.toStdString() + " | No | No");
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// The place after an answer is where the keys are once the code that asked
// has gone on: a Yes that starts a sending, which moves the focus onto Stop,
// is followed by "Stop", not by the field the focus was in. A question whose
// Yes sets off an outcome told later (a delete) says its place only once the
// outcome is told; Cancel says it at once.
TEST(DesktopSeams, ThePlaceAfterAnAnswerIsWhereTheKeysAreOnceTheAnswerWasActedOn)
{
    DesktopSeams::install();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Transmit"));
    auto* label = new QLabel(QStringLiteral("From"), &window);
    auto* from = new QLineEdit(QStringLiteral("1025"), &window);
    label->setBuddy(from);
    auto* stop = new QPushButton(QStringLiteral("Stop"), &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    from->setFocus();
    SpokenFeedback speech;
    const auto answered = [&](Qt::Key key) {
        whenModalHeard([key](QWidget&) {
            if (key == Qt::Key_Tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                SpokenFeedback::speakPending();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        return Dialogs::ask(QStringLiteral("Replace 3 programs?"), Dialogs::Buttons::YesCancel);
    };
    const auto heard = [&](qsizetype words) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return speech.voice.said.size() >= words; }));
        SpokenFeedback::speakPending();
        const std::string said = speech.voice.said.join(" | ").toStdString();
        speech.voice.said.clear();
        return said;
    };

    ASSERT_EQ(answered(Qt::Key_Tab), Dialogs::Yes);
    stop->setFocus(Qt::OtherFocusReason);
    Speech_Module::SpeakNow(QStringLiteral("Sending Programs 1025 to 1030"));
    EXPECT_EQ(heard(6), "Replace 3 programs? | Cancel | Yes | Yes | Sending Programs 1025 to 1030 | Stop");

    from->setFocus();
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "Cancel");
        {
            const Dialogs::PlaceAfterOutcome placeAfterDelete;
            ASSERT_EQ(answered(yes ? Qt::Key_Tab : Qt::Key_Return), yes ? Dialogs::Yes : Dialogs::Cancel);
        }
        QTest::qWait(0);
        QCoreApplication::processEvents();
        EXPECT_EQ(heard(4), yes ? "Replace 3 programs? | Cancel | Yes | Yes"
                                          : "Replace 3 programs? | Cancel | Cancel | From 1025");
        if (yes) {
            Speech_Module::SpeakNow(QStringLiteral("Deleted Program: 1030   Road Pad"));
            Dialogs::placeAfterOutcome();
            EXPECT_EQ(heard(2), "Deleted Program: 1030   Road Pad | From 1025");
        }
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// Every place of the file dialog that Tab reaches says itself: its fields
// and boxes with their labels, its picture buttons by name, its lists by name
// with the item they are on.
TEST(DesktopSeams, EveryPlaceOfTheFileDialogThatTabReachesSaysItself)
{
    DesktopSeams::install();
    SpokenFeedback speech;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QMap<QString, QString> said;
    whenModalHeard([&](QWidget& dialog) {
        // Round once: the dialog's history may have switched on its back
        // and forward buttons too.
        const QWidget* first = QApplication::focusWidget();
        for (int tab = 0; tab < 20 && (tab == 0 || QApplication::focusWidget() != first); ++tab) {
            speech.voice.said.clear();
            QWidget* place = QApplication::focusWidget();
            QTest::keyClick(place, Qt::Key_Tab);
            SpokenFeedback::speakPending();
            QWidget* reached = QApplication::focusWidget();
            const QString words = speech.voice.said.join(QStringLiteral(" + "));
            // The dialog's own buttons bear no name: their words stand for it.
            said.insert(reached && !reached->objectName().isEmpty() ? reached->objectName() : words, words);
        }
        static_cast<QDialog&>(dialog).reject();
    });
    Dialogs::backend().saveFile(QStringLiteral("Save RT9 Program Arrangement As..."), folder.path() + "/Organ",
                                QStringLiteral("RT9 Program Arrangement (*.tprg)"));
    EXPECT_GE(said.size(), 11) << QStringList(said.keys()).join(", ").toStdString();
    EXPECT_EQ(said.value("fileNameEdit"), "File name: Organ");
    EXPECT_EQ(said.value("Save"), "Save");
    EXPECT_EQ(said.value("Cancel"), "Cancel");
    EXPECT_EQ(said.value("fileTypeCombo"), "Files of type: RT9 Program Arrangement (*.tprg)");
    EXPECT_EQ(said.value("lookInCombo"), "Look in: " + folder.path());
    EXPECT_EQ(said.value("toParentButton"), "Parent Directory");
    EXPECT_EQ(said.value("newFolderButton"), "Create New Folder");
    EXPECT_EQ(said.value("listModeButton"), "List View");
    EXPECT_EQ(said.value("detailModeButton"), "Detail View");
    EXPECT_TRUE(said.value("sidebar").startsWith("Sidebar")) << said.value("sidebar").toStdString();
    EXPECT_TRUE(said.value("treeView").startsWith("Files")) << said.value("treeView").toStdString();
    for (auto place = said.cbegin(); place != said.cend(); ++place)
        EXPECT_FALSE(place.value().isEmpty()) << place.key().toStdString() << " said nothing";
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A window the editor shows in front (the program arrangement window, from
// a click in a menu) whose opener asks at once, before the window system
// has activated it: the box stands over it and gives it the activation
// back, not to the window the click came from, which would leave it behind.
class InFront : public QWidget, public SharedWindow<InFront> {};

TEST(DesktopSeams, AWindowShownInFrontHasTheActivationBackFromABoxItsOpenerOpensAtOnce)
{
    DesktopSeams::install();
    QWidget main;
    main.setWindowTitle(QStringLiteral("RT9 Editor"));
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QPointer<QWindow> over;
    whenModalShown([&](QWidget& box) {
        over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    InFront& shown = InFront::instance();
    shown.setWindowTitle(QStringLiteral("Program Loader"));
    shown.showInFront();
    Dialogs::message(QStringLiteral("Program 1 could not be read from the keyboard."));
    EXPECT_EQ(over, shown.windowHandle()) << "the box stood over another window";
    const QWidget* active = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (active = QApplication::activeWindow()) == &shown; }))
        << "active: " << (active ? active->windowTitle().toStdString() : std::string("none"));
    delete &shown;
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A box telling what the voice cannot say rings the desktop's bell as it
// opens and again at every key it takes that does not answer it, so that no
// key pressed there is lost without a sound; Return answers it, and rings
// nothing. A message the voice says rings at no key.
TEST(DesktopSeams, EveryKeyThatABoxTheVoiceCannotSayTakesRingsTheBell)
{
    DesktopSeams::install();
    int rung = 0;
    DesktopSeams::setBell([&] { ++rung; });
    for (const bool alert : {true, false}) {
        SCOPED_TRACE(alert ? "alert" : "message");
        rung = 0;
        int ringingAtOpen = -1;
        whenModalShown([&](QWidget& box) {
            ringingAtOpen = rung;
            QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_A, Qt::Key_Tab, Qt::Key_Shift, Qt::Key_F5})
                QTest::keyClick(keys, key);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key_Return);
        });
        const QString text = QStringLiteral("The editor has stopped speaking.");
        alert ? Dialogs::alert(text) : Dialogs::message(text);
        EXPECT_EQ(ringingAtOpen, alert ? 1 : 0);
        // Down, A, Tab and F5; Shift alone is no key a user means.
        EXPECT_EQ(rung, alert ? 5 : 0);
    }
    DesktopSeams::setBell(nullptr);
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// In a question, Tab and Shift+Tab say each button they reach, as its text
// stands; nothing is pressed on the way (Return then presses the default).
TEST(DesktopSeams, TabAndShiftTabSayEachButtonTheyReach)
{
    DesktopSeams::install();
    const struct {
        const char* name;
        Dialogs::Buttons buttons;
        const char* said; // by Tab, Shift+Tab, Shift+Tab, Tab from the default button
        int answer;
    } rows[] = {
        {"yes or cancel", Dialogs::Buttons::YesCancel, "Yes | Cancel | Yes | Cancel", Dialogs::Cancel},
        {"yes, no or cancel", Dialogs::Buttons::YesNoCancel, "No | Cancel | Yes | Cancel", Dialogs::Cancel},
        {"yes or no", Dialogs::Buttons::YesNo, "Yes | No | Yes | No", Dialogs::No},
        {"OK or cancel", Dialogs::Buttons::OkCancel, "OK | Cancel | OK | Cancel", Dialogs::Cancel},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SpokenFeedback speech;
        QStringList said;
        whenModalHeard([&](QWidget& box) {
            speech.voice.said.clear();
            for (const bool back : {false, true, true, false}) {
                QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier);
                SpokenFeedback::speakPending();
                said << speech.voice.said.join(QStringLiteral(" + "));
                speech.voice.said.clear();
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
        EXPECT_EQ(Dialogs::ask(QStringLiteral("Delete Program: 1030   Road Pad?"), row.buttons), row.answer);
        EXPECT_EQ(said.join(QStringLiteral(" | ")).toStdString(), row.said);
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// The desktop's file dialog keeps what it last showed in the user's
// configuration folder: a test's dialog keeps it in the test's own.
TEST(DesktopSeams, AFileDialogKeepsItsStateInTheTestsOwnConfigurationFolder)
{
    DesktopSeams::install();
    const QString kept = OwnHome::config() + QStringLiteral("/QtProject.conf");
    // An earlier file dialog of this test program may have left it.
    QFile::remove(kept);
    ASSERT_FALSE(QFile::exists(kept));
    whenModalShown([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(Dialogs::backend().openFile(QStringLiteral("Open"), QStringLiteral("All files (*)")), QString());
    EXPECT_TRUE(QFile::exists(kept));
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A question the editor takes back while it is up closes and answers
// Cancel, whatever its buttons; one taken back before it is asked never
// shows. Return, after that, answers as the buttons say.
TEST(DesktopSeams, AQuestionTakenBackClosesAndAnswersCancel)
{
    DesktopSeams::install();
    for (const Dialogs::Buttons buttons : {Dialogs::Buttons::YesNo, Dialogs::Buttons::OkCancel,
                                           Dialogs::Buttons::YesNoCancel, Dialogs::Buttons::YesCancel}) {
        SCOPED_TRACE(int(buttons));
        Dialogs::Withdrawal question;
        bool shown = false;
        whenModalShown([&](QWidget&) {
            shown = true;
            question.withdraw();
        });
        EXPECT_EQ(Dialogs::ask("Request object ID# 7 again?", buttons, Dialogs::Yes, question), Dialogs::Cancel);
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the question stayed up";
        EXPECT_FALSE(question.close) << "nothing left to close";

        Dialogs::Withdrawal early;
        early.withdraw();
        EXPECT_EQ(Dialogs::ask("Request object ID# 7 again?", buttons, Dialogs::Yes, early), Dialogs::Cancel);

        Dialogs::Withdrawal answered;
        pressReturnWhenShown();
        EXPECT_EQ(Dialogs::ask("Request object ID# 7 again?", buttons, Dialogs::Yes, answered), Dialogs::Yes);
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A window that hides when another one becomes active, as the speaking front
// end's menu does.
class HidesWhenLeft : public QWidget {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate)
            hide();
        return QWidget::event(event);
    }
};

// The box of each kind, over the window the user was in, where the active
// window of the moment names none: a file dialog just closed leaves no
// window active, the window the user was in may hide as the box opens, and
// the box may come from a modal window. Answered, the box gives the
// activation back: to the user's window, or to the one before it when that
// one hid.
TEST(DesktopSeams, AnAnsweredBoxGivesTheActivationBackToTheWindowTheUserWasIn)
{
    enum class Box { Message, ThreeButtons, YesNo };
    enum class LeadIn { FileDialog, WindowHides, ModalWindow };
    const struct {
        const char* name;
        Box box;
        LeadIn leadIn;
    } rows[] = {
        {"a message after a file dialog", Box::Message, LeadIn::FileDialog},
        {"a question of three buttons after a file dialog", Box::ThreeButtons, LeadIn::FileDialog},
        {"a yes-or-no question after a file dialog", Box::YesNo, LeadIn::FileDialog},
        {"a message whose window hides as it opens", Box::Message, LeadIn::WindowHides},
        {"a question whose window hides as it opens", Box::ThreeButtons, LeadIn::WindowHides},
        {"a message from a modal window", Box::Message, LeadIn::ModalWindow},
    };
    DesktopSeams::install();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The window worked in before, then the user's window.
        QWidget before;
        before.setWindowTitle(QStringLiteral("before"));
        before.show();
        before.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&before));
        std::unique_ptr<QWidget> user(row.leadIn == LeadIn::WindowHides ? new HidesWhenLeft : new QWidget);
        user->setWindowTitle(QStringLiteral("user"));
        user->show();
        user->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(user.get()));

        QPointer<QWindow> over;
        bool answered = false;
        const auto askOrTell = [&] {
            whenModalShown([&](QWidget& box) {
                over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
                answered = true;
                QTest::keyClick(&box, Qt::Key_Return);
            });
            switch (row.box) {
            case Box::Message: Dialogs::message(QStringLiteral("The file could not be read.")); break;
            case Box::ThreeButtons:
                Dialogs::ask(QStringLiteral("Save FX Chain? "), Dialogs::Buttons::YesNoCancel);
                break;
            case Box::YesNo:
                Dialogs::ask(QStringLiteral("Are you sure you want to exit?"), Dialogs::Buttons::YesNo);
                break;
            }
        };

        QWidget* expectedOver = user.get();
        QWidget* expectedActive = row.leadIn == LeadIn::WindowHides ? &before : user.get();
        std::unique_ptr<QDialog> modal;
        switch (row.leadIn) {
        case LeadIn::FileDialog:
            whenModalShown([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
            EXPECT_TRUE(
                Dialogs::backend().openFile(QStringLiteral("Load"), QStringLiteral("RT9 Template (*.q4t)")).isEmpty());
            askOrTell();
            break;
        case LeadIn::WindowHides: askOrTell(); break;
        case LeadIn::ModalWindow:
            modal = std::make_unique<QDialog>(user.get());
            expectedOver = modal.get();
            expectedActive = modal.get();
            QTimer::singleShot(0, modal.get(), [&] {
                askOrTell();
                EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == modal.get(); }))
                    << "the modal window is not active after the answer";
                modal->accept();
            });
            modal->exec();
            break;
        }
        EXPECT_TRUE(answered);
        ASSERT_NE(expectedOver->windowHandle(), nullptr);
        EXPECT_EQ(over, expectedOver->windowHandle()) << "the box stood over another window";
        if (row.leadIn != LeadIn::ModalWindow) {
            const QWidget* active = nullptr;
            EXPECT_TRUE(QTest::qWaitFor([&] { return (active = QApplication::activeWindow()) == expectedActive; }))
                << "active: " << (active ? active->windowTitle().toStdString() : std::string("none"));
        }
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

TEST(DesktopSeams, AGroupOpensItsEntriesAsASubmenu)
{
    DesktopSeams::install();
    // Down to the group, Right opens it on its first entry, Down to the
    // second, Return chooses it; Escape closes whatever is left open.
    const QList<int> keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return};
    int next = 0;
    int ticks = 0;
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup->isVisible())
            QTest::keyClick(popup, Qt::Key(next < keys.size() ? keys[next++] : int(Qt::Key_Escape)));
        if (++ticks > 200)
            poll->stop();
    });
    poll->start();
    const QList<PopUpMenu::Entry> entries{
        {QStringLiteral("A"), 1},
        {QStringLiteral("G"), 0, true, {{QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}}},
        {QStringLiteral("D"), 4},
    };
    EXPECT_EQ(PopUpMenu::show(entries, 10, 10), 2);
    poll->stop();
    poll->deleteLater();
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

} // namespace

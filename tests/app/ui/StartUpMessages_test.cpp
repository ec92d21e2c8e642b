// What start-up has to say (here: that there is no MIDI service) waits for
// the main window and then opens above it, standing over it, so the main
// window is never left waiting behind a message the user cannot see.
#include "support/ShellFixture.h"

#include "app/PopUpMenu.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "app/ui/Intr.h"
#include "main/ui/KMAIN.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

using StartUpMessages = ShellFixture;

TEST_F(StartUpMessages, WaitForTheMainWindowAndOpenAboveIt)
{
    DesktopSeams::install();
    midi.setAvailable(false);

    // Watches for the message, looks at it and answers it with Return.
    bool shownBeforeTheMainWindow = false;
    QPointer<QWindow> over;
    QString text;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shownBeforeTheMainWindow = shownBeforeTheMainWindow || !StartUpOrder::Done(StartUpOrder::Step::ShowMain);
        over = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start();

    // As the application starts: messages held, start-up, the splash's ticks.
    Dialogs::holdMessages();
    startUp();
    Intr& splash = Intr::instance();
    splash.show();
    for (int tick = 1; tick <= 7; ++tick) {
        splash.Timer3_Action();
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 200 && text.isEmpty(); ++i)
        QTest::qWait(5);
    watch.stop();

    EXPECT_EQ(text, "Couldn't create a MIDI Client...");
    EXPECT_FALSE(shownBeforeTheMainWindow);
    ASSERT_NE(KMAIN::existing(), nullptr);
    EXPECT_EQ(over.data(), KMAIN::existing()->windowHandle());
    // Answered, it leaves nothing modal behind: the main window takes input.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QString played;
    KMAIN::KeyPlayer = [&](const QString& key) { played += key; };
    QTest::keyClick(KMAIN::existing(), Qt::Key_Z);
    EXPECT_EQ(played, "z");

    KMAIN::KeyPlayer = nullptr;
    Dialogs::setBackend(&dialogs);
    Speech::setVoice(&voice);
    PopUpMenu::setPresenter(nullptr);
}

} // namespace

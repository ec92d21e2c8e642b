// An editor started from a fresh settings folder, which names no port, or on
// a machine with no MIDI service at all: every write, the check before one,
// a rename, a delete, a transmission and every read the user asks for (a
// copy, a reception, the reading before a save) says so at once, in one
// message that says how to choose the ports, and sends, asks and stores
// nothing.
#include "e2e/ui/EmulatedKeyboard.h"
#include "e2e/ui/KeyboardWrites.h"

#include "app/ui/RenWin.h"
#include "effects/FX_menu_Module.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "main/ui/Menu_Module.h"
#include "program/Program_Menu_Module.h"

#include <QFile>
#include <QLineEdit>

#include <functional>

namespace no_port_chosen {

using namespace e2e;

constexpr int Held = 1026;   // holds a program in the editor's bank
constexpr int Empty = 1040;  // holds nothing there

class NoPortChosen : public EmulatedKeyboard {
protected:
    // A fresh settings folder: no MIDI settings file names a port.
    NoPortChosen() { QFile::remove(folders.prefDir() + QStringLiteral("vnq4med.ini")); }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endEditor();
    }

    // Start-up as a user starts the editor, up to its main window; without
    // a service the editor has no MIDI client.
    void startEditor(bool service)
    {
        if (!service)
            MIDI_Module::setBackend(nullptr);
        App::Event_Open();
        Intr::instance().show();
        ASSERT_TRUE(waitFor([] { return KMAIN::existing() && KMAIN::existing()->isVisible() && !Intr::existing(); }))
            << "the splash never opened the main window";
        settle();
        ASSERT_EQ(midi.openOutputName(), QString());
        ASSERT_EQ(midi.openInstrumentInputName(), QString());
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[Held].DATA = programImage("Held Tune", 400, Held);
    }
    void endEditor()
    {
        endProcess();
        MIDI_Module::setBackend(&midi);
    }

    WritesAndAsks editorSent;
};

// Each road as a user takes it: one message, no question, no window run for
// it but the road's own (no check's fetch, no transmission's progress, no
// copy's panel or receiving window waiting for an answer that cannot come),
// nothing sent, the bank as it was; a write, transmit or receive dialog
// stays for another try.
TEST_F(NoPortChosen, EveryWriteRenameDeleteTransmissionAndReadSaysSoAtOnceAndHowToChooseThePorts)
{
    const auto notOpen = [](const char* done, const char* again, const char* stays) {
        return QStringLiteral("No keyboard port is open: nothing was %1. To %2, choose the keyboard's ports in MIDI > "
                              "MIDI Setup (MIDI IN PORT and MIDI OUT PORT)%3")
            .arg(QLatin1String(done), QLatin1String(again), QLatin1String(stays));
    };
    const auto noService = [](const char* done) {
        return QStringLiteral("There is no MIDI service, so no keyboard port can be opened: nothing was %1. Start "
                              "ALSA or JACK MIDI, then start the editor again and choose the keyboard's ports in MIDI "
                              "> MIDI Setup (MIDI IN PORT and MIDI OUT PORT).")
            .arg(QLatin1String(done));
    };
    const struct {
        const char* name;
        std::function<void()> take;
        QString window;  // the one window run modally; empty for none
        QString told;    // with no port chosen
        QString toldWithoutService;
    } roads[] = {
        {"a program written into an empty number",
         [] { WritePRG::ShowMe(0, WritePRG::EditedKind, "Emu Grand", 1, 0); }, "WritePRG",
         notOpen("written", "write", ": the edit stays in its window."), noService("written")},
        {"Transmit Data over a range", [] { runCommand("TransmitDataProgramBanks"); }, "M_TRN",
         notOpen("written", "send", "."), noService("written")},
        {"a stored program renamed",
         [] {
             RenWin::instance().ShowMe(QStringLiteral("ProgComRom"), Held, QStringLiteral("Held Tune"), 13, Qt::blue,
                                       Qt::white, 10, 10, 300, 25);
             RenWin* rename = RenWin::existing();
             rename->RenText->selectAll();
             QTest::keyClicks(rename->RenText, QStringLiteral("Other Name"));
             QTest::keyClick(rename->RenText, Qt::Key_Return);
         },
         {}, notOpen("renamed", "rename", "."), noService("renamed")},
        {"a stored program deleted", [] { Menu_Module::DeleteProgram(Held); }, {},
         notOpen("deleted", "delete", "."), noService("deleted")},
        {"a stored program copied from the bank list", [] { Menu_Module::HandlerPopUpInBank(1, Held, QString()); },
         {}, notOpen("received", "receive", "."), noService("received")},
        {"the channel's program copied from its page", [] { Program_Menu_Module::CopyProgram(0); }, {},
         notOpen("received", "receive", "."), noService("received")},
        {"Receive Data over a range", [] { runCommand("ReceiveProgramBank"); }, "M_REC",
         notOpen("received", "receive", "."), noService("received")},
        {"an FX chain saved as a file, read from the keyboard first",
         [] { FX_menu_Module::HandlerChainFile(FX_menu_Module::SaveChain, 0); }, {},
         notOpen("received", "receive", "."), noService("received")},
    };
    for (const bool service : {true, false}) {
        SCOPED_TRACE(service ? "no port chosen" : "no MIDI service");
        ASSERT_NO_FATAL_FAILURE(startEditor(service));
        const QByteArray bank = Declaration_Module::NQ4OBJ->Program[Held].DATA;
        for (const auto& road : roads) {
            SCOPED_TRACE(road.name);
            dialogs.messages.clear();
            dialogs.asked.clear();
            dialogs.modalWindows.clear();
            editorSent.sent.clear();
            bool stayed = false;
            dialogs.onModal
                = RefusedInItsWindow(Empty, 1025, 1030, stayed, [this] { return !dialogs.messages.isEmpty(); });
            road.take();
            dialogs.onModal = nullptr;
            settle();
            EXPECT_EQ(dialogs.messages, QStringList{service ? road.told : road.toldWithoutService});
            EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();
            EXPECT_EQ(dialogs.modalWindows, road.window.isEmpty() ? QStringList() : QStringList{road.window});
            EXPECT_EQ(stayed, !road.window.isEmpty()) << "the road's window stays for another try";
            EXPECT_EQ(editorSent.sent, QList<QByteArray>{});
            EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Held].DATA, bank);
            EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[Empty].IsEmpty());
        }
        endEditor();
    }
}

} // namespace no_port_chosen

// The editor started in process as a user starts it, with the keyboard
// emulator on the other end of the virtual MIDI ports: the MIDI settings name
// the emulator's ports, start-up finds them by name, the splash loads the data
// folder and opens the main window, and the main window's identity request
// and the master requests are answered before a test drives anything.
#pragma once

#include "model/ProgramImageFixture.h"
#include "support/ShellFixture.h"
#include "support/TopLevelWindows.h"
#include "support/WholeImages.h"

#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "device/ClockWin.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "device/ui/SpoolProgress.h"
#include "device/ui/M_REC.h"
#include "app/ui/Intr.h"
#include "main/ui/KMAIN.h"
#include "midi/MIDI_Module.h"
#include "model/MasterClass.h"
#include "model/NQ4Class.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace e2e {

using emulator_testing::waitFor;

// Start-up of an editor launched as a user launches it has ended and the
// keyboard has answered its requests: the main window is up, no question is
// shown, and the master blocks have come.
inline bool launchedEditorStarted()
{
    const QWidget* modal = QApplication::activeModalWidget();
    return StartUpOrder::Done(StartUpOrder::Step::ShowMain) && KMAIN::existing() && !(modal && modal->isVisible())
        && MIDI_Module::ON_START_Sequence == 404 && Declaration_Module::NQ4MASTER
        && !Declaration_Module::NQ4MASTER->VolpData.isEmpty();
}

// Lets every queued reply, and whatever it leads to, play out.
inline void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

inline constexpr int ProgramType = 138;

// The editor's request of a channel's common block (dump type 2, part 0), as
// the keyboard reads it.
inline QByteArray askCommon(int channel)
{
    return emulator_testing::Header + QByteArray::fromHex("020000") + char(channel) + QByteArray::fromHex("000000f7");
}

using WholeImages::patternData;
inline constexpr auto& wholeProgramData = WholeImages::programData;

// A program's stored image as the keyboard keeps it: a 20-byte name filled
// with zero bytes, then the data, laid out whole.
inline QByteArray programImage(const QByteArray& name, int size, int seed)
{
    return rt9emu::ObjectServer::makeImage(ProgramType, name, wholeProgramData(size, seed));
}

class EmulatedKeyboard : public ShellFixture {
protected:
    static constexpr const char* PortName = "RT9 Emulator";
    // A program's dump type and its common and layer parts.
    static constexpr int ProgramDumpType = 2;
    static constexpr int ProgramCommonPart = 0;
    static constexpr int ProgramLayerPart = 1;

    EmulatedKeyboard()
    {
        midi.setPorts({PortName}, {PortName});
        // In, controller keyboard, out: the ports are found by these names.
        folders.writePref(QStringLiteral("vnq4med.ini"),
                          QByteArray("0\n-1\n0\n") + PortName + "\n\n" + PortName + "\n");
        emulator.attach(midi);
    }

    // Start-up as the application runs it in a fresh process: the open event's
    // start-up, the splash (data folder on its first tick, main window on its
    // seventh), the identity request and the master blocks answered.
    void startEditor()
    {
        App::Event_Open();
        Intr::instance().show();
        ASSERT_TRUE(waitFor([] { return KMAIN::existing() && KMAIN::existing()->isVisible() && !Intr::existing(); }))
            << "the splash never opened the main window";
        ASSERT_EQ(midi.openOutputName(), PortName);
        ASSERT_EQ(midi.openInstrumentInputName(), PortName);
        ASSERT_TRUE(waitFor([] {
            return MIDI_Module::ON_START_Sequence == 404 && Declaration_Module::NQ4MASTER
                && !Declaration_Module::NQ4MASTER->VolpData.isEmpty();
        })) << "the start-up requests were not all answered";
        settle();
    }

    // File > Exit, the exit question answered Yes, and then the application's
    // close event's shut-down (what quitting the event loop runs).
    void quitEditor()
    {
        ASSERT_NE(KMAIN::existing(), nullptr);
        dialogs.answers = {Dialogs::Yes};
        App::Dispatch(QStringLiteral("FileExit"));
        ASSERT_FALSE(KMAIN::existing()->isVisible()) << "the main window stayed open";
        App::Close_Editor();
    }

    // The end of the process: every window goes, and the module state is a
    // fresh process's, the object store included.
    void endProcess()
    {
        TopLevelWindows::DeleteOwnerless();
        TopLevelWindows::DropClosed();
        ResetShellState();
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::ON_START_Sequence = 0;
    }

    // A command from its menu item where the application's bar shows one,
    // otherwise as another bar or the front end hands it on.
    static void runCommand(const char* command)
    {
        QAction* item = App::menuItem(QLatin1String(command));
        if (item && item->isVisible())
            item->trigger();
        else
            App::Dispatch(QLatin1String(command));
    }

    // An item of the developer menu, chosen as a user chooses it; the item
    // must be there and shown.
    static void chooseDeveloperItem(const char* name)
    {
        QAction* item = App::menuItem(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isVisible()) << name;
        ASSERT_EQ(item->parent()->objectName(), QStringLiteral("DebugMenu")) << name;
        item->trigger();
    }

    // A reception as a user runs it: the receive dialog's first number kept
    // (or from typed over it), the last count - 1 further on, Start clicked.
    // The keyboard is given its objects from the first number on just
    // before. Returns the first number.
    int receiveRange(const char* command, int count, const std::function<void(int)>& keyboardHolds, int from = 0)
    {
        int first = -1;
        QPointer<M_REC> dialog;
        dialogs.onModal = [&](QObject* window) {
            dialog = qobject_cast<M_REC*>(window);
            if (!dialog)
                return;
            if (from > 0)
                dialog->E_From->setText(QString::number(from));
            first = dialog->E_From->text().toInt();
            keyboardHolds(first);
            dialog->E_To->setText(QString::number(first + count - 1));
            QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
        };
        runCommand(command);
        EXPECT_TRUE(waitFor([&] { return dialog.isNull(); })) << "the reception never ended";
        settle();
        dialogs.onModal = nullptr;
        return first;
    }

    // The keyboard's edit buffer of a channel's program: its common block
    // and its layer records.
    QByteArray& keyboardCommon(int channel)
    {
        return emulator.keyboard().block({ProgramDumpType, 0, channel, ProgramCommonPart, 0}).data;
    }
    QByteArray& keyboardLayer(int channel, int layer)
    {
        return emulator.keyboard().block({ProgramDumpType, 0, channel, ProgramLayerPart, layer}).data;
    }
    // The editor's own requests of a channel's common block and of its first
    // `layers` layers, answered.
    void fetchProgram(int channel, int layers)
    {
        const int before = int(emulator.replied.size());
        DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
        for (int layer = 0; layer < layers; ++layer)
            DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        ASSERT_TRUE(waitFor([&] { return int(emulator.replied.size()) >= before + 1 + layers; }));
        settle();
    }

    QString dataFilePath(const char* name) const
    {
        return folders.appDir() + QLatin1String(MacModule::DataFolderName) + QLatin1Char('/') + QLatin1String(name);
    }

    // A program the keyboard stores under number, known to the editor as a
    // bank reception leaves it.
    void keyboardHoldsProgram(int number, const QByteArray& name, const rt9emu::images::Program& program)
    {
        emulator.putProgram(number, name, program);
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].DATA = emulator.objects().get(ProgramType, number);
        Declaration_Module::NQ4OBJ->MarkRead(ProgramType, number);
    }

    // The keyboard's stored user object of that type and number; empty
    // where it holds none.
    QByteArray held(int type, int number)
    {
        return emulator.objects().hasUser(type, number) ? emulator.objects().get(type, number) : QByteArray();
    }
    // The editor's open of a stored object, as the keyboard reads it: header,
    // 5A, code 20, 00, then type and number in two 7-bit groups each.
    static QByteArray openMessage(int type, int number)
    {
        QByteArray m = QByteArray::fromHex("f07d0a0200 5a 20 00");
        rt9emu::ObjectServer::put2(m, type);
        rt9emu::ObjectServer::put2(m, number);
        return m + char(0xF7);
    }
    // The object-transfer messages among messages, in order.
    static QList<QByteArray> objectMessages(const QList<QByteArray>& messages)
    {
        QList<QByteArray> out;
        for (const QByteArray& m : messages)
            if (rt9emu::ObjectServer::isObjectMessage(m))
                out.append(m);
        return out;
    }
    // The stored objects the editor announced to the keyboard for a store
    // (their prepare), from message `from` of those it received on, by
    // number.
    QList<int> prepared(qsizetype from) const
    {
        QList<int> numbers;
        for (qsizetype i = from; i < emulator.received.size(); ++i) {
            const QByteArray& m = emulator.received[i];
            if (rt9emu::ObjectServer::isObjectMessage(m) && uchar(m[6]) == rt9emu::ObjectServer::Prepare)
                numbers.append(rt9emu::ObjectServer::get2(m, 10));
        }
        return numbers;
    }
    // The stored objects the editor asked the keyboard for, in order.
    QList<QPair<int, int>> opened() const
    {
        QList<QPair<int, int>> objects;
        for (const QByteArray& m : emulator.received) {
            if (m.size() == 13 && static_cast<unsigned char>(m[5]) == 0x5A && m[6] == 0x20)
                objects.append({m[8] | m[9] << 7, m[10] | m[11] << 7});
        }
        return objects;
    }

    rt9emu::Emulator emulator;
};

// The fixture of tests that shorten the editor's waits for the keyboard's
// answers: the spool's progress panel shows as a user sees it, and every wait
// is as long again as the test ends as it was when the test began.
class ShortenedWaits : public EmulatedKeyboard {
protected:
    ShortenedWaits() { SpoolProgress::install(); }
    ~ShortenedWaits() override
    {
        SpoolProgress::uninstall();
        SpoolClass::AckTimeoutMs = ackTimeout_;
        StoreSettle::AnswerWaitMs = storeWait_;
        FIFOClass::AnswerTimeoutMs = answerTimeout_;
        ClockWin::instance().TimerRR->setInterval(repeatPeriod_);
    }

private:
    const int ackTimeout_ = SpoolClass::AckTimeoutMs;
    const int storeWait_ = StoreSettle::AnswerWaitMs;
    const int answerTimeout_ = FIFOClass::AnswerTimeoutMs;
    const int repeatPeriod_ = ClockWin::instance().TimerRR->interval();
};

} // namespace e2e

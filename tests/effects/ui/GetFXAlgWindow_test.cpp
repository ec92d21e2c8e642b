// "Get Algs", the effect algorithm capture window: how it is reached, what
// its controls send and write, and what it shows of the replies.
#include "device/DeviceWire.h"
#include "support/FileBytes.h"
#include "support/ShellFixture.h"

#include "app/MacModule.h"
#include "app/ui/App.h"
#include "device/FIFOClass.h"
#include "effects/GetFXAlg.h"
#include "effects/ui/GetFXAlgWindow.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FX_Alg_Class.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using device_wire::dumpReply;
using device_wire::dumpRequest;
using device_wire::statusReply;

QByteArray request(int number, int part) { return dumpRequest(12, number, 0, part, 0); }

QByteArray infoReply(int number, const QByteArray& name, int count)
{
    const QByteArray info = name.leftJustified(20, ' ') + QByteArray(1, '\0') + char(count) + "\x01\x02" "Rvrb";
    return dumpReply(12, number, 0, 0, 0, 1, MIDI_codec_Module::Data_Pack(info));
}

class GetFXAlgWindowTest : public ShellFixture {
protected:
    void SetUp() override
    {
        startUp();
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        midi.clearSent();
    }
    void TearDown() override { GetFXAlg::Close(); }

    // A reply to the capture's own request.
    static void receive(const QByteArray& message)
    {
        device_wire::askedFor(message);
        const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
        engine->Receive(message);
    }
    static GetFXAlgWindow& open()
    {
        App::Dispatch(QStringLiteral("ReceiveDataGetFXAlgParam"));
        return *GetFXAlgWindow::existing();
    }
    static void click(GetFXAlgWindow& window, const char* button)
    {
        auto* b = window.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    QList<QByteArray> takeSent()
    {
        QList<QByteArray> sent = midi.sent();
        midi.clearSent();
        return sent;
    }
};

TEST_F(GetFXAlgWindowTest, TheMenuCommandOpensTheWindowWithEveryNumberListed)
{
    GetFXAlgWindow& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Get Algs");
    // Its content as laid out, below the menu bar the window carries.
    const auto* bar = window.findChild<QMenuBar*>(QStringLiteral("WindowMenuBar"));
    EXPECT_EQ(window.size(), QSize(843, 524 + (bar ? bar->height() : 0)));
    for (QListWidget* list : {window.List1, window.List2, window.List3}) {
        ASSERT_EQ(list->count(), 1501) << list->objectName().toStdString();
        EXPECT_EQ(list->item(1500)->text(), "1500");
    }
    EXPECT_FALSE(window.findChild<QPushButton*>("BevelButton3")->isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton*>("BevelButton9")->isEnabled());
    EXPECT_TRUE(midi.sent().isEmpty()) << "opening asks for nothing";

    click(window, "BevelButton11");
    EXPECT_TRUE(window.EditField1->toPlainText().startsWith("1  " + FXALGModule::Catalogue().algName(1) + "\n"));
}

// The window opens from its menu only: a reply while it is closed, asked
// for by its sweep or sent by the keyboard of its own accord, opens nothing.
// Open, it shows what its sweep brings in; closed, it takes the capture and
// the sweep with it.
TEST_F(GetFXAlgWindowTest, AReplyShowsInTheOpenWindowAndOpensNoClosedOne)
{
    ASSERT_EQ(GetFXAlgWindow::existing(), nullptr);
    receive(infoReply(5, "Plate", 6));
    NQ4_MIDI_Declarations_Module::FIFO->Receive(infoReply(8, "Hall", 3));
    EXPECT_EQ(GetFXAlgWindow::existing(), nullptr);
    EXPECT_EQ(GetFXAlg::Existing(), nullptr);
    EXPECT_TRUE(takeSent().isEmpty());

    GetFXAlgWindow& window = open();
    receive(infoReply(5, "Plate", 6));
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(6, 0)});
    EXPECT_TRUE(window.List1->item(5)->text().startsWith("Plate      "));
    EXPECT_EQ(window.statA->text(), "5 Plate               6");

    window.List1->setCurrentRow(5);
    EXPECT_EQ(window.Text1->text(), window.List1->item(5)->text());

    window.close();
    EXPECT_EQ(GetFXAlg::Existing(), nullptr);
    receive(statusReply(12, 6, 0, 0, 0, 3));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(GetFXAlgWindow::existing() == nullptr || !GetFXAlgWindow::existing()->isVisible());
    EXPECT_EQ(GetFXAlg::Existing(), nullptr);
    EXPECT_TRUE(takeSent().isEmpty()) << "the sweep ended with the window";

    // Opened again, it starts with empty tables.
    GetFXAlgWindow& again = open();
    EXPECT_EQ(again.List1->item(5)->text(), "5");
}

TEST_F(GetFXAlgWindowTest, ButtonsAndListsSendTheirRequests)
{
    GetFXAlgWindow& window = open();
    click(window, "BevelButton1");
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(1, 0)});
    click(window, "BevelButton2");
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(1, 1)});

    window.List2->setCurrentRow(300);
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(300, 1)});
    window.List3->setCurrentRow(0);
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(0, 2)}) << "no second List2 request from the scroll bar";

    // Command8 sets Timer3 stepping List3 a row a tick.
    click(window, "Command8");
    EXPECT_TRUE(window.Timer3->isActive());
    QTimerEvent tick(window.Timer3->timerId());
    QCoreApplication::sendEvent(window.Timer3, &tick);
    EXPECT_EQ(window.List3->currentRow(), 1);
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(1, 2)});
}

TEST_F(GetFXAlgWindowTest, SaveButtonsWriteTheirFilesIntoTheDataFolder)
{
    GetFXAlgWindow& window = open();
    const QString folder = folders.appDir() + QLatin1String(MacModule::DataFolderName) + '/';
    const struct {
        const char* button;
        QStringList files;
    } cases[] = {
        {"BevelButton9", {}}, // disabled
        {"BevelButton10", {"FXAlg_ParamNum.bin", "FXAlg_Categories.bin", "FXAlg_Names.bin", "FXAlg_ParOffset.bin"}},
        {"BevelButton5", {"FXAlg_ParametersDat.bin"}},
        {"Command3", {"FXAlg_ParametersDat.bin"}},
        {"Command2", {"FXAlg_Names.dat"}},
        {"BevelButton4", {"FXAlg_ParamNum.bin"}},
        {"BevelButton6", {"FXAlg_Categories.bin"}},
        {"BevelButton7", {"FXAlg_Names.bin"}},
        {"BevelButton8", {"FXAlg_ParOffset.bin"}},
    };
    for (const auto& c : cases) {
        QDir(folder).removeRecursively();
        click(window, c.button);
        QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
        QStringList expected = c.files;
        expected.sort();
        EXPECT_EQ(written, expected) << c.button;
    }
    EXPECT_EQ(FileBytes::read(folder + "FXAlg_ParOffset.bin"), QByteArray(3000, '\0'));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace

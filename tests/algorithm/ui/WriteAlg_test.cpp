// The algorithm write dialog: the number it opens on, the edited layer's
// picture and the request for it, a pick in the grid and the stored
// algorithm it fetches, "Write" of the edited layer's algorithm and of the
// loader's kind, and the ways out.
#include "AlgWindowFixture.h"
#include "model/AlgorithmFixture.h"

#include "algorithm/AlgControl.h"
#include "algorithm/AlgSmControl.h"
#include "algorithm/AlgWrite.h"
#include "algorithm/ui/AlgDiagramPicture.h"
#include "algorithm/ui/AlgGridClass.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "device/ProtocolNumbers.h"
#include "files/NQ4LoadCont.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "performance/Key_Piano_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"
#include "support/StoreChecks.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace write_alg_dialog {

using namespace device_wire;
using algorithm_fixture::plain;

constexpr int Channel = 3;
constexpr int Layer = 2;

// The edited layer's algorithm: one block four wide; stored algorithm 2:
// two blocks two wide.
const QByteArray EditedRecord = plain(2, 3, 2);
const QByteArray StoredTwo = plain(3, 0, 2);

QImage pictureOf(const QByteArray& record)
{
    AlgSmControl drawer;
    drawer.SetMe(record);
    return AlgDiagramPicture::Render(drawer);
}

QByteArray askEdited() { return dumpRequest(5, 0, Channel, 1, Layer); }
QByteArray askStored(int number) { return dumpRequest(5, number, 32, 0, 0); }
// The save command: page 11, the layer, 0, 0, 7, the number.
QList<QByteArray> saveCommand(int number)
{
    const int value = number + 8192;
    return {bytes({0xB3, 110, 11}),         bytes({0xB3, 111, Layer}), bytes({0xB3, 112, 0}),
            bytes({0xB3, 113, 0}),          bytes({0xB3, 114, 7}),     bytes({0xB3, 118, value / 128}),
            bytes({0xB3, 119, value % 128})};
}

class WriteAlgTest : public alg_window_fixture::AlgWindowTest<Channel, Layer> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AlgWindowTest::SetUp());
        // The diagram being edited is what the layer's algorithm is taken from.
        fifo().Receive_Edit_Alg(Channel, Layer, MIDI_codec_Module::Data_Pack(EditedRecord));
        NQ4LoadCont::algcID_DST = -1;
        // No keyboard: a number the editor holds no algorithm under holds
        // none in the keyboard either.
        installEmptyNumberStandIn(this);
    }
    void TearDown() override
    {
        M_BAR_PNView::Slot.remove(this);
        delete WriteAlg::existing();
        EXPECT_EQ(Declaration_Module::WriteAlg_Win, 0) << "closing the dialog clears its flag";
        Declaration_Module::WriteAlg_Win = 0;
        NQ4LoadCont::algcID_DST = -1;
        AlgWindowTest::TearDown();
    }

    // Opens the dialog as its callers do and runs `whileOpen` while it is up.
    void open(int number, int kind, const std::function<void(WriteAlg&)>& whileOpen)
    {
        whileShown<WriteAlg>([&] { WriteAlg::ShowMe(number, kind); }, whileOpen);
    }

    static QImage shown(const WriteAlg& dialog)
    {
        return dialog.AlgPic->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(WriteAlgTest, OpensOnTheNumberGivenWithTheEditedLayersAlgorithm)
{
    const struct {
        int number;
        const char* destination;
    } cases[] = {{0, "ID# 1"}, {-1, "ID# 1"}, {12, "ID# 12"}, {2560, "ID# 2560"}};
    for (const auto& c : cases) {
        backend.clearSent();
        bool seen = false;
        open(c.number, 0, [&](WriteAlg& dialog) {
            seen = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Write Algorithm to the NQ4"));
            EXPECT_EQ(dialog.size(), QSize(410, 166));
            // A close box only, and no resizing.
            EXPECT_EQ(dialog.windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
                      Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            EXPECT_EQ(dialog.windowType(), Qt::Dialog);
            EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
            for (const QLabel* caption : {dialog.DestCap, dialog.DestID})
                EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(caption->text()), caption->width())
                    << caption->text().toStdString() << " shows whole";
            EXPECT_EQ(dialog.DestCap->text(), QStringLiteral("Save alg as:"));
            EXPECT_EQ(dialog.DestID->text(), QLatin1String(c.destination)) << c.number;
            EXPECT_EQ(Declaration_Module::WriteAlg_Win, 1);
            EXPECT_EQ(shown(dialog), pictureOf(EditedRecord));
            EXPECT_EQ(dialog.AlgGrid->ListIndex(), -1) << "the grid starts with nothing picked";
            EXPECT_EQ(dialog.AlgGrid->IndexTop, 0) << "and is not scrolled to the number";
            EXPECT_EQ(sent(), QList<QByteArray>{askEdited()});
            dialog.reject();
        });
        EXPECT_TRUE(seen);
        EXPECT_EQ(Declaration_Module::WriteAlg_Win, 0);
    }
    EXPECT_EQ(dialogs.modalWindows, QStringList(4, QStringLiteral("WriteAlg")));
}

// The window system keeps a dialog that has an owner on it, and gives it no
// box to minimise or maximise it on its own.
TEST_F(WriteAlgTest, TheDialogBelongsToTheWindowItWasAskedFrom)
{
    QWidget asking;
    asking.show();
    asking.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
    bool seen = false;
    open(12, 0, [&](WriteAlg& dialog) {
        seen = true;
        EXPECT_EQ(dialog.parentWidget(), &asking);
        EXPECT_TRUE(dialog.isWindow());
        EXPECT_EQ(dialog.windowType(), Qt::Dialog);
        dialog.reject();
    });
    EXPECT_TRUE(seen);
}

TEST_F(WriteAlgTest, APickFetchesTheStoredAlgorithmWhoseArrivalIsShown)
{
    open(0, 0, [&](WriteAlg& dialog) {
        backend.clearSent();
        QTest::mouseClick(dialog.AlgGrid, Qt::LeftButton, {}, {100, 10});
        EXPECT_EQ(dialog.ToAlg, 2) << "the first row is number 2";
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("ID# 2"));
        EXPECT_EQ(sent(), QList<QByteArray>{askStored(2)});
        EXPECT_EQ(shown(dialog), pictureOf(EditedRecord)) << "nothing arrived yet";

        fifo().Receive(dumpReply(5, 2, 32, 0, 0, 1, MIDI_codec_Module::Data_Pack(StoredTwo)));
        EXPECT_EQ(shown(dialog), pictureOf(StoredTwo));
        EXPECT_EQ(store().Alg[2].DATA, StoredTwo);
        dialog.AlgGrid->RePaint();
        EXPECT_EQ(dialog.AlgGrid->Surface().copy(47, 4, 110, 22).convertToFormat(QImage::Format_RGB32),
                  pictureOf(StoredTwo))
            << "the grid's row shows it too";
        dialog.reject();
    });
}

// A pick brings the stored algorithm into the edited layer too (that is how
// its picture arrives), so every way out that does not store the edited
// algorithm under the pick asks the keyboard for the layer's algorithm
// again: the editor's copy must not keep the previewed one.
TEST_F(WriteAlgTest, LeavingAPickUnwrittenAsksForTheEditedLayersAlgorithmAgain)
{
    const struct {
        const char* name;
        int kind;
        bool pick;
        std::function<void(WriteAlg&)> leave;
        int editedRequests;
    } cases[] = {
        {"cancel after a pick", 0, true, [](WriteAlg& d) { d.CancelB->click(); }, 1},
        {"Esc after a pick", 0, true, [](WriteAlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 1},
        {"close box after a pick", 0, true, [](WriteAlg& d) { d.close(); }, 1},
        {"cancel without a pick", 0, false, [](WriteAlg& d) { d.CancelB->click(); }, 0},
        // The layer asks for its algorithm itself once its Alg ID is set.
        {"write after a pick", 0, true, [](WriteAlg& d) { d.WriteB->click(); }, 1},
        {"loader's choice after a pick", 997, true, [](WriteAlg& d) { d.WriteB->click(); }, 1},
        {"loader's cancel without a pick", 997, false, [](WriteAlg& d) { d.CancelB->click(); }, 0},
    };
    for (const auto& c : cases) {
        fifo().Receive_Edit_Alg(Channel, Layer, MIDI_codec_Module::Data_Pack(EditedRecord));
        open(0, c.kind, [&](WriteAlg& dialog) {
            backend.clearSent();
            if (c.pick) {
                QTest::mouseClick(dialog.AlgGrid, Qt::LeftButton, {}, {100, 10});
                fifo().Receive(dumpReply(5, 2, 32, 0, 0, 1, MIDI_codec_Module::Data_Pack(StoredTwo)));
                // The wiring bytes; the layer keeps its own block functions.
                EXPECT_EQ(AlgWrite::Record(AlgWrite::EditedLayerAlg()).left(5), StoredTwo.left(5))
                    << c.name << ": the pick reached the edited layer";
            }
            c.leave(dialog);
            EXPECT_FALSE(dialog.isVisible()) << c.name;
        });
        EXPECT_EQ(sent().count(askEdited()), c.editedRequests) << c.name;
    }
}

TEST_F(WriteAlgTest, WriteStoresTheEditedLayersAlgorithmAndMakesItTheLayers)
{
    // Asked once the save has gone out, the keyboard holds another algorithm
    // under the number than the one the editor knew there.
    for (const int number : {1, 7}) {
        Declaration_Module::NQ4OBJ->Alg[std::size_t(number)].DATA = StoredTwo;
        Declaration_Module::NQ4OBJ->MarkRead(TransferType::Algorithm, number);
    }
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [](const M_BAR_PN::Reception& r, int) {
        Declaration_Module::NQ4OBJ->Alg[std::size_t(r.number)].DATA = EditedRecord;
        M_BAR_PN::Actions();
    });
    QPointer<WriteAlg> seen;
    open(-1, 0, [&](WriteAlg& dialog) {
        seen = &dialog;
        backend.clearSent();
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_GE(sent().size(), 7);
    EXPECT_EQ(sent().mid(0, 7), saveCommand(1));
    EXPECT_TRUE(sent().contains(askStored(1)));
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][Layer][300], 1) << "the layer's Alg ID";
    EXPECT_EQ(Declaration_Module::WriteAlg_Win, 0);

    // Two openings in a row each start from their own number.
    open(7, 0, [&](WriteAlg& dialog) {
        EXPECT_NE(&dialog, seen.data());
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("ID# 7"));
        backend.clearSent();
        dialog.WriteB_Action();
    });
    EXPECT_EQ(sent().mid(0, 7), saveCommand(7));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    M_BAR_PNView::Slot.remove(this);
}

// A keyboard that, asked after the save, holds what it held: the layer keeps
// its own algorithm and the dialog closes with one message.
TEST_F(WriteAlgTest, AWriteTheKeyboardDoesNotShowLeavesTheLayersAlgorithm)
{
    Declaration_Module::NQ4OBJ->Alg[1].DATA = StoredTwo;
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [](const M_BAR_PN::Reception&, int) {
        M_BAR_PN::Actions();
    });
    const int before = New_ProgramModule::PRG_LAY[Channel][Layer][300];
    open(-1, 0, [&](WriteAlg& dialog) {
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][Layer][300], before) << "the layer's Alg ID stays";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard did not show whether it stored algorithm 1: "
                                                           "it may have been stored. The edited algorithm is still in "
                                                           "its layer.")});
    M_BAR_PNView::Slot.remove(this);
}

TEST_F(WriteAlgTest, TheLoadersKindOnlyChoosesANumber)
{
    open(12, 997, [&](WriteAlg& dialog) {
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("ID# 12"));
        EXPECT_FALSE(dialog.AlgPic->isVisible());
        EXPECT_TRUE(sent().isEmpty());
        dialog.CancelB->click();
    });
    EXPECT_EQ(NQ4LoadCont::algcID_DST, -1) << "cancel leaves the loader's mark";

    open(12, 997, [&](WriteAlg& dialog) { dialog.WriteB->click(); });
    EXPECT_EQ(NQ4LoadCont::algcID_DST, 12);
    EXPECT_TRUE(sent().isEmpty());

    // Return presses the default button, "Write", and plays no note.
    NQ4LoadCont::algcID_DST = -1;
    open(9, 997, [&](WriteAlg& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(NQ4LoadCont::algcID_DST, 9);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(WriteAlgTest, ANumberOutsideTheAlgorithmsIsNotWritten)
{
    open(0, 997, [&](WriteAlg& dialog) {
        // Numbered from 2, the last row stands for 2561.
        dialog.AlgGrid->TopIndex(5000);
        backend.clearSent();
        QTest::mouseClick(dialog.AlgGrid, Qt::LeftButton, {}, {100, 125});
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("ID# 2561"));
        dialog.WriteB->click();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        EXPECT_EQ(NQ4LoadCont::algcID_DST, -1);
        dialog.reject();
    });
}

TEST_F(WriteAlgTest, EscClosesArrowsDoNothingAndLettersPlay)
{
    open(5, 0, [&](WriteAlg& dialog) {
        backend.clearSent();
        QTest::keyClick(&dialog, Qt::Key_Up);
        QTest::keyClick(&dialog, Qt::Key_Left);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(sent().isEmpty());
        QTest::keyClick(&dialog, Qt::Key_Z);
        EXPECT_EQ(Key_Piano_Module::notes['z'], 1) << "z plays its note";
        Key_Piano_Module::PlayNoteOff('z');
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Declaration_Module::WriteAlg_Win, 0);
    EXPECT_TRUE(sent().size() >= 1) << "the note went out";
}

// The dialog as a user sees it, where RT9_CONTROL_GALLERY asks for the
// picture.
TEST_F(WriteAlgTest, LooksLikeAWriteDialog)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    for (int n = 2; n <= 8; ++n)
        store().Alg[std::size_t(n)].DATA = plain(n % 2 ? 2 : 0, n % 3 ? 3 : 0, n % 4 ? 0 : 2);
    open(0, 0, [&](WriteAlg& dialog) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/alg_write.png")));
        dialog.reject();
    });
}

} // namespace write_alg_dialog

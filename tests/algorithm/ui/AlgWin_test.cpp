// The algorithm window on the recording virtual back end: opening and
// closing algorithm editing, each switch and slider sent as one command and
// followed by the request for the algorithm, the controls following the
// diagram, the write dialog offered only after the edits that count, the
// keys, and the block-pattern buttons sending their templates.
#include "AlgEditFixture.h"

#include "algorithm/AlgControl.h"
#include "algorithm/AlgWin_Module.h"
#include "algorithm/ui/AlgGridClass.h"
#include "algorithm/ui/AlgWin.h"
#include "algorithm/ui/ButtonInOutClass.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "controls/ui/AlgClass.h"
#include "device/FIFOClass.h"
#include "device/NRPN_Module.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "performance/Key_Piano_Module.h"
#include "support/ScriptedSeams.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace alg_win_test {

using namespace device_wire;
using namespace alg_edit_fixture;

// Channel and layer differ and neither is 0, so a command that swaps them or leaves one out does
// not match. They are also the fixture's template arguments, so the window edits exactly this
// layer.
constexpr int Channel = 3;
constexpr int Layer = 2;

// What reached the keyboard, one line per message: a parameter message as
// "P <channel> <page> <111> <112> <113> <114> <value>", anything else as hex.
QStringList wire(const QList<QByteArray>& sent)
{
    QStringList lines;
    // The last address seen on each channel: slots 0 to 4 for controllers 110 to 114, slot 5 for
    // 118, the upper half of the value. Slots keep their contents between messages, so a sender
    // that leaves out an unchanged address still gives a full line; one never sent reads 0.
    std::array<std::array<int, 6>, 16> address{};
    for (const QByteArray& m : sent) {
        if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0) {
            // Only controller 119, the lower half of the value, completes a line. The value is
            // offset by 8192: a step of -1 travels as 8191, that is 63 and 127, and 63 * 128 + 127
            // - 8192 gives -1 again.
            auto& a = address[quint8(m[0]) & 0x0F];
            const int controller = quint8(m[1]);
            const int value = quint8(m[2]);
            if (controller >= 110 && controller <= 114)
                a[std::size_t(controller - 110)] = value;
            else if (controller == 118)
                a[5] = value;
            else if (controller == 119)
                lines << QStringLiteral("P %1 %2 %3 %4 %5 %6 %7")
                             .arg(quint8(m[0]) & 0x0F)
                             .arg(a[0])
                             .arg(a[1])
                             .arg(a[2])
                             .arg(a[3])
                             .arg(a[4])
                             .arg(a[5] * 128 + value - 8192);
            // A control change never reaches the hex line below, so one with a controller other
            // than those above leaves no trace in the result.
            continue;
        }
        lines << QString::fromLatin1(m.toHex());
    }
    return lines;
}

// A command of algorithm editing for the layer: controller 113, 114, value.
QString command(int c113, int c114, int value)
{
    // command(2, 1, 1) gives "P 3 11 2 0 2 1 1": page 11, the layer in 111 and a constant 0 in
    // 112.
    return QStringLiteral("P %1 11 %2 0 %3 %4 %5").arg(Channel).arg(Layer).arg(c113).arg(c114).arg(value);
}
// Compared as hex because wire() passes everything that is not a control change through in that
// form.
QString askAlg() { return QString::fromLatin1(dumpRequest(5, 0, Channel, 1, Layer).toHex()); }
QString algorithmSend(const QByteArray& record)
{
    return QString::fromLatin1(
        (Header + bytes({5, 0, 0, Channel, 1, Layer, 1}) + MIDI_codec_Module::Data_Pack(record)).toHex());
}

class AlgWindow : public AlgEditFixture<Channel, Layer> {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only leaves the base's SetUp. The macro leaves this one too,
        // so no record is fed into a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(AlgEditFixture::SetUp());
        receive(fourBlocks());
    }
    // Hides the fixture's two-argument version and fixes the layer, so a test hands over a record
    // as if the keyboard had replied for the edited layer.
    static void receive(const QByteArray& record) { AlgEditFixture::receive(Layer, record); }
    // Opens the window as the layer window's button does and forgets what
    // opening sent.
    AlgWin& open()
    {
        AlgWin::ShowShared();
        AlgWin& window = *AlgWin::existing();
        // The window asks for the algorithm when it is activated. Clearing before that would let
        // the request turn up later among a test's own messages. EXPECT rather than ASSERT, since
        // a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        backend.clearSent();
        return window;
    }
    QStringList sent() const { return wire(backend.sent()); }
    // The number each write dialog that opens from now on proposes.
    QStringList& offeredDestinations()
    {
        // Runs when a dialog is shown modally and notes the number it proposes at that moment;
        // modal windows of other types are passed over. The caller gets a reference to the member,
        // so its list fills as dialogs open later in the test.
        dialogs.onModal = [this](QObject* modal) {
            if (auto* dialog = qobject_cast<WriteAlg*>(modal))
                destinations_ << dialog->DestID->text();
        };
        return destinations_;
    }
    static void click(QWidget* control, QPoint at = {5, 5}) { QTest::mouseClick(control, Qt::LeftButton, {}, at); }

private:
    QStringList destinations_;
};

TEST_F(AlgWindow, OpeningEntersAlgorithmEditingAndClosingLeavesIt)
{
    // Not through open(), which would clear the very messages this test checks.
    AlgWin::ShowShared();
    AlgWin& window = *AlgWin::existing();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "Algorithm Edit");
    EXPECT_EQ(window.size(), QSize(640, 310));
    // A close box only, and no resizing.
    EXPECT_EQ(window.windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
              Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // A sheet's frame: the window system is told it is a dialog that is never
    // resized, which it gives no minimise or maximise box.
    EXPECT_EQ(window.windowType(), Qt::Dialog);
    EXPECT_TRUE(window.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(Declaration_Module::ALG_Win, 1);
    // The activation asks for the algorithm, and the next parameter message
    // sends its whole address again.
    EXPECT_EQ(sent(), (QStringList{command(0, 6, 0), askAlg()}));
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString() << " shows whole";

    // Every later activation asks again.
    backend.clearSent();
    // A value other than 0, so that the check below proves this activation resets it and does not
    // just see the 0 left from the opening.
    NRPN_Module::NRPN_1 = 11;
    QEvent activate(QEvent::WindowActivate);
    // Delivered directly, so the handler has run by the next line and no window system has to
    // change the focus.
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(sent(), QStringList{askAlg()});
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);

    backend.clearSent();
    Declaration_Module::CUR_LAYER = 4;  // the layer current when it closes
    window.close();
    EXPECT_EQ(Declaration_Module::ALG_Win, 0);
    // Written out because command() always names layer 2. The closing command must carry the layer
    // current at that moment, here 4, not the one the window was opened on.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("P %1 11 4 0 0 8 0").arg(Channel)});
    EXPECT_TRUE(dialogs.modalWindows.isEmpty()) << "nothing edited, nothing to write";
}

TEST_F(AlgWindow, EachSwitchSendsOneStepAndAsksForTheAlgorithm)
{
    AlgWin& window = open();
    // The two clicks on one switch take it from 0 to 1 and back, hence the steps 1 and -1. No
    // reply arrives in between, so the second step comes from the switch's own state. Input switch
    // 1 goes out as 2 1 but output switch 2 as 3 3: the two kinds do not number their blocks
    // alike.
    click(window.INNO[1]);
    click(window.INNO[1]);
    click(window.OUTNO[2]);
    click(window.INNO[4], {30, 5});
    EXPECT_EQ(sent(), (QStringList{command(2, 1, 1), askAlg(), command(2, 1, -1), askAlg(), command(3, 3, 1),
                                   askAlg(), command(0, 4, 1), askAlg()}));
}

TEST_F(AlgWindow, ASliderThatJumpsSendsOneStepThenTheRequest)
{
    // The steps go from the diagram's connections: the outputs take none.
    QByteArray unwired = fourBlocks();
    // Byte 13 is the connection of the output row's first side (5 + 2 * 4). The record has to be
    // received before the window opens, so that the sliders are set from it and not by the moves
    // under test.
    unwired[13] = 0x0a;
    receive(unwired);
    AlgWin& window = open();
    // A jump to 3 still sends a step of 1: the command carries the direction, not the distance.
    // Both sliders of row 4 go out with 5 in controller 114 and are told apart by 113, 5 for CSS0
    // and 10 for CSS1.
    window.CSS0[4]->setValue(3);
    window.CSS1[4]->setValue(2);
    window.CSS1[4]->setValue(1);
    EXPECT_EQ(sent(), (QStringList{command(5, 5, 1), askAlg(), command(10, 5, 1), askAlg(), command(10, 5, -1),
                                   askAlg()}));
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->ConnectIN[4][0], 3) << "the diagram shows the value until a reply comes";
}

TEST_F(AlgWindow, ASliderChangeWhileTheControlsAdjustIsDrawnButNotSent)
{
    AlgWin& window = open();
    // Raised by hand, as it stands while the window sets its own controls. A slider change then
    // still reaches the diagram, but it sends no command and does not count as an edit.
    window.GON = true;
    window.CSS0[2]->setValue(1);
    window.GON = false;
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->ConnectIN[2][0], 1);
    EXPECT_FALSE(window.Edited);
}

TEST_F(AlgWindow, SlidersThatARangeCutsBackSendNothing)
{
    AlgWin& window = open();
    for (int i = 2; i <= 4; ++i) {
        // Puts each slider at its top for four one-output blocks: slider 2 at 3, slider 3 at 4,
        // slider 4 at 5. All stand above 2, so the coming reply has to cut every one of them back.
        window.CSS0[std::size_t(i)]->setValue(i + 1);
        window.CSS1[std::size_t(i)]->setValue(i + 1);
    }
    // The moves above sent commands of their own; from here on only what the reply causes is
    // counted.
    backend.clearSent();
    // One four-wide block: every slider but the first block's reaches 2, and
    // each one that stood higher is cut back while the window adjusts.
    receive(oneBlock(1));
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(window.CSS0[std::size_t(i)]->value(), 2) << i;
        EXPECT_EQ(window.CSS1[std::size_t(i)]->value(), 2) << i;
    }
    // Qt reports a changed value when a lowered maximum clips a slider, just as for a user's move.
    // Without the guard each reply could step the keyboard, which would then be asked for the
    // algorithm again.
    EXPECT_TRUE(sent().isEmpty()) << "no slider cut back by a reply steps the keyboard";
    // The guard must be down again, or the user's next slider move would be drawn but never sent.
    EXPECT_FALSE(window.GON);
}

struct Layout {
    const char* name;
    QByteArray record;
    // The highest value of sliders 0 to 4, the same for CSS0 and CSS1; index 4 is the output row.
    std::array<int, 5> maxima;
    std::array<bool, 4> blocks;  // the controls of blocks 0 to 3 shown
};

TEST_F(AlgWindow, TheControlsFollowTheDiagramTheKeyboardReports)
{
    // Each maximum is 1 plus the number of block outputs ahead of the slider. With four blocks
    // slider 2 has two outputs ahead and reaches 3; with one wide block of two outputs slider 4
    // reaches 1 + 2 = 3.
    const Layout cases[] = {
        {"four one-output blocks", fourBlocks(), {1, 2, 3, 4, 5}, {true, true, true, true}},
        {"one four-wide block", oneBlock(1), {1, 2, 2, 2, 2}, {true, false, false, false}},
        {"one four-wide block with two outputs", oneBlock(2), {1, 3, 3, 3, 3}, {true, false, false, false}},
    };
    // One window takes all three replies in turn. The first shows every block's controls, so the
    // second has to hide those of blocks 1 to 3 and not merely leave them unshown.
    AlgWin& window = open();
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.name);
        receive(c.record);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(window.CSS0[std::size_t(i)]->maximum(), c.maxima[std::size_t(i)]) << i;
            EXPECT_EQ(window.CSS1[std::size_t(i)]->maximum(), c.maxima[std::size_t(i)]) << i;
        }
        for (int i = 0; i < 4; ++i) {
            const auto at = std::size_t(i);
            // CSS1 is left out because its visibility also depends on whether the block takes two
            // inputs. The casts give the braced list a single element type, which the loop needs.
            for (QWidget* control : {static_cast<QWidget*>(window.INNO[at]), static_cast<QWidget*>(window.OUTNO[at]),
                                     static_cast<QWidget*>(window.CSS0[at]), window.Sti[at], window.Sto[at],
                                     static_cast<QWidget*>(window.Stc[at])})
                EXPECT_EQ(control->isVisibleTo(&window), c.blocks[at]) << control->objectName().toStdString();
        }
        EXPECT_TRUE(window.CSS0[4]->isVisibleTo(&window));
        EXPECT_TRUE(window.INNO[4]->isVisibleTo(&window));
    }
    EXPECT_TRUE(sent().isEmpty()) << "a reply sends nothing";
}

TEST_F(AlgWindow, AReplySetsTheSwitchesAndTheSecondInputsShowAtOnce)
{
    AlgWin& window = open();
    QByteArray record = fourBlocks();
    record[16] = 1;  // block 1 takes two inputs
    record[21] = 1;  // block 1 gives two outputs
    receive(record);
    EXPECT_EQ(window.INNO[1]->Value, 1);
    EXPECT_EQ(window.OUTNO[1]->Value, 1);
    // The second slider follows the double flag of its own row: only byte 16 is set, so rows 0 and
    // 4 keep theirs hidden.
    EXPECT_TRUE(window.CSS1[1]->isVisibleTo(&window));
    EXPECT_FALSE(window.CSS1[0]->isVisibleTo(&window));
    EXPECT_FALSE(window.CSS1[4]->isVisibleTo(&window));

    // Before any reply: the local change shows the second input's slider.
    click(window.INNO[0]);
    EXPECT_TRUE(window.CSS1[0]->isVisibleTo(&window));
    click(window.INNO[4], {30, 5});
    EXPECT_TRUE(window.CSS1[4]->isVisibleTo(&window));
}

TEST_F(AlgWindow, OnlyTheEditsThatCountOfferTheWriteDialogOnClosing)
{
    QStringList& destinations = offeredDestinations();
    {
        AlgWin& window = open();
        // A second input's slider and an output switch change the algorithm, yet neither makes the
        // window offer the write dialog.
        window.CSS1[2]->setValue(1);
        click(window.OUTNO[1]);
        window.close();
        // The closed window is deleted by a deferred event, which is not handled by itself while
        // the test function runs. Forcing it here makes the next open() build a new window, with
        // no edit carried over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(destinations.isEmpty());
    }
    for (const char* edit : {"CSS0", "INNO", "output mode", "AlgB"}) {
        SCOPED_TRACE(edit);
        AlgWin& window = open();
        const QString what = QLatin1String(edit);
        if (what == "CSS0")
            window.CSS0[1]->setValue(1);
        else if (what == "INNO")
            click(window.INNO[2]);
        else if (what == "output mode")
            click(window.INNO[4], {30, 5});
        else {
            // Pressed inside and released outside, so no template is sent and the press alone has
            // to count as the edit.
            QTest::mousePress(window.AlgB[0], Qt::LeftButton, {}, {5, 5});
            QTest::mouseRelease(window.AlgB[0], Qt::LeftButton, {}, {60, 5});
        }
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(destinations.size(), 1) << "the write dialog, then the close";
        // Taking the entry out empties the list, so every round again expects exactly one. With no
        // row picked in the grid the dialog proposes number 1.
        EXPECT_EQ(destinations.takeFirst(), "ID# 1");
        EXPECT_EQ(AlgWin::existing(), nullptr);
        EXPECT_EQ(sent().last(), command(0, 8, 0));
    }
}

// A point of the diagram display over block position `block`.
QPoint overBlock(const AlgWin& window, int block)
{
    const AlgControl& diagram = *Alg_Fun_Module::AlgCnt;
    constexpr int Row = 45;
    // Walks along one pixel row until the diagram reports the wanted block. GetBox counts from the
    // diagram's own corner, 4 right of and 3 below the display's. The 10 added to x moves the
    // point from the block's left edge to its inside.
    for (int x = 0; x < window.AlgC->width(); ++x)
        if (diagram.GetBox(x - 4, Row - 3) == block)
            return {x + 10, Row};
    ADD_FAILURE() << "no block " << block << " in the diagram";
    return {};
}

TEST_F(AlgWindow, AClickOnABlockOffersItsFunctionsAndAsksForTheLayerAfterwards)
{
    AlgWin& window = open();
    QString layerAsk = QString::fromLatin1(dumpRequest(2, 0, Channel, 1, Layer).toHex());
    const QStringList getDump{layerAsk, askAlg()};
    const QPoint at = overBlock(window, 2);

    {
        // Each scripted menu lives in its own scope, so the first is gone before the second is set
        // up.
        AnsweringMenu dismissed;
        QTest::mouseClick(window.AlgC, Qt::LeftButton, {}, at);
        ASSERT_FALSE(dismissed.shown.isEmpty()) << "the block's functions were offered";
        EXPECT_EQ(dismissed.shown.first().caption, QStringLiteral("NONE"));
        // Under the click's x, 20 pixels below the display's top, whatever
        // the click's height.
        EXPECT_EQ(dismissed.at, window.mapToGlobal(QPoint(window.AlgC->x() + at.x(), window.AlgC->y() + 20)));
        EXPECT_EQ(sent(), getDump) << "a dismissed menu sends no function, only the requests";
    }
    backend.clearSent();
    {
        AnsweringMenu chosen;
        chosen.code = 15;  // LOPASS
        QTest::mouseClick(window.AlgC, Qt::LeftButton, {}, at);
        // Block position 2 goes out as 3 in controller 113, and the menu's code 15 is the value as
        // it stands. A choice brings the pair of requests twice, a dismissed menu only once.
        EXPECT_EQ(sent(), QStringList{QStringLiteral("P %1 2 %2 11 3 0 15").arg(Channel).arg(Layer)} + getDump + getDump)
            << "the function, the menu's own requests, then the window's";
    }
    EXPECT_FALSE(window.Edited) << "a function choice is not an edit that offers the write dialog";
}

TEST_F(AlgWindow, TheWriteDialogStartsFromTheRowOfTheWindowsGrid)
{
    QStringList& destinations = offeredDestinations();
    AlgWin& window = open();
    window.AlgGrid->SetListIndex(12);
    Win_Manage_Module::FRM_Function(QStringLiteral("w"));
    // An edit is needed here, because closing an unedited window offers nothing; the Edit menu's
    // write above opens its dialog without one.
    click(window.INNO[2]);
    window.close();
    EXPECT_EQ(destinations, (QStringList{"ID# 12", "ID# 12"})) << "the Edit menu's write, then the closing";
}

TEST_F(AlgWindow, AStoredAlgorithmThatArrivesRepaintsTheWindowsGrid)
{
    AlgWin& window = open();
    window.AlgGrid->RePaint();
    // The picture area of the row for algorithm 1. copy() makes an image of its own, so the
    // repaint cannot change the one kept for comparison.
    const QImage before = window.AlgGrid->Surface().copy(47, 4, 110, 22);
    fifo().RequestOne(201, 1);
    fifo().Receive(dumpReply(5, 1, 32, 0, 0, 1, MIDI_codec_Module::Data_Pack(oneBlock())));
    ASSERT_EQ(store().Alg[1].DATA, oneBlock());
    // The test does not call RePaint() again, so the difference can only come from the arrival
    // itself.
    EXPECT_NE(window.AlgGrid->Surface().copy(47, 4, 110, 22), before) << "row 1 shows the arrived algorithm";
}

TEST_F(AlgWindow, EscapeClosesTheArrowsAreSwallowedAndLettersPlay)
{
    AlgWin& window = open();
    for (Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(&window, arrow);
    EXPECT_TRUE(sent().isEmpty());
    Declaration_Module::Octave = 60;
    Declaration_Module::MIDIVolume = 100;
    QTest::keyClick(&window, Qt::Key_Z, {}, -1);
    // With the octave at 60 the Z key plays note 60, at the set volume of 100. The click also
    // releases the key, yet only the note-on is expected.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{bytes({0x90 + Key_Piano_Module::MIDI_CH, 60, 100})});
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::ALG_Win, 0);
}

TEST_F(AlgWindow, APatternButtonSendsTheTemplateOfTheShownOutputMode)
{
    AlgWin& window = open();
    QByteArray twoOutputs = fourBlocks();
    // The double flag of the output row (15 + 4), which decides which variant of the pattern the
    // button sends.
    twoOutputs[19] = 1;
    receive(twoOutputs);
    click(window.AlgB[3]);
    // The first send is mirrored into the diagram and keeps the two-output mode. Without this
    // reply the second click would send the two-output template again.
    receive(fourBlocks());
    click(window.AlgB[3], {50, 16});  // the right and bottom edges are inside
    EXPECT_EQ(sent(), (QStringList{algorithmSend(AlgWin_Module::PatternRecord(3, true)),
                                   algorithmSend(AlgWin_Module::PatternRecord(3, false))}));
    // The mirrored send is what the window now shows.
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 3);
    EXPECT_EQ(window.INNO[4]->Value, 0);
}

TEST_F(AlgWindow, APatternPressReleasedOutsideSendsNothingButCountsAsAnEdit)
{
    AlgWin& window = open();
    QTest::mousePress(window.AlgB[5], Qt::LeftButton, {}, {5, 5});
    // One pixel past the last x that counts as inside, 50.
    QTest::mouseRelease(window.AlgB[5], Qt::LeftButton, {}, {51, 5});
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(window.Edited);
}

TEST_F(AlgWindow, ATemplateWithoutAnAlgorithmSendsTheLayersCurrentOne)
{
    open();
    // Both markers but no data between them: the layer's own record is sent in place of the
    // missing one.
    AlgWin_Module::SendTemplate("Alg**Data>0000<Alg**Data");
    EXPECT_EQ(sent(), QStringList{algorithmSend(fourBlocks())});
}

TEST_F(AlgWindow, TheEditMenuCopiesPastesAndWritesWhileTheWindowIsActive)
{
    QStringList& destinations = offeredDestinations();
    open();
    // FRM_Function is given only a letter, so the active window has to be the algorithm window
    // before the letters mean anything here.
    ASSERT_EQ(Win_Manage_Module::FRMcur, 103);
    Win_Manage_Module::FRM_Function(QStringLiteral("c"));
    EXPECT_TRUE(Copy_Module::Copy_Alg.startsWith("Alg**Data>0000" + MIDI_codec_Module::Data_Pack(fourBlocks())));
    // Another algorithm takes the layer's place before the paste. A paste that ignored the copied
    // data and sent the current algorithm would otherwise look right.
    receive(oneBlock());
    backend.clearSent();
    Win_Manage_Module::FRM_Function(QStringLiteral("p"));
    EXPECT_EQ(sent(), QStringList{algorithmSend(fourBlocks())});
    Win_Manage_Module::FRM_Function(QStringLiteral("w"));
    EXPECT_EQ(destinations, QStringList{"ID# 1"});
    // The copy buffer is global and outlives the window, so a later test would find this algorithm
    // in it.
    Copy_Module::Copy_Alg.clear();
}

TEST_F(AlgWindow, Gallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    QByteArray record = fourBlocks();
    // Rows 1 and 4 get their second inputs, with bytes 8 and 14 as the connections of those second
    // sides (6 + 2 * row), and block 2 gets two outputs. The picture thus includes the controls
    // that plain blocks hide.
    record[16] = 1;
    record[8] = 1;
    record[22] = 1;
    record[19] = 1;
    record[14] = 9;
    AlgWin& window = open();
    receive(record);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("algorithm-window.png"))));
}

} // namespace alg_win_test

// The layer menus by choice number: their entries as data, and what each
// handler sends to the keyboard, asks the user or opens.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/M_BAR_PN.h"
#include "files/FileKinds.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Layer.h"
#include "midi/MIDI_codec_Module.h"
#include "model/ProgramImageFixture.h"
#include "program/Layer_Menu_Module.h"
#include "program/ui/ProgramWindowFixture.h"
#include "program/ui/WinCopyLayer.h"
#include "support/FileBytes.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

// Named: the area's test files share unity batches.
namespace layer_menus {

using namespace Layer_Menu_Module;
using Menu_Module::MenuItem;

constexpr int Channel = 3;

// Makes a record that can be recognised by its name at 290 to 309 and by its fill at 100 to 139. A
// name longer than 20 bytes would not be cut by leftJustified and would lengthen the record.
QByteArray namedRecord(const QByteArray& name, char fill)
{
    QByteArray r = foldableLayerRecord();
    r.replace(100, 40, QByteArray(40, fill));
    r.replace(290, 20, name.leftJustified(20, '\0'));
    return r;
}

// The handlers are called directly with a choice number, and what they send collects in the back
// end. The emulator member is not attached to that back end: it gets the messages when
// keyboardLayer() replays them. Requests that wait for an answer are seen in M_BAR_PN, and dialogs
// in the scripted ones, so each effect of a choice can be checked on its own.
class LayerMenus : public ProgramWindowFixture {
protected:
    LayerMenus()
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        // The template a new layer starts from.
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(999)->DATA = ProgramImageFixture::build({}).image;
        NQ4ProgClass& program = edited(Channel);
        program.ProgramLayerNo = 3;
        // The layers are "Part 1", "Part 2" and "Part 3", filled with 'a', 'b' and 'c'. Index 1 is
        // therefore "Part 2" with 'b', which the file test relies on.
        for (int i = 0; i < 3; ++i)
            program.Set_Layer(i, namedRecord("Part " + QByteArray::number(i + 1), char('a' + i)));
        keyboard.send = [this](const QByteArray& reply) { replies << reply; };
    }
    // The clipboard, the current channel and the sync marks are shared by the whole program and
    // would otherwise carry over into the next test.
    ~LayerMenus() override
    {
        Copy_Module::Copy_Layer.clear();
        Declaration_Module::CUR_CHANNEL = 0;
        SyncLayON.fill(false);
        SyncLayer = false;
    }

    // The layer blocks the keyboard holds after taking every message sent.
    QByteArray keyboardLayer(int layer)
    {
        // Every message since the last clearSent() is replayed, and the emulator keeps what
        // earlier calls gave it. A test that wants the effect of one choice clears the sent
        // messages before making it.
        for (const QByteArray& m : backend.sent())
            keyboard.receive(m);
        return keyboard.keyboard().block({2, 0, Channel, 1, layer}).data;
    }

    ScriptedDialogs dialogs;
    rt9emu::Emulator keyboard;
    QList<QByteArray> replies;
};

TEST_F(LayerMenus, EntriesNameTheLayerFromOneAndTheClipboardWithoutItsPadding)
{
    const QList<MenuItem> file{{"Save Layer 1 As...", 1}, {"Load Layer from file", 2}};
    const QList<MenuItem> midi{{"Receive Layer 1", 1}, {"Send Layer 1", 2}};
    EXPECT_EQ(FileItems(0), file);
    EXPECT_EQ(MIDIItems(0), midi);
    // The handlers count layers from zero and the captions from one, so the last of 32 layers,
    // index 31, reads "Layer 32".
    EXPECT_EQ(MIDIItems(31).last().caption, "Send Layer 32");

    const MenuItem sep = Menu_Module::Separator;
    // The part of the one-layer menu that does not depend on the clipboard. The choice numbers do
    // not follow the order of display.
    const QList<MenuItem> tail{sep,
                               {"Paste Layer From...", 3},
                               {"Import Layer", 8},
                               {"Add New Layer", 4},
                               {"Duplicate Layer 2", 9},
                               sep,
                               {"Remove Layer 2", 5},
                               sep,
                               {"Initialize Layer 2", 6}};
    // An empty clipboard: a disabled "Paste" in the Edit menu, both pastes
    // disabled in the one-layer menu.
    EXPECT_EQ(EditItems(1), (QList<MenuItem>{{"Copy Layer 2", 1}, {"Paste", 0, false}, {"Paste Layer From...", 4}}));
    // Choice numbers belong to their own menu: "Paste Layer From..." is 4 in the Edit menu and 3
    // here, so a number must go to the handler of the menu it came from.
    EXPECT_EQ(OneLayerItems(1),
              (QList<MenuItem>{{"Copy Layer 2", 1}, {"Paste Layer ", 2, false}, {"Paste-add Layer ", 7, false}}
               + tail));

    Copy_Module::Copy_Layer_Fun("Warm Pad", namedRecord("Warm Pad", 'w'));
    // The clipboard begins with the name padded to 20 bytes, ahead of the layer itself; the
    // captions below must drop the zeros.
    ASSERT_EQ(Copy_Module::Copy_Layer.left(20), QByteArray("Warm Pad").leftJustified(20, '\0'));
    EXPECT_EQ(EditItems(1),
              (QList<MenuItem>{{"Copy Layer 2", 1}, {"Paste Layer Warm Pad", 2}, {"Paste Layer From...", 4}}));
    EXPECT_EQ(OneLayerItems(1),
              (QList<MenuItem>{{"Copy Layer 2", 1}, {"Paste Layer Warm Pad", 2}, {"Paste-add Layer Warm Pad", 7}}
               + tail));
}

TEST_F(LayerMenus, ChoosingAnEntryRunsItsHandlerAndADisabledEntryOrDismissalNothing)
{
    // The clipboard is empty here, so the paste entry is disabled and its choice has to be ignored
    // even when the menu returns it.
    const struct {
        const char* name;
        std::optional<int> code;
        int requests;
    } cases[] = {{"copy", CopyLayer, 1}, {"disabled paste", PasteLayer, 0}, {"dismissed", std::nullopt, 0}};
    for (const auto& c : cases) {
        AnsweringMenu menu;
        menu.code = c.code;
        // Requests is a running count shared by all tests, so only the difference is compared.
        const int before = M_BAR_PN::Requests;
        PopOneLayer(2, 10, 20);
        EXPECT_EQ(M_BAR_PN::Requests - before, c.requests) << c.name;
    }
    // The later two cases make no request, so the last one recorded is still the copy from the
    // first case, for index 2, the third layer.
    EXPECT_EQ(M_BAR_PN::Last.code, M_BAR_PN::CodeCopyLayer);
    EXPECT_EQ(M_BAR_PN::Last.a, Channel);
    EXPECT_EQ(M_BAR_PN::Last.b, 2);
}

TEST_F(LayerMenus, PasteAndInitializeOverwriteTheKeyboardsLayer)
{
    // The name, a call that makes the choice, and the layer expected in the keyboard follow for
    // each case; 318 bytes is the length of a whole layer record.
    const QByteArray initial = Paste_Module_Layer::Initial_Layer();
    ASSERT_EQ(initial.size(), 318);
    const QByteArray clip = namedRecord("Warm Pad", 'w');

    // Nothing on the clipboard: nothing to paste.
    HandlerPopUpEdit(Channel, 1, EditPaste);
    HandlerPopUpOne(Channel, 1, PasteLayer);
    EXPECT_TRUE(backend.sent().isEmpty());

    Copy_Module::Copy_Layer_Fun("Warm Pad", clip);
    const struct {
        const char* name;
        std::function<void()> choose;
        QByteArray layer;
    } cases[] = {
        {"Edit paste", [] { HandlerPopUpEdit(Channel, 1, EditPaste); }, clip},
        {"one-layer paste", [] { HandlerPopUpOne(Channel, 2, PasteLayer); }, clip},
        {"one-layer initialize", [] { HandlerPopUpOne(Channel, 1, InitializeLayer); }, initial},
        // The layer mixer's "Initialize <layer>" does as the one-layer menu.
        {"Edit initialize", [] { HandlerPopUpEdit(Channel, 0, EditInitialize); }, initial},
    };
    // Runs parallel to the cases, so a new case needs its target at the same position. Layer 1 is
    // first pasted into and later initialized, which shows that the third case really overwrites
    // what the first one left.
    const int targets[] = {1, 2, 1, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Without this the count of one message would include the earlier cases.
        backend.clearSent();
        cases[i].choose();
        ASSERT_EQ(backend.sent().size(), 1) << cases[i].name;
        EXPECT_EQ(keyboardLayer(targets[i]), cases[i].layer) << cases[i].name;
    }
    EXPECT_EQ(edited(Channel).ProgramLayerNo, 3) << "a paste adds no layer";
}

TEST_F(LayerMenus, ChoicesWithoutAnEntryDoNothing)
{
    // With a full clipboard, a choice wrongly taken for a paste would send something and be
    // noticed.
    Copy_Module::Copy_Layer_Fun("Warm Pad", namedRecord("Warm Pad", 'w'));
    const int before = M_BAR_PN::Requests;
    // 5, 6 and 7 are remove, initialize and paste-add in the one-layer menu; in the Edit menu they
    // must have no effect.
    for (int choice : {0, 5, 6, 7, 10})
        HandlerPopUpEdit(Channel, 1, choice);
    // The comma runs both handlers for every choice, as the body is a single statement.
    for (int choice : {0, 3, -1})
        HandlerPopUpFile(Channel, 1, choice), HandlerPopUpMIDI(Channel, 1, choice);
    for (int choice : {0, 10})
        HandlerPopUpOne(Channel, 1, choice);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(M_BAR_PN::Requests, before);
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
    EXPECT_EQ(WinCopyLayer::existing(), nullptr);
}

TEST_F(LayerMenus, ReceiveAsksForTheLayerAndSendPutsItIntoTheKeyboard)
{
    // Over the road to a keyboard that holds its own layer 3.
    ASSERT_TRUE(rt9emu::openEditorRoad(backend));
    // Unlike the fixture's keyboard, this one is attached to the back end and answers by itself,
    // so a request can be followed until its reply changes the editor's layer.
    rt9emu::Emulator road;
    road.attach(backend);
    const QByteArray held = namedRecord("Held", 'h');
    road.keyboard().block({2, 0, Channel, 1, 2}).data = held;
    HandlerPopUpMIDI(Channel, 2, ReceiveLayer);
    // The editor starts with "Part 3" at this index, so equality with the held record can only
    // come from the reply.
    EXPECT_TRUE(emulator_testing::waitFor([&] { return edited(Channel).LAY_X[2].MLbL == held; }));
    ASSERT_EQ(road.received.size(), 1);
    EXPECT_EQ(road.replied.size(), 1);

    HandlerPopUpMIDI(Channel, 1, SendLayer);
    // There is no wait here: the message has to reach the emulator before the handler returns.
    ASSERT_EQ(road.received.size(), 2);
    EXPECT_EQ(road.keyboard().block({2, 0, Channel, 1, 1}).data, edited(Channel).LAY_X[1].MLbL);
    EXPECT_EQ(road.keyboard().block({2, 0, Channel, 1, 1}).data.mid(290, 6), "Part 2");
}

TEST_F(LayerMenus, LayerFilesAreSavedUnderTheLayersNameAndOnlyAWholeLayerIsLoaded)
{
    TempFolders folders;
    const QString file = folders.appDir() + QStringLiteral("part2.t_lr");
    // The scripted file dialog returns this path both for saving and for loading.
    dialogs.chosenPath = file;
    HandlerPopUpFile(Channel, 1, SaveLayerFile);
    EXPECT_EQ(dialogs.fileDialogs, QStringList{"Save RT9 Program Layer As... | RT9 Program Layer (*.t_lr)"});
    EXPECT_EQ(dialogs.proposedNames, QStringList{"Part 2"});
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{"RT9 Program Layer saved!\n" + file});
    // Emptied so that the count at the end covers only the loads: the good one says nothing and
    // the cut one gives a single message.
    dialogs.messages.clear();

    // Loaded into another layer, the saved layer reaches the keyboard whole.
    dialogs.fileDialogs.clear();
    // Saved from index 1 and loaded into index 0, so "Part 2" filled with 'b' must replace "Part
    // 1" filled with 'a'.
    HandlerPopUpFile(Channel, 0, LoadLayerFile);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.fileDialogs[0].endsWith("| RT9 Program Layer (*.t_lr)"))
        << dialogs.fileDialogs[0].toStdString();
    ASSERT_EQ(backend.sent().size(), 1);
    EXPECT_EQ(keyboardLayer(0), namedRecord("Part 2", 'b'));

    // A file whose layer is cut short sends nothing.
    QByteArray cut = FileBytes::read(file);
    // Ten bytes are taken from the middle, so the file still has a beginning and an end but no
    // longer a whole layer.
    cut.remove(60, 10);
    ASSERT_TRUE(FileBytes::write(file, cut));
    backend.clearSent();
    HandlerPopUpFile(Channel, 0, LoadLayerFile);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(LayerMenus, LayersAreAddedAndRemovedWithinOneToThirtyTwo)
{
    NQ4ProgClass& program = edited(Channel);

    // Add appends the initial layer.
    HandlerPopUpOne(Channel, 0, AddNewLayer);
    // The count goes from 3 to 4, and the new layer takes the old count, 3, as its index.
    EXPECT_EQ(program.ProgramLayerNo, 4);
    const QByteArray added = keyboardLayer(3);
    EXPECT_EQ(added, program.LAY_X[3].MLbL);
    EXPECT_EQ(added.mid(290, 20), Paste_Module_Layer::Initial_Layer().mid(290, 20)) << "the initial layer's name";

    // Paste-add appends the clipboard's layer.
    Copy_Module::Copy_Layer_Fun("Warm Pad", namedRecord("Warm Pad", 'w'));
    backend.clearSent();
    HandlerPopUpOne(Channel, 0, PasteAddLayer);
    EXPECT_EQ(program.ProgramLayerNo, 5);
    EXPECT_EQ(keyboardLayer(4), namedRecord("Warm Pad", 'w'));

    // Import on 31 layers adds layer 32 and imports into it.
    program.ProgramLayerNo = 31;
    // The count is set by hand, without filling the layers between. Import first makes it 32, and
    // the dialog then aims at index 31, the layer just added.
    HandlerPopUpOne(Channel, 0, ImportLayer);
    EXPECT_EQ(program.ProgramLayerNo, 32);
    WinCopyLayer* dialog = WinCopyLayer::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Import Layer From...");
    EXPECT_EQ(dialog->ToL, 31);
    dialog->close();

    // Full: import, add and paste-add add nothing and send nothing.
    backend.clearSent();
    for (int action : {ImportLayer, AddNewLayer, PasteAddLayer})
        HandlerPopUpOne(Channel, 0, action);
    // Each of the three refused actions gives its own message, which is why the same text appears
    // three times.
    EXPECT_EQ(dialogs.messages, QStringList(3, "Cannot insert more layers!"));
    EXPECT_EQ(program.ProgramLayerNo, 32);
    EXPECT_TRUE(backend.sent().isEmpty());

    // The only layer of a program stays.
    program.ProgramLayerNo = 1;
    dialogs.messages.clear();
    const int before = M_BAR_PN::Requests;
    HandlerPopUpOne(Channel, 0, RemoveLayer);
    EXPECT_EQ(dialogs.messages, QStringList{"Layer 1 cannot be removed!"});
    // The refusal comes before the request, so the keyboard is not asked for anything.
    EXPECT_EQ(M_BAR_PN::Requests, before);

    // Remove and duplicate fetch the program or the layer first.
    program.ProgramLayerNo = 3;
    const struct {
        int action, code;
    } fetches[] = {{RemoveLayer, M_BAR_PN::CodeRemoveLayer}, {DuplicateLayer, M_BAR_PN::CodeDuplicateLayer}};
    // The count was put back to 3 because removal from a one-layer program is refused before any
    // request. Both actions only record what to fetch, with the channel in a and the layer index
    // in b.
    for (const auto& f : fetches) {
        HandlerPopUpOne(Channel, 2, f.action);
        EXPECT_EQ(M_BAR_PN::Last.code, f.code);
        EXPECT_EQ(M_BAR_PN::Last.a, Channel);
        EXPECT_EQ(M_BAR_PN::Last.b, 2);
    }
}

TEST_F(LayerMenus, PasteFromOpensTheCopyDialogOnTheLayer)
{
    // The plus sign turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list could not be deduced without it.
    for (auto choose : {+[] { HandlerPopUpEdit(Channel, 2, EditPasteFrom); },
                        +[] { HandlerPopUpOne(Channel, 2, PasteLayerFrom); }}) {
        choose();
        WinCopyLayer* dialog = WinCopyLayer::existing();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isHidden());
        EXPECT_EQ(dialog->windowTitle(), "Paste Layer From...");
        EXPECT_EQ(dialog->ToC, Channel);
        EXPECT_EQ(dialog->ToL, 2);
        // Closed so that the visible dialog found in the second pass comes from that pass's own
        // choice.
        dialog->close();
    }
}

TEST_F(LayerMenus, SyncMarksLayersAndOnlySyncOffClearsTheSummary)
{
    // Reads the marks as the menu shows them; the first three items, the two commands for all
    // layers and the separator, are skipped.
    auto checks = [] {
        QList<bool> marks;
        for (const MenuItem& item : SyncItems(3).mid(3))
            marks << item.checked;
        return marks;
    };
    const MenuItem sep = Menu_Module::Separator;
    // A layer's choice number is 100 plus its index, so 101 marks Layer 2.
    EXPECT_EQ(SyncItems(3), (QList<MenuItem>{{"Sync OFF - All Layers", 1000},
                                             {"Sync All Layers", 2000},
                                             sep,
                                             {"Sync Layer 1", 100},
                                             {"Sync Layer 2", 101},
                                             {"Sync Layer 3", 102}}));

    // Chosen through the menu shown for the current channel's program.
    AnsweringMenu menu;
    menu.code = 101;
    PopUpSync(5, 5);
    EXPECT_EQ(menu.shown.size(), 6);
    EXPECT_EQ(checks(), (QList<bool>{false, true, false}));
    EXPECT_TRUE(SyncLayer);
    // The same choice again takes the mark off, but the summary flag stays set.
    HandlerPopUpSync(101);
    EXPECT_EQ(checks(), (QList<bool>{false, false, false}));
    EXPECT_TRUE(SyncLayer) << "only Sync OFF clears it";

    // All on, then the three shown off: the marks of the layers not shown
    // keep the summary set.
    HandlerPopUpSync(SyncAll);
    for (int choice : {100, 101, 102})
        HandlerPopUpSync(choice);
    EXPECT_EQ(checks(), (QList<bool>{false, false, false}));
    // Index 3 is a fourth layer, which the program does not have: marking all layers goes beyond
    // those in the menu, and the three single choices cannot reach it.
    EXPECT_TRUE(SyncLayON[3]);
    EXPECT_TRUE(SyncLayer);

    HandlerPopUpSync(SyncOff);
    EXPECT_FALSE(SyncLayer);
    EXPECT_TRUE(std::none_of(SyncLayON.begin(), SyncLayON.end(), [](bool m) { return m; }));
    // 99 lies just below the first layer's number and 3000 above the command for all layers;
    // neither may set the summary again.
    HandlerPopUpSync(99);
    HandlerPopUpSync(3000);
    EXPECT_FALSE(SyncLayer);
}

} // namespace layer_menus

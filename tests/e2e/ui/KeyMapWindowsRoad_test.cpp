// The key-map chooser as a new user meets it, in a started editor against
// the keyboard emulator: the program's common page, layer 3's row, the layer
// editor's "Key Map 2" box, and key map 37 picked in the chooser's list
// reaches the keyboard's edit buffer and the box. The chooser's library pane
// loads a key-map bank file through the file dialog, writes key map 12 of it
// to number 7 (the keyboard then holds it byte for byte and the "User" list
// shows it), and the list's pop-up menu deletes it after the question. A
// damaged or foreign bank file and a store the keyboard refuses are each told
// once and lose nothing; a start and quit with the chooser and its pane
// opened and closed leaves every data file as it was.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/ObjectServer.h"
#include "emulator/ui/ModalRuns.h"
#include "support/FileBytes.h"
#include "support/ScriptedSeams.h"
#include "support/UsersDataFolder.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "app/Declaration_Module.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4_File_Module.h"
#include "library/ui/LibControl.h"
#include "library/ui/SamplesGrid.h"
#include "program/New_ProgramModule.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/KeyMSelWindow.h"
#include "program/ui/LAYR.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/PrgCOMM.h"

#include <QDir>
#include <QTest>

#include <map>

namespace key_map_windows_road {

using namespace e2e;

constexpr int KeyMapObject = 133;
constexpr int Layers = 3;
// Layer byte 7, bit 5: "Stereo", which shows the second key-map box.
constexpr int StereoByte = 7;
constexpr char StereoBit = 0x20;
// The second key map of a layer record, high byte first.
constexpr int KeyMap2At = 138;

// A key map as the keyboard stores it: the 20-byte name, then data long
// enough for more than one slice of the object transfer.
QByteArray keyMap(const QByteArray& name, int seed)
{
    QByteArray image = name.leftJustified(20, '\0', true);
    for (int i = 0; i < 2300; ++i)
        image.append(char((i * 7 + seed) & 0x7F));
    return image;
}

// A key-map bank file as the editor writes one, of these key maps.
QByteArray keyMapBank(const std::map<int, QByteArray>& maps)
{
    auto saved = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
    for (const auto& [number, image] : maps)
        Declaration_Module::NQ4OBJ->KeyMap[std::size_t(number)].DATA = image;
    const QByteArray text = NQ4_File_Module::S_Format_NQ4_KeyMap_Bank();
    Declaration_Module::NQ4OBJ = std::move(saved);
    return text;
}

class KeyMapWindowsRoad : public EmulatedKeyboard {
protected:
    void SetUp() override
    {
        // The data folder of an earlier run, with the user's key maps; the
        // keyboard holds the same.
        writeUsersDataFolder(dataFolder());
        for (const auto& [number, image] : keyboardMaps)
            emulator.objects().put(KeyMapObject, number, image);
        ASSERT_TRUE(FileBytes::write(dataFilePath(KeyMapFile), keyMapBank(keyboardMaps)));
        SpoolProgress::install();
        dialogs.onModal = emulator_testing::runUntilClosedOrRefused;
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
        SpoolProgress::uninstall();
    }

    QString dataFolder() const { return folders.appDir() + QLatin1String(MacModule::DataFolderName) + '/'; }
    QString bankFile(const char* name, const QByteArray& text) const
    {
        const QString path = folders.appDir() + QLatin1String(name);
        EXPECT_TRUE(FileBytes::write(path, text));
        return path;
    }
    static QByteArray& inStore(int number) { return Declaration_Module::NQ4OBJ->KeyMap[std::size_t(number)].DATA; }

    // Start-up, and the keyboard playing a program of three layers on the
    // current channel, the third one stereo.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        channel = Declaration_Module::CUR_CHANNEL;
        QByteArray common(133, '\0');
        common[35] = char(Layers);
        keyboardCommon(channel) = common;
        for (int i = 0; i < Layers; ++i) {
            QByteArray layer(318, '\0');
            for (int function : {163, 185, 229, 251})
                layer[function] = 60;
            layer.replace(290, 6, QByteArray("Part ") + QByteArray::number(i + 1));
            if (i == 2)
                layer[StereoByte] = StereoBit;
            keyboardLayer(channel, i) = layer;
        }
        emulator.keyboard().setLayerCount(0, channel, Layers);
    }

    // Program > Edit > Common, then the third layer's row: the layer editor
    // opens on layer 3 as the keyboard holds it.
    LAYR& openLayer3()
    {
        runCommand("PROGRAMEDITCommon");
        EXPECT_TRUE(waitFor([] { return PrgCOMM::existing() && PrgCOMM::existing()->LSUM->LYR[2]->CapName == "Part 3"; }))
            << "the program's common page shows its three layers";
        ButtonLayerClass* row = PrgCOMM::existing()->LSUM->LYR[2];
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, 10));
        EXPECT_TRUE(waitFor([] { return LAYR::existing() && LAYR::existing()->isVisible()
                                        && LAYR::existing()->LCD->Caption[0].startsWith("03"); }))
            << "the row opens the layer editor on layer 3";
        settle();
        return *LAYR::existing();
    }

    // A click on the layer editor's "Key Map 2" box, where its value shows.
    KeyMSelWindow& openChooserFromKeyMap2(LAYR& window)
    {
        const QvSVirPRGCont& box = New_ProgramModule::QVSLAY[1];
        EXPECT_TRUE(box.Visible) << "a stereo layer shows its second key map";
        QTest::mouseClick(window.LRC_Key, Qt::LeftButton, Qt::NoModifier,
                          QPoint(box.Left + box.width - 10, box.Top + box.Height / 2));
        EXPECT_TRUE(KeyMSelWindow::existing() && KeyMSelWindow::existing()->isVisible())
            << "the box opens the key-map chooser";
        return *KeyMSelWindow::existing();
    }

    // The list's row that shows number, or -1.
    static int rowOf(const KeyMSelWindow& chooser, int number)
    {
        const SamplesGridModel& list = chooser.SampleG->Model();
        for (int row = 0; row < list.Rows; ++row)
            if (list.Cell(row, 0) == QString::number(number))
                return row;
        return -1;
    }
    // A press on a row that the list shows from its top.
    static void pressRow(KeyMSelWindow& chooser, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(chooser.SampleG, button, Qt::NoModifier, QPoint(60, 20 + row * 18 + 9));
    }

    // "MANAGER" pressed: the library pane over the chooser.
    static LibControl& openPane(KeyMSelWindow& chooser)
    {
        QTest::mouseClick(chooser.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(chooser.LibC->isVisible());
        EXPECT_EQ(chooser.ButLib->Caption(), QStringLiteral("Close"));
        return *chooser.LibC;
    }
    // "Load" pressed and file chosen in the open dialog.
    void loadThroughTheDialog(LibControl& pane, const QString& file)
    {
        dialogs.chosenPath = file;
        QTest::mouseClick(pane.ButLoad, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        settle();
    }
    // A press on the row of number in a grid that shows every number.
    static void pressGridRow(QvsGridControl* grid, int number)
    {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(50, 24 + 20 * (number - 1) + 5));
    }
    // Key map 12 of the loaded file chosen, number 7 of the keyboard chosen,
    // the write button pressed.
    static void writeTwelveToSeven(LibControl& pane)
    {
        pressGridRow(pane.ObGrid, 12);
        pressGridRow(pane.BnGrid, 7);
        EXPECT_EQ(pane.Cur_obj_Lb, 12);
        EXPECT_EQ(pane.Cur_obj_Bn, 7);
        QTest::mouseClick(pane.ButWriteTo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        settle();
    }

    static constexpr const char* KeyMapFile = "RT9_KeyMap_Data.dat";
    const std::map<int, QByteArray> keyboardMaps{
        {7, keyMap("Init", 9)}, {30, keyMap("Grand 30", 30)}, {37, keyMap("Grand 37", 37)}};
    const QByteArray warmPad = keyMap("Warm Pad", 1);
    const std::map<int, QByteArray> fileMaps{{12, warmPad}, {13, keyMap("Other", 5)}};
    int channel = 0;
};

TEST_F(KeyMapWindowsRoad, KeyMap37PickedForSlot2OfLayer3ReachesTheKeyboardAndTheBox)
{
    ASSERT_NO_FATAL_FAILURE(start());
    LAYR& layerEditor = openLayer3();
    KeyMSelWindow& chooser = openChooserFromKeyMap2(layerEditor);
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Layer: 3 Keymap: 2"));
    const int row = rowOf(chooser, 37);
    ASSERT_GE(row, 0) << "Piano lists the keyboard's key map 37";
    const QByteArray before = keyboardLayer(channel, 2);

    pressRow(chooser, row);

    ASSERT_TRUE(waitFor([&] { return keyboardLayer(channel, 2) != before; }));
    settle();
    QByteArray expected = before;
    expected.replace(KeyMap2At, 2, QByteArray::fromHex("0025"));
    EXPECT_EQ(keyboardLayer(channel, 2), expected) << "key map 2 of layer 3, and nothing else";
    for (int layer : {0, 1})
        EXPECT_EQ(keyboardLayer(channel, layer).mid(KeyMap2At, 2), QByteArray(2, '\0')) << "layer " << layer + 1;
    const QvSVirPRGCont& box = New_ProgramModule::QVSLAY[1];
    EXPECT_EQ(box.mValue, 37);
    EXPECT_TRUE(box.ValueLabel.contains(QStringLiteral("Grand 37"))) << box.ValueLabel.toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(KeyMapWindowsRoad, AKeyMapOfAFileWrittenInThePaneIsHeldByTheKeyboardAndDeletedFromTheList)
{
    ASSERT_NO_FATAL_FAILURE(start());
    KeyMSelWindow& chooser = openChooserFromKeyMap2(openLayer3());
    LibControl& pane = openPane(chooser);
    EXPECT_EQ(pane.bLab->text(), QStringLiteral("Tarvo Key Maps Bank"));
    loadThroughTheDialog(pane, bankFile("maps.t_km", keyMapBank(fileMaps)));
    EXPECT_EQ(pane.GetCaption_LB(12, 1), QStringLiteral("Warm Pad"));
    ASSERT_NO_FATAL_FAILURE(writeTwelveToSeven(pane));

    EXPECT_EQ(emulator.objects().get(KeyMapObject, 7), warmPad) << "the keyboard holds it byte for byte";
    EXPECT_EQ(inStore(7), warmPad);
    EXPECT_EQ(pane.GetCaption_BN(7, 1), QStringLiteral("Warm Pad"));
    EXPECT_TRUE(FileBytes::read(dataFilePath(KeyMapFile)).contains(warmPad)) << "the key-map data file takes it";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();

    // "Close", then "User": the list shows the written key map.
    QTest::mouseClick(chooser.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(pane.isVisible());
    QTest::mouseClick(chooser.ButC[28], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const int row = rowOf(chooser, 7);
    ASSERT_GE(row, 0);
    EXPECT_EQ(chooser.SampleG->Model().Cell(row, 1), QStringLiteral("Warm Pad"));

    // Its pop-up menu: Delete, answered Yes.
    QStringList entries;
    {
        ScriptedMenu look(-1);
        pressRow(chooser, row, Qt::RightButton);
        entries = look.shown;
    }
    const int deleteEntry = int(entries.indexOf(QStringLiteral("Delete Warm Pad")));
    ASSERT_GE(deleteEntry, 0) << entries.join('|').toStdString();
    dialogs.answers = {Dialogs::Yes};
    {
        ScriptedMenu menu(deleteEntry);
        pressRow(chooser, row, Qt::RightButton);
    }
    EXPECT_EQ(dialogs.asked.last(), QStringLiteral("Delete KeyMap: 0007   Warm Pad?"));
    EXPECT_TRUE(waitFor([&] { return inStore(7).isEmpty(); })) << "emptied on the keyboard's answer";
    EXPECT_FALSE(emulator.objects().has(KeyMapObject, 7));
    EXPECT_EQ(rowOf(chooser, 7), -1) << "the list no longer offers it";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(KeyMapWindowsRoad, BadFilesAndARefusedStoreAreToldOnceAndLoseNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    KeyMSelWindow& chooser = openChooserFromKeyMap2(openLayer3());
    LibControl& pane = openPane(chooser);
    const QByteArray good = keyMapBank(fileMaps);
    loadThroughTheDialog(pane, bankFile("maps.t_km", good));
    pressGridRow(pane.ObGrid, 12);
    ASSERT_EQ(pane.Cur_obj_Lb, 12);

    // The record of 12 loses its closing tag; a song bank is no key-map bank.
    QByteArray damaged = good;
    damaged.replace(QByteArrayLiteral("<KeyM*Dat*0012"), QByteArrayLiteral("<KeyM*Xat*0012"));
    const struct {
        const char* name;
        const char* file;
        QByteArray text;
        QString told;
    } files[] = {
        {"damaged", "damaged.t_km", damaged,
         QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
             .arg(QDir::toNativeSeparators(folders.appDir() + "damaged.t_km"))},
        {"foreign", "song.t_sg", "Song**Bank>nothing here<Song**Bank", "This file holds no bank of Key Maps."},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        dialogs.messages.clear();
        loadThroughTheDialog(pane, bankFile(f.file, f.text));
        EXPECT_EQ(dialogs.messages, QStringList{f.told});
        EXPECT_EQ(pane.LIBOBJ->KeyMap[12].DATA, warmPad) << "the buffer as it was";
        EXPECT_EQ(pane.LIBOBJ->KeyMap[13].DATA, fileMaps.at(13));
        EXPECT_EQ(pane.Cur_obj_Lb, 12);
    }

    // The keyboard refuses to save key map 7.
    const QByteArray dataFileBefore = FileBytes::read(dataFilePath(KeyMapFile));
    const QByteArray init = keyboardMaps.at(7);
    ASSERT_EQ(inStore(7), init);
    dialogs.messages.clear();
    QList<bool> refusals;
    dialogs.onModal = [&](QObject* window) { refusals << emulator_testing::runUntilClosedOrRefused(window); };
    emulator.objects().faults.refuseNextSave = true;
    ASSERT_NO_FATAL_FAILURE(writeTwelveToSeven(pane));
    EXPECT_EQ(refusals, QList<bool>{true}) << "the progress window closes on the refusal";
    EXPECT_EQ(emulator.objects().get(KeyMapObject, 7), init);
    EXPECT_EQ(inStore(7), init) << "the editor's store takes its key map back";
    EXPECT_EQ(pane.GetCaption_BN(7, 1), QStringLiteral("Init"));
    EXPECT_EQ(FileBytes::read(dataFilePath(KeyMapFile)), dataFileBefore) << "the data file is not rewritten";
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The keyboard did not store Keymap: 0007 Warm Pad (the keyboard was not ready "
                                         "for its data); the transmission was stopped.\nStored (0 of 1): none\nNot "
                                         "stored (1 of 1): Keymap: 0007 Warm Pad")})
        << "one message, in words";
}

TEST_F(KeyMapWindowsRoad, TheChooserAndItsPaneOpenedAndClosedLeaveEveryDataFileAsItWas)
{
    const std::map<QString, QByteArray> before = folderBytes(dataFolder());
    ASSERT_TRUE(before.count(QLatin1String(KeyMapFile)));
    ASSERT_NO_FATAL_FAILURE(start());
    KeyMSelWindow& chooser = openChooserFromKeyMap2(openLayer3());
    openPane(chooser);
    QTest::mouseClick(chooser.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(chooser.ExitB, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KeyMSelWindow::existing(), nullptr) << "OK closes the chooser";
    ASSERT_NO_FATAL_FAILURE(quitEditor());
    EXPECT_EQ(folderBytes(dataFolder()), before);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

} // namespace key_map_windows_road

/*
 * Starts and closes the editor inside a ShellFixture and compares static module state, menu items,
 * MIDI ports and files on disk with what the case prepared. A case puts its settings files, port
 * list or back end in place first and then calls startUp(), which is what picks them up. The
 * shut-down cases go on to App::Close_Editor() and read back the files it leaves, in one case
 * several times over on the same started editor. Most of the state looked at is static and
 * outlives a test, so some cases clear it before the start or put it back at the end.
 */
#include "model/ProgramImageFixture.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "app/ui/App.h"
#include "controls/Global_Module.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "files/NQ4_File_Module.h"
#include "library/Lib_Prg_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "master/New_MasterModule.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FX_Alg_Class.h"
#include "model/MasterClass.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "program/KB_BoundsModule.h"
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/PatIntEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

using StartUp = ShellFixture;

// An item the bar does not hold gives null and counts as not visible, so a false result alone
// cannot tell a hidden item from a missing one. The case on hidden items therefore also looks one
// of them up by name.
bool visible(const char* name)
{
    QAction* item = App::menuItem(QLatin1String(name));
    return item && item->isVisible();
}

QStringList fileLines(const QString& path)
{
    QStringList lines;
    MacModule::ReadTextLines(path, lines);
    return lines;
}

TEST_F(StartUp, WithoutSettingsTheDefaultsHold)
{
    startUp();
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], 1);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
    EXPECT_EQ(Declaration_Module::Octave, 60);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_EQ(Global_Module::Bank_USER_Prg_end, 2048);
    EXPECT_EQ(Global_Module::Bank_USER_Mlt_end, 2048);
    EXPECT_FALSE(Speech_Module::SpeechON);
    EXPECT_FALSE(App::menuItem("OptionsSpeechEnable")->isChecked());
    EXPECT_EQ(MIDI_Module::SYSEX_HEADER(), QByteArray::fromHex("f07d0a0200"));
    EXPECT_EQ(MacModule::INI_FILE, "vsrt9mc.ini");
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1);
    // Channels count from 0 here, while the program number they start with is 1.
    for (int channel = 0; channel < 16; ++channel) {
        EXPECT_EQ(Declaration_Module::CUR_Prg[channel], 1);
        EXPECT_NE(Program_Banks_Module::NQ4EDIT[channel], nullptr);
    }
    EXPECT_NE(NQ4_MIDI_Declarations_Module::FIFO, nullptr);
    EXPECT_NE(Declaration_Module::NQ4OBJ, nullptr);
    // The last valid index is 500 in both tables and 5300 in the next one; another case uses
    // entries 400 and 401 of QVSCOM.
    EXPECT_EQ(Declaration_Module::NQ4Chain.size(), 501u);
    EXPECT_EQ(New_ProgramModule::QVSCOM.size(), 501u);
    EXPECT_EQ(New_SetupModule::MLT_ZONE.size(), 5301u);
}

TEST_F(StartUp, TheEffectCatalogueIsBuiltFromTheShippedTables)
{
    // The catalogue is static, so it is dropped first: an object found after startUp() was then
    // built by this start and not left by an earlier test.
    FXALGModule::FX_Alg_Obj.reset();
    startUp();
    const FX_Alg_Class* fx = FXALGModule::FX_Alg_Obj.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->algName(7), "Velvet Hall");
    EXPECT_EQ(fx->algCategory(23), "CRVB");
    EXPECT_EQ(fx->get_Param_Name(1000, 0), "Slap Time");
    // Trimmed because the comparison is about the name and not about blanks around it.
    EXPECT_EQ(fx->PresetName(1).trimmed(), "Velvet Hall Small");
}

TEST_F(StartUp, TheOrganPageLayoutAndTheProgramExtraEntriesAreReady)
{
    // The tables are static and may still be filled from an earlier test. With zeros in them
    // first, the positions checked below can only come from this start.
    KB_BoundsModule::KBC_Y.fill(0);
    LayerBoundsModule::LC_Y.fill(0);
    LayerBoundsModule::LC_L.fill(0);
    startUp();
    EXPECT_EQ(KB_BoundsModule::KBC_Y[8], 1703);
    EXPECT_EQ(KB_BoundsModule::KBC_W[4], 740);
    // So is the layer page's.
    EXPECT_EQ(LayerBoundsModule::LC_Y[11], 2717);
    EXPECT_EQ(LayerBoundsModule::LC_L[10], 508);

    // The key offers its menu, the intonation map its chooser.
    AnsweringMenu menu;
    New_ProgramModule::QVSCOM[401].Show_Menu(0, 0, 0, 0);
    EXPECT_EQ(menu.shown.size(), 12);
    // Requests is a running count, so the case takes its value just before the call and expects a
    // step of one rather than a fixed number.
    const int requests = PatIntEdit::Chooser.Requests;
    New_ProgramModule::QVSCOM[400].Show_Menu(0, 0, 0, 0);
    EXPECT_EQ(PatIntEdit::Chooser.Requests, requests + 1);
    EXPECT_TRUE(PatIntEdit::Chooser.Slot.installed());
}

// The master table and its change path are ready when the editor runs: an
// edit of a global setting reaches the keyboard, and the SysEx ID warns.
TEST_F(StartUp, MasterEditsReachTheKeyboard)
{
    midi.setPorts({"RT9 Port 1"}, {"RT9 Port 1"});
    // The names must be in the file before startUp() connects the ports, and they match the port
    // set above; otherwise the edit below would have no output to go to. The empty fifth line
    // names no controller port.
    MacModule::WriteTextLines(folders.prefDir() + "vnq4med.ini", {"5", "5", "5", "RT9 Port 1", "", "RT9 Port 1"});
    startUp();
    // The flag is static: it is cleared here so that an earlier test cannot influence the warning
    // counted below, and again at the end for the tests that follow.
    New_MasterModule::WarnB = false;
    // Drops what the start itself sent, so the list compared below holds the edit's messages and
    // nothing else.
    midi.clearSent();
    // With 0 remembered here the edit sends its address in full, so the expected list does not
    // depend on what was addressed before.
    NRPN_Module::NRPN_1 = 0;
    New_MasterModule::MSTPAR.at(4).PutValue(0, 0, -7);
    EXPECT_EQ(Declaration_Module::NQ4MASTER->read_Master(4), -7);
    // Page 14, the tune, -7 + 8192.
    const QList<QByteArray> tune{QByteArray::fromHex("b06e0e"), QByteArray::fromHex("b06f00"),
                                 QByteArray::fromHex("b07000"), QByteArray::fromHex("b07100"),
                                 QByteArray::fromHex("b07201"), QByteArray::fromHex("b0763f"),
                                 QByteArray::fromHex("b07779")};
    // The value sent is -7 + 8192 = 8185 = 63 * 128 + 121. Its high half is 3f and its low half
    // 79, the last bytes of the two closing messages. Whole lists are compared, so order and
    // number of the messages count too.
    EXPECT_EQ(midi.sent(), tune);

    QvSVirPRGCont& sysEx = New_MasterModule::MSTPAR.at(58);
    sysEx.CEXE_Show_Menu(0, 0, 58, 0, 0, 0);
    // Counts this one text instead of comparing the whole list, so another message would not
    // disturb the check.
    EXPECT_EQ(dialogs.messages.count(QStringLiteral("Changing this setting may cause a loss of communication with the RT9")),
              1);
    New_MasterModule::WarnB = false;
}

TEST_F(StartUp, HidesTheItemsThisModelDoesNotOffer)
{
    startUp();
    for (const char* hidden : {"ReceiveDataSamples", "MIDITSeparator3", "TransmitDataKeyMaps", "TransmitDataSamples",
                               "Separator1", "EditUndo", "EditRedo"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    for (const char* shown : {"ReceiveDataKeyMaps", "ReceiveDataSongs", "TransmitDataArpPresets", "EditCopy",
                              "EditRename", "UntitledSeparator2"})
        EXPECT_TRUE(visible(shown)) << shown;
#ifdef Q_OS_MACOS
    // On macOS the application menu carries the quit item, so the bar's own one is expected to be
    // hidden there and visible elsewhere.
    EXPECT_FALSE(visible("FileExit"));
#else
    EXPECT_TRUE(visible("FileExit"));
#endif
    // Hidden items stay in the installed bar, under their names.
    EXPECT_NE(App::menuItem("TransmitDataSamples"), nullptr);
    EXPECT_EQ(App::menuItem("HelpVersion")->text(), "Version " + App::LongVersion());
}

TEST_F(StartUp, SettingsReplaceDefaultsExceptNonPositiveSliceSizes)
{
    // Starts as 56 empty lines, the same number the shut-down writes. The position of a line
    // decides its setting: 5 is the volume, 22 the first preference, 38 and 39 are the two slice
    // sizes and 41 is speech.
    QStringList lines(56);
    lines[5] = "87";
    // A negative value is taken as it stands here; refusing values below 1 is a rule of the slice
    // sizes.
    lines[22] = "-1";
    lines[38] = "0";
    lines[39] = "-5";
    lines[41] = "1";
    MacModule::WriteTextLines(folders.prefDir() + "vsrt9mc.ini", lines);
    startUp();
    EXPECT_EQ(Declaration_Module::MIDIVolume, 87);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], -1);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_TRUE(App::menuItem("OptionsSpeechEnable")->isChecked());
}

TEST_F(StartUp, ConnectsThePortsNamedInTheMidiSettings)
{
    // The input name stands at positions 1 and 2, counted from 0, so the input number below is 2;
    // among the outputs it stands once, at 1.
    midi.setPorts({"Keys In", "RT9 Port 1", "RT9 Port 1"}, {"Synth", "RT9 Port 1"});
    QStringList lines{"5", "5", "5", "RT9 Port 1", "Missing Controller", "RT9 Port 1"};
    MacModule::WriteTextLines(folders.prefDir() + "vnq4med.ini", lines);
    startUp();
    // Of equal names the last position wins; a name not found is -1.
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    // The numbers above show that the names were found; these lines show that the ports were
    // opened as well.
    EXPECT_EQ(midi.openInstrumentInputName(), "RT9 Port 1");
    EXPECT_EQ(midi.openOutputName(), "RT9 Port 1");
    EXPECT_TRUE(midi.openControllerInputName().isEmpty());
}

TEST_F(StartUp, WithoutAMidiClientItSaysSoAndGoesOn)
{
    midi.setAvailable(false);
    startUp();
    EXPECT_EQ(dialogs.messages, QStringList({"Couldn't create a MIDI Client..."}));
    // A filled table shows that the start went on building its state after the message.
    EXPECT_NE(New_SetupModule::MLT_RIFF.size(), 0u);
}

// A file where the settings folder should be: told as the editor starts,
// when the user can still move it away, not only by the quit, which then
// still cannot write there; the file is left as it is.
TEST_F(StartUp, AFileInTheSettingsFoldersPlaceIsToldAtTheStart)
{
    // prefDir() ends in a slash, since file names are appended to it directly. cleanPath() takes
    // that slash off, as a plain file cannot be opened under a path that ends in one.
    const QString folder = QDir::cleanPath(folders.prefDir());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile file(folder);
    // write() returns the number of bytes taken, 6 for this text, so a short write stops the test
    // before the start.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("a file") == 6);
    file.close();
    startUp();
    EXPECT_EQ(dialogs.messages,
              QStringList{"A file stands where the settings folder \"" + QDir::toNativeSeparators(folder)
                          + "\" should be. The editor starts with its default settings, and nothing it keeps there "
                            "(the settings, the MIDI settings, the program library) can be saved until that file is "
                            "moved away."});

    // Drops the message of the start, so the single message expected next is the one from the
    // quit.
    dialogs.messages.clear();
    App::Close_Editor();
    // Must stop the test on an empty list, because first() below needs an element.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains("vsrt9mc.ini: a file stands where its folder should be"))
        << dialogs.messages.first().toStdString();
    EXPECT_TRUE(QFileInfo(folder).isFile());
}

TEST_F(StartUp, NoMessageTellsOfASettingsFolderThatIsThere)
{
    startUp();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

using ShutDown = ShellFixture;

// StartUp and ShutDown are two aliases of the same fixture class, so the suites differ in their
// reported name but not in their set-up.
TEST_F(ShutDown, WritesMidiSettingsSettingsAndTheBanksThatHoldData)
{
    startUp();
    // As the splash's first tick does: the data folder is empty, so every
    // kind takes its factory data.
    NQ4_File_Module::PreLoad_NQ4();
    // One program and one multi get data so that both banks have something to save.
    // leftJustified() pads the 8 characters of the name with 112 zero bytes to 120.
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1025].DATA = QByteArray("Warm Pad").leftJustified(120, '\0');
    Declaration_Module::NQ4OBJ->MultisToWrite()[3].DATA = QByteArray("Split Bass").leftJustified(60, '\0');
    App::Close_Editor();

    EXPECT_EQ(fileLines(folders.prefDir() + "vnq4med.ini").size(), 24);
    EXPECT_EQ(fileLines(folders.prefDir() + "vsrt9mc.ini").size(), 56);
    const QString data = folders.appDir() + "RT9 Data/";
    for (const char* file : {"Program Data.dat", "Setup Data.dat", "FX Chain Data.dat", "Alg Data.dat"})
        EXPECT_TRUE(QFile::exists(data + file)) << file;
    // The library was neither loaded nor changed in this run, so the shut-down must not create its
    // file.
    EXPECT_FALSE(QFile::exists(folders.prefDir() + "nqd.4prl"));
}

TEST_F(ShutDown, WritesTheLibraryOnlyWhenItChangedAndReportsAFailedWrite)
{
    startUp();
    // A program laid out whole, as the library holds its programs.
    const QByteArray image = ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "Organ").image;
    ObjProgramClass organ;
    organ.CopyFrom(image);
    const QByteArray library = organ.Format_LIB(0);
    // Written after startUp(), behind the running editor's back: the first close must leave these
    // bytes alone instead of writing its own, unread library over them.
    folders.writePref("nqd.4prl", library);
    App::Close_Editor();
    EXPECT_EQ(folders.readPref("nqd.4prl"), library) << "never read";

    Lib_Prg_Module::Load_Default_Library();
    App::Close_Editor();
    EXPECT_EQ(folders.readPref("nqd.4prl"), library) << "read, unchanged";

    Lib_Prg_Module::Add_Program_To_Lib(organ, 4);
    App::Close_Editor();
    EXPECT_EQ(folders.readPref("nqd.4prl"), Lib_Prg_Module::F_Collect_Library_Program());
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE(4), 1);
    // The list is not cleared in this test, so it has to be empty here for the exact comparison at
    // the end to hold.
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A folder in the file's place cannot be written over.
    QFile::remove(folders.prefDir() + "nqd.4prl");
    QDir(folders.prefDir()).mkdir("nqd.4prl");
    // A new change is needed first: an unchanged library is not written, as the second close
    // showed, and then no failure could be reported.
    Lib_Prg_Module::Add_Program_To_Lib(organ, 5);
    App::Close_Editor();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The program library could not be saved to %1: a folder stands in its place.")
                              .arg(folders.prefDir() + "nqd.4prl")});
}

// Throws from closeAll(), which the shut-down calls before it writes the settings and the library;
// both saves therefore lie behind the failure.
class FailingBackend : public VirtualMidiBackend {
public:
    void closeAll() override { throw std::runtime_error("port vanished"); }
};

TEST_F(ShutDown, AFailingStepDoesNotStopTheSavesAfterIt)
{
    FailingBackend failing;
    MIDI_Module::setBackend(&failing);
    startUp();
    ObjProgramClass organ;
    // Any filler will do, because the saved file is compared with the library in memory and not
    // with a fixed image.
    organ.CopyFrom(QByteArray(200, 'o'));
    Lib_Prg_Module::Add_Program_To_Lib(organ, 4);
    App::Close_Editor();
    EXPECT_EQ(fileLines(folders.prefDir() + "vsrt9mc.ini").size(), 56);
    EXPECT_EQ(folders.readPref("nqd.4prl"), Lib_Prg_Module::F_Collect_Library_Program());
    // The back end is registered by pointer and `failing` is a local object, so the fixture's own
    // one must be back before the test returns.
    MIDI_Module::setBackend(&midi);
}

} // namespace

namespace {

// A back end that looks at the editor's state at the moment start-up reaches
// it and shut-down leaves it.
class ProbeBackend : public VirtualMidiBackend {
public:
    // Takes its snapshot when start-up asks for the ports and then returns the usual list, so the
    // start goes on undisturbed. A later call overwrites the result of an earlier one.
    QStringList sourceNames() const override
    {
        tablesBuiltFirst = !New_SetupModule::MLT_RIFF.empty() && !New_ProgramModule::QVSCOM.empty()
                           && NQ4_MIDI_Declarations_Module::FIFO && Declaration_Module::NQ4OBJ
                           && MacModule::INI_FILE == "vsrt9mc.ini";
        return VirtualMidiBackend::sourceNames();
    }
    // Looks at the disk before it passes the call on. At this moment the MIDI settings must be
    // written and the general settings must not be, which fixes the place of this step between the
    // two saves.
    void closeAll() override
    {
        settingsNotYetWritten = !QFile::exists(MacModule::app_pref_path + "vsrt9mc.ini");
        midiSettingsWritten = QFile::exists(MacModule::app_pref_path + "vnq4med.ini");
        VirtualMidiBackend::closeAll();
    }
    // Mutable because sourceNames() is const. The three flags start as false, so a hook that is
    // never called fails the test instead of passing unnoticed.
    mutable bool tablesBuiltFirst = false;
    bool settingsNotYetWritten = false;
    bool midiSettingsWritten = false;
};

TEST_F(StartUp, TheMidiBackEndStartsLastAndStopsFirst)
{
    ProbeBackend probe;
    MIDI_Module::setBackend(&probe);
    startUp();
    EXPECT_TRUE(probe.tablesBuiltFirst);
    App::Close_Editor();
    EXPECT_TRUE(probe.midiSettingsWritten);
    EXPECT_TRUE(probe.settingsNotYetWritten);
    MIDI_Module::setBackend(&midi);
}

} // namespace

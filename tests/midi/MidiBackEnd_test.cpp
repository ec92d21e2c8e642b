// The MIDI back end's ports as the editor drives them: listing, reconnection
// by saved name at start-up, switching ports, the bytes of each send, and quit.
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "platform/Dialogs.h"
#include "platform/VirtualMidiBackend.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

class RecordingDialogs : public Dialogs::Backend {
public:
    RecordingDialogs() { Dialogs::setBackend(this); }
    ~RecordingDialogs() override { Dialogs::setBackend(nullptr); }
    int ask(const QString&, Dialogs::Buttons, Dialogs::Answer) override { return Dialogs::Cancel; }
    void message(const QString& text) override { messages << text; }
    QString openFile(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject*) override { return 0; }
    QStringList messages;
};

void resetBackEndState()
{
    using namespace MIDI_Module;
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_KBD_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDIPORT_IN_NAME.fill(QString());
    MIDIPORT_OUT_NAME.fill(QString());
    MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
    MC_SysexOn = false;
    MIDI_OSX_Module::realSources.clear();
    MIDI_OSX_Module::realDestinations.clear();
    MIDI_OSX_Module::currentSource.reset();
    MIDI_OSX_Module::currentSourceKBD.reset();
    MIDI_OSX_Module::currentDest.reset();
    MIDI_OSX_Module::MIDIOSXPortIN.reset();
    MIDI_OSX_Module::MIDIOSXPortKbd.reset();
    NQ4_MIDI_Module::MIDImex.clear();
    NQ4_MIDI_Declarations_Module::FIFO.reset();
    MIDI_Module::ForgetPortsRead();
    Declaration_Module::NL = QStringLiteral("\n");
}

// The MIDI settings file with the three saved numbers and names; the
// switches are left off.
void writeMidiSettings(const QString& in, const QString& kbd, const QString& out)
{
    QStringList lines{"7", "7", "7", in, kbd, out};
    for (int i = 0; i < 18; ++i)
        lines << "off";
    MacModule::WriteTextLines(MacModule::app_pref_path + "vnq4med.ini", lines);
}

QStringList listed(const std::array<QString, 65>& names, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << names[std::size_t(i)];
    return list;
}

class MidiBackEnd : public ::testing::Test {
protected:
    MidiBackEnd()
    {
        resetBackEndState();
        midi.setPorts({"Keys:In", "RT9:Port 1", "Twin", "Twin"}, {"Synth", "RT9:Port 1:RT9"});
        MIDI_Module::setBackend(&midi);
    }
    ~MidiBackEnd() override
    {
        MIDI_Module::setBackend(nullptr);
        resetBackEndState();
    }

    TempFolders folders;
    RecordingDialogs dialogs;
    VirtualMidiBackend midi;
};

TEST_F(MidiBackEnd, StartUpListsThePortsAndConnectsTheSavedNamesOnly)
{
    writeMidiSettings("Twin", "RT9:Port 1", "RT9:Port 1:RT9");
    MIDI_OSX_Module::Initialize_MIDI_OSX();

    EXPECT_EQ(listed(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT),
              QStringList({"Keys:In", "RT9:Port 1", "Twin", "Twin"}));
    EXPECT_EQ(listed(MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDIPORT_OUT_COUNT),
              QStringList({"Synth", "RT9:Port 1:RT9"}));
    EXPECT_TRUE(MIDI_Module::MIDIPORT_IN_NAME[0].isEmpty());
    // The saved positions (7) are not used; of equal names the last wins.
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(midi.openInstrumentInputName(), "Twin");
    EXPECT_EQ(midi.openControllerInputName(), "RT9:Port 1");
    EXPECT_EQ(midi.openOutputName(), "RT9:Port 1:RT9");
    EXPECT_EQ(MIDI_OSX_Module::currentDest, "RT9:Port 1:RT9");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The back end itself sends nothing when it connects.
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(MidiBackEnd, NamesNotFoundConnectNothingAndAreSavedAgainAtQuit)
{
    // A first start has no file and so no names: no display name is empty,
    // so nothing connects.
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_TRUE(midi.openInstrumentInputName().isEmpty());
    EXPECT_TRUE(midi.openOutputName().isEmpty());

    // A device that is away keeps its name for the next start, and its
    // number as the file held it.
    writeMidiSettings("Unplugged In", "", "Unplugged Out");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_TRUE(midi.openInstrumentInputName().isEmpty());
    MIDI_OSX_Module::KillMIDI_OSX();
    QStringList lines;
    ASSERT_TRUE(MacModule::ReadTextLines(MacModule::app_pref_path + "vnq4med.ini", lines));
    EXPECT_EQ(lines.mid(0, 6), QStringList({"7", "7", "-1", "Unplugged In", "", "Unplugged Out"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MidiBackEnd, WithoutAClientItSaysSoOnceAndStartUpGoesOn)
{
    VirtualMidiBackend unavailable;
    unavailable.setAvailable(false);
    for (MidiBackend* client : std::initializer_list<MidiBackend*>{nullptr, &unavailable}) {
        dialogs.messages.clear();
        MIDI_Module::MIDIPORT_IN_COUNT = 3;
        MIDI_Module::setBackend(client);
        writeMidiSettings("RT9:Port 1", "", "Synth");
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        EXPECT_EQ(dialogs.messages, QStringList({"Couldn't create a MIDI Client..."}));
        // Nothing is listed, so nothing is found, and the ports exist for a
        // later start.
        EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 0);
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
        EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
        EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "RT9:Port 1");
        EXPECT_TRUE(MIDI_OSX_Module::MIDIOSXPortIN);
        MIDI_OSX_Module::MSBMIDIActionOutSYX(QByteArray::fromHex("f07e7f0601f7"));
        MIDI_OSX_Module::MSBMIDIActionOutCC(0x90, 60, 100);

        // Quit still writes the file, and nothing more is said.
        QFile::remove(MacModule::app_pref_path + "vnq4med.ini");
        MIDI_OSX_Module::KillMIDI_OSX();
        EXPECT_TRUE(QFile::exists(MacModule::app_pref_path + "vnq4med.ini"));
        EXPECT_EQ(dialogs.messages.size(), 1);
    }
}

// A client that notes what the settings file held when it was closed.
class WatchedBackend : public VirtualMidiBackend {
public:
    void closeAll() override
    {
        fileAtClose = MacModule::ReadTextLines(MacModule::app_pref_path + "vnq4med.ini", linesAtClose);
        VirtualMidiBackend::closeAll();
    }
    bool fileAtClose = false;
    QStringList linesAtClose;
};

TEST_F(MidiBackEnd, QuitWritesTheSettingsBeforeItClosesThePorts)
{
    WatchedBackend watched;
    watched.setPorts({"Keys:In"}, {"Synth"});
    MIDI_Module::setBackend(&watched);
    writeMidiSettings("Keys:In", "", "Synth");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    QFile::remove(MacModule::app_pref_path + "vnq4med.ini");

    MIDI_OSX_Module::KillMIDI_OSX();
    EXPECT_TRUE(watched.fileAtClose);
    EXPECT_EQ(watched.linesAtClose.mid(0, 6), QStringList({"7", "7", "-1", "Keys:In", "", "Synth"}));
    EXPECT_TRUE(watched.openInstrumentInputName().isEmpty());
    EXPECT_TRUE(watched.openOutputName().isEmpty());
    EXPECT_FALSE(MIDI_OSX_Module::currentSource.has_value());

    // A restart makes new port handlers and finds the ports again by name.
    MIDIInPortKbdClass* before = MIDI_OSX_Module::MIDIOSXPortKbd.get();
    before->VMIDIMes = QByteArray::fromHex("f0431000");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(watched.openInstrumentInputName(), "Keys:In");
    EXPECT_EQ(watched.openOutputName(), "Synth");
    EXPECT_TRUE(MIDI_OSX_Module::MIDIOSXPortKbd->VMIDIMes.isEmpty());
}

// The port numbers both settings files keep say only where the lists of the
// run that wrote them put the ports; every start finds the ports by name.
// A start whose lists come in another order, or without the keyboard, and a
// quit with nothing changed, leave both files byte for byte as they were;
// a port chosen or switched off in the run is written under its number now.
TEST_F(MidiBackEnd, BothSettingsFilesKeepTheirPortNumbersWhileThePortsKeepTheirNames)
{
    MacModule::INI_FILE = QStringLiteral("vsrt9mc.ini");
    const QString midiFile = MacModule::app_pref_path + "vnq4med.ini";
    const QString iniFile = MacModule::app_pref_path + "vsrt9mc.ini";
    // As the quit of a run whose lists held the keyboard's ports second.
    midi.setPorts({"Keys:In", "RT9 Out"}, {"Synth", "RT9 In"});
    QStringList saved{"1", "1", "0", "RT9 Out", "Keys:In", "RT9 In"};
    for (int i = 0; i < 18; ++i)
        saved << "off";
    ASSERT_TRUE(MacModule::WriteTextLines(midiFile, saved));
    MacModule::ReadWriteIni("R");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_OSX_Module::KillMIDI_OSX();
    ASSERT_TRUE(MacModule::ReadWriteIni("W"));
    QStringList midiBefore;
    QStringList iniBefore;
    ASSERT_TRUE(MacModule::ReadTextLines(midiFile, midiBefore));
    ASSERT_TRUE(MacModule::ReadTextLines(iniFile, iniBefore));
    ASSERT_EQ(midiBefore.mid(0, 3), QStringList({"1", "1", "0"}));
    ASSERT_EQ(iniBefore.mid(2, 3), QStringList({"1", "1", "0"}));

    const struct {
        const char* name;
        QStringList sources, destinations;
        std::function<void()> use;
        QStringList numbers;      // in, out, controller keyboard, as both files hold them after the quit
        QString controller, output; // the names the MIDI settings keep
    } cases[] = {
        {"the same lists", {"Keys:In", "RT9 Out"}, {"Synth", "RT9 In"}, {}, {"1", "1", "0"}, "Keys:In", "RT9 In"},
        {"the lists in another order", {"RT9 Out", "Other", "Keys:In"}, {"RT9 In", "Synth"}, {}, {"1", "1", "0"},
         "Keys:In", "RT9 In"},
        {"the keyboard switched off", {"Keys:In"}, {"Synth"}, {}, {"1", "1", "0"}, "Keys:In", "RT9 In"},
        {"another output chosen", {"RT9 Out", "Keys:In"}, {"Synth", "Other", "RT9 In"},
         [] {
             MIDI_Module::MIDI_OUT_NUMBER = 0;
             MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
         },
         {"1", "0", "0"}, "Keys:In", "Synth"},
        {"the output chosen again where it now is", {"RT9 Out", "Keys:In"}, {"Synth", "Other", "RT9 In"},
         [] {
             MIDI_Module::MIDI_OUT_NUMBER = 2;
             MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
         },
         {"1", "1", "0"}, "Keys:In", "RT9 In"},
        {"the controller keyboard switched off", {"RT9 Out", "Keys:In"}, {"RT9 In", "Synth"},
         [] { MIDI_Module::MIDI_KBD_STRING.clear(); }, {"1", "1", "1"}, "", "RT9 In"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MacModule::WriteTextLines(midiFile, midiBefore));
        ASSERT_TRUE(MacModule::WriteTextLines(iniFile, iniBefore, MacModule::Encoding::Bytes));
        midi.setPorts(c.sources, c.destinations);
        MacModule::ReadWriteIni("R");
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        if (c.use)
            c.use();
        MIDI_OSX_Module::KillMIDI_OSX();
        ASSERT_TRUE(MacModule::ReadWriteIni("W"));

        QStringList midiAfter = midiBefore;
        QStringList iniAfter = iniBefore;
        for (int i = 0; i < 3; ++i) {
            midiAfter[i] = c.numbers.at(i);
            iniAfter[2 + i] = c.numbers.at(i);
        }
        midiAfter[4] = c.controller;
        midiAfter[5] = c.output;
        QStringList lines;
        ASSERT_TRUE(MacModule::ReadTextLines(midiFile, lines));
        EXPECT_EQ(lines, midiAfter);
        ASSERT_TRUE(MacModule::ReadTextLines(iniFile, lines));
        EXPECT_EQ(lines, iniAfter);
    }
}

TEST_F(MidiBackEnd, SwitchingPortsAsTheSetUpWindowDoes)
{
    MIDI_OSX_Module::Initialize_MIDI_OSX();

    // Another source: the old one is disconnected, the new one connected and
    // its name kept.
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(midi.openInstrumentInputName(), "Keys:In");
    MIDI_Module::MIDI_IN_NUMBER = 1;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(midi.openInstrumentInputName(), "RT9:Port 1");
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "RT9:Port 1");
    EXPECT_EQ(MIDI_OSX_Module::currentSource, "RT9:Port 1");

    // The controller keyboard may take the instrument's own source.
    MIDI_Module::MIDI_KBD_NUMBER = 1;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    EXPECT_EQ(midi.openControllerInputName(), "RT9:Port 1");
    EXPECT_EQ(midi.openInstrumentInputName(), "RT9:Port 1");
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "RT9:Port 1");

    // A position past the listing ends the activation after the old source
    // was disconnected; the name stays.
    MIDI_Module::MIDI_IN_NUMBER = 9;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    EXPECT_TRUE(midi.openInstrumentInputName().isEmpty());
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "RT9:Port 1");

    // None: the name is cleared too.
    MIDI_Module::MIDI_KBD_NUMBER = -1;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    EXPECT_TRUE(midi.openControllerInputName().isEmpty());
    EXPECT_TRUE(MIDI_Module::MIDI_KBD_STRING.isEmpty());
    EXPECT_FALSE(MIDI_OSX_Module::currentSourceKBD.has_value());

    // Switching the controller keyboard off leaves its selection alone.
    MIDI_Module::MIDI_KBD_NUMBER = 0;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
    EXPECT_TRUE(midi.openControllerInputName().isEmpty());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "Keys:In");
}

TEST_F(MidiBackEnd, TheOutputTakesEverySendUntilItIsSwitched)
{
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    const QByteArray identity = QByteArray::fromHex("f07e7f0601f7");

    MIDI_OSX_Module::MSBMIDIActionOutSYX(identity); // no destination yet: nowhere
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(midi.openOutputName(), "Synth");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Synth");
    MIDI_OSX_Module::MSBMIDIActionOutSYX(identity);
    EXPECT_EQ(midi.sent(), QList<QByteArray>{identity});

    // A destination gone since the listing: it is selected, and sends go
    // nowhere rather than to the one before.
    midi.setPorts({"Keys:In"}, {"Synth"});
    midi.clearSent();
    MIDI_Module::MIDI_OUT_NUMBER = 1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "RT9:Port 1:RT9");
    MIDI_OSX_Module::MSBMIDIActionOutSYX(identity);
    EXPECT_TRUE(midi.sent().isEmpty());

    // None.
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    MIDI_Module::MIDI_OUT_NUMBER = -1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_TRUE(midi.openOutputName().isEmpty());
    EXPECT_TRUE(MIDI_Module::MIDI_OUT_STRING.isEmpty());
    EXPECT_FALSE(MIDI_OSX_Module::currentDest.has_value());
}

TEST_F(MidiBackEnd, ListingsKeepToSixtyFourPortsAndChangeNoConnection)
{
    QStringList many;
    for (int i = 1; i <= 70; ++i)
        many << QStringLiteral("Port %1").arg(i);
    midi.setPorts(many, {"Synth"});
    writeMidiSettings("Port 64", "", "Synth");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 64);
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[64], "Port 64");
    EXPECT_EQ(MIDI_OSX_Module::realSources.size(), 64);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 63);

    // A device unplugged and another plugged in: names, positions and the
    // connections the user made.
    midi.setPorts({"New Device", "Port 64"}, {"Synth"});
    MIDI_OSX_Module::GetDeviceNamesOSX();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 2);
    EXPECT_EQ(listed(MIDI_Module::MIDIPORT_IN_NAME, 2), QStringList({"New Device", "Port 64"}));
    EXPECT_EQ(MIDI_OSX_Module::realSources, QStringList({"New Device", "Port 64"}));
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[3], "Port 3"); // past the count: left as it was
    EXPECT_EQ(midi.openInstrumentInputName(), "Port 64");
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 63);
}

TEST_F(MidiBackEnd, EachSendIsOneMessageWithTheDataBytesItsStatusTakes)
{
    ASSERT_TRUE(midi.openOutput("Synth"));
    const struct {
        const char* name;
        int status, data1, data2;
        const char* wire; // hex; empty: nothing goes out
    } cases[] = {
        {"note on", 0x91, 60, 100, "913c64"},
        {"key pressure", 0xA0, 60, 5, "a03c05"},
        {"controller", 0xBF, 7, 127, "bf077f"},
        {"pitch bend", 0xE0, 0, 64, "e00040"},
        {"program change", 0xC3, 12, 99, "c30c"},
        {"channel pressure", 0xD0, 40, 99, "d028"},
        {"time code", 0xF1, 3, 9, "f103"},
        {"song position", 0xF2, 1, 2, "f20102"},
        {"song select", 0xF3, 5, 9, "f305"},
        {"tune request", 0xF6, 1, 2, "f6"},
        {"clock", 0xF8, 1, 2, "f8"},
        {"active sensing", 0xFE, 0, 0, "fe"},
        {"data bytes kept to 7 bits", 0x90, 0x83, 0xFF, "90037f"},
        {"no status byte", 0x40, 1, 2, ""},
    };
    for (const auto& c : cases) {
        midi.clearSent();
        MIDI_OSX_Module::MSBMIDIActionOutCC(c.status, c.data1, c.data2);
        const QList<QByteArray> expected =
            *c.wire ? QList<QByteArray>{QByteArray::fromHex(c.wire)} : QList<QByteArray>{};
        EXPECT_EQ(midi.sent(), expected) << c.name;
    }

    // Several kilobytes go out as one message, unsplit.
    QByteArray slice = QByteArray::fromHex("f07d0a0200");
    for (int i = 0; i < 4000; ++i)
        slice.append(char(i % 128));
    slice.append(char(0xF7));
    midi.clearSent();
    MIDI_OSX_Module::MSBMIDIActionOutSYX(slice);
    EXPECT_EQ(midi.sent(), QList<QByteArray>{slice});
}

TEST_F(MidiBackEnd, WhatTheInputsReceiveReachesTheSorterAndThePassThrough)
{
    writeMidiSettings("Keys:In", "RT9:Port 1", "Synth");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();

    // The instrument's reply in two packets reaches the receive engine whole.
    midi.deliverFromInstrument(QByteArray::fromHex("f07e0006"));
    midi.deliverFromInstrument(QByteArray::fromHex("027d0a02f7"));
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->LastMessage, QByteArray::fromHex("f07e0006027d0a02f7"));
    EXPECT_TRUE(midi.sent().isEmpty());

    // The controller keyboard's note goes to the output.
    midi.deliverFromController(QByteArray::fromHex("923c40"));
    EXPECT_EQ(midi.sent(), QList<QByteArray>{QByteArray::fromHex("923c40")});
}

} // namespace

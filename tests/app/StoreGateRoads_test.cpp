// Nothing the keyboard holds is replaced or deleted but through one gate:
// every message leaves through the one send that passes it, the functions
// that build the editor's messages are named here with what the gate sees
// of each, and only the keyboard's word marks a number of the editor's copy
// read.
#include "support/SourceCode.h"
#include "support/SourceIncludes.h"

#include "device/DumpOpcodes.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreGate.h"
#include "device/Write_Module.h"
#include "model/ObjProgramClass.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace store_gate_roads {

namespace {

using StoreGate::Act;
using StoreGate::Target;

std::string listed(const std::map<QString, int>& found)
{
    QStringList lines;
    for (const auto& [file, count] : found)
        lines << QStringLiteral("%1: %2").arg(file).arg(count);
    return lines.join(QLatin1Char('\n')).toStdString();
}

std::map<QString, int> uses(const char* pattern)
{
    return SourceCode::matchesUnder(SourceIncludes::SourceDir, QRegularExpression(QString::fromLatin1(pattern)));
}

QString code(const char* file)
{
    QFile in(SourceIncludes::SourceDir + QLatin1String(file));
    return in.open(QIODevice::ReadOnly) ? SourceCode::codeOf(QString::fromUtf8(in.readAll())) : QString();
}

} // namespace

// The port is reached in one place, and that place asks the gate first.
TEST(StoreGateRoads, EveryMessageLeavesThroughTheOneSendThatPassesTheGate)
{
    EXPECT_EQ(listed(uses(R"(\bMSBMIDIActionOutSYX\s*\()")),
              "midi/MIDI_Module.cpp: 1\nmidi/MIDI_OSX_Module.cpp: 1\nmidi/MIDI_OSX_Module.h: 1")
        << "only MIDI_Module::Send_sysex hands a system-exclusive message to the port";
    EXPECT_EQ(listed(uses(R"(\bmidi\s*->\s*send\s*\()")), "midi/MIDI_OSX_Module.cpp: 2")
        << "only the port's own module calls the back end's send";

    const QString send = code("midi/MIDI_Module.cpp");
    const qsizetype body = send.indexOf(QStringLiteral("bool Send_sysex(const QByteArray& message)"));
    ASSERT_GE(body, 0);
    const qsizetype gate = send.indexOf(QStringLiteral("StoreGate::Pass(message)"), body);
    const qsizetype port = send.indexOf(QStringLiteral("MSBMIDIActionOutSYX(message)"), body);
    ASSERT_GE(gate, 0) << "Send_sysex no longer asks the store gate";
    EXPECT_LT(gate, port) << "the gate is asked before the message goes";

    // The one store that travels as a parameter message passes the gate
    // itself.
    const QString master = code("device/Master_Module.cpp");
    const qsizetype save = master.indexOf(QStringLiteral("bool COM_ALGSave("));
    ASSERT_GE(save, 0);
    const qsizetype saveGate = master.indexOf(QStringLiteral("StoreGate::Pass("), save);
    const qsizetype saveSend = master.indexOf(QStringLiteral("algorithmCommand("), save);
    EXPECT_TRUE(saveGate >= 0 && saveGate < saveSend) << "the algorithm save asks the gate before it goes";
}

// The editor's messages are composed from the header in these files alone;
// a new file that composes one is seen here, and its messages must be among
// those the gate reads below.
TEST(StoreGateRoads, TheMessagesAreComposedInTheFilesNamedHere)
{
    EXPECT_EQ(listed(uses(R"(\bSYSEX_HEADER\s*\(\s*\))")),
              "device/FIFOClass.cpp: 1\n"      // a reply's header compared, nothing composed
              "device/IOClass_Bank.cpp: 1\n"   // the open of a stored object: it writes nothing
              "device/IOClass_Messages.cpp: 1\n" // every other object-transfer message
              "device/Model_Module.cpp: 2\n"   // every dump message, every keyboard command
              "midi/MIDI_Module.cpp: 1\n"      // the header itself
              "midi/MIDI_Module.h: 1");
}

// Every function that builds a message the keyboard stores or deletes by,
// as the gate reads it, beside those that write no stored number.
TEST(StoreGateRoads, TheGateReadsEveryBuilderOfAStoreRenameOrDelete)
{
    Model_Module::SetRT9();
    const QByteArray name = QByteArrayLiteral("Name");
    const QByteArray end(1, char(0xF7));
    ObjProgramClass program;
    program.DATA = QByteArray(20, 'n') + QByteArray(300, '\x01');
    using namespace Model_Module;
    const struct {
        const char* builder;
        QByteArray message;
        std::optional<Target> target;
    } cases[] = {
        {"dump store of an edit buffer under a number (opcode 17)",
         Dump_Print(1029, DumpType::Program, 3, 0, 0, name + end, OpStore), Target{138, 1029, Act::Store}},
        {"dump store of the multi edit buffer", Dump_Print(1100, DumpType::Multi, 0, 0, 0, name + end, OpStore),
         Target{155, 1100, Act::Store}},
        {"dump store of the chain being edited", Dump_Print(3, DumpType::FXChain, 0, 0, 2, name + end, OpStore),
         Target{156, 3, Act::Store}},
        {"dump store of the arpeggiator preset being edited",
         Dump_Print(1030, DumpType::ArpPresetStore, 0, 0, 0, name + end, OpStore), Target{168, 1030, Act::Store}},
        {"dump delete (opcode 18)", Dump_Print(1029, DumpType::Program, DumpSource::Stored, 0, 0, end, OpDelete),
         Target{138, 1029, Act::Delete}},
        {"dump delete of a kind the store keeps none of", Dump_Print(1, 40, DumpSource::Stored, 0, 0, end, OpDelete),
         Target{0, 1, Act::Delete}},
        {"common block into a stored program (a rename)",
         Dump_Print(1029, DumpType::Program, DumpSource::Stored, 0, 0, name + end, OpBlock),
         Target{138, 1029, Act::Store}},
        {"info pages into a stored program", Dump_Print(1029, DumpType::Program, DumpSource::Stored, 4, 0, end, OpBlockMore),
         Target{138, 1029, Act::Store}},
        {"a layer after its algorithm into a stored program",
         Dump_Print(1029, DumpType::Program, DumpSource::Stored, 1, 3, end, OpLayerAfterAlg),
         Target{138, 1029, Act::Store}},
        {"multi base block into a stored multi (a rename)",
         Dump_Print(1100, DumpType::Multi, DumpSource::Stored, 0, 0, name + end, OpBlock),
         Target{155, 1100, Act::Store}},
        {"Write_Module::Print_ZeroLayer", Write_Module::Print_ZeroLayer(1025, 7), Target{138, 1025, Act::Store}},
        {"Write_Module::Print_ZeroDW6", Write_Module::Print_ZeroDW6(1025), Target{138, 1025, Act::Store}},
        {"ObjProgramClass::Print_ProgCom", program.Print_ProgCom(2000), Target{138, 2000, Act::Store}},
        {"IOClass::PrepareMessage", IOClass::PrepareMessage(156, 8100, 300, name), Target{156, 8100, Act::Store}},
        {"IOClass::DataMessage", IOClass::DataMessage(QByteArray(8, '\x02'), 0, 163, 7), Target{163, 7, Act::Store}},
        {"IOClass::SaveMessage", IOClass::SaveMessage(138, 1025), Target{138, 1025, Act::Store}},
        {"IOClass::SaveAsMessage", IOClass::SaveAsMessage(156, 12, name), Target{156, 12, Act::Store}},
        {"IOClass::DeleteMessage", IOClass::DeleteMessage(155, 1030), Target{155, 1030, Act::Delete}},
        // What writes no stored number.
        {"dump request of a stored object", Dump_Print(1029, DumpType::Program, DumpSource::Stored, 0, 0, end, OpRequest),
         std::nullopt},
        {"block to a channel's edit buffer", Dump_Print(0, DumpType::Program, 3, 0, 0, name + end, OpBlock),
         std::nullopt},
        {"the master stored (number 0)", Dump_Print(0, DumpType::Master, 0, 0, 0, end, OpStore), std::nullopt},
        {"Write_Module::Print_Edit_ZeroLayer", Write_Module::Print_Edit_ZeroLayer(3, 7, OpBlockMore), std::nullopt},
        {"IOClass::OpenMessage", IOClass::OpenMessage(138, 1029), std::nullopt},
        {"IOClass::ReadMessage", IOClass::ReadMessage(138, 1029, 0, 100), std::nullopt},
        // A keyboard command's code may equal a dump type: 17 selects a multi.
        {"keyboard command selecting multi 1029", Command_Print(CommandCode::SelectMulti, {8, 5}), std::nullopt},
        {"keyboard command loading a box preset",
         Command_Print(CommandCode::LoadBoxPreset, {1, 2, 3, 8, 5}), std::nullopt},
        {"identity request", QByteArray::fromHex("f07e7f0601f7"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.builder);
        ASSERT_FALSE(c.message.isEmpty());
        const std::optional<Target> read = StoreGate::TargetOf(c.message);
        ASSERT_EQ(read.has_value(), c.target.has_value());
        if (read)
            EXPECT_EQ((std::tuple{read->type, read->number, int(read->act)}),
                      (std::tuple{c.target->type, c.target->number, int(c.target->act)}));
    }
}

// A number becomes the keyboard's own in one place only, fed by the
// keyboard's answers (KeyboardWord): no other code of the editor sets a
// read mark.
TEST(StoreGateRoads, OnlyTheKeyboardsWordMarksANumberRead)
{
    EXPECT_EQ(listed(uses(R"(\bMarkRead\s*\()")),
              "device/StoreGate.cpp: 3\nmodel/NQ4Class.cpp: 2\nmodel/NQ4Class.h: 2");
    // Its word that it holds nothing under a number is kept there too.
    EXPECT_EQ(listed(uses(R"(\bMarkNone\s*\()")), "device/StoreGate.cpp: 1\nmodel/NQ4Class.cpp: 1\nmodel/NQ4Class.h: 1");
}

} // namespace store_gate_roads

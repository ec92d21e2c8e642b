// A stored object fetched on its own, to be acted on, that the keyboard will
// not hand over, by kind, in a started editor against the keyboard emulator:
// it holds no such object, it refuses the open (the object is being edited
// there) or it refuses a read. Whatever the refusal, the editor's own copy
// (what its bank, its lists and its data file show) stays as it was, the
// musician is told once, in words, what could not be read and why, and the
// road that asked stops there. Only a number the editor holds nothing under
// either meets "not found" as the answer itself: nothing is there, and
// nothing is said.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/ui/ModalRuns.h"

#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/StoredObject.h"

#include <functional>

namespace refused_fetches {

using namespace e2e;
using rt9emu::ObjectServer;

// One road that fetches a stored object before acting on it.
struct Road {
    const char* name;
    int type;
    int number;
    std::function<void(int number)> fetch;
    const char* label;  // how the message names the object
};

enum class Fault { NotHeld, BeingEdited, ReadRefused, NothingEither };

class RefusedFetches : public EmulatedKeyboard {
protected:
    RefusedFetches() { SpoolProgress::install(); }
    ~RefusedFetches() override { SpoolProgress::uninstall(); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    StoredObject* entry(const Road& road) { return Declaration_Module::NQ4OBJ->EntryToWrite(road.type, road.number); }
};

TEST_F(RefusedFetches, ARefusedFetchKeepsTheEditorsCopyAndIsToldOnceInWords)
{
    const auto panelFetch = [](int type) {
        return [type](int number) { M_BAR_PN::ShowRecR(M_BAR_PN::FetchCodeFor(type), -1, 0, 0, number); };
    };
    const Road roads[] = {
        {"factory program", ProgramType, 999, [](int n) { DumpReq_Module::ASK_ROM_PROGRAM(n); }, "Program 999"},
        {"program copied from the bank list", ProgramType, 998,
         [](int n) { Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::KindProgram, Win_Manage_Module::ActionCopy, n); }, "Program 998"},
        {"user multi", TransferType::Multi, 1027, [](int n) { DumpReq_Module::ASK_ROM_SETUP(n); }, "Multi 1027"},
        {"FX chain", TransferType::FXChain, 7000, [](int n) { DumpReq_Module::ASK_ROM_FXCHAIN(n); }, "FX Chain 7000"},
        {"algorithm", TransferType::Algorithm, 2000, [](int n) { DumpReq_Module::ASK_ROM_ALG(n); }, "Algorithm 2000"},
        {"arpeggiator preset", TransferType::ArpPreset, 1030, [](int n) { DumpReq_Module::ASK_ROM_ARP(n); }, "Arp Preset 1030"},
        {"song", TransferType::Song, 12, panelFetch(TransferType::Song), "Song 12"},
        {"intonation table", TransferType::IntonationTable, 5, panelFetch(TransferType::IntonationTable), "Intonation Table 5"},
        {"shift pattern", TransferType::ShiftPattern, 6, panelFetch(TransferType::ShiftPattern), "Shift Pattern 6"},
        {"velocity pattern", TransferType::VelocityPattern, 7, panelFetch(TransferType::VelocityPattern), "Velocity Pattern 7"},
    };
    const struct {
        const char* name;
        Fault fault;
        const char* why;  // empty: nothing is said
    } faults[] = {
        {"the keyboard holds none", Fault::NotHeld, "the keyboard has no such object"},
        {"its open refused", Fault::BeingEdited, "it is being edited on the keyboard"},
        {"a read refused", Fault::ReadRefused, "the keyboard's memory is full"},
        {"neither holds one", Fault::NothingEither, ""},
    };
    for (const Road& road : roads) {
        for (const auto& f : faults) {
            SCOPED_TRACE(std::string(road.name) + ", " + f.name);
            ASSERT_NE(entry(road), nullptr);
            const QByteArray own = f.fault == Fault::NothingEither
                ? QByteArray()
                : ObjectServer::makeImage(road.type, "Editor Own", patternData(90, road.number));
            entry(road)->DATA = own;
            // Twice: a user object, then a factory object under it.
            emulator.objects().remove(road.type, road.number);
            emulator.objects().remove(road.type, road.number);
            if (f.fault == Fault::BeingEdited || f.fault == Fault::ReadRefused)
                emulator.objects().put(road.type, road.number,
                                       ObjectServer::makeImage(road.type, "Keyboard Own", patternData(3000, 7)));
            emulator.objects().faults = {};
            emulator.objects().faults.refuseNextOpen = f.fault == Fault::BeingEdited ? ObjectServer::ObjectBeingEdited : 0;
            emulator.objects().faults.refuseNextRead = f.fault == Fault::ReadRefused ? ObjectServer::NoMemToProcess : 0;
            const QByteArray clipboard = Copy_Module::Copy_Program[0];
            emulator.received.clear();
            dialogs.messages.clear();
            dialogs.asked.clear();

            road.fetch(road.number);
            settle();

            EXPECT_EQ(opened().count({road.type, road.number}), 1) << "asked for once";
            EXPECT_EQ(entry(road)->DATA, own) << "the editor's copy stays as it was";
            EXPECT_EQ(M_BAR_PN::Panel::existing(), nullptr) << "nothing is left waiting";
            EXPECT_TRUE(dialogs.asked.isEmpty());
            if (*f.why) {
                EXPECT_EQ(dialogs.messages, QStringList{QLatin1String(road.label)
                                                        + QStringLiteral(" could not be read from the keyboard (")
                                                        + QLatin1String(f.why)
                                                        + QStringLiteral("); the editor's copy is kept as it was.")});
                EXPECT_FALSE(M_BAR_PN::LastEnded) << "the road that asked stops";
                EXPECT_EQ(Copy_Module::Copy_Program[0], clipboard) << "nothing is copied";
            } else {
                EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
                EXPECT_TRUE(M_BAR_PN::LastEnded) << "the answer is that nothing is there";
            }
        }
    }
}

} // namespace refused_fetches

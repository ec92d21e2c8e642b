#include "support/ShellFixture.h"

#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/ui/MIDI_IO.h"

namespace {

class InterfaceSearch : public ShellFixture {
protected:
    // The ports as the last listing left them.
    void list(const QStringList& sources, const QStringList& destinations)
    {
        midi.setPorts(sources, destinations);
        MIDI_OSX_Module::GetDeviceNamesOSX();
        midi.clearSent();
    }

    // The master's MIDI block request, as the device layer builds it.
    QByteArray masterMidiRequest()
    {
        midi.setPorts({}, {"Probe"});
        midi.openOutput("Probe");
        DumpReq_Module::ASK_MASTER_MIDI();
        midi.closeOutput();
        const QByteArray request = midi.sent().value(0);
        midi.clearSent();
        return request;
    }
};

TEST_F(InterfaceSearch, ConnectsTheKeyboardsUsbPortsThenChecksTheConnection)
{
    const QByteArray request = masterMidiRequest();
    ASSERT_FALSE(request.isEmpty());
    list({"Other In", "ZALTROVE Tarvo SE", "zaltrove tarvo se"},
         {"Synth Out", "Zaltrove Tarvo SE", "zaltrove tarvo se"});
    Global_Module::offline = false;

    MIDI_IO::instance().SearchForIF_Action();

    // Every matching input is connected in turn and the last one stays; the
    // first matching output ends the search.
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(midi.openInstrumentInputName(), "zaltrove tarvo se");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(midi.openOutputName(), "Zaltrove Tarvo SE");
    EXPECT_EQ(midi.sent(), QList<QByteArray>({QByteArray::fromHex("f07e7f0601f7"), request}));
}

TEST_F(InterfaceSearch, DoesNothingOffLineOrWithoutTheKeyboardsPorts)
{
    struct Row {
        const char* name;
        bool offline;
        QStringList ports;
    };
    const Row rows[] = {
        {"off line", true, {"Zaltrove Tarvo SE"}},
        {"no such port", false, {"Zaltrove Tarvo", "Tarvo SE 2"}},
    };
    for (const Row& row : rows) {
        list(row.ports, row.ports);
        MIDI_Module::MIDI_IN_NUMBER = 7;
        MIDI_Module::MIDI_OUT_NUMBER = 7;
        Global_Module::offline = row.offline;
        MIDI_IO::instance().SearchForIF_Action();
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 7) << row.name;
        EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 7) << row.name;
        EXPECT_TRUE(midi.sent().isEmpty()) << row.name;
        EXPECT_TRUE(midi.openOutputName().isEmpty()) << row.name;
    }
    Global_Module::offline = false;
}

} // namespace

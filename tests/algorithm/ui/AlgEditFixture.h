#pragma once

// The algorithm window's and menus' surroundings: the algorithm windows'
// shared start (AlgWindowFixture.h), with the algorithms the keyboard sends
// for a layer and every window closed afterwards.
#include "AlgWindowFixture.h"

#include "midi/MIDI_codec_Module.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QWidget>

namespace alg_edit_fixture {

// Algorithm records as the keyboard holds them (unpacked): four single
// blocks chained with one output each (the first from the middle input),
// and one block over all four positions with one or two outputs.
inline QByteArray fourBlocks() { return device_wire::hex("00 000000 00 010a 020a 040a 060a 080a 0000000000 00000000"); }
inline QByteArray oneBlock(int outputs = 1)
{
    QByteArray r = device_wire::hex("00 020202 00 010a 0a0a 0a0a 0a0a 080a 0000000000 00000000");
    r[23] = char(outputs - 1);
    return r;
}

template <int Channel, int Layer>
class AlgEditFixture : public alg_window_fixture::AlgWindowTest<Channel, Layer> {
protected:
    void TearDown() override
    {
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        alg_window_fixture::AlgWindowTest<Channel, Layer>::TearDown();
    }
    // A layer's algorithm as the keyboard sends it.
    static void receive(int layer, const QByteArray& record)
    {
        NQ4_MIDI_Declarations_Module::FIFO->Receive_Edit_Alg(Channel, layer, MIDI_codec_Module::Data_Pack(record));
    }
};

} // namespace alg_edit_fixture

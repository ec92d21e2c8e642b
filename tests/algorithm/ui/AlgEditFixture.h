#pragma once

// The surroundings of the algorithm window and menus: an RT9 on the
// recording virtual output, a receive engine for the algorithms the
// keyboard (or a mirrored send) delivers, an empty object store and sixteen
// fresh edited programs, with one channel current.
#include "../../device/DeviceWire.h"

#include "algorithm/AlgControl.h"
#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "main/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"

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

class AlgEditFixture : public device_wire::KeyboardOutput {
protected:
    explicit AlgEditFixture(int channel) : channel_(channel) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Declaration_Module::CUR_CHANNEL = channel_;
    }
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Alg_Fun_Module::AlgCnt.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        KeyboardOutput::TearDown();
    }
    // A layer's algorithm as the keyboard sends it.
    void receive(int layer, const QByteArray& record) const
    {
        NQ4_MIDI_Declarations_Module::FIFO->Receive_Edit_Alg(channel_, layer, MIDI_codec_Module::Data_Pack(record));
    }

private:
    int channel_;
};

} // namespace alg_edit_fixture

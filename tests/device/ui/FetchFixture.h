#pragma once

// What the fetch windows' tests share: a virtual keyboard whose replies go
// through the MIDI transport's sorter to the receive engine, sixteen fresh
// edited programs, an empty object store, fresh engines, scripted dialogs,
// and the keyboard's replies about a channel's edited program.
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module_Objects.h"
#include "device/DeviceWire.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "library/Copy_Module.h"
#include "library/Lib_Prg_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "speech_front_end/QivClass.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace fetch_fixture {

using namespace device_wire;

// A dump request and a data reply about a channel's edit buffer.
inline QByteArray request(int channel, int part, int index = 0) { return dumpRequest(2, 0, channel, part, index); }
inline QByteArray reply(int channel, int part, int index, const QByteArray& data)
{
    return dumpReply(2, 0, channel, part, index, 1, data);
}

// A common block of the layer count and main category; its reply carries the
// name field first.
inline QByteArray commonBlock(int layers, int category)
{
    QByteArray block(133, '\0');
    block[5] = char(category);
    block[6] = 2;
    block[35] = char(layers);
    return block;
}
inline QByteArray commonData(const QByteArray& name, int layers, int category = 4)
{
    QByteArray field = name;
    field.append(20 - field.size(), '\0');
    return field + MIDI_codec_Module::Data_Pack(commonBlock(layers, category));
}

// A layer record that names itself ("Layer <n>" at its name field).
inline QByteArray layerRecord(int layer)
{
    QByteArray record(318, char(0x30 + layer));
    const QByteArray name = QByteArray("Layer ") + QByteArray::number(layer);
    record.replace(290, 20, name + QByteArray(20 - name.size(), '\0'));
    return record;
}
inline QByteArray layerReply(int channel, int layer)
{
    return reply(channel, 1, layer, MIDI_codec_Module::Data_Pack(layerRecord(layer)));
}
// The information block behind its 4-byte header, packed together.
inline QByteArray infoReply(int channel)
{
    return reply(channel, 4, 0, MIDI_codec_Module::Data_Pack(bytes({0, 0, 0, 2, 1, 2})));
}

class Fixture : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        backend.setPorts({QStringLiteral("RT9 Virtual Out")}, {QStringLiteral("RT9 Virtual In")});
        ASSERT_TRUE(backend.openInstrumentInput(QStringLiteral("RT9 Virtual Out")));
        QObject::connect(&backend, &MidiBackend::instrumentPacket, &backend,
                         [](const QByteArray& packet) { NQ4_MIDI_Module::SysexFilter(packet); });
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        QIVS_Module::QIVC = std::make_unique<QivClass>();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        NQ4_MIDI_Module::MIDImex.clear();
        clearClipboards();
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearClipboards();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::NQ4OBJ.reset();
        QIVS_Module::QIVC.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        ObjectModule::I_O_I.reset();
        KeyboardOutput::TearDown();
    }
    static void clearClipboards()
    {
        Copy_Module::Copy_Program.fill({});
        Copy_Module::Copy_Program_Count = 0;
        Copy_Module::Copy_Layer.clear();
        Copy_Module::Duplicate_Layer.clear();
        Lib_Prg_Module::Reset();
    }

    // The keyboard answers: the message reaches the editor as one packet.
    void keyboardSends(const QByteArray& message) { backend.deliverFromInstrument(message); }
    // Everything the editor sent since the last call.
    QList<QByteArray> takeSent()
    {
        const QList<QByteArray> sent = backend.sent();
        backend.clearSent();
        return sent;
    }
    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }

    ScriptedDialogs dialogs;
};

} // namespace fetch_fixture

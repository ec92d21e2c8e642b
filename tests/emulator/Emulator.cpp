#include "emulator/Emulator.h"

#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "emulator/ObjectServer.h"
#include "emulator/StoredImages.h"
#include "emulator/Wire.h"
#include "platform/VirtualMidiBackend.h"

#include <QTimer>

#include <algorithm>

namespace rt9emu {

namespace {

int byteAt(const QByteArray& message, int at) { return static_cast<unsigned char>(message[at]); }

constexpr int ObjectMarker = 0x5A;
constexpr int ProgramDump = 2;
constexpr int ProgramObject = 138;
// The parts of a program dump.
enum ProgramPart : int { Common = 0, Layer = 1, Organ = 2, Info = 4, VirtualParameters = 5, Arp = 6 };
constexpr int MultiDump = 11;
constexpr int MultiObject = 155;
constexpr int ChainDump = 13;
constexpr int ChainObject = 156;
constexpr int FXPresetObject = 151;
// The store of the arpeggiator settings as a user preset (a dump store of
// its own type, carrying only the name), and the stored preset as the object
// transfer serves it.
constexpr int ArpPresetStore = 6;
constexpr int ArpPresetObject = 168;
constexpr int ObjectReadCode = 0x00;

// Controllers of parameter and command messages.
enum Controller : int {
    Page = 110,
    Field111 = 111,
    Field112 = 112,
    Field113 = 113,
    Parameter = 114,
    Command = 115,
    Value2High = 116,
    Value2Low = 117,
    ValueHigh = 118,
    ValueLow = 119,
};

// System-exclusive keyboard commands: the code after the header.
enum CommandCode : int {
    ChangeProgram = 0x20,
    MuteLayer = 0x21,     // channel, layer, 0 unmute all, 1 unmute the layer, 2 mute it
    SoloLayer = 0x22,     // channel, layer, 1 solo the layer, 0 solo off
    ChangeMulti = 0x11,
    ChangeChannel = 0x40,
    GetChannel = 0x33,
    EnterChain = 0x12,   // channel, chain slot: box editing of the slot starts
    LeaveChain = 0x13,   // channel, chain slot: it ends
    InsertBox = 0x23,    // channel, chain slot, position: an empty box goes in there
    DeleteBox = 0x24,    // channel, chain slot, box: the box goes
    BypassBox = 0x25,    // channel, chain slot, box: the box is switched off
    UnbypassBox = 0x26,  // channel, chain slot, box: on again
    LoadBoxPreset = 0x48, // channel, chain slot, box, preset div 128, preset mod 128
};

// The parameter page of the mode switch, its parameter, and the values of
// the two modes.
constexpr int CommandPage = 12;
constexpr int ModeParameter = 11;
// A program's arpeggiator preset: page 1, layer 0, segment 10, instance 0,
// parameter 2.
constexpr int ProgramCommonPage = 1;
constexpr int ProgramExtraSegment = 10;
constexpr int ArpPresetParameter = 2;

int decoded(int high, int low) { return wire::parameterValue(high, low); }

// A stored program's blocks as the object transfer serves them (object 138:
// the 20-byte name of the common block, then the blocks in the image's order).
QByteArray storedProgramImage(KeyboardState& k, int number)
{
    const auto at = [number](int part, int index = 0) {
        return wire::Address{ProgramDump, number, wire::StoredSource, part, index};
    };
    images::Program program;
    program.common = k.block(at(Common)).data;
    program.organ = k.block(at(Organ)).data;
    for (int i = 0; i < k.layerCount(number, wire::StoredSource); ++i)
        program.layers.append(k.block(at(Layer, i)).data);
    // A program always carries both tables, if empty: a version and a count
    // of nothing.
    const QByteArray emptyTable(4, '\0');
    program.info = k.payloadBlock(at(Info)).value_or(emptyTable);
    program.vps = k.payloadBlock(at(VirtualParameters)).value_or(emptyTable);
    if (k.contains(at(Arp)))
        program.arp = k.block(at(Arp)).data;
    return ObjectServer::makeImage(ProgramObject, k.nameOf(at(Common)), images::programData(program));
}

// The preset a store makes: the store's name, then the arpeggiator settings
// the keyboard plays now, those of the program on its current channel.
QByteArray storedArpPresetImage(KeyboardState& k, const QByteArray& rawName)
{
    const wire::Address settings{ProgramDump, 0, k.currentChannel, Arp, 0};
    return ObjectServer::makeImage(ArpPresetObject, rawName, k.block(settings).data);
}

} // namespace

Emulator::Emulator(Model model, QObject* parent)
    : QObject(parent)
    , model_(model)
    , header_(wire::headerOf(model))
    , keyboard_(std::make_unique<KeyboardState>())
    , objects_(std::make_unique<ObjectServer>(header_))
{
    // A multi saved through the object transfer is the stored multi the dump
    // requests read: its stored image is the multi image itself.
    objects_->saved = [this](int type, int number, const QByteArray& image) {
        if (type == MultiObject)
            keyboard_->putMulti(number, MultiImage(image));
        if (type == ChainObject)
            keyboard_->putStoredChain(number, image);
        // An algorithm is its 24-byte record alone, as the dump side keeps
        // a stored algorithm.
        if (type == ObjectServer::AlgorithmType)
            keyboard_->storedAlgorithm(number) = image;
        if (type == ProgramObject) {
            // An image the dump side cannot take apart stays with the object
            // server alone.
            const std::optional<images::Program> program =
                images::parseProgramData(ObjectServer::dataOf(type, image));
            if (program) {
                putDumpProgram(number, ObjectServer::nameOf(type, image), *program);
                keyboard_->markUserObject(ProgramDump, number);
            }
        }
    };
    // And an algorithm the save command stored is the object the transfer
    // reads.
    keyboard_->algorithmSaved = [this](int number, const QByteArray& record) {
        objects_->put(ObjectServer::AlgorithmType, number, record);
    };
}

Emulator::~Emulator() = default;

void Emulator::setModel(Model model)
{
    model_ = model;
    header_ = wire::headerOf(model);
    objects_->setHeader(header_);
}

KeyboardState& Emulator::keyboard() { return *keyboard_; }
ObjectServer& Emulator::objects() { return *objects_; }

void Emulator::attach(VirtualMidiBackend& backend)
{
    send = [&backend](const QByteArray& message) { backend.deliverFromInstrument(message); };
    connect(&backend, &VirtualMidiBackend::messageSent, this, &Emulator::receive);
}

void Emulator::receive(const QByteArray& message)
{
    received.append(message);
    objectLateness_.clear();
    QList<LostAcknowledgements::Answer> answers = lostAcknowledgements.filter(message, answer(message));
    // An object answer the object server sends late keeps its lateness.
    for (LostAcknowledgements::Answer& answer : answers) {
        for (qsizetype i = 0; i < objectLateness_.size(); ++i) {
            if (objectLateness_[i].message == answer.message) {
                answer.lateMs += objectLateness_.takeAt(i).lateMs;
                break;
            }
        }
    }
    reply(answers);
}

QList<QByteArray> Emulator::answer(const QByteArray& message)
{
    if (message.isEmpty())
        return {};
    const int status = byteAt(message, 0);
    if (status >= 0xB0 && status <= 0xBF && message.size() >= 3) {
        // A packet may carry several control changes of one running status.
        for (int i = 1; i + 1 < message.size(); i += 2)
            takeController(status & 0x0F, byteAt(message, i), byteAt(message, i + 1));
        return {};
    }
    if (status != 0xF0)
        return {};
    if (wire::isIdentityRequest(message))
        return {wire::identityReply(model_, version)};
    // Messages for another keyboard (manufacturer, family, model) are not ours.
    if (message.size() < 6 || message.left(4) != header_.left(4))
        return {};
    if (faults.loseDeletesOf > 0 && DeletesObject(message, faults.loseDeletesOf))
        return {};
    if (faults.loseBlocksOf > 0) {
        const std::optional<wire::Dump> dump = wire::parseDump(message);
        const bool block = dump && (dump->opcode == wire::SendLast || dump->opcode == wire::SendMore);
        if (block && dump->address.stored() && dump->address.number == faults.loseBlocksOf)
            return {};
    }
    if (byteAt(message, 5) == ObjectMarker) {
        if (faults.refuseStores && message.size() > 6
            && (byteAt(message, 6) == ObjectServer::Save || byteAt(message, 6) == ObjectServer::SaveAs))
            objects_->faults.refuseNextSave = true;
        if (faults.stallNextSlice && message.size() > 6 && byteAt(message, 6) == ObjectReadCode) {
            faults.stallNextSlice = false;
            return {};
        }
        QList<QByteArray> answers;
        for (const LostAcknowledgements::Answer& timed : objects_->handleTimed(message)) {
            answers.append(timed.message);
            if (timed.lateMs > 0)
                objectLateness_.append(timed);
        }
        return answers;
    }
    if (message.size() < wire::BareLength)
        return answerCommand(message);
    return answerDump(message);
}

QList<QByteArray> Emulator::answerDump(const QByteArray& message)
{
    const std::optional<wire::Dump> dump = wire::parseDump(message);
    if (!dump)
        return {};
    const wire::Address& a = dump->address;
    auto refusal = [this, &a](int status) { return QList<QByteArray>{wire::statusReply(header_, a, status)}; };
    auto accepted = [this, &a] { return QList<QByteArray>{wire::statusReply(header_, a, wire::Accepted)}; };

    switch (dump->opcode) {
    case wire::Request: {
        if (a.type == MultiDump && a.stored() && faults.missingMulti > 0 && a.number == faults.missingMulti)
            return refusal(wire::RefusedAddress);
        if (a.type == AlgorithmInfo::Type && !a.stored()) {
            const std::optional<QByteArray> block = algorithmInfo.block(a.number, a.part, a.index);
            if (!block)
                return refusal(wire::RefusedAddress);
            return {wire::dumpMessage(header_, a, wire::Data, wire::pack(*block))};
        }
        const std::optional<QByteArray> data = keyboard_->replyData(a);
        if (!data)
            return refusal(wire::RefusedAddress);
        QByteArray tail = *data;
        if (faults.wrongSizeNext > 0)
            tail.append(QByteArray(faults.wrongSizeNext, '\0'));
        else if (faults.wrongSizeNext < 0)
            tail.chop(qMin(-faults.wrongSizeNext, int(tail.size())));
        faults.wrongSizeNext = 0;
        QList<QByteArray> answer{wire::dumpMessage(header_, a, wire::Data, tail)};
        // The edited chain's base comes with a closing status of its own,
        // which tells the asker that the chain has been sent.
        if (a.type == ChainDump && !a.stored() && a.part == 0)
            answer << wire::statusReply(header_, a, wire::ChainAnswered);
        return answer;
    }
    case wire::SendLast:
    case wire::SendMore:
    case wire::SendAfterAlgorithm:
        if (faults.refuseStores && a.stored())
            return refusal(wire::RefusedStore);
        if (faults.refuseNextStore) {
            faults.refuseNextStore = false;
            return refusal(wire::RefusedStore);
        }
    {
        const std::optional<wire::Address> to = keyboard_->sendTarget(a);
        if (!to || !KeyboardState::layout(a.type, a.part))
            return refusal(wire::RefusedAddress);
        if (!keyboard_->apply(*to, dump->data))
            return refusal(wire::RefusedSize);
        // One memory: a block sent into a stored object is what the object
        // transfer then serves of it too (a renamed program's common block,
        // a renamed multi's base).
        if (to->type == ChainDump && to->stored())
            objects_->put(ChainObject, to->number, keyboard_->storedChainImage(to->number));
        if (to->type == ProgramDump && to->stored() && objects_->has(ProgramObject, to->number))
            objects_->put(ProgramObject, to->number, storedProgramImage(*keyboard_, to->number));
        if (to->type == MultiDump && to->stored() && objects_->has(MultiObject, to->number))
            objects_->put(MultiObject, to->number, keyboard_->multi(to->number).used());
        return accepted();
    }
    case wire::Store: {
        if (faults.loseNextStore) {
            faults.loseNextStore = false;
            return {};
        }
        if (faults.refuseNextStore || (faults.refuseStores && a.number >= 1)) {
            faults.refuseNextStore = false;
            return refusal(wire::RefusedStore);
        }
        constexpr int MasterType = 4;
        if (a.type == MasterType && a.number == 0) {
            keyboard_->storeMaster();
            return accepted();
        }
        constexpr int StoreNameLength = 18;
        if (a.number < 1 || dump->data.size() != StoreNameLength)
            return refusal(wire::RefusedStore);
        if (!keyboard_->store(a, dump->data))
            return refusal(wire::RefusedStore);
        if (a.type == ProgramDump)
            objects_->put(ProgramObject, a.number, storedProgramImage(*keyboard_, a.number));
        if (a.type == MultiDump)
            objects_->put(MultiObject, a.number, keyboard_->multi(a.number).used());
        if (a.type == ChainDump)
            objects_->put(ChainObject, a.number, keyboard_->storedChainImage(a.number));
        if (a.type == ArpPresetStore)
            objects_->put(ArpPresetObject, a.number, storedArpPresetImage(*keyboard_, dump->data));
        return accepted();
    }
    case wire::Delete:
        if (faults.refuseNextStore) {
            faults.refuseNextStore = false;
            return refusal(wire::RefusedStore);
        }
        if (!a.stored() || !keyboard_->remove(a.type, a.number))
            return refusal(wire::RefusedMissing);
        if (a.type == ProgramDump)
            objects_->remove(ProgramObject, a.number);
        if (a.type == MultiDump)
            objects_->remove(MultiObject, a.number);
        if (a.type == ChainDump)
            objects_->remove(ChainObject, a.number);
        return accepted();
    default:
        return refusal(wire::RefusedAddress);
    }
}

QList<QByteArray> Emulator::answerCommand(const QByteArray& message)
{
    if (byteAt(message, message.size() - 1) != wire::End)
        return {};
    const int code = byteAt(message, 5);
    QList<int> fields;
    for (int i = 6; i < message.size() - 1; ++i)
        fields.append(byteAt(message, i));
    auto field = [&fields](int i) { return i < fields.size() ? fields[i] : 0; };
    KeyboardState& k = *keyboard_;
    switch (code) {
    case ChangeProgram:
        if (fields.size() == 3 && field(0) < 16) {
            const int number = field(1) * 128 + field(2);
            k.currentProgram[field(0)] = number;
            k.load(number, field(0));
        }
        break;
    case SoloLayer:
        if (fields.size() == 3 && field(0) < 16 && field(1) < KeyboardState::Layers) {
            int& soloed = k.soloedLayer[field(0)];
            if (field(2) == 1)
                soloed = field(1);
            else if (field(2) == 0)
                soloed = KeyboardState::NoSolo;
        }
        break;
    case MuteLayer:
        if (fields.size() == 3 && field(0) < 16 && field(1) < KeyboardState::Layers) {
            auto& muted = k.mutedLayers[field(0)];
            if (field(2) == 0)
                muted.fill(false);
            else if (field(2) == 1 || field(2) == 2)
                muted[field(1)] = field(2) == 2;
        }
        break;
    case ChangeMulti: {
        const int number = field(0) * 128 + field(1);
        if (faults.missingMulti > 0 && number == faults.missingMulti)
            return {wire::statusReply(header_, wire::Address{code, 0, field(0), field(1), field(2)},
                                      wire::RefusedAddress)};
        k.currentMulti = number;
        k.loadMulti(k.currentMulti);
        break;
    }
    case ChangeChannel:
        k.currentChannel = field(0) & 0x0F;
        break;
    case GetChannel:
        // The channel report: the command's code as the type, the current
        // channel as the source.
        return {wire::statusReply(header_, wire::Address{code, 0, k.currentChannel, 0, 0}, wire::Accepted)};
    case EnterChain:
        if (fields.size() == 2 && field(0) < 16)
            k.editedChain[field(0)] = k.chainEditSlot = field(1);
        break;
    case LeaveChain:
        if (fields.size() == 2 && field(0) < 16 && k.editedChain[field(0)] == field(1)) {
            k.editedChain[field(0)] = KeyboardState::NoChain;
            if (k.chainEditSlot == field(1))
                k.chainEditSlot = KeyboardState::NoChain;
        }
        break;
    case InsertBox:
        if (fields.size() == 3 && field(0) < 16)
            k.insertChainBox(field(1), field(2));
        break;
    case DeleteBox:
        if (fields.size() == 3 && field(0) < 16)
            k.deleteChainBox(field(1), field(2));
        break;
    case BypassBox:
        if (fields.size() == 3)
            k.bypassedBoxes[field(1)].insert(field(2));
        break;
    case UnbypassBox:
        if (fields.size() == 3)
            k.bypassedBoxes[field(1)].erase(field(2));
        break;
    case LoadBoxPreset:
        if (fields.size() == 5) {
            const int number = field(3) * 128 + field(4);
            k.loadBoxPreset(field(1), field(2), number, objects_->get(FXPresetObject, number));
        }
        break;
    default:
        break;   // the other effects-box commands change nothing the editor reads back here
    }
    // Acknowledged like any message it acted on: the code, then its first
    // three fields where the address goes.
    return {wire::statusReply(header_, wire::Address{code, 0, field(0), field(1), field(2)}, wire::Accepted)};
}

void Emulator::takeController(int channel, int controller, int value)
{
    ChannelInput& in = inputs_[channel];
    if (controller == Command) {
        in.inCommand = true;
        in.command = CommandMessage{};
        in.command.channel = channel;
        in.command.command = value;
        return;
    }
    if (in.inCommand) {
        // 111, 112, then the three values as high and low halves.
        int& high1 = in.commandHigh[0]; int& high2 = in.commandHigh[1]; int& high3 = in.commandHigh[2];
        switch (controller) {
        case Field111: in.command.field111 = value; break;
        case Field112: in.command.field112 = value; break;
        case Field113: high1 = value; break;
        case Parameter: in.command.value1 = decoded(high1, value); break;
        case Value2High: high2 = value; break;
        case Value2Low: in.command.value2 = decoded(high2, value); break;
        case ValueHigh: high3 = value; break;
        case ValueLow:
            in.command.value3 = decoded(high3, value);
            in.inCommand = false;
            commandMessages.append(in.command);
            // Like the editor, the keyboard takes the next parameter message
            // with its whole address.
            in.page = in.field111 = in.field112 = 0;
            break;
        default: break;
        }
        return;
    }
    switch (controller) {
    case Page: in.page = value; break;
    case Field111: in.field111 = value; break;
    case Field112: in.field112 = value; break;
    case Field113: in.field113 = value; break;
    case Parameter: in.parameter = value; break;
    case ValueHigh: in.high = value; break;
    case ValueLow: {
        const int v = decoded(in.high, value);
        keyboard_->applyParameter({channel, in.page, in.field111, in.field112, in.field113, in.parameter}, v);
        // Choosing a program's arpeggiator preset plays the preset's
        // settings: the stored preset's block becomes the channel's
        // arpeggiator, as the keyboard then sends it back. A number that
        // holds no whole preset leaves the arpeggiator as it was.
        if (in.page == ProgramCommonPage && in.field111 == 0 && in.field112 == ProgramExtraSegment
            && in.field113 == 0 && in.parameter == ArpPresetParameter && objects_->has(ArpPresetObject, v))
            keyboard_->takeProgramArp(channel, ObjectServer::dataOf(ArpPresetObject, objects_->get(ArpPresetObject, v)));
        if (in.page == CommandPage && in.parameter == ModeParameter)
            keyboard_->mode = v - 1;   // 1 program mode, 2 multi mode, 3 global settings
        break;
    }
    default: break;
    }
}

void Emulator::reply(const QList<QByteArray>& answers)
{
    QList<LostAcknowledgements::Answer> onTime;
    for (const QByteArray& message : answers)
        onTime.append({message, 0});
    reply(onTime);
}

void Emulator::reply(const QList<LostAcknowledgements::Answer>& answers)
{
    int delay = faults.replyDelayMs;
    if (faults.inTurn && !answers.isEmpty()) {
        if (!turnClock_.isValid())
            turnClock_.start();
        const qint64 now = turnClock_.elapsed();
        busyUntil_ = std::max(now, busyUntil_) + faults.replyDelayMs;
        delay = int(busyUntil_ - now);
    }
    for (const LostAcknowledgements::Answer& answer : answers) {
        if (faults.dropNextReply) {
            faults.dropNextReply = false;
            continue;
        }
        // Always queued: a bank of thousands of objects must not recurse
        // through the editor's handlers.
        const QByteArray message = answer.message;
        if (schedule)
            schedule(message, delay + answer.lateMs);
        else
            QTimer::singleShot(delay + answer.lateMs, this, [this, message] { deliver(message); });
    }
}

void Emulator::deliver(const QByteArray& message)
{
    replied.append(message);
    emit replySent(message);
    if (send)
        send(message);
}

void Emulator::putProgram(int number, const QByteArray& name, const images::Program& program)
{
    objects_->put(ProgramObject, number, ObjectServer::makeImage(ProgramObject, name, images::programData(program)));
    putDumpProgram(number, name, program);
    if (!objects_->isFactoryNumber(ProgramObject, number))
        keyboard_->markUserObject(ProgramDump, number);
}

void Emulator::putDumpProgram(int number, const QByteArray& name, const images::Program& program)
{
    const auto at = [number](int part, int index = 0) {
        return wire::Address{ProgramDump, number, wire::StoredSource, part, index};
    };
    KeyboardState& k = *keyboard_;
    k.block(at(Common)) = {name.left(ObjectServer::NameSize).leftJustified(ObjectServer::NameSize, '\0'), program.common};
    k.block(at(Organ)).data = program.organ;
    for (int i = 0; i < program.layers.size(); ++i)
        k.block(at(Layer, i)).data = program.layers[i];
    k.setLayerCount(number, wire::StoredSource, int(program.layers.size()));
    k.putPayloadBlock(at(Info), program.info);
    k.putPayloadBlock(at(VirtualParameters), program.vps);
    if (!program.arp.isEmpty())
        k.block(at(Arp)).data = program.arp;
}

void Emulator::putMulti(int number, const MultiImage& multi)
{
    keyboard_->putMulti(number, multi);
    if (number > 0)
        objects_->put(MultiObject, number, multi.used());
}

bool Emulator::putNotWhole(int type, int number)
{
    const QByteArray name = "Not Whole " + QByteArray::number(number);
    switch (type) {
    case ProgramObject: {
        images::Program program;
        program.common[35] = 2;
        program.info = images::infoBlock(1, {});
        program.vps = images::virtualParameterBlock(1, {});
        program.layers << QByteArray(318, '\x21');
        putProgram(number, name, program);
        return true;
    }
    case MultiObject: {
        MultiImage multi = MultiImage::blank(false, name, 1);
        multi.setZoneCount(2);
        putMulti(number, multi);
        return true;
    }
    case ChainObject: {
        QByteArray data = images::chainData({{7, 1, {100, 200}}}, images::infoBlock(1, {}));
        data[images::ChainBoxCountAt] = char(2);
        const QByteArray image = ObjectServer::makeImage(ChainObject, name, data);
        objects_->put(ChainObject, number, image);
        keyboard_->putStoredChain(number, image);
        return true;
    }
    case ObjectServer::AlgorithmType: {
        images::Algorithm algorithm;
        algorithm.inputs[0][0] = 200;
        const QByteArray record = images::algorithmData(algorithm);
        objects_->put(ObjectServer::AlgorithmType, number, record);
        keyboard_->storedAlgorithm(number) = record;
        return true;
    }
    default:
        return false;
    }
}

void Emulator::sendUnsolicited(const QByteArray& message) { reply({message}); }

void Emulator::sendUnsolicitedDump(const wire::Address& address)
{
    if (const std::optional<QByteArray> data = keyboard_->replyData(address))
        reply({wire::dumpMessage(header_, address, wire::Data, *data)});
}

} // namespace rt9emu

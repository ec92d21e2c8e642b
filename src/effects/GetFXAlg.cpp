/*
 * Runs three capture sweeps over numbered effect data and feeds the capture window from the
 * replies. A request goes out through ask or listClick; MidiExclRec takes the answer and passes it
 * by its part byte to takeInfo, takeParameter or takePresetName, which store it in the one Capture
 * and ask for the next item. A sweep is thus a chain in which a reply triggers the next request.
 * Information replies also write parameter counts into the shared catalogue, and the parameter
 * sweep reads them there, so the information sweep belongs first. Close drops the Capture and the
 * waiting requests together.
 */
#include "effects/GetFXAlg.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/FX_Alg_Class.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace GetFXAlg {

namespace {

// A reply with data holds at least three packed bytes behind its eleven
// address bytes, and its F7.
constexpr qsizetype ShortestInfoReply = 15;
// Unpacked information reply: name, parameter count, the two offsets and
// the category (0-based).
constexpr int NameLength = 20;
// Byte 20, between the name and this count, is skipped when the reply is taken apart.
constexpr int CountAt = 21;
constexpr int Offset1At = 22;
constexpr int Offset2At = 23;
constexpr int CategoryAt = 24;
constexpr int CategoryLength = 4;
// A parameter record shorter than its name is no record.
constexpr qsizetype ShortestRecord = 20;
// The record's numeric fields from byte 21 on; at most this many are shown.
constexpr int ValuesAt = 20;
// With ValuesAt at 20, a 30-byte record gives ten values; a longer one is cut after byte 520.
constexpr int MostValues = 501;

// Sole owner of the capture, and non-null exactly while a capture exists. References handed out by
// Shared and Form_Load dangle once Close has reset it.
std::unique_ptr<Capture> state;

struct Request {
    int number;
    int part;
    int index;
};
// First in, first out; only parameter requests pass through here. Information and preset name
// requests go out directly.
std::deque<Request> waiting;
// The application object owns the timer, so this pointer turns null by itself when the timer is
// destroyed with it.
QPointer<QTimer> pause;

void ask(int number, int part, int index) { DumpReq_Module::ASK_FX_PRESET(number, part, index); }

void sendWaiting()
{
    if (waiting.empty())
        return;
    const Request next = waiting.front();
    waiting.pop_front();
    ask(next.number, next.part, next.index);
    // The timer is single-shot, so it must be started again for the next entry. With two requests
    // queued at once, the first goes out after 100 ms and the second after about 200 ms.
    if (!waiting.empty() && pause)
        pause->start();
}

// One pause at a time, in the order the records came, as a blocking wait
// would space them; the event loop runs meanwhile. Closing the window ends
// the sweep (Close).
void askAfterPause(int number, int part, int index)
{
    if (!pause) {
        pause = new QTimer(QCoreApplication::instance());
        pause->setSingleShot(true);
        pause->setInterval(ParameterPauseMs);
        QObject::connect(pause, &QTimer::timeout, [] { sendWaiting(); });
    }
    waiting.push_back({number, part, index});
    // A running pause is left alone: restarting it would push back the request already waiting.
    if (!pause->isActive())
        pause->start();
}

// Unpacks the data part of a reply. takeInfo checks the block's length before calling this; the
// parameter and preset name handlers check the unpacked length afterwards.
QByteArray unpackedData(const QByteArray& block)
{
    QByteArray packed = ReplyBlock::Payload(block);
    packed.chop(1); // the F7
    return MIDI_codec_Module::Data_Unpack(packed);
}

QString bytesText(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

FX_Alg_Class* catalogue() { return FXALGModule::FX_Alg_Obj.get(); }

// The count table keeps the size it was built with.
void setCount(int number, int count)
{
    // Without a catalogue, or for a number past the end of its table, the count is dropped and the
    // sweep carries on.
    FX_Alg_Class* c = catalogue();
    if (c && number < c->fx_alg_param_count.size())
        c->fx_alg_param_count[number] = char(count);
}

// Reads the count back from the catalogue, so the status line shows what the table holds and not
// what the reply said; 0 without a catalogue.
int countEntry(int number)
{
    const FX_Alg_Class* c = catalogue();
    return c ? BlockBytes::byteAt(c->fx_alg_param_count, number) : 0;
}

void notifyStatus() { Slot.run(&Hooks::StatusChanged); }

void NameFX(Capture& c, int number, const QByteArray& info)
{
    getFXAlgClass& r = c.FXNQ4ALG[std::size_t(number)];
    r.Name = info.left(NameLength);
    r.Para_Count = BlockBytes::byteAt(info, CountAt);
    r.Para_Offset_1 = BlockBytes::byteAt(info, Offset1At);
    r.Para_Offset_2 = BlockBytes::byteAt(info, Offset2At);
    // When the reply ends early, mid returns fewer than four bytes or none; CategoriesTable later
    // puts blanks in place of such a text.
    r.cat = info.mid(CategoryAt, CategoryLength);
}

// Splits one record into the displayed values and the algorithm's per-parameter arrays. The index
// must not exceed LastParameter, as the arrays are not bounds-checked here; takeParameter tests it
// first. Bytes 20 and 21 hold the minimum, 22 and 23 the maximum: 1 followed by 44 in the latter
// pair gives 1 * 256 + 44 = 300.
void SortFX(Capture& c, int number, int index, const QByteArray& record)
{
    c.RecordValues.clear();
    QString text;
    for (qsizetype at = ValuesAt; at < record.size() && int(c.RecordValues.size()) < MostValues; ++at) {
        const int value = int(quint8(record[at]));
        c.RecordValues.push_back(value);
        text += QString::number(value) + QLatin1Char(',');
    }
    c.StatB = text;
    getFXAlgClass& r = c.FXNQ4ALG[std::size_t(number)];
    const auto i = std::size_t(index);
    r.param_name[i] = record.left(NameLength);
    // The catalogue's layout of the numeric fields: minimum, maximum, display
    // and unit type, high byte first.
    r.param_min[i] = BlockBytes::u16At(record, ValuesAt);
    r.param_max[i] = BlockBytes::u16At(record, ValuesAt + 2);
    r.param_display_type[i] = BlockBytes::u16At(record, ValuesAt + 4);
    r.param_unit_type[i] = BlockBytes::u16At(record, ValuesAt + 6);
}

void takeInfo(Capture& c, int number, const QByteArray& block)
{
    if (block.size() < ShortestInfoReply) {
        // An empty reply for the last number ends the sweep without touching the count or the
        // status.
        if (number >= LastNumber)
            return;
        c.statA = QString::number(number) + QStringLiteral(" Empty ");
        // A zero count makes the parameter sweep try index 0 at most and then move on to the next
        // number.
        setCount(number, 0);
        notifyStatus();
        ask(number + 1, AlgorithmInfo, 0);
        return;
    }
    const QByteArray info = unpackedData(block);
    setCount(number, BlockBytes::byteAt(info, CountAt));
    NameFX(c, number, info);
    ++c.InfoReplies;
    c.List1[number] = bytesText(info);
    c.statA = QString::number(number) + QLatin1Char(' ') + bytesText(info.left(NameLength))
            + QString::number(countEntry(number));
    Slot.run(&Hooks::List1RowChanged, number);
    notifyStatus();
    if (number < LastNumber)
        ask(number + 1, AlgorithmInfo, 0);
}

void takeParameter(Capture& c, int number, int index, const QByteArray& block)
{
    const QByteArray record = unpackedData(block);
    // An empty record skips the rest of this algorithm's parameters and asks for the next number
    // at once, without the pause.
    if (record.size() < ShortestRecord) {
        if (number < LastNumber)
            ask(number + 1, Parameter, 0);
        return;
    }
    if (index > LastParameter)
        return;
    const QString name = bytesText(record.left(NameLength));
    // A record received again for the same algorithm and index replaces the earlier one.
    c.FXAlgPar[{number, index}] = record;
    const int count = FXALGModule::Catalogue().algParCount(number);
    // With a count of 3, indices 0 and 1 lead to the next index, and index 2 leads to index 0 of
    // the next number. A count of 0 leads straight to the next number.
    if (index < count - 1)
        askAfterPause(number, Parameter, index + 1);
    else if (number < LastNumber)
        askAfterPause(number + 1, Parameter, 0);
    c.statA = QStringLiteral("%1 %2 out of %3:  ").arg(number).arg(index).arg(count) + name;
    // Algorithm 12 is the one whose parameter replies are traced.
    if (number == 12)
        c.statC += c.statA + Declaration_Module::NL;
    // Must come before notifyStatus, because it fills StatB and RecordValues for the display.
    SortFX(c, number, index, record);
    notifyStatus();
}

void takePresetName(Capture& c, int number, const QByteArray& block)
{
    const QByteArray data = unpackedData(block);
    if (data.size() >= NameLength) {
        c.statA = bytesText(data);
        c.FXPreset_Name[std::size_t(number)] = data.left(NameLength);
        c.List3[number] = bytesText(data.left(NameLength));
    } else {
        // An empty reply for the last number leaves its stored name and row as they were; for
        // lower numbers both are cleared, so a name from an earlier sweep does not linger.
        if (number >= LastNumber)
            return;
        c.List3[number].clear();
        c.FXPreset_Name[std::size_t(number)].clear();
        c.statA = QString::number(number) + QStringLiteral(" Empty");
    }
    Slot.run(&Hooks::List3RowChanged, number);
    notifyStatus();
    if (number < LastNumber)
        ask(number + 1, PresetName, 0);
}

// A list selection asks for one part of its number.
void listClick(int row, int part, int instance)
{
    // Tested before Shared is called, so clearing the selection neither opens the window nor sends
    // a request.
    if (row < 0 || row > LastNumber)
        return;
    Capture& c = Shared();
    c.BankNo = DumpReq_Module::GET_BANK_N(row);
    c.ProgNo = DumpReq_Module::GET_PROG_N(row);
    c.Seg = part;
    c.Instance = instance;
    notifyStatus();
    DumpReq_Module::Dump_Request(row, DumpType::FXPreset, DumpSource::EditBuffer, c.Seg, 0);
}

} // namespace

// Both vectors get their full size of 1501 here, which lets the reply handlers index them by
// number without growing them.
Capture::Capture()
    : FXNQ4ALG(Rows)
    , FXPreset_Name(Rows)
{
    for (int n = 0; n < Rows; ++n) {
        List1 << QString::number(n);
        List3 << QString::number(n);
    }
}

Capture* Existing() { return state.get(); }

Capture& Form_Load()
{
    if (!state)
        state = std::make_unique<Capture>();
    return *state;
}

Capture& Shared()
{
    if (!state) {
        // The state is made before the window is shown, so that a window calling Form_Load while
        // it is built gets this same object and not a second one.
        Form_Load();
        Opener.run(&OpenerHooks::Show);
    }
    return *state;
}

void Close()
{
    state.reset();
    // Requests still queued would otherwise go out when the pause ends, after the capture is gone.
    // The timer itself is kept for the next sweep.
    waiting.clear();
    if (pause)
        pause->stop();
}

void MidiExclRec(const QByteArray& block, bool asked)
{
    // Only the open window's sweep takes replies: one nobody asked for, or
    // one still on its way when the window was closed, opens nothing.
    if (!asked || !state)
        return;
    Capture& c = *state;
    const int number = ReplyBlock::Number(block);
    // A number without a row stores nothing and asks for nothing, which ends the sweep.
    if (number > LastNumber)
        return;
    c.BankNo = ReplyBlock::At(block, FIFOClass::NumberHighAt);
    c.ProgNo = ReplyBlock::At(block, FIFOClass::NumberLowAt);
    switch (ReplyBlock::At(block, FIFOClass::PartAt)) {
    case AlgorithmInfo:
        takeInfo(c, number, block);
        break;
    case Parameter:
        // Only parameter replies use the index byte; the other two parts have one item per number.
        takeParameter(c, number, ReplyBlock::At(block, FIFOClass::IndexAt), block);
        break;
    case PresetName:
        takePresetName(c, number, block);
        break;
    default:
        break;
    }
}

// These send a request whether or not a capture exists, but without one the reply is dropped and
// the sweep stops there. Number 0 lies before their start; selecting row 0 in List2 or List3 asks
// for it.
void GetAlgInfo() { ask(1, AlgorithmInfo, 0); }
void GetAlgParam() { ask(1, Parameter, 0); }
void GetPresetName() { ask(1, PresetName, 0); }

void List2_Click(int row) { listClick(row, Parameter, 0); }
void List3_Click(int row) { listClick(row, PresetName, 1); }

void Instance_Change(int value, int list2Selected)
{
    Shared().Instance = value;
    notifyStatus();
    List2_Click(list2Selected);
}

void Command1_Click()
{
    constexpr int Number = 1;
    Capture& c = Shared();
    c.ProgNo = Number;
    c.BankNo = 0;
    // Object type and source as this button has always sent them: 0 and 12.
    constexpr int Type = 0;
    constexpr int Source = 12;
    // The part sent is the one left by the last list selection, or 0 in a new capture.
    DumpReq_Module::Dump_Request(Number, Type, Source, c.Seg, 0);
}

std::optional<int> NextRow(int selected)
{
    if (selected >= LastNumber)
        return std::nullopt;
    return selected < 0 ? 0 : selected + 1;
}

// Reads the catalogue and not the capture, so it needs no open window. It does show a count
// changed by an information sweep; with a count of 0 only the heading lines appear.
QString AlgorithmListing()
{
    constexpr int Algorithm = 1;
    const FX_Alg_Class& catalogue = FXALGModule::Catalogue();
    const QString& nl = Declaration_Module::NL;
    const int count = catalogue.algParCount(Algorithm);
    QString text = QStringLiteral("1  ") + catalogue.algName(Algorithm) + nl;
    text += QStringLiteral("Paramerer count: ") + QString::number(count) + nl + nl;
    for (int i = 0; i < count; ++i) {
        text += catalogue.get_Param_Name(Algorithm, i) + nl;
        text += QStringLiteral("     min:  ") + QString::number(catalogue.get_Param_Min(Algorithm, i)) + nl;
        text += QStringLiteral("     max:  ") + QString::number(catalogue.get_Param_Max(Algorithm, i)) + nl;
        text += QStringLiteral("     Dtyp:  ") + QString::number(catalogue.get_Param_DisplayType(Algorithm, i)) + nl;
        text += QStringLiteral("     Utyp:  ") + QString::number(catalogue.get_Param_UnitType(Algorithm, i)) + nl;
    }
    return text;
}

// Still returns the timer after Close, then stopped; ownership stays with the application object.
QTimer* PauseTimer() { return pause.data(); }

} // namespace GetFXAlg

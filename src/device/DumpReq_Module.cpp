/*
 * Turns each kind of block request into one dump message and remembers it until its reply is
 * taken. The ASK functions choose type, source, part and index and end in Dump_Request, which
 * numbers the request, records it as owed and sends it. TakeReply removes a record, while the mark
 * functions use the numbering to drop, repeat or compare the requests of one step. Whole stored
 * objects go through M_BAR_PN instead, and the master store is sent without being recorded.
 */
#include "device/DumpReq_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/M_BAR_PN.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "effects/WriteFX.h"
#include "model/NQ4Class.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace DumpReq_Module {

namespace {

// Requests and the master store carry no data: F7 follows the opcode.
const QByteArray& endOnly()
{
    static const QByteArray end(1, char(0xF7));
    return end;
}

// Number 0 means an edit buffer, whose source the caller supplies; any other number is read from
// the store, and the caller's source is ignored.
int sourceFor(int number, int editBufferSource) { return number != 0 ? DumpSource::Stored : editBufferSource; }

void askProgram(int number, int channel, int part, int index = 0)
{
    Dump_Request(number, DumpType::Program, sourceFor(number, channel), part, index);
}

void askMaster(int part) { Dump_Request(0, DumpType::Master, DumpSource::EditBuffer, part, 0); }

void askMulti(int number, int part, int index = 0)
{
    Dump_Request(number, DumpType::Multi, sourceFor(number, DumpSource::EditBuffer), part, index);
}

void askChain(int number, int channel, int part, int slot)
{
    // Slot 2 of channel 3's edit buffer goes out as source 3, index 2; stored chain 40 goes out
    // with the stored source and index 0, whatever the slot.
    Dump_Request(number, DumpType::FXChain, sourceFor(number, channel), part, number != 0 ? 0 : slot);
}

// The requests whose replies have not come, oldest first. A reception asks
// one item at a time and a timer a few layers at once; requests nobody
// answers are given up beyond this many.
constexpr std::size_t MostOwed = 256;

struct Owed {
    int type;
    int number;
    unsigned long long sent; // the request's place in the run of requests
    // The rest of its address, to send it again as it went and to tell
    // which block a reply answers.
    int source;
    int part;
    int index;
    // Source is left out of the comparison, so requests for the same block from two channels count
    // as the same here.
    bool answers(int t, int n, int p, int i) const { return type == t && number == n && part == p && index == i; }
};

std::deque<Owed>& owed()
{
    static std::deque<Owed> requests;
    return requests;
}

// Counts up only, and ForgetRequests does not reset it, so a mark taken earlier keeps its place in
// the order.
unsigned long long& requestsSent()
{
    static unsigned long long count = 0;
    return count;
}

} // namespace

void Dump_Request(int number, int type, int source, int part, int index)
{
    std::deque<Owed>& requests = owed();
    // Recorded before it is sent, so the entry is there by the time a reply can come. The first
    // request gets number 1, which puts every request after a mark of 0.
    requests.push_back({type, number, ++requestsSent(), source, part, index});
    // One entry is added per call, so dropping one is enough to hold the limit: the 257th request
    // pushes out the oldest.
    if (requests.size() > MostOwed)
        requests.pop_front();
    Model_Module::Dump_Send(number, type, source, part, index, endOnly(), Model_Module::OpRequest);
}

bool TakeReply(int type, int number)
{
    // By type and number alone: what source, part and index the keyboard
    // writes into its reply is not checked anywhere, and a stored chain's
    // base and its boxes are each one request and one reply.
    std::deque<Owed>& requests = owed();
    // The search starts at the oldest entry and takes off one only, so an object asked for twice
    // stays owed until a second reply comes.
    const auto asked = std::find_if(requests.begin(), requests.end(),
                                    [&](const Owed& r) { return r.type == type && r.number == number; });
    if (asked == requests.end())
        return false;
    requests.erase(asked);
    return true;
}

void ForgetRequests() { owed().clear(); }

unsigned long long RequestMark() { return requestsSent(); }

void ForgetSince(unsigned long long mark)
{
    std::deque<Owed>& requests = owed();
    // With a mark of 7, requests 8 and 9 go and request 7 stays: the mark is the number of the
    // last request sent before it was taken.
    requests.erase(std::remove_if(requests.begin(), requests.end(), [mark](const Owed& r) { return r.sent > mark; }),
                   requests.end());
}

bool AskAgainSince(unsigned long long mark)
{
    // Copied first because Dump_Request appends to the same deque: that would invalidate the
    // loop's iterators, and the new entries, also numbered after the mark, would themselves
    // qualify.
    std::vector<Owed> again;
    for (const Owed& r : owed())
        if (r.sent > mark)
            again.push_back(r);
    // The first entries stay, so one reply to each still leaves the repeat owed.
    for (const Owed& r : again)
        Dump_Request(r.number, r.type, r.source, r.part, r.index);
    return !again.empty();
}

bool AnswersEarlierAsk(unsigned long long mark, int type, int number, int part, int index)
{
    // Only reads the list. TakeReply removes the entry this looks for, so ask here before the
    // reply is taken off.
    const std::deque<Owed>& requests = owed();
    const auto answered = [&](const Owed& r) { return r.answers(type, number, part, index); };
    const bool earlier = std::any_of(requests.begin(), requests.end(),
                                     [&](const Owed& r) { return r.sent <= mark && answered(r); });
    const bool now = std::any_of(requests.begin(), requests.end(),
                                 [&](const Owed& r) { return r.sent > mark && answered(r); });
    // With a mark of 10, a matching request 8 still owed gives true; if request 12 asks for the
    // same block as well, the reply may belong to the current step and the result is false.
    return earlier && !now;
}

int GET_BANK_N(int number) { return number / 128; }

// The remainder that goes with GET_BANK_N: 300 splits into 2 and 44.
int GET_PROG_N(int number) { return number - 128 * (number / 128); }

void ASK_PROGRAM_COMM(int number, int channel) { askProgram(number, channel, ProgramPart::Common); }
void ASK_PROGRAM_LAYER(int number, int channel, int layer) { askProgram(number, channel, ProgramPart::Layer, layer); }
void ASK_PROGRAM_DW6(int number, int channel) { askProgram(number, channel, ProgramPart::Organ); }
void ASK_SUMMARY_PROGRAM(int number, int channel) { askProgram(number, channel, ProgramPart::LayerSummary); }
void ASK_PROGRAM_INFO(int number, int channel) { askProgram(number, channel, ProgramPart::Info); }
void ASK_PROGRAM_VPT(int number, int channel) { askProgram(number, channel, ProgramPart::VPT); }
void ASK_PROGRAM_ARP(int number, int channel) { askProgram(number, channel, ProgramPart::Arp); }
void ASK_PROGRAM_EXTRA(int number, int channel) { askProgram(number, channel, ProgramPart::Extra); }

void ASK_MASTER_MIDI() { askMaster(MasterPart::MIDI); }
void ASK_MASTER_FX() { askMaster(MasterPart::FX); }
void ASK_MASTER_EDIT() { askMaster(MasterPart::Edit); }
void ASK_MASTER_VOLP() { askMaster(MasterPart::VolPan); }
void ASK_MASTER_MESS() { askMaster(MasterPart::Messages); }

void ASK_ALG(int number, int channel, int layer)
{
    // A stored algorithm is addressed by its number alone; channel and layer count only for number
    // 0.
    if (number != 0)
        Dump_Request(number, DumpType::Algorithm, DumpSource::Stored, AlgorithmPart::Stored, 0);
    else
        Dump_Request(0, DumpType::Algorithm, channel, AlgorithmPart::Layer, layer);
}

void ASK_SETUP_BASE(int number) { askMulti(number, MultiPart::Base); }
void ASK_SETUP_FX(int number) { askMulti(number, MultiPart::FX); }
void ASK_SETUP_ZONE(int number, int zone) { askMulti(number, MultiPart::Zone, zone); }

void ASK_SUMMARY_SETUP(int number)
{
    if (number == -1)
        return;
    const auto& store = Declaration_Module::NQ4OBJ;
    // Number 0 has no stored copy to show, and a missing store or a number past its end skips the
    // local display; the keyboard is asked in each of these cases.
    if (number > 0 && store && number < int(store->Multi.size()))
        store->Multi[number].SetV_SetupSum();
    askMulti(number, MultiPart::ZoneSummary);
}

void ASK_FX_PRESET(int number, int part, int index)
{
    if (number < 1)
        return;
    // Presets keep this source even though their number is never 0 here, so sourceFor is not used.
    Dump_Request(number, DumpType::FXPreset, DumpSource::EditBuffer, part, index);
}

void ASK_FX_CHAIN(int number, int channel, int slot) { askChain(number, channel, ChainPart::Base, slot); }
void ASK_FX_VP(int number, int channel, int slot) { askChain(number, channel, ChainPart::Modulation, slot); }
void ASK_FX_CHAINBOX(int number, int channel, int box, int slot)
{
    // Boxes count from 0: box 2 is asked for as part FirstBox + 2.
    askChain(number, channel, ChainPart::FirstBox + box, slot);
}

namespace {

// The second value tells the progress window that a plain fetch asked.
constexpr int FetchCaller = -1;

void fetchStored(int code, int number)
{
    // Number 0 would mean an edit buffer, which is not a stored object to fetch.
    if (number < 1)
        return;
    M_BAR_PN::ShowRecR(code, FetchCaller, 0, 0, number);
}

} // namespace

void ASK_ROM_PROGRAM(int number) { fetchStored(M_BAR_PN::CodeProgram, number); }
void ASK_ROM_SETUP(int number) { fetchStored(M_BAR_PN::CodeMulti, number); }
void ASK_ROM_ARP(int number) { fetchStored(M_BAR_PN::CodeArpPreset, number); }
void ASK_ROM_FXCHAIN(int number) { fetchStored(M_BAR_PN::CodeFXChain, number); }
void ASK_ROM_ALG(int number) { fetchStored(M_BAR_PN::CodeAlg, number); }

void ASK_ROM_FXCHAIN_WRITE(int number)
{
    if (number < 1)
        return;
    // The status text is set before the fetch starts, so it cannot overwrite anything the
    // reception reports later.
    WriteFX::SetStat(QStringLiteral("Receiving FX Chain..."));
    M_BAR_PN::FetchStoredObject(TransferType::FXChain, number, WriteFX::StatLab, WriteFX::PBar, WriteFX::TimerClose);
}

void WRITE_MASTER()
{
    // Calls Dump_Send directly rather than Dump_Request, so no reply is recorded as owed.
    Model_Module::Dump_Send(0, DumpType::Master, DumpSource::EditBuffer, 0, 0, endOnly(), Model_Module::OpStore);
}

} // namespace DumpReq_Module

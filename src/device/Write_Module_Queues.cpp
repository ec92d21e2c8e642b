/*
 * Walks the numbered objects of a store and has each one put itself into a send queue, which is
 * then started or abandoned as a whole. Every public routine follows the same order: a fresh queue
 * in SendSpool, the walk, then one decision on its result. The queue is not passed to the objects,
 * so it has to be in SendSpool before the walk begins. The single-kind routines differ only in the
 * array they walk, except that programs also carry a flag for the last number.
 */
#include "device/Write_Module_Queues.h"

#include "device/SpoolClass.h"
#include "model/NQ4Class.h"


namespace {

// Bank ends of each kind.
constexpr int ProgramEnd = 2048;
// An end is the last number visited, not a count. Numbers index the array directly, so reaching
// 2048 takes an array of at least 2049 entries.
constexpr int MultiEnd = 2048;
constexpr int ChainEnd = 8100;
constexpr int KeyMapEnd = 5120;
constexpr int SampleEnd = 5120;
// One end serves five kinds: Patt_Vel, Patt_Shift, Arp_Obj, Patt_Int and Song.
constexpr int PatternEnd = 2560;
constexpr int AlgEnd = 2560;

void newQueue() { Write_Module::SendSpool = std::make_shared<SpoolClass>(); }

// A walk that could not reach its end sends nothing and takes back what it
// put into the whole-keyboard store.
void startOrAbandon(bool whole, int mode)
{
    // The local copy keeps this queue alive until Start or Abandon returns, even if SendSpool is
    // given another one meanwhile.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue)
        return;
    if (whole)
        queue->Start(mode);
    else
        queue->Abandon();
}

// Visits numbers first to last of one array; false, having stopped, at a
// number where the store holds no object.
template <typename T, typename Visit>
bool visit(const ObjectArray<T>& objects, int first, int last, Visit&& each)
{
    // Both ends are included. With 100 entries, a range of 98 to 102 visits 98 and 99, then fails
    // at 100, with those two already handed to the visitor. A range whose first is above its last
    // visits nothing and still succeeds.
    for (int number = first; number <= last; ++number) {
        if (number < 0 || std::size_t(number) >= objects.size())
            return false;
        each(objects[std::size_t(number)], number);
    }
    return true;
}

template <typename T>
bool queueRange(const ObjectArray<T>& objects, int first, int last, bool skipEqual)
{
    return visit(objects, first, last, [skipEqual](const T& object, int number) {
        object.Spool_Object(number, skipEqual);
    });
}

// With refreshLast set, only the program at last gets true: for 5 to 8, that is program 8.
bool queuePrograms(NQ4Class& store, int first, int last, bool skipEqual, bool refreshLast)
{
    return visit(store.Program, first, last, [=](const ObjProgramClass& program, int number) {
        program.Spool_Object(number, refreshLast && number == last, skipEqual);
    });
}

template <typename T>
void rangeQueue(const ObjectArray<T>& objects, int first, int last, bool skipEqual)
{
    newQueue();
    startOrAbandon(queueRange(objects, first, last, skipEqual), SpoolClass::Large);
}

template <typename T>
bool queueUser(const ObjectArray<T>& objects, int last)
{
    // A skipped object does not end the walk; only a number outside the array does.
    return visit(objects, 1, last, [](const T& object, int number) {
        if (!object.ROM && object.OK())
            object.Spool_Object_USER(number);
    });
}

} // namespace

namespace Write_Module {

void SpoolProgram_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    newQueue();
    startOrAbandon(queuePrograms(store, first, last, skipEqual, true), SpoolClass::Large);
}

void SpoolSetup_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Multi, first, last, skipEqual);
}
void SpoolFXChain_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.FXXChain, first, last, skipEqual);
}
void SpoolAlg_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Alg, first, last, skipEqual);
}
void SpoolKeyMap_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.KeyMap, first, last, skipEqual);
}
void SpoolSample_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Sample, first, last, skipEqual);
}
void SpoolPattShift_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Patt_Shift, first, last, skipEqual);
}
void SpoolPattVel_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Patt_Vel, first, last, skipEqual);
}
void SpoolPattInt_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Patt_Int, first, last, skipEqual);
}
void SpoolArp_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Arp_Obj, first, last, skipEqual);
}
void SpoolSong_ALL(NQ4Class& store, int first, int last, bool skipEqual)
{
    rangeQueue(store.Song, first, last, skipEqual);
}

void Spool_ALL(NQ4Class& store, bool skipEqual)
{
    newQueue();
    // The order of the operands is the order of queueing. The first kind that falls short stops
    // the chain, and the whole queue is abandoned, including the kinds already walked.
    const bool whole = queueRange(store.Multi, 1, MultiEnd, skipEqual)
        && queuePrograms(store, 1, ProgramEnd, skipEqual, false)
        && queueRange(store.FXXChain, 1, ChainEnd, skipEqual)
        && queueRange(store.KeyMap, 1, KeyMapEnd, skipEqual)
        && queueRange(store.Sample, 1, SampleEnd, skipEqual)
        && queueRange(store.Patt_Vel, 1, PatternEnd, skipEqual)
        && queueRange(store.Patt_Shift, 1, PatternEnd, skipEqual)
        && queueRange(store.Arp_Obj, 1, PatternEnd, skipEqual)
        && queueRange(store.Patt_Int, 1, PatternEnd, skipEqual)
        && queueRange(store.Song, 1, PatternEnd, skipEqual)
        && queueRange(store.Alg, 1, AlgEnd, skipEqual);
    startOrAbandon(whole, SpoolClass::Large);
}

void Spool_USER_ALL(NQ4Class& store)
{
    newQueue();
    const bool whole = queueUser(store.Multi, MultiEnd) && queueUser(store.Program, ProgramEnd)
        && queueUser(store.FXXChain, ChainEnd) && queueUser(store.Alg, AlgEnd);
    startOrAbandon(whole, SpoolClass::Mixed);
}

} // namespace Write_Module

// Storing an arrangement in the keyboard: the multi or the program and every
// ticked user object it uses, each under its destination number, through one
// send queue of whole stored objects; the program played into an edit buffer
// to be heard first; the objects fetched again for the list's reload.
#include "library/SetupArrangeClass.h"

#include "app/Declaration_Module.h"
#include "controls/Global_Module.h"
#include "device/BulkStore.h"
#include "device/DumpReq_Module.h"
#include "device/Off_Line_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "files/TaggedText.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "platform/Dialogs.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// One dependency of a zone as the send meets it: what it is stored as, the
// image it would store, whether the keyboard takes it from an arrangement at
// all, and how to queue it.
struct Dependency {
    int type = 0;
    int destination = 0;
    int old = 0;
    QString kindTag;
    int zone = 0;
    int layer = 0;
    const StoredObject* object = nullptr;
    bool storable = false;
    std::function<void(bool skipEqual)> queue;
};

using Visit = std::function<void(const Dependency&)>;

// The ticked dependencies of one zone with an old number, in the order they
// are sent: the program, its insert, aux 1 and aux 2 chains, then each
// layer's insert chain and algorithm. programDestination above 0 takes the
// program whatever its tick says, under that number (a program
// arrangement's own program). A factory chain or algorithm is left where
// every keyboard holds it, unless it was given another number: the
// references then point there, so a copy of it must be stored there.
void eachDependency(const SetupArrangeClass& a, int zone, int programDestination, const Visit& visit)
{
    using A = SetupArrangeClass;
    const auto z = std::size_t(zone);
    const int lastUserProgram = Global_Module::Bank_USER_Prg_end;
    if (a.IDP_PN[z] > 0 && (a.okIDP_PN[z] || programDestination > 0)) {
        const ObjProgramClass& program = a.ObjPrg[z];
        const int to = a.nIDP_PN[z] > 0 ? a.nIDP_PN[z]
                       : programDestination > 0 ? programDestination
                                                : a.IDP_PN[z];
        visit({TransferType::Program, to, a.IDP_PN[z], ArrangementKind::Program, zone, 0, &program,
               to > A::LastFactoryProgram && to <= lastUserProgram,
               [&program, to](bool skipEqual) { program.Spool_Object(to, true, skipEqual); }});
    }
    const auto chain = [&](const QString& kind, int layer, int old, int fresh, bool ticked,
                           const ObjFXChainClass& object) {
        if (old <= 0 || !ticked)
            return;
        const int to = A::Destination(old, fresh);
        visit({TransferType::FXChain, to, old, kind, zone, layer, &object, !object.ROM || to != old,
               [&object, to](bool skipEqual) { object.Spool_Object(to, skipEqual); }});
    };
    chain(ArrangementKind::Insert, 0, a.IDP_Ins[z], a.nIDP_Ins[z], a.okIDP_Ins[z], a.ObjFXins[z]);
    chain(ArrangementKind::Aux1, 0, a.IDP_Aux1[z], a.nIDP_Aux1[z], a.okIDP_Aux1[z], a.ObjFXaux1[z]);
    chain(ArrangementKind::Aux2, 0, a.IDP_Aux2[z], a.nIDP_Aux2[z], a.okIDP_Aux2[z], a.ObjFXaux2[z]);
    for (std::size_t l = 0; l < std::size_t(A::Layers); ++l) {
        chain(ArrangementKind::LayerInsert, int(l), a.IDL_Ins[z][l], a.nIDL_Ins[z][l], a.okIDL_Ins[z][l],
              a.ObjFXinsLR[z][l]);
        if (a.IDL_Alg[z][l] > 0 && a.okIDL_Alg[z][l]) {
            const ObjAlgClass& alg = a.Obj_Alg[z][l];
            const int old = a.IDL_Alg[z][l];
            const int to = A::Destination(old, a.nIDL_Alg[z][l]);
            visit({TransferType::Algorithm, to, old, ArrangementKind::LayerAlg, zone, int(l), &alg,
                   !alg.ROM || to != old, [&alg, to](bool skipEqual) { alg.Spool_Object(to, skipEqual); }});
        }
    }
}

using Pair = QPair<int, int>;

// The first destination that two different images would be stored under
// (or, for objects the send leaves in the keyboard, be pointed at): the
// second's references would lead to the first. 0 when there is none.
int clashingDestination(const SetupArrangeClass& a, const QList<int>& zones, int programDestination)
{
    QHash<Pair, QByteArray> images;
    int clash = 0;
    for (const int zone : zones) {
        eachDependency(a, zone, programDestination, [&](const Dependency& d) {
            const Pair pair{d.type, d.destination};
            const auto known = images.constFind(pair);
            if (known == images.cend())
                images.insert(pair, d.object->DATA);
            else if (*known != d.object->DATA && clash == 0)
                clash = d.destination;
        });
    }
    return clash;
}

// Queues the zones' dependencies, each (type, destination) once, in sending
// order; a pair counts as handled once met, queued or not.
void queueDependencies(const SetupArrangeClass& a, const QList<int>& zones, int programDestination, bool skipEqual)
{
    QSet<Pair> handled;
    for (const int zone : zones) {
        eachDependency(a, zone, programDestination, [&](const Dependency& d) {
            const Pair pair{d.type, d.destination};
            if (handled.contains(pair))
                return;
            if (d.storable)
                d.queue(skipEqual);
            handled.insert(pair);
        });
    }
}

// The write dialog asked the keyboard about the arrangement's own number
// only; where the send stores more (a zone's program at its new number, the
// chains and algorithms carried with a program), every object it stores goes
// through the question of every send of many, whatever the keyboard holds
// there. Nothing is queued while it is asked.
// None for No; where it goes ahead, what clears the numbers the write
// dialog did not ask about, held while the queue is filled and run (empty
// where the dialog's own clearance covers all).
std::optional<StoreGate::Clearance> mayStoreAll(int type, int number, const std::function<void()>& fill)
{
    const std::vector<BulkStore::Target> plan = BulkStore::Plan(fill);
    const bool alone = std::all_of(plan.begin(), plan.end(), [&](const BulkStore::Target& target) {
        return target.type == type && target.number == number;
    });
    if (alone)
        return StoreGate::Clearance();
    StoreGate::Clearance cleared = BulkStore::MayStore(plan);
    return cleared ? std::optional(std::move(cleared)) : std::nullopt;
}

QList<int> allZones()
{
    QList<int> zones;
    for (int z = 0; z < SetupArrangeClass::Zones; ++z)
        zones << z;
    return zones;
}

} // namespace

bool SetupArrangeClass::refuseMovedWithoutData(const QList<int>& zones, int programDestination) const
{
    // An object the editor holds no data for can be left where the keyboard
    // keeps it, but not moved: the references would point at a number the
    // send stores nothing under (a factory program the editor never
    // received, given a user number, is the common case).
    std::optional<Dependency> moved;
    for (const int zone : zones) {
        eachDependency(*this, zone, programDestination, [&](const Dependency& d) {
            if (!moved && d.storable && !d.object->OK() && d.destination != d.old)
                moved = d;
        });
    }
    if (!moved)
        return false;
    for (int row = 0; row < DepList.Count(); ++row) {
        const DependencyList::Row& r = DepList.At(row);
        if (r.kindTag == moved->kindTag && r.zone == moved->zone && r.layer == moved->layer) {
            showMissing(row);
            return true;
        }
    }
    Dialogs::message(QStringLiteral("Missing object data: ") + moved->kindTag + QLatin1Char(' ')
                     + QString::fromLatin1(TaggedText::Number4(moved->old)));
    return true;
}

bool SetupArrangeClass::refuseClash(const QList<int>& zones, int programDestination) const
{
    const int clash = clashingDestination(*this, zones, programDestination);
    if (clash == 0)
        return false;
    Dialogs::message(QStringLiteral(" ID# ") + QString::fromLatin1(TaggedText::Number4(clash))
                     + QStringLiteral(" is already assigned."));
    return true;
}

bool SetupArrangeClass::runQueue()
{
    // Held for the run: whatever the progress window does meanwhile, the
    // answer is this queue's.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue || queue->Count() == 0)
        return false;
    queue->Start(SpoolClass::Small);
    UpdateUserLists();
    return queue->Completed();
}

bool SetupArrangeClass::SendSetupArr(bool skipEqual)
{
    if (SetNo < 1 || !VerifyMe())
        return false;
    // The multi's zones point at their programs' new numbers and the
    // programs at their objects' new numbers before anything is compared
    // or queued: what is sent is what the references name.
    for (int z = 0; z < Zones; ++z) {
        if (nIDP_PN[std::size_t(z)] > 0)
            ObjSet.Change_Zone_Prg(z, nIDP_PN[std::size_t(z)]);
    }
    ApplyNewDest();
    const QList<int> zones = allZones();
    if (refuseClash(zones, 0) || refuseMovedWithoutData(zones, 0))
        return false;
    const auto fill = [&] {
        ObjSet.Spool_Object(SetNo, skipEqual);
        queueDependencies(*this, zones, 0, skipEqual);
    };
    const std::optional<StoreGate::Clearance> cleared = mayStoreAll(TransferType::Multi, SetNo, fill);
    if (!cleared)
        return false;
    // Where the multi is the current one, with edits never written, the
    // user chooses whether they stay or the multi is selected again.
    const std::optional<StoredChange::Kept> kept = StoredChange::AskMulti(SetNo);
    if (!kept)
        return false;
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool->Follow(TransferType::Multi, SetNo, StoredChange::Change::Written, *kept);
    fill();
    return runQueue();
}

bool SetupArrangeClass::SendProgramArr(bool skipEqual)
{
    if (SetNo < 1 || mCHAN < 0 || mCHAN >= Zones || !VerifyMe())
        return false;
    IDP_PN[std::size_t(mCHAN)] = SetNo;
    ApplyNewDest();
    if (refuseClash({mCHAN}, SetNo) || refuseMovedWithoutData({mCHAN}, SetNo))
        return false;
    const auto fill = [&] { queueDependencies(*this, {mCHAN}, SetNo, skipEqual); };
    const std::optional<StoreGate::Clearance> cleared = mayStoreAll(TransferType::Program, SetNo, fill);
    if (!cleared)
        return false;
    // The caller gives the current channel the program once it is stored;
    // the other channels that play the number are given it with it, and
    // those with edits never written may keep them.
    const std::optional<StoredChange::Kept> kept = StoredChange::Ask(SetNo, Declaration_Module::CUR_CHANNEL);
    if (!kept)
        return false;
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool->Follow(TransferType::Program, SetNo, StoredChange::Change::Written, *kept);
    fill();
    return runQueue();
}

void SetupArrangeClass::SendProgramAudit()
{
    if (mCHAN < 0 || mCHAN >= Zones || !VerifyMe())
        return;
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    IDP_PN[std::size_t(mCHAN)] = SetNo;
    ObjPrg[std::size_t(mCHAN)].Spool_PRG(0, Declaration_Module::CUR_CHANNEL);
    // Heard, not stored: no user list changes.
    if (Write_Module::SendSpool->Count() > 0)
        Write_Module::SendSpool->Start(SpoolClass::Small);
}

void SetupArrangeClass::UpdateUserLists()
{
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::MultiMode)
        KMAINView::Slot.run(&KMAINView::Hooks::ShowUserMultis);
    else if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode)
        KMAINView::Slot.run(&KMAINView::Hooks::ShowUserPrograms);
}

void SetupArrangeClass::ReloadObj(int type, int number)
{
    if (number == 0)
        return;
    switch (type) {
    case TransferType::Algorithm: DumpReq_Module::ASK_ROM_ALG(number); break;
    case TransferType::FXChain: DumpReq_Module::ASK_ROM_FXCHAIN(number); break;
    case TransferType::Program: DumpReq_Module::ASK_ROM_PROGRAM(number); break;
    default: break;
    }
    if (Program_Banks_Module::NQ4SET)
        Off_Line_Module::SetV_SetupSum(*Program_Banks_Module::NQ4SET);
}

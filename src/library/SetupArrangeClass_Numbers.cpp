// The arrangement's destination numbers: choosing one row's, testing that a
// number is not given twice, free and consecutive numbers, send flags, the
// check for missing data, and writing the chosen numbers into the copies.
#include "library/SetupArrangeClass.h"

#include "files/TaggedText.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using ArrangementKind::Dash;

// An entry holds number when it is its new number, or its old one while no
// new number is chosen.
bool takes(int oldNumber, int newNumber, int number)
{
    // Old 2100 with new 2300 holds 2300 only, so 2100 is open to other entries again; with new
    // still 0 it holds 2100.
    return newNumber == number || (newNumber == 0 && oldNumber == number);
}

// The first number after counter, up to last, that the store holds nothing
// at; 0 when none is left.
template <class Array>
int firstFree(const Array& array, int counter, int last)
{
    // The search starts one past counter, so a caller that passes back the last number found gets
    // ascending numbers without repeats.
    for (int number = counter + 1; number <= last; ++number) {
        // A number the store has no entry for is passed over, not counted as free; only an entry
        // that exists and holds no data qualifies.
        if (const auto* object = array.find(number); object && !object->OK())
            return number;
    }
    return 0;
}

} // namespace

// Applies the chooser's answer for one row. Below 1 changes nothing, two special codes lead to
// AssignUnused or MakeItSequential, and any other value is a plain number that has to pass the
// range and duplicate tests before it is kept.
void SetupArrangeClass::DestObj(const NQ4Class& store, const QString& kind, int current, int zone, int layer,
                                int row, const QString& text, const DestinationChooser& choose)
{
    const Entry which = EntryOf(kind);
    if (which == Entry::None || current == 0 || !choose)
        return;
    // Rows of chains and algorithms carry the dash in front of their text; the chooser is given
    // the text without it.
    const QString shown = text.startsWith(Dash) ? text.mid(Dash.size()) : text;
    const int chosen = choose(*this, kind, current, shown);
    if (chosen < 1)
        return;
    if (chosen == ChooserAssignUnused) {
        // All four chain kinds draw on one number space, so a request from any chain row renumbers
        // them together under the Insert group.
        const QString group = which == Entry::Program    ? ArrangementKind::Program
                              : which == Entry::LayerAlg ? ArrangementKind::LayerAlg
                                                         : ArrangementKind::Insert;
        AssignUnused(store, group);
        return;
    }
    // The starting number travels as the excess over the code: ChooserSequential + 1200 numbers
    // onward from 1200.
    if (chosen > ChooserSequential) {
        MakeItSequential(kind, zone, layer, chosen - ChooserSequential);
        return;
    }
    if ((which == Entry::LayerAlg && chosen > LastAlg) || (ChainEntry(which) && chosen > LastChain))
        return;
    if (CheckForObj(kind, chosen, zone, layer)) {
        Dialogs::message(QStringLiteral(" ID# ") + QString::fromLatin1(TaggedText::Number4(chosen))
                         + QStringLiteral(" is already assigned."));
        return;
    }
    // The entry's pointers lead into the number arrays, so writing through fresh sets what
    // ApplyNewDest and the send read later.
    const EntryRef ref = entry(which, zone, layer);
    if (!ref.old || chosen == *ref.old)
        return;
    *ref.fresh = chosen;
    // The list keeps its own shown number; without this call the row would go on showing the
    // previous choice.
    DepList.SetShownNew(row, chosen);
}

// Tells whether another entry already holds number, by its new number or, lacking one, its old
// one. Programs, algorithms and chains are compared only among their own, so the same number may
// serve one of each.
bool SetupArrangeClass::CheckForObj(const QString& kind, int number, int zone, int layer) const
{
    const Entry which = EntryOf(kind);
    // Unused entries hold 0 as both old and new number, so a search for 0 would match every one of
    // them.
    if (number < 1 || which == Entry::None)
        return false;
    if (which == Entry::Program) {
        for (int z = 0; z < Zones; ++z) {
            if (z != zone && takes(IDP_PN[std::size_t(z)], nIDP_PN[std::size_t(z)], number))
                return true;
        }
        return false;
    }
    // For a layer's own entry the whole zone and the same layer of every
    // zone stand aside, not the entry alone.
    const auto crossed = [&](int z, int l) { return z == zone || l == layer; };
    if (which == Entry::LayerAlg) {
        for (int z = 0; z < Zones; ++z) {
            for (int l = 0; l < Layers; ++l) {
                if (!crossed(z, l) && takes(IDL_Alg[std::size_t(z)][std::size_t(l)], nIDL_Alg[std::size_t(z)][std::size_t(l)], number))
                    return true;
            }
        }
        return false;
    }
    // The four chain kinds share one number space.
    for (int z = 0; z < Zones; ++z) {
        const auto zi = std::size_t(z);
        const struct {
            Entry kind;
            int old;
            int fresh;
        } chains[] = {{Entry::Insert, IDP_Ins[zi], nIDP_Ins[zi]},
                      {Entry::Aux1, IDP_Aux1[zi], nIDP_Aux1[zi]},
                      {Entry::Aux2, IDP_Aux2[zi], nIDP_Aux2[zi]}};
        for (const auto& chain : chains) {
            // Only the entry itself is left out here: an aux 1 chain still collides with the
            // insert chain of its own zone. A layer's insert chain matches none of these three
            // kinds, so it is compared with all of them, its own zone's included.
            if (!(chain.kind == which && z == zone) && takes(chain.old, chain.fresh, number))
                return true;
        }
        for (int l = 0; l < Layers; ++l) {
            const auto li = std::size_t(l);
            // The wider exemption holds for layer entries only; a zone's insert or aux chain is
            // compared with every layer, those of its own zone too.
            if (which == Entry::LayerInsert && crossed(z, l))
                continue;
            if (takes(IDL_Ins[zi][li], nIDL_Ins[zi][li], number))
                return true;
        }
    }
    return false;
}

// Hands free store numbers to one group's user objects, zone by zone. Each entry gets a number of
// its own, even where two zones name the same old one.
void SetupArrangeClass::AssignUnused(const NQ4Class& store, const QString& group)
{
    if (DepList.Count() == 0)
        return;
    // Only the shown numbers are cleared, for all groups; the arrays keep theirs, and Reset_NewIDs
    // at the end shows them again.
    for (int row = 0; row < DepList.Count(); ++row)
        DepList.SetShownNew(row, 0);
    const Entry which = EntryOf(group);
    // Programs up to 1024 are the keyboard's own and are never stored from
    // an arrangement: handing one out would point the multi at a program
    // the send leaves as it is.
    int programs = LastFactoryProgram;
    int chains = 0;
    // Algorithm 1 is never handed out.
    int algs = 1;
    // An entry no free number is left for keeps its new number.
    const auto give = [](int& fresh, int& counter, int found) {
        // Moving the counter along with the number keeps two entries from getting the same one: if
        // 3 is the first free chain, the next search begins at 4. The store itself still shows 3
        // as empty.
        if (found > 0) {
            fresh = found;
            counter = found;
        }
    };
    // Factory objects keep their numbers: every keyboard holds them there,
    // and a new number would make the send store a copy of one in a user
    // slot.
    for (int z = 0; z < Zones; ++z) {
        const auto zi = std::size_t(z);
        if (which == Entry::Program && IDP_PN[zi] > LastFactoryProgram)
            give(nIDP_PN[zi], programs, firstFree(store.Program, programs, LastProgram));
        if (which == Entry::Insert) {
            // The tuples are copies, so the new number is held as a pointer; giving through it
            // reaches the array.
            for (auto [old, fresh, rom] : {std::tuple{IDP_Ins[zi], &nIDP_Ins[zi], ObjFXins[zi].ROM},
                                           std::tuple{IDP_Aux1[zi], &nIDP_Aux1[zi], ObjFXaux1[zi].ROM},
                                           std::tuple{IDP_Aux2[zi], &nIDP_Aux2[zi], ObjFXaux2[zi].ROM}}) {
                if (old > 0 && !rom)
                    give(*fresh, chains, firstFree(store.FXXChain, chains, LastChain));
            }
        }
        for (int l = 0; l < Layers; ++l) {
            const auto li = std::size_t(l);
            // Gathering set the number to 0 for layers without FX of their own, so these use up no
            // free number.
            if (which == Entry::Insert && IDL_Ins[zi][li] > 0 && !ObjFXinsLR[zi][li].ROM)
                give(nIDL_Ins[zi][li], chains, firstFree(store.FXXChain, chains, LastChain));
            if (which == Entry::LayerAlg && IDL_Alg[zi][li] > 0 && !Obj_Alg[zi][li].ROM)
                give(nIDL_Alg[zi][li], algs, firstFree(store.Alg, algs, LastAlg));
        }
    }
    Reset_NewIDs();
}

// Numbers entries upward from first, beginning at the given one. Programs run through the zones,
// chains and algorithms through the list's rows, and numbers already in use are not skipped.
void SetupArrangeClass::MakeItSequential(const QString& kind, int zone, int layer, int first)
{
    const Entry which = EntryOf(kind);
    int count = 0;
    if (which == Entry::Program) {
        if (first > LastProgram)
            return;
        for (int z = std::max(zone, 0); z < Zones; ++z) {
            // With first at LastProgram - 1, two zones get numbers and every later zone falls back
            // to 0, meaning no new number.
            if (first + count <= LastProgram)
                nIDP_PN[std::size_t(z)] = first + count++;
            else
                nIDP_PN[std::size_t(z)] = 0;
        }
    } else if (ChainEntry(which) || which == Entry::LayerAlg) {
        const int last = which == Entry::LayerAlg ? LastAlg : LastChain;
        if (first > last)
            return;
        // Stays at the top row when no row matches the kind, zone and layer.
        int start = 0;
        for (int row = 0; row < DepList.Count(); ++row) {
            const DependencyList::Row& r = DepList.At(row);
            if (r.kindTag == kind && r.zone == zone && r.layer == layer) {
                start = row;
                break;
            }
        }
        for (int row = start; row < DepList.Count(); ++row) {
            const DependencyList::Row& r = DepList.At(row);
            const Entry rowKind = EntryOf(r.kindTag);
            // Chain kinds are counted together in list order: from 1200, a zone's insert, aux 1
            // and first layer insert rows become 1200, 1201 and 1202 if they follow one another.
            const bool counted = which == Entry::LayerAlg ? rowKind == Entry::LayerAlg : ChainEntry(rowKind);
            if (!counted)
                continue;
            const EntryRef ref = entry(rowKind, r.zone, r.layer);
            if (!ref.old || (which == Entry::LayerAlg && *ref.old <= 0))
                continue;
            // Past the last number an entry keeps the new number it had, unlike the programs
            // above, which are set to 0.
            if (first + count <= last)
                *ref.fresh = first + count;
            ++count;
        }
    }
    Reset_NewIDs();
}

// Copies the new numbers from the arrays to the list. A row whose entry has none is left
// untouched, which is why AssignUnused blanks the rows beforehand.
void SetupArrangeClass::Reset_NewIDs()
{
    for (int row = 0; row < DepList.Count(); ++row) {
        const DependencyList::Row& r = DepList.At(row);
        const EntryRef ref = entry(EntryOf(r.kindTag), r.zone, r.layer);
        if (ref.fresh && *ref.fresh > 0)
            DepList.SetShownNew(row, *ref.fresh);
    }
}

// Drops every choice in both places that hold it, the list and the arrays. Old numbers and ticks
// stay, so each entry counts under its old number again.
void SetupArrangeClass::ClearAllnewdest()
{
    for (int row = 0; row < DepList.Count(); ++row)
        DepList.SetShownNew(row, 0);
    for (auto* zones : {&nIDP_PN, &nIDP_Ins, &nIDP_Aux1, &nIDP_Aux2})
        zones->fill(0);
    for (auto* layers : {&nIDL_Ins, &nIDL_Alg}) {
        for (auto& zone : *layers)
            zone.fill(0);
    }
}

void SetupArrangeClass::EditSelectAll(bool select)
{
    for (int row = 0; row < DepList.Count(); ++row) {
        // A row without data cannot be sent, so it is never ticked for it.
        const bool send = select && DepList.At(row).status != DependencyList::Missing;
        DepList.SetSend(row, send);
        const DependencyList::Row& r = DepList.At(row);
        // The tick is kept twice: the list shows it, while the send reads the flag set here.
        ObjEnable(r.kindTag, r.zone, r.layer, send);
    }
}

// Collects the text of every row without data in list order, ticked or not; an empty result means
// nothing is missing.
QStringList SetupArrangeClass::MissingRows() const
{
    QStringList rows;
    for (int row = 0; row < DepList.Count(); ++row) {
        if (DepList.At(row).status == DependencyList::Missing)
            rows << rowText(row);
    }
    return rows;
}

QString SetupArrangeClass::rowText(int row) const
{
    return DepList.Text(row, DependencyList::Kind) + QLatin1Char(' ') + DepList.Text(row, DependencyList::CurrentId)
         + QLatin1Char(' ') + DepList.Text(row, DependencyList::Object);
}

void SetupArrangeClass::ObjEnable(const QString& kind, int zone, int layer, bool enabled)
{
    // A kind without an entry yields no send pointer, and the call then does nothing.
    if (const EntryRef ref = entry(EntryOf(kind), zone, layer); ref.send)
        *ref.send = enabled;
}

bool SetupArrangeClass::VerifyMe() const
{
    // The list becomes visible only at the end of a successful gathering or import, so a send
    // before that is refused without a message.
    if (!DepList.Visible())
        return false;
    for (int row = 0; row < DepList.Count(); ++row) {
        // Ticks play no part: one row without data stops the whole send, and only the first such
        // row is reported.
        if (DepList.At(row).status != DependencyList::Missing)
            continue;
        showMissing(row);
        return false;
    }
    return true;
}

void SetupArrangeClass::showMissing(int row) const
{
    Dialogs::message(QStringLiteral("Missing object data: ") + rowText(row));
}

// Writes the chosen numbers into the gathered programs' images; a 0 leaves the reference as it
// was. The sends call it before comparing images for clashes, since the changed image is what gets
// stored. A program's own new number is not written here: SendSetupArr puts it into the multi's
// zone.
void SetupArrangeClass::ApplyNewDest()
{
    for (int z = 0; z < Zones; ++z) {
        const auto zi = std::size_t(z);
        ObjProgramClass& program = ObjPrg[zi];
        if (nIDP_Ins[zi] > 0)
            program.Change_Insert(nIDP_Ins[zi]);
        if (nIDP_Aux1[zi] > 0)
            program.Change_AUX1(nIDP_Aux1[zi]);
        if (nIDP_Aux2[zi] > 0)
            program.Change_AUX2(nIDP_Aux2[zi]);
        // Layers are passed on counted from 0, as in the arrays; only the list's labels count from
        // 1.
        for (int l = 0; l < Layers; ++l) {
            const auto li = std::size_t(l);
            if (nIDL_Ins[zi][li] > 0)
                program.Change_LayInsert(l, nIDL_Ins[zi][li]);
            if (nIDL_Alg[zi][li] > 0)
                program.Change_LayAlg(l, nIDL_Alg[zi][li]);
        }
    }
}

#include "organ/GEN_DW6Layer_Module.h"

#include "app/MacModule.h"
#include "model/NQ4ProgClass.h"
#include "model/NameBlanks.h"
#include "platform/Dialogs.h"

#include <QRandomGenerator>

#include <cmath>

namespace GEN_DW6Layer_Module {

namespace {

constexpr int LastKid = KidCount - 1;

// The parent's name made exactly 16 bytes: blanks at the end, or cut.
QByteArray nameOf(const NQ4ProgClass& parent)
{
    QByteArray name = parent.ProgramName();
    MacModule::NameStr(name, NameLength);
    return name;
}

} // namespace

int BreedValue(int function, int k, int a, int b, int min, int max, const std::function<int(int, int)>& draw)
{
    switch (function) {
    case Morph:
        // The quotient in double precision, then floored: for every
        // difference the rows allow this is the exact integer quotient
        // floored, so child 0 is Mommy and child 127 the second parent.
        return a + int(std::floor(double(b - a) * (double(k) / double(LastKid))));
    case Mix:
    case Mutate:
        // Mutate's "a + (parent - a)" is the parent drawn, as in Mix.
        return draw(0, 1) == 0 ? a : b;
    case Random:
        return draw(min, max);
    default:
        return a;
    }
}

bool Usable(const QByteArray& organBlock) { return organBlock.size() >= NeededOrganBytes; }

MakeKidsResult MakeKids(const NQ4ProgClass& mommy, const NQ4ProgClass& daddy)
{
    // A block too short to hold row 87 counts as no block at all: nothing is
    // read or written past a block's end.
    const bool mommyUsable = Usable(mommy.DAT_K);
    const bool daddyUsable = Usable(daddy.DAT_K);
    if (!mommyUsable && !daddyUsable) {
        Dialogs::message(QStringLiteral("Select Mommy and Daddy!"));
        return MakeKidsResult::NoParents;
    }
    if (!mommyUsable || !daddyUsable)
        return MakeKidsResult::OneParentMissing;
    DW6_Generator(mommy, daddy, G_Function);
    return MakeKidsResult::Bred;
}

void DW6_Generator(const NQ4ProgClass& mommy, const NQ4ProgClass& daddy, int function)
{
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    const std::function<int(int, int)> draw = RandomDraw ? RandomDraw : [&generator](int low, int high) {
        return low + int(generator.bounded(quint32(high - low + 1)));
    };

    GEN_DW6Layer(0, mommy.DAT_K);
    GEN_DW6Layer(1, daddy.DAT_K);
    std::array<std::array<int, RowCount>, 2> parents{};
    parents[0] = DW6_PValue[0];
    for (int row = 0; row < RowCount; ++row) {
        const std::size_t r = std::size_t(row);
        parents[1][r] = G_Destin == ToMinimum ? DW6_Min[r] : G_Destin == ToMaximum ? DW6_Max[r] : DW6_PValue[1][r];
    }
    // After the destination: a child's name always lies between the two
    // parents' names.
    const QByteArray mommyName = nameOf(mommy);
    const QByteArray daddyName = nameOf(daddy);
    for (int i = 0; i < NameLength; ++i) {
        parents[0][std::size_t(FirstNameRow + i)] = quint8(mommyName[i]);
        parents[1][std::size_t(FirstNameRow + i)] = quint8(daddyName[i]);
    }

    NQ4ProgClass work;
    work.CopyFrom_DW6(mommy.DAT_K);
    GEN_DW6View::Slot.run(&GEN_DW6View::Hooks::EraseGenBar);
    // The children are built aside and put in place together, so nothing
    // ever sees a run half done.
    std::array<std::unique_ptr<NQ4ProgClass>, KidCount> kids;
    for (int k = 0; k < KidCount; ++k) {
        KBGenBar(k);
        DW6_GenName = QByteArray(NameLength, '\0');
        for (int row = 0; row < RowCount; ++row) {
            const std::size_t r = std::size_t(row);
            if (DW6_Excl[r] || DW6_Label[r].isEmpty())
                continue;
            int x = BreedValue(function, k, parents[0][r], parents[1][r], DW6_Min[r], DW6_Max[r], draw);
            if (x > DW6_Max[r])
                x = DW6_Max[r];
            if (x < DW6_Min[r])
                x = DW6_Min[r];
            GEN_UpdateDW6(work, row, x);
        }
        auto kid = std::make_unique<NQ4ProgClass>();
        kid->CopyFrom_NQ4ProgClass(mommy);
        kid->CopyFrom_DW6(work.DAT_K);
        kid->pName = NameBlanks::Trimmed(DW6_GenName);
        kids[std::size_t(k)] = std::move(kid);
    }
    PCRGEN_DW6 = std::move(kids);
    GEN_DW6View::Slot.run(&GEN_DW6View::Hooks::EraseGenBar);
}

std::array<BarSegment, 2> GenBarSegments(int k)
{
    return {{{4 * k, 0, 2, 6, 183, 145, 13}, {4 * k, 1, 2, 4, 238, 188, 17}}};
}

void KBGenBar(int k) { GEN_DW6View::Slot.run(&GEN_DW6View::Hooks::GenBar, k); }

} // namespace GEN_DW6Layer_Module

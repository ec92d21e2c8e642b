/*
 * Hands the bred children and the top offspring to the window, the current channel and the
 * library. Children belong to PCRGEN_DW6 and are all replaced by the next breeding run, so a
 * pointer from kid() must not be kept across one. Top offspring are held in
 * Declaration_Module::TopKids as rendered images, independent of the children, and therefore
 * outlast later runs.
 */
#include "organ/GEN_DW6Layer_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "library/Lib_Prg_Module.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/STCollection.h"

namespace GEN_DW6Layer_Module {

namespace {

// Out Gain sits in bytes 54 (high) and 55 (low) of the common block.
constexpr int OutGainHigh = 54;
constexpr int OutGainLow = 55;

// Null for an index outside 0 to 127 and for each child before the first run, so callers test the
// pointer alone.
NQ4ProgClass* kid(int i)
{
    return i >= 0 && i < KidCount ? PCRGEN_DW6[std::size_t(i)].get() : nullptr;
}

// A top offspring is held as its stored image, one byte a character.
QByteArray imageOf(const QString& item) { return item.toLatin1(); }

// An empty result means there is no such offspring, or no store at all.
QByteArray topOffspring(int k)
{
    const STCollection* store = Declaration_Module::TopKids.get();
    if (!store || k < 0 || k >= store->Count || k >= store->Item.size())
        return {};
    return imageOf(store->Item[k]);
}

} // namespace

QList<QStringList> KidRows()
{
    QList<QStringList> rows;
    for (int k = 0; k < KidCount; ++k) {
        const NQ4ProgClass* child = kid(k);
        // A missing child still gets a row with an empty name, which keeps list row k equal to
        // child k.
        rows.append({QString::number(k + 1), child ? QString::fromLatin1(child->pName) : QString()});
    }
    return rows;
}

bool SelectTheKid(int i)
{
    const NQ4ProgClass* child = kid(i);
    if (!child || G_SendType != 0)
        return false;
    child->Send(Declaration_Module::CUR_CHANNEL, 0, true);
    return true;
}

void SetKidOutGain(int i, int value)
{
    NQ4ProgClass* child = kid(i);
    if (!child || child->DAT_C.size() <= OutGainLow)
        return;
    // The high byte carries only the sign, so the value has to lie within -256 to 255: -3 is
    // stored as 255, 253 and 12 as 0, 12.
    child->DAT_C[OutGainHigh] = char(value < 0 ? 255 : 0);
    child->DAT_C[OutGainLow] = char(value < 0 ? value + 256 : value);
}

void SetExclusions(const std::array<bool, GridLines>& boxes)
{
    // Box i belongs to grid line i, but the flag is kept by row id: box 0 sets the flag of row 85.
    for (int line = 0; line < GridLines; ++line)
        DW6_Excl[std::size_t(Grid[std::size_t(line)].row)] = boxes[std::size_t(line)];
}

QList<QByteArray> MoveToTopOffspring(const QList<int>& selectedRows)
{
    QList<QByteArray> names;
    // Walking the children instead of the selection gives row order, adds a row selected twice
    // only once and ignores rows out of range.
    for (int row = 0; row < KidCount; ++row) {
        const NQ4ProgClass* child = kid(row);
        if (!child || !selectedRows.contains(row))
            continue;
        auto& store = Declaration_Module::TopKids;
        if (!store)
            store = std::make_unique<STCollection>();
        // Latin-1 maps each byte value to one character and back, so imageOf can recover the
        // image.
        store->Add(QString::fromLatin1(child->Render_Obj()));
        names.append(child->pName);
    }
    return names;
}

QList<QByteArray> TopOffspringNames()
{
    QList<QByteArray> names;
    const STCollection* store = Declaration_Module::TopKids.get();
    for (int k = 0; store && k < store->Count; ++k) {
        // The first 16 bytes of the image are the name's, filled with zero
        // bytes behind a short name.
        const QByteArray name = topOffspring(k).left(NameLength);
        // A name that fills all 16 bytes has no zero byte and is taken whole.
        const qsizetype end = name.indexOf('\0');
        names.append(end < 0 ? name : name.left(end));
    }
    return names;
}

void ClearTopOffspring() { Declaration_Module::TopKids.reset(); }

bool SelectTopOffspring(int k)
{
    const QByteArray image = topOffspring(k);
    if (image.isEmpty())
        return false;
    // The image goes back through the stored form into a full program, because Send belongs to
    // NQ4ProgClass.
    ObjProgramClass stored;
    stored.CopyFrom(image);
    NQ4ProgClass program;
    program.CopyFrom_Obj(stored);
    program.Send(Declaration_Module::CUR_CHANNEL, 0, true);
    return true;
}

void AddTopOffspringToLibrary(int category)
{
    const STCollection* store = Declaration_Module::TopKids.get();
    for (int k = 0; store && k < store->Count; ++k) {
        ObjProgramClass stored;
        stored.CopyFrom(topOffspring(k));
        Lib_Prg_Module::Add_Program_To_Lib(stored, category);
    }
}

QStringList TopMenuItems()
{
    // The order must match TopMenuEntry: the "-" entry takes index 1, which is why ClearTop is 2.
    return {QStringLiteral("Add  Top Offsprings to a Program Librarian category: "), QStringLiteral("-"),
            QStringLiteral("Clear Top Offspring")};
}

} // namespace GEN_DW6Layer_Module

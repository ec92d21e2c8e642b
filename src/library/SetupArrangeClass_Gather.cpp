// Gathering an arrangement: a zone's program and every chain and algorithm it
// uses, taken from an object store or read back from an arrangement text,
// each with its row in the dependency list.
#include "library/SetupArrangeClass.h"

#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <algorithm>
#include <optional>

namespace {

using Row = DependencyList::Row;

using ArrangementKind::Dash;

QString statusOf(const StoredObject& object)
{
    if (!object.OK())
        return DependencyList::Missing;
    return object.ROM ? QStringLiteral("ROM") : QStringLiteral("USER");
}

// Two images are the same object when they hold the same bytes; a number the
// factory store has no entry for holds no factory object.
bool sameImage(const StoredObject& object, const StoredObject* factoryObject)
{
    return object.DATA == (factoryObject ? factoryObject->DATA : QByteArray());
}

// Takes object number from the source unless the number is out of range, and
// tells a factory object by its bytes.
template <class Object, class Source, class FactoryArray>
void takeCopy(Object& copy, int number, bool inRange, const Source& source, const FactoryArray& factoryObjects)
{
    copy = Object();
    if (inRange)
        source(number, copy);
    copy.ROM = sameImage(copy, factoryObjects.find(number));
}

// The row of a gathered chain or algorithm; a copy without data shows no
// text and "!".
Row objectRow(const QString& label, const QString& kind, int zone, int layer, int number, const StoredObject& copy,
              const QString& text)
{
    Row row;
    row.label = label;
    row.number = number;
    row.kindTag = kind;
    row.zone = zone;
    row.layer = layer;
    if (copy.OK())
        row.object = Dash + text;
    row.status = statusOf(copy);
    return row;
}

// What stands between the numbered tags of the kind's record number; empty
// when the record is not there whole. A record holding another tag of its
// kind was found across a damage (a tag or number lost joins it to the
// next record), so none of it is taken.
QByteArray recordContent(int type, int number, const QByteArray& text)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    const QByteArray digits = TaggedText::Number4(number);
    const QByteArray content
        = NQ4_File_Module::GET_DATA_FROM_FILE(kind->recordOpen + digits, kind->recordClose + digits, text);
    if (content.contains(kind->recordOpen) || content.contains(kind->recordClose))
        return {};
    return content;
}

// The number of the text's first record of a kind, as its opening tag's
// four digits spell it; nothing when the tag is missing or its digits are
// damaged.
std::optional<int> firstRecordNumber(int type, const QByteArray& text)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    const QByteArray open(kind->recordOpen);
    const qsizetype at = text.indexOf(open);
    const int number = at < 0 ? -1 : TaggedText::Number4At(text, at + open.size());
    if (number < 0)
        return std::nullopt;
    return number;
}

// Only damaged data names a number beyond the store's entries (chains above
// 8120, programs and algorithms above 5120): such an object is taken as one
// without data rather than read under a number that merely looks alike.
bool chainNumber(int number) { return number <= NQ4Class::LastLongEntry; }
bool objectNumber(int number) { return number >= 0 && number <= NQ4Class::LastEntry; }

} // namespace

// ---- Sources ------------------------------------------------------------------

SetupArrangeClass::ChainSource SetupArrangeClass::chainsOfStore(const NQ4Class& store) const
{
    return [&store](int number, ObjFXChainClass& into) {
        const ObjFXChainClass* found = store.FXXChain.find(number);
        into.CopyFrom(found ? found->DATA : QByteArray());
    };
}

SetupArrangeClass::AlgSource SetupArrangeClass::algsOfStore(const NQ4Class& store) const
{
    return [&store](int number, ObjAlgClass& into) {
        const ObjAlgClass* found = store.Alg.find(number);
        into.CopyFrom(found ? found->DATA : QByteArray());
    };
}

SetupArrangeClass::ChainSource SetupArrangeClass::chainsOfText() const
{
    return [this](int number, ObjFXChainClass& into) {
        into.U_Format_FXC(recordContent(TransferType::FXChain, number, ArrData));
    };
}

SetupArrangeClass::AlgSource SetupArrangeClass::algsOfText() const
{
    return [this](int number, ObjAlgClass& into) {
        into.CopyFrom(NQ4_File_Module::U_Format_NQ4_Alg_One(ArrData, number));
    };
}

// ---- Rows -----------------------------------------------------------------------

void SetupArrangeClass::Ad_Program(int zone)
{
    if (zone < 0 || zone >= Zones)
        return;
    const auto z = std::size_t(zone);
    const ObjProgramClass& program = ObjPrg[z];
    readProgramNumbers(zone);

    Row row;
    row.label = ArrangementKind::Program + QString::number(zone + 1);
    row.number = IDP_PN[z];
    row.bold = true;
    row.kindTag = ArrangementKind::Program;
    row.zone = zone;
    const int number = IDP_PN[z];
    // The keyboard's own programs are listed by number, data or not; a
    // number outside every store only comes from damaged data.
    if (number > LastFactoryProgram || !objectNumber(number)) {
        if (program.OK() && objectNumber(number)) {
            row.object = program.DisplayName();
            row.status = QStringLiteral("USER");
        } else {
            row.status = DependencyList::Missing;
        }
    } else {
        row.object = program.DisplayName();
        row.status = QStringLiteral("ROM");
    }
    DepList.Append(row);
}

// The chain and layer numbers of the program at slot; at most 32 layers are
// read.
void SetupArrangeClass::readProgramNumbers(int slot)
{
    const auto z = std::size_t(slot);
    const ObjProgramClass& program = ObjPrg[z];
    IDP_Ins[z] = program.PAR_GET_Common(ObjProgramClass::InsertChainId);
    IDP_Aux1[z] = program.PAR_GET_Common(ObjProgramClass::Aux1ChainId);
    IDP_Aux2[z] = program.PAR_GET_Common(ObjProgramClass::Aux2ChainId);
    const int layers = std::min(program.FUN_Layer_Count(), Layers);
    IDP_PNLAYS[z] = layers - 1;
    for (int layer = 0; layer < layers; ++layer) {
        const auto l = std::size_t(layer);
        IDL_FXMode[z][l] = program.FUN_FX_Layer_Type(layer);
        IDL_Ins[z][l] = program.FUN_FX_Layer_ID(layer);
        IDL_Alg[z][l] = program.FUN_Alg_Layer_ID(layer);
    }
}

void SetupArrangeClass::addChain(int zone, Chain which, const ChainSource& source)
{
    if (zone < 0 || zone >= Zones)
        return;
    const auto z = std::size_t(zone);
    struct Place {
        int number;
        ObjFXChainClass& copy;
        const QString& label;
    };
    const Place place = which == Chain::Insert ? Place{IDP_Ins[z], ObjFXins[z], ArrangementKind::Insert}
                        : which == Chain::Aux1 ? Place{IDP_Aux1[z], ObjFXaux1[z], ArrangementKind::Aux1}
                                               : Place{IDP_Aux2[z], ObjFXaux2[z], ArrangementKind::Aux2};
    const int number = place.number;
    if (number <= 0)
        return;
    takeCopy(place.copy, number, chainNumber(number), source, factory().FXXChain);
    DepList.Append(objectRow(place.label, place.label, zone, 0, number, place.copy, place.copy.DisplayName()));
}

void SetupArrangeClass::addLayerChains(int zone, const ChainSource& source)
{
    if (zone < 0 || zone >= Zones)
        return;
    const auto z = std::size_t(zone);
    for (int layer = 0; layer <= std::min(IDP_PNLAYS[z], Layers - 1); ++layer) {
        const auto l = std::size_t(layer);
        const int number = IDL_Ins[z][l];
        // Only a layer with FX of its own plays its insert chain: any other
        // layer's number stays in the image but is no dependency.
        if (IDL_FXMode[z][l] != 1 || number <= 0) {
            IDL_Ins[z][l] = 0;
            continue;
        }
        ObjFXChainClass& copy = ObjFXinsLR[z][l];
        takeCopy(copy, number, chainNumber(number), source, factory().FXXChain);
        DepList.Append(objectRow(ArrangementKind::LayerInsert + QString::number(layer + 1), ArrangementKind::LayerInsert,
                                 zone, layer, number, copy, copy.DisplayName()));
    }
}

void SetupArrangeClass::addLayerAlgs(int zone, const AlgSource& source)
{
    if (zone < 0 || zone >= Zones)
        return;
    const auto z = std::size_t(zone);
    for (int layer = 0; layer <= std::min(IDP_PNLAYS[z], Layers - 1); ++layer) {
        const auto l = std::size_t(layer);
        const int number = IDL_Alg[z][l];
        if (number <= 0)
            continue;
        ObjAlgClass& copy = Obj_Alg[z][l];
        takeCopy(copy, number, objectNumber(number), source, factory().Alg);
        DepList.Append(objectRow(ArrangementKind::LayerAlg + QString::number(layer + 1), ArrangementKind::LayerAlg, zone,
                                 layer, number, copy, QStringLiteral("Layer %1 Alg").arg(layer + 1)));
    }
}

// ---- From a store -------------------------------------------------------------

void SetupArrangeClass::Ad_ProgInsert(const NQ4Class& store, int zone) { addChain(zone, Chain::Insert, chainsOfStore(store)); }
void SetupArrangeClass::Ad_ProgAux1(const NQ4Class& store, int zone) { addChain(zone, Chain::Aux1, chainsOfStore(store)); }
void SetupArrangeClass::Ad_ProgAux2(const NQ4Class& store, int zone) { addChain(zone, Chain::Aux2, chainsOfStore(store)); }
void SetupArrangeClass::Ad_LayIns(const NQ4Class& store, int zone) { addLayerChains(zone, chainsOfStore(store)); }
void SetupArrangeClass::Ad_LayAlg(const NQ4Class& store, int zone) { addLayerAlgs(zone, algsOfStore(store)); }

void SetupArrangeClass::Ad__Zone(const NQ4Class& store, int zone, int number)
{
    if (zone < 0 || zone >= Zones)
        return;
    const auto z = std::size_t(zone);
    IDP_PN[z] = number;
    ObjPrg[z] = ObjProgramClass();
    if (const ObjProgramClass* found = store.Program.find(number); found && objectNumber(number))
        ObjPrg[z].CopyFrom(found->DATA);
    Ad_Program(zone);
    Ad_ProgInsert(store, zone);
    Ad_ProgAux1(store, zone);
    Ad_ProgAux2(store, zone);
    Ad_LayIns(store, zone);
    Ad_LayAlg(store, zone);
}

void SetupArrangeClass::Ad__ProgramEdit(const NQ4Class& store, int slot)
{
    if (slot < 0 || slot >= Zones)
        return;
    readProgramNumbers(slot);
    Ad_ProgInsert(store, slot);
    Ad_ProgAux1(store, slot);
    Ad_ProgAux2(store, slot);
    Ad_LayIns(store, slot);
    Ad_LayAlg(store, slot);
}

void SetupArrangeClass::tickAndShow()
{
    EditSelectAll(true);
    DepList.SetVisible(true);
}

void SetupArrangeClass::GatherSetup(const NQ4Class& store, int number)
{
    const ObjMultiClass* found = number != 0 ? store.Multi.find(number) : nullptr;
    GatherMulti(store, found ? found->DATA : QByteArray(), number);
}

void SetupArrangeClass::GatherMulti(const NQ4Class& store, const QByteArray& image, int number)
{
    Reset();
    SetID = number;
    ObjSet.CopyFrom(image);
    if (!ObjSet.OK())
        return;
    const int zones = std::min(ObjSet.FUN_Zone_Count(), Zones);
    for (int zone = 0; zone < zones; ++zone)
        Ad__Zone(store, zone, ObjSet.FUN_Zone_Program(zone));
    tickAndShow();
}

void SetupArrangeClass::GatherProgram(const NQ4Class& store, const QByteArray& image, int slot)
{
    if (slot < 0 || slot >= Zones)
        return;
    Reset();
    mCHAN = slot;
    ObjProgramClass& program = ObjPrg[std::size_t(slot)];
    program = ObjProgramClass();
    program.CopyFrom(image);
    if (!program.OK())
        return;
    Ad__ProgramEdit(store, slot);
    tickAndShow();
}

// ---- From an arrangement text -------------------------------------------------

void SetupArrangeClass::Im_ProgInsert(int zone) { addChain(zone, Chain::Insert, chainsOfText()); }
void SetupArrangeClass::Im_ProgAux1(int zone) { addChain(zone, Chain::Aux1, chainsOfText()); }
void SetupArrangeClass::Im_ProgAux2(int zone) { addChain(zone, Chain::Aux2, chainsOfText()); }
void SetupArrangeClass::Im_LayIns(int zone) { addLayerChains(zone, chainsOfText()); }
void SetupArrangeClass::Im_LayAlg(int zone) { addLayerAlgs(zone, algsOfText()); }

void SetupArrangeClass::Im__Zone(int zone, int number)
{
    if (zone < 0 || zone >= Zones)
        return;
    const auto z = std::size_t(zone);
    IDP_PN[z] = number;
    ObjPrg[z] = ObjProgramClass();
    if (objectNumber(number))
        // A damaged program is read as none: its row shows "!".
        ObjPrg[z].U_Format_PRG_Whole(recordContent(TransferType::Program, number, ArrData));
    Ad_Program(zone);
    Im_ProgInsert(zone);
    Im_ProgAux1(zone);
    Im_ProgAux2(zone);
    Im_LayIns(zone);
    Im_LayAlg(zone);
}

void SetupArrangeClass::Im__ProgramEdit(int slot)
{
    if (slot < 0 || slot >= Zones)
        return;
    readProgramNumbers(slot);
    Im_ProgInsert(slot);
    Im_ProgAux1(slot);
    Im_ProgAux2(slot);
    Im_LayIns(slot);
    Im_LayAlg(slot);
}

bool SetupArrangeClass::ImportSetup()
{
    // The multi is the first multi record, read only when its tags and
    // number are whole.
    const std::optional<int> number = firstRecordNumber(TransferType::Multi, ArrData);
    if (!number)
        return false;
    ObjMultiClass multi;
    multi.U_Format_STP(recordContent(TransferType::Multi, *number, ArrData));
    if (!multi.OK())
        return false;
    Reset();
    ObjSet.CopyFrom(multi.DATA);
    const int zones = std::min(ObjSet.FUN_Zone_Count(), Zones);
    for (int zone = 0; zone < zones; ++zone)
        Im__Zone(zone, ObjSet.FUN_Zone_Program(zone));
    tickAndShow();
    return true;
}

bool SetupArrangeClass::ImportProgram(int slot)
{
    if (slot < 0 || slot >= Zones)
        return false;
    // The program is the first program record, read only when its tags,
    // its number and its image are whole.
    const std::optional<int> number = firstRecordNumber(TransferType::Program, ArrData);
    if (!number || !objectNumber(*number))
        return false;
    ObjProgramClass program;
    program.U_Format_PRG_Whole(recordContent(TransferType::Program, *number, ArrData));
    if (!program.OK())
        return false;
    Reset();
    mCHAN = slot;
    ObjPrg[std::size_t(slot)] = program;
    Im__ProgramEdit(slot);
    tickAndShow();
    return true;
}

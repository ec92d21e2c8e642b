// Random texts go through the tagged text container and the record readers:
// the bank readers of every stored kind, the data-file loader's whole read, the stored multi, FX chain, program
// (current and older sectioned form) and algorithm records, the edited
// program's and the edited chain's records. Whatever the text, nothing reads
// or writes out of bounds, nothing is thrown, the bank readers find exactly
// what a plain search over the text, cut as the readers cut it, finds, an
// object is only ever filled with bytes that stood in the text, and a record
// written around any image reads back to that image.
#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/NQ4_File_Module_Clip.h"
#include "files/RecordCursor.h"
#include "files/RecordsLeftOut.h"
#include "files/TaggedText.h"
#include "model/FXChainClass.h"
#include "model/MultiZones.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredProgramImage.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

using fuzz::fail;

// The store the bank readers fill, with the factory programs the older
// program record is built on.
std::unique_ptr<fuzz::BaselineStore> baseline;

// The record search as plainly as it can be written: a real text that is
// really cut, searched from the cursor each time.
struct PlainParser {
    QByteArray text;
    qsizetype cursor = 0;
    qsizetype halfWay = 0;

    QByteArray extract(const TaggedText::TagKind& kind, int number)
    {
        const QByteArray digits = TaggedText::Number4(number);
        const qsizetype b = text.indexOf(kind.recordOpen + digits, std::max<qsizetype>(cursor, 1) - 1) + 1;
        const qsizetype d = text.indexOf(kind.recordClose + digits, cursor + 14) + 1;
        cursor = kind.type == 138 ? d : b;
        if (b > 0 && b < d && d - b - 14 > 0)
            return text.mid(b + 13, d - b - 14);
        return QByteArray();
    }
    void cut()
    {
        if (cursor >= halfWay && halfWay > 1000) {
            text = text.mid(halfWay - 101);
            halfWay = text.size() / 2;
            cursor = 0;
        }
    }
};

// The extractor against the plain search over the numbers the text names,
// each followed by one it does not name (which sends the search back to the
// start), in ascending order as the readers ask for them.
void extractAsThePlainSearch(const TaggedText::TagKind& kind, const QByteArray& text, const std::set<int>& named)
{
    Load_Obj_from_File_Module::Parser parser(text);
    PlainParser plain{text, 0, text.size() / 2};
    for (const int each : named) {
        for (const int number : {each, each + 1}) {
            if (number != each && named.count(number))
                continue;
            if (parser.Extract(kind.type, number) != plain.extract(kind, number))
                fail("a body differs from the plain search's", number);
            if (parser.GETINCX() != plain.cursor)
                fail("the cursor differs from the plain search's", number);
            parser.HalfWayCut();
            plain.cut();
            if (parser.HalfWay() != plain.halfWay || parser.LoadedDATA() != plain.text)
                fail("the cut differs from the plain search's", number);
        }
    }
}

// The kinds whose object keeps the record's bytes as they stand.
bool keepsTextBytes(int type) { return type != 138 && type != 149; }

// The readers' walk goes from one named number to the next: it takes the
// same bodies as a walk over every number of the kind would. That walk is
// slow, so it is made for one input in 32 (chosen by the text, so that a
// failing input fails again).
void walkAsEveryNumber(const TaggedText::TagKind& kind, const QByteArray& text)
{
    if (qHash(text) % 32 != 0)
        return;
    std::map<int, QByteArray> walked;
    Load_Obj_from_File_Module::Parser(text).Walk(kind.type, 1, kind.last,
                                                 [&walked](int number, const QByteArray& body) { walked[number] = body; });
    Load_Obj_from_File_Module::Parser every(text);
    std::map<int, QByteArray> all;
    for (int number = 1; number <= kind.last; ++number) {
        const QByteArray body = every.Extract(kind.type, number);
        if (!body.isEmpty())
            all[number] = body;
        every.HalfWayCut();
    }
    if (walked != all)
        fail("the walk over the named numbers took other bodies than one over every number", int(walked.size()));
}

// The kind's bank reader fills only numbers the text names, each with bytes
// of the text, and the load is undone afterwards.
void loadTheKind(const TaggedText::TagKind& kind, const QByteArray& text, const std::set<int>& named)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!Load_Obj_from_File_Module::LoadAll(kind.type, *store, text))
        fail("a reader returned false", 0);
    for (const int number : named) {
        const StoredObject* object = store->Entry(kind.type, number);
        if (!object || object->DATA.isEmpty() || baseline->Factory(kind.type, number))
            continue;
        if (keepsTextBytes(kind.type) && !text.contains(object->DATA))
            fail("an image holds bytes the text does not", number);
        if (kind.type == 149 && object->DATA.size() != 24)
            fail("an algorithm image is not 24 bytes", number);
    }
    // A number the text does not name keeps what it held.
    for (const int number : {0, 1, kind.last, kind.last + 1}) {
        const StoredObject* object = store->Entry(kind.type, number);
        if (object && !named.count(number) && !baseline->Factory(kind.type, number) && !object->DATA.isEmpty())
            fail("an object the text does not name was filled", number);
    }
    for (const int number : named)
        baseline->Restore(kind.type, number);
}

// A stored object's record written around the text as its image reads back
// to it when the text is an image of the kind laid out whole, unless the text
// holds the record's own end (its inner closing tag, outer closing tag and
// number), which nothing without escaping can carry, or is too short for the
// reader to take (a record under 100 bytes); an image not laid out whole never
// reads back. Read as a record itself, the text gives a whole image it
// holds, or nothing.
template <class Object>
void recordRoundTrips(const QByteArray& text, int number, QByteArray (Object::*write)(int) const,
                      void (Object::*read)(const QByteArray&), const char* innerClose, const char* outerClose,
                      bool (*whole)(const QByteArray&), const char* what)
{
    Object written;
    written.DATA = text;
    const QByteArray record = (written.*write)(number);
    Object readBack;
    (readBack.*read)(record);
    const bool carried = record.size() >= 100 && !text.isEmpty() && whole(text)
                      && !text.contains(innerClose + QByteArray(outerClose) + TaggedText::Number4(number));
    if (carried && readBack.DATA != text)
        fail(what, number);
    if (!readBack.DATA.isEmpty() && !whole(readBack.DATA))
        fail("a record gave an image not laid out whole", number);
    Object fromText;
    (fromText.*read)(text);
    if (!fromText.DATA.isEmpty() && (!text.contains(fromText.DATA) || !whole(fromText.DATA)))
        fail("a record gave an image the text does not hold, or not whole", number);
}

void readStoredRecords(const QByteArray& text, int number)
{
    recordRoundTrips(text, number, &ObjMultiClass::Format_STP, &ObjMultiClass::U_Format_STP, "<Set*-Dat*",
                     "<Set**Dat*", &MultiZones::Whole, "a multi record did not read back");
    recordRoundTrips(text, number, &ObjFXChainClass::Format_FXC, &ObjFXChainClass::U_Format_FXC, "<FX*-*Data",
                     "<FX***Data", &ObjFXChainClass::Whole, "an FX chain record did not read back");
    // The whole program record of the file roads: an image it gives is laid
    // out whole.
    ObjProgramClass wholeRead;
    if (wholeRead.U_Format_PRG_Whole(text) != !wholeRead.DATA.isEmpty()
        || (!wholeRead.DATA.isEmpty() && !ProgramImage::Whole(wholeRead.DATA)))
        fail("a program record's whole read gave an image not laid out whole", number);

    // The program record, current or older: an image of the current form
    // comes from the text, and one built from older sections holds 1 to 32
    // layers.
    ObjProgramClass program;
    program.U_Format_PRG(text);
    if (!text.contains("Prog_Dat*>") && !program.DATA.isEmpty()
        && (program.FUN_Layer_Count() < 1 || program.FUN_Layer_Count() > 32))
        fail("an older program record built a program outside 1 to 32 layers", program.FUN_Layer_Count());
    ObjProgramClass older;
    older.U_Format_PRG_Old(text);
    ObjProgramClass current;
    current.DATA = text;
    ObjProgramClass readBack;
    readBack.U_Format_PRG(current.Format_PRG(number));
    if (text.size() >= 52 && !text.contains(QByteArray("<Prog_Dat*<Prog*Dat*") + TaggedText::Number4(number))
        && readBack.DATA != text)
        fail("a program record did not read back", number);

    // The algorithm record: an image laid out whole or nothing, from the
    // record's body and from a bank's records alike.
    ObjAlgClass algorithm;
    algorithm.CopyFrom(text);
    if (!algorithm.DATA.isEmpty() && !ObjAlgClass::Whole(algorithm.DATA))
        fail("an algorithm record gave an image not laid out whole", int(algorithm.DATA.size()));
    ObjAlgClass first;
    first.U_Format_ME(text);
    if (!first.DATA.isEmpty() && !ObjAlgClass::Whole(first.DATA))
        fail("an algorithm bank's first record gave an image not laid out whole", int(first.DATA.size()));

    // The edited program's record, read and written again. Its sections
    // are found by their first tags, so a block whose bytes spell a tag does
    // not read back whole; only the reading within bounds is checked.
    NQ4ProgClass edited;
    edited.U_Format_PRG(text);
    NQ4ProgClass second;
    second.U_Format_PRG(edited.Format_PRG(number));
}

// The edited chain's record reader: whatever the text, the chain and box
// texts it takes stood in the text, and the record is written again from
// them.
void readChainRecord(const QByteArray& text)
{
    FXChainClass chain;
    chain.U_Format_FXC(text);
    if (!text.contains(chain.Chain))
        fail("a chain text that the text does not hold", 0);
    for (int box = 0; box < FXChainClass::BoxCount; ++box) {
        if (!text.contains(chain.ChainBox[std::size_t(box)]))
            fail("a box text that the text does not hold", box);
    }
    (void)chain.Format_FXC(0);
}

// The data-file loader's read of an all-data text: whatever the text, what
// it takes is laid out whole, and a record it leaves out is named. A text
// that is not taken leaves the loader's store exactly as it was; one that is
// taken, whole or in part, marks the ROM banks.
// The store is made once and made afresh only after a text was taken, so
// that an input costs its reading, not the making of a whole store.
void loadAsTheDataFileLoader(const QByteArray& text)
{
    using Load_Obj_from_File_Module::AllDataLoad;
    static std::unique_ptr<NQ4Class> store;
    if (!store) {
        store = std::make_unique<NQ4Class>();
        store->ProgramsToWrite()[1025].DATA = "kept";
    }
    RecordsLeftOut::LeftOut leftOut;
    const AllDataLoad result
        = Load_Obj_from_File_Module::LoadAllData(*store, *Declaration_Module::NQ4OBJ, text, &leftOut);
    if ((result == AllDataLoad::TooShort) != (text.size() < Load_Obj_from_File_Module::ShortestAllData))
        fail("a text taken for a short one, or a short one read", int(text.size()));
    if ((result == AllDataLoad::Partly || result == AllDataLoad::Damaged) == leftOut.empty())
        fail("a text read in part without naming what it left out, or whole naming some", int(leftOut.Lines().size()));
    if (result == AllDataLoad::Loaded || result == AllDataLoad::Partly) {
        if (!store->Program[1].ROM || !store->Multi[1024].ROM)
            fail("a load that did not mark the ROM banks", 0);
        for (int number = 1025; number <= 2048; ++number) {
            if ((store->Program[number].OK() && !NQ4Class::LaidOutWhole(TransferType::Program, store->Program[number].DATA)
                 && store->Program[number].DATA != "kept")
                || (store->Multi[number].OK() && !NQ4Class::LaidOutWhole(TransferType::Multi, store->Multi[number].DATA)))
                fail("a load took an object not laid out whole", number);
        }
        for (int number = 1; number <= 8100; ++number) {
            if (store->FXXChain[number].OK() && !NQ4Class::LaidOutWhole(TransferType::FXChain, store->FXXChain[number].DATA))
                fail("a load took a chain not laid out whole", number);
        }
        for (int number = 1; number <= 2560; ++number) {
            if (store->Alg[number].OK() && !NQ4Class::LaidOutWhole(TransferType::Algorithm, store->Alg[number].DATA))
                fail("a load took an algorithm not laid out whole", number);
        }
        store.reset();
        return;
    }
    const auto untouched = [](const auto& objects, int last, int kept) {
        for (int number = 1; number <= last; ++number) {
            const auto& object = objects[std::size_t(number)];
            if ((number != kept && !object.DATA.isEmpty()) || object.ROM)
                fail("a refused text that changed the store", number);
        }
    };
    untouched(store->Program, 2048, 1025);
    untouched(store->Multi, 2048, 0);
    untouched(store->FXXChain, 8100, 0);
    untouched(store->Alg, 2560, 0);
    if (store->Program[1025].DATA != "kept")
        fail("a refused text that changed the store", 1025);
}

// The older layout's multi of three empty zones: the factory data holds no
// multi.
QByteArray threeZoneMulti()
{
    return QByteArray("Multi") + QByteArray(18, '\0') + "\x03\x0a" + QByteArray(24, '\0') + '\x03'
         + QByteArray(319 + 3 * 261, '\0');
}

// Seeds of a few kilobytes, so that libFuzzer works at thousands of inputs a
// second rather than on whole banks: each kind's first factory record alone
// and with the next one, in the kind's bank tags; a multi record; an
// all-data text of one object of each of the loader's kinds; and the records
// of a few factory programs of different layer counts in the older sectioned
// form an edited program writes.
void writeSeeds(const QString& folder)
{
    const auto kinds = TaggedText::Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const TaggedText::TagKind& kind = kinds[k];
        const QByteArray bank = fuzz::WithoutEmptyRecords(NQ4_File_Module::BankText(kind.type), kind.recordOpen,
                                                          kind.recordClose);
        // A kind the factory data leaves empty gets a record of an image of
        // its own (an algorithm's 24 bytes, a name and a body for the others).
        QByteArray first = fuzz::FirstRecord(kind, bank);
        if (first.isEmpty() && kind.type != TransferType::Multi)
            first = TaggedText::Record(kind.recordOpen, kind.recordClose, 1,
                                       kind.type == TransferType::Algorithm
                                           ? QByteArray("\x00\x02\x02\x02").leftJustified(24, '\x01')
                                           : QByteArray("Seed").leftJustified(20, '\0') + QByteArray(20, '\x11'));
        if (first.isEmpty())
            continue;
        const QByteArray second = fuzz::FirstRecord(kind, bank.mid(bank.indexOf(first) + first.size()));
        fuzz::WriteSeed(folder, QStringLiteral("record-%1").arg(kind.type),
                        char(k) + QByteArray(kind.bankOpen) + first + kind.bankClose);
        if (!second.isEmpty())
            fuzz::WriteSeed(folder, QStringLiteral("records-%1").arg(kind.type),
                            char(k) + QByteArray(kind.bankOpen) + first + second + kind.bankClose);
    }
    ObjMultiClass multi;
    multi.DATA = threeZoneMulti();
    fuzz::WriteSeed(folder, QStringLiteral("multi"), char(1) + QByteArray("Set**Bank>") + multi.Format_STP(3)
                                                         + "<Set**Bank");

    // An all-data text as the editor writes it, of one user object of each
    // kind the loader reads, without the records of empty objects.
    auto factory = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
    NQ4Class& small = *Declaration_Module::NQ4OBJ;
    small.ProgramsToWrite()[1025].DATA = factory->Program[1].DATA;
    small.MultisToWrite()[1025].DATA = threeZoneMulti();
    small.FXXChain[1].DATA = factory->FXXChain[1].DATA;
    small.Alg[1].DATA = factory->Alg[1].DATA;
    QByteArray allData = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
    for (const TaggedText::TagKind& kind : TaggedText::Kinds())
        allData = fuzz::WithoutEmptyRecords(allData, kind.recordOpen, kind.recordClose);
    Declaration_Module::NQ4OBJ = std::move(factory);
    fuzz::WriteSeed(folder, QStringLiteral("all-data"), char(0) + allData);

    std::set<int> layerCounts;
    const NQ4Class& store = *Declaration_Module::NQ4OBJ;
    for (int number = 1; number <= 2048 && layerCounts.size() < 3; ++number) {
        if (!store.Program[number].OK() || !layerCounts.insert(store.Program[number].FUN_Layer_Count()).second)
            continue;
        NQ4ProgClass edited;
        edited.CopyFrom_Obj(store.Program[number]);
        fuzz::WriteSeed(folder, QStringLiteral("sectioned-%1").arg(number), char(0) + edited.Format_PRG(number));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    baseline = std::make_unique<fuzz::BaselineStore>(*Declaration_Module::NQ4OBJ);
    fuzz::WriteSeedsIfAsked(writeSeeds);
    return 0;
}

// The first byte picks the kind (low four bits) and the record number of
// the single records (high four bits); the rest is the text. The seeds are
// single records and small texts, and the fuzz stage bounds the input
// length, so that no input grows to a whole bank.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto kinds = TaggedText::Kinds();
    const TaggedText::TagKind& kind = kinds[(data[0] & 0x0F) % kinds.size()];
    const int number = 1 + (data[0] >> 4) * 577;
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The container's operations, with the kind's tags and the wrapper's.
    (void)NQ4_File_Module::GET_DATA_FROM_FILE(kind.recordOpen, kind.recordClose, text);
    (void)NQ4_File_Module::GET_DATA_FROM_FILE(kind.bankOpen, kind.bankClose, text);
    (void)NQ4_File_Module::GET_DATA_FROM_FILE(QByteArray(1, char(0xF0)), QByteArray(1, char(0xF7)), text);
    SectionCursor sections(text);
    for (int i = 0; i < 4; ++i)
        (void)sections.Next(kind.recordOpen, kind.recordClose);
    (void)NQ4_File_Module::Get_ID_Nu_File(text, kind.recordOpen);
    (void)NQ4_File_Module::Get_File_Bank_No(text);
    (void)NQ4_File_Module::U_Format_DATA(text);
    (void)NQ4_File_Module::Format_DATA(text);

    readChainRecord(text);
    readStoredRecords(text, number);

    const std::set<int> named = fuzz::NamedNumbers(kind, text);
    extractAsThePlainSearch(kind, text, named);
    walkAsEveryNumber(kind, text);
    loadTheKind(kind, text, named);
    // The data-file loader makes a whole store for every text that holds a
    // bank tag, which costs more than all the readers above: one input in 64
    // goes through it (chosen by the text, so that a failing input fails
    // again); files_fuzz reads every all-data file through the loader.
    if (qHash(text) % 64 == 0)
        loadAsTheDataFileLoader(text);
    return 0;
}

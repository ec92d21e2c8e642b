#include "files/Load_Obj_from_File_Module.h"

#include "controls/Global_Module.h"
#include "device/ProtocolNumbers.h"
#include "files/KindTagPositions.h"
#include "files/RecordsLeftOut.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

namespace Load_Obj_from_File_Module {

namespace {

// The keyboard's ROM banks of programs and multis.
constexpr int LastROMNumber = 1024;
constexpr int LastAlgNumber = 2560;
constexpr int LastChainNumber = 8100;

// The tags of a text handed to a load, when they were found already; null
// lets the load's parser find them.
using Tags = std::shared_ptr<const KindTagPositions>;

// The objects of one kind that the reading of a whole file made with data,
// by number: only those, where a store holds an entry for every number of
// the kind.
template <class T>
class Staged {
public:
    T& keep(std::size_t number, T&& object) { return made_.insert_or_assign(number, std::move(object)).first->second; }
    const std::map<std::size_t, T>& made() const { return made_; }

private:
    std::map<std::size_t, T> made_;
};

// What a whole file's reading made of the four kinds, before any of it is
// taken.
struct StagedKinds {
    Staged<ObjProgramClass> Program;
    Staged<ObjMultiClass> Multi;
    Staged<ObjFXChainClass> FXXChain;
    Staged<ObjAlgClass> Alg;
};

// The programs and multis a reading fills: those of a store, or staged.
ObjectArray<ObjProgramClass>& programsOf(NQ4Class& store) { return store.ProgramsToWrite(); }
ObjectArray<ObjMultiClass>& multisOf(NQ4Class& store) { return store.MultisToWrite(); }
Staged<ObjProgramClass>& programsOf(StagedKinds& read) { return read.Program; }
Staged<ObjMultiClass>& multisOf(StagedKinds& read) { return read.Multi; }

// The ROM numbers of a store's kind are marked; a staged reading has none.
template <class T>
void markROM(ObjectArray<T>& objects)
{
    for (int number = 1; number <= LastROMNumber; ++number)
        objects[number].ROM = true;
}
template <class T>
void markROM(Staged<T>&)
{
}

// One record's body read into the object of its number, as Parser::Takes
// reads it; took tells whether the body was read. A store's entry is read
// over, and given; a staged object starts empty and is kept, and given,
// only when the body gave it data, so the empty records of a bank cost no
// object.
template <class T, class Fill>
T* takeRecord(ObjectArray<T>& objects, int number, const QByteArray& body, Fill& fill, bool& took)
{
    T& object = objects[std::size_t(number)];
    took = Parser::Takes(object, body, fill);
    return &object;
}
template <class T, class Fill>
T* takeRecord(Staged<T>& objects, int number, const QByteArray& body, Fill& fill, bool& took)
{
    T object;
    took = Parser::Takes(object, body, fill);
    return object.DATA.isEmpty() ? nullptr : &objects.keep(std::size_t(number), std::move(object));
}

// Marks the ROM numbers of a store, then reads the user numbers of one kind. The
// parse state lives in this load's own parser, so nothing done between two
// loads can move its cursor. The ROM numbers' records are walked past, not
// read.
template <class Objects, class Fill>
bool loadUserBank(int type, Objects& objects, int userEnd, const QByteArray& text, Tags tags, Fill fill,
                  RecordsLeftOut::LeftOut* leftOut)
{
    markROM(objects);
    Parser parser(text, std::move(tags));
    parser.ReadChecked(type, LastROMNumber + 1, userEnd, [&objects, &fill](int number, const QByteArray& body) {
        bool took = false;
        takeRecord(objects, number, body, fill, took);
        return took;
    });
    if (leftOut)
        leftOut->add(type, parser.LeftOut());
    return parser.Whole();
}

// Reads every number of one kind and marks each object read whose image
// then equals the reference's object of that number.
template <class Objects, class Reference, class Fill>
bool loadAgainstReference(int type, Objects& objects, const Reference& reference, int last, const QByteArray& text,
                          Tags tags, Fill fill, RecordsLeftOut::LeftOut* leftOut)
{
    Parser parser(text, std::move(tags));
    parser.ReadChecked(type, 1, last, [&](int number, const QByteArray& body) {
        bool took = false;
        auto* object = takeRecord(objects, number, body, fill, took);
        if (object && object->DATA == reference[number].DATA)
            object->ROM = true;
        return took;
    });
    if (leftOut)
        leftOut->add(type, parser.LeftOut());
    return parser.Whole();
}

// Whether the store has an entry for every object of one kind that a
// reading made.
template <class T>
bool holdsRead(const ObjectArray<T>& objects, const Staged<T>& read)
{
    return std::all_of(read.made().begin(), read.made().end(), [&objects](const auto& made) {
        return objects.holds(static_cast<long long>(made.first));
    });
}

// Puts every object of one kind that a reading made over the store's object
// of that number, with its mark.
template <class T>
void takeRead(ObjectArray<T>& objects, const Staged<T>& read)
{
    for (const auto& [number, object] : read.made())
        objects[number] = object;
}

// The loader sends what it reads: each record is read by its kind's own
// reader, which takes only an object laid out whole.
template <class Target>
bool loadPrograms(Target& target, const QByteArray& text, Tags tags, RecordsLeftOut::LeftOut* leftOut = nullptr)
{
    return loadUserBank(TransferType::Program, programsOf(target), Global_Module::Bank_USER_Prg_end, text,
                        std::move(tags),
                        [](ObjProgramClass& o, const QByteArray& body) { o.U_Format_PRG_Whole(body); }, leftOut);
}

template <class Target>
bool loadMultis(Target& target, const QByteArray& text, Tags tags, RecordsLeftOut::LeftOut* leftOut = nullptr)
{
    return loadUserBank(TransferType::Multi, multisOf(target), Global_Module::Bank_USER_Mlt_end, text, std::move(tags),
                        [](ObjMultiClass& o, const QByteArray& body) { o.U_Format_STP(body); }, leftOut);
}

template <class Target>
bool loadAlgorithms(Target& target, const NQ4Class& reference, const QByteArray& text, Tags tags,
                    RecordsLeftOut::LeftOut* leftOut = nullptr)
{
    return loadAgainstReference(TransferType::Algorithm, target.Alg, reference.Alg, LastAlgNumber, text,
                                std::move(tags), [](ObjAlgClass& o, const QByteArray& body) { o.CopyFrom(body); },
                                leftOut);
}

template <class Target>
bool loadChains(Target& target, const NQ4Class& reference, const QByteArray& text, Tags tags,
                RecordsLeftOut::LeftOut* leftOut = nullptr)
{
    return loadAgainstReference(TransferType::FXChain, target.FXXChain, reference.FXXChain, LastChainNumber, text,
                                std::move(tags),
                                [](ObjFXChainClass& o, const QByteArray& body) { o.U_Format_FXC(body); }, leftOut);
}

} // namespace

bool LoadTo_USER_Program_All(NQ4Class& target, const NQ4Class&, const QByteArray& text)
{
    return loadPrograms(target, text, nullptr);
}

bool LoadTo_USER_Setup_All(NQ4Class& target, const NQ4Class&, const QByteArray& text)
{
    return loadMultis(target, text, nullptr);
}

bool LoadTo_USER_Alg_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text)
{
    return loadAlgorithms(target, reference, text, nullptr);
}

bool LoadTo_USER_FXChain_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text)
{
    return loadChains(target, reference, text, nullptr);
}

namespace {

// Load_ALL_User with the tags of the all-data text, which tell where every
// section and every record in them stands. A section that opens and never
// closes (the file was cut short, or the closing tag is damaged) is read to
// the end of the text, so that its records before the damage come in.
template <class Target>
bool loadAllUser(Target& target, const NQ4Class& reference, const QByteArray& allData, const KindTagPositions& tags,
                 RecordsLeftOut::LeftOut* leftOut)
{
    bool whole = true;
    struct Section {
        QByteArray text;
        Tags tags;
    };
    const auto bank = [&](int type) {
        const TaggedText::TagKind* kind = TaggedText::KindOf(type);
        if (tags.CutShort(*kind)) {
            whole = false;
            if (leftOut)
                leftOut->unclosed.push_back(type);
            const qsizetype start = tags.First(kind->bankOpen) + qsizetype(qstrlen(kind->bankOpen));
            return Section{allData.mid(start),
                           std::make_shared<const KindTagPositions>(tags.Within(start, allData.size()))};
        }
        TaggedSection section = tags.SectionOf(*kind, allData);
        return Section{std::move(section.text), std::make_shared<const KindTagPositions>(std::move(section.tags))};
    };
    // Every section is read, whole or not, so what could be read is there.
    const Section programs = bank(TransferType::Program);
    whole = loadPrograms(target, programs.text, programs.tags, leftOut) && whole;
    const Section multis = bank(TransferType::Multi);
    whole = loadMultis(target, multis.text, multis.tags, leftOut) && whole;
    const Section chains = bank(TransferType::FXChain);
    whole = loadChains(target, reference, chains.text, chains.tags, leftOut) && whole;
    const Section algorithms = bank(TransferType::Algorithm);
    whole = loadAlgorithms(target, reference, algorithms.text, algorithms.tags, leftOut) && whole;
    return whole;
}

// The four kinds the loader reads.
bool loaderKind(int type)
{
    return type == TransferType::Program || type == TransferType::Multi || type == TransferType::FXChain
           || type == TransferType::Algorithm;
}

} // namespace

bool Load_ALL_User(NQ4Class& target, const NQ4Class& reference, const QByteArray& allData)
{
    return loadAllUser(target, reference, allData, KindTagPositions(allData), nullptr);
}

AllDataLoad LoadAllData(NQ4Class& store, const NQ4Class& reference, const QByteArray& allData,
                        RecordsLeftOut::LeftOut* leftOut)
{
    if (allData.size() < ShortestAllData)
        return AllDataLoad::TooShort;
    // One pass over the file finds the tags of every section and of every
    // record in them.
    const KindTagPositions tags(allData);
    // An all-data file holds the bank sections of its kinds; a file without
    // any (the loader's four may all be missing) is some other file.
    const auto kinds = TaggedText::Kinds();
    if (std::none_of(kinds.begin(), kinds.end(),
                     [&tags](const TaggedText::TagKind& kind) { return tags.First(kind.bankOpen) >= 0; }))
        return AllDataLoad::Foreign;
    RecordsLeftOut::LeftOut left;
    // The objects the file holds, and no others: a store of the four kinds
    // would cost the load many times the reading of a small file.
    StagedKinds read;
    try {
        loadAllUser(read, reference, allData, tags, &left);
    } catch (const std::out_of_range&) {
        return AllDataLoad::Damaged;
    }
    if (!holdsRead(store.Program, read.Program) || !holdsRead(store.Multi, read.Multi)
        || !holdsRead(store.FXXChain, read.FXXChain) || !holdsRead(store.Alg, read.Alg))
        return AllDataLoad::Damaged;
    // A section of another kind that opens and never closes tells of a file
    // cut short there, past the sections the loader reads.
    for (const TaggedText::TagKind& kind : kinds) {
        if (!loaderKind(kind.type) && tags.CutShort(kind))
            left.unclosed.push_back(kind.type);
    }
    const bool none = read.Program.made().empty() && read.Multi.made().empty() && read.FXXChain.made().empty()
                      && read.Alg.made().empty();
    if (leftOut)
        *leftOut = left;
    // A file of which nothing could be read where something was damaged
    // leaves the store as it was.
    if (none && !left.empty())
        return AllDataLoad::Damaged;
    markROM(programsOf(store));
    markROM(multisOf(store));
    takeRead(programsOf(store), read.Program);
    takeRead(multisOf(store), read.Multi);
    takeRead(store.FXXChain, read.FXXChain);
    takeRead(store.Alg, read.Alg);
    return left.empty() ? AllDataLoad::Loaded : AllDataLoad::Partly;
}

} // namespace Load_Obj_from_File_Module

#include "files/Load_Obj_from_File_Module.h"

#include "controls/Global_Module.h"
#include "device/ProtocolNumbers.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Load_Obj_from_File_Module {

namespace {

// The keyboard's ROM banks of programs and multis.
constexpr int LastROMNumber = 1024;
constexpr int LastAlgNumber = 2560;
constexpr int LastChainNumber = 8100;

// Marks the ROM numbers, then reads the user numbers of one kind. The
// parse state lives in this load's own parser, so nothing done between two
// loads can move its cursor. The ROM numbers' records are walked past, not
// read.
template <class Objects, class Fill>
bool loadUserBank(int type, Objects& objects, int userEnd, const QByteArray& text, Fill fill)
{
    for (int number = 1; number <= LastROMNumber; ++number)
        objects[number].ROM = true;
    Parser parser(text);
    parser.ReadChecked(type, LastROMNumber + 1, userEnd, [&objects, &fill](int number, const QByteArray& body) {
        return Parser::Takes(objects[number], body, fill);
    });
    return parser.Whole();
}

// Reads every number of one kind and marks each object read whose image
// then equals the reference's object of that number.
template <class Objects, class Fill>
bool loadAgainstReference(int type, Objects& objects, const Objects& reference, int last, const QByteArray& text,
                          Fill fill)
{
    Parser parser(text);
    parser.ReadChecked(type, 1, last, [&](int number, const QByteArray& body) {
        auto& object = objects[number];
        const bool took = Parser::Takes(object, body, fill);
        if (object.DATA == reference[number].DATA)
            object.ROM = true;
        return took;
    });
    return parser.Whole();
}

// Puts every object of one kind that the fresh store read from a file over
// the store's object of that number, with its mark.
template <class Objects>
void takeRead(Objects& objects, const Objects& read)
{
    for (std::size_t number = 1; number < read.size(); ++number) {
        if (!read[number].DATA.isEmpty())
            objects[number] = read[number];
    }
}

} // namespace

bool LoadTo_USER_Program_All(NQ4Class& target, const NQ4Class&, const QByteArray& text)
{
    return loadUserBank(TransferType::Program, target.Program, Global_Module::Bank_USER_Prg_end, text,
                 [](ObjProgramClass& o, const QByteArray& body) { o.U_Format_PRG(body); });
}

bool LoadTo_USER_Setup_All(NQ4Class& target, const NQ4Class&, const QByteArray& text)
{
    return loadUserBank(TransferType::Multi, target.Multi, Global_Module::Bank_USER_Mlt_end, text,
                 [](ObjMultiClass& o, const QByteArray& body) { o.U_Format_STP(body); });
}

bool LoadTo_USER_Alg_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text)
{
    return loadAgainstReference(TransferType::Algorithm, target.Alg, reference.Alg, LastAlgNumber, text,
                         [](ObjAlgClass& o, const QByteArray& body) { o.CopyFrom(body); });
}

bool LoadTo_USER_FXChain_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text)
{
    return loadAgainstReference(TransferType::FXChain, target.FXXChain, reference.FXXChain, LastChainNumber, text,
                         [](ObjFXChainClass& o, const QByteArray& body) { o.U_Format_FXC(body); });
}

bool Load_ALL_User(NQ4Class& target, const NQ4Class& reference, const QByteArray& allData)
{
    bool whole = true;
    const auto bank = [&allData, &whole](int type) {
        const TaggedText::TagKind* kind = TaggedText::KindOf(type);
        // A section that was opened and never closed was cut short: it reads
        // as no section at all, yet the file is not whole.
        const qsizetype open = allData.indexOf(kind->bankOpen);
        if (open >= 0 && allData.indexOf(kind->bankClose, open) < 0)
            whole = false;
        return NQ4_File_Module::GET_DATA_FROM_FILE(kind->bankOpen, kind->bankClose, allData);
    };
    // Every section is read, whole or not, so what could be read is there.
    whole = LoadTo_USER_Program_All(target, reference, bank(TransferType::Program)) && whole;
    whole = LoadTo_USER_Setup_All(target, reference, bank(TransferType::Multi)) && whole;
    whole = LoadTo_USER_FXChain_All(target, reference, bank(TransferType::FXChain)) && whole;
    whole = LoadTo_USER_Alg_All(target, reference, bank(TransferType::Algorithm)) && whole;
    return whole;
}

AllDataLoad LoadAllData(NQ4Class& store, const NQ4Class& reference, const QByteArray& allData)
{
    if (allData.size() < ShortestAllData)
        return AllDataLoad::TooShort;
    // An all-data file holds the bank sections of its kinds; a file without
    // any (the loader's four may all be missing) is some other file.
    const auto kinds = TaggedText::Kinds();
    if (std::none_of(kinds.begin(), kinds.end(),
                     [&allData](const TaggedText::TagKind& kind) { return allData.contains(kind.bankOpen); }))
        return AllDataLoad::Foreign;
    // A section of any kind that opens and never closes tells of a file cut
    // short, even past the sections the loader reads. The sections are
    // looked for in the order the editor writes them, each from the end of
    // the one before, so a file of that order is passed over once.
    qsizetype from = 0;
    for (const int type : NQ4_File_Module::AllDataKinds) {
        const TaggedText::TagKind* kind = TaggedText::KindOf(type);
        qsizetype open = allData.indexOf(kind->bankOpen, from);
        if (open < 0)
            open = allData.indexOf(kind->bankOpen);
        if (open < 0)
            continue;
        const qsizetype close = allData.indexOf(kind->bankClose, open);
        if (close < 0)
            return AllDataLoad::Damaged;
        from = close;
    }
    auto read = std::make_unique<NQ4Class>();
    try {
        if (!Load_ALL_User(*read, reference, allData))
            return AllDataLoad::Damaged;
    } catch (const std::out_of_range&) {
        return AllDataLoad::Damaged;
    }
    for (int number = 1; number <= LastROMNumber; ++number) {
        store.Program[number].ROM = true;
        store.Multi[number].ROM = true;
    }
    takeRead(store.Program, read->Program);
    takeRead(store.Multi, read->Multi);
    takeRead(store.FXXChain, read->FXXChain);
    takeRead(store.Alg, read->Alg);
    return AllDataLoad::Loaded;
}

} // namespace Load_Obj_from_File_Module

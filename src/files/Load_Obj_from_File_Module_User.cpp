#include "files/Load_Obj_from_File_Module.h"

#include "controls/Global_Module.h"
#include "device/ProtocolNumbers.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

namespace Load_Obj_from_File_Module {

namespace {

// The keyboard's ROM banks of programs and multis.
constexpr int LastROMNumber = 1024;
constexpr int LastAlgNumber = 2560;
constexpr int LastChainNumber = 8100;

// Marks the ROM numbers, then reads the user numbers of one kind. The
// parse state lives in this load's own parser, so nothing done between two
// loads can move its cursor.
template <class Objects, class Fill>
void loadUserBank(int type, Objects& objects, int userEnd, const QByteArray& text, Fill fill)
{
    for (int number = 1; number <= LastROMNumber; ++number)
        objects[number].ROM = true;
    Parser(text).Walk(type, LastROMNumber + 1, userEnd,
                      [&objects, &fill](int number, const QByteArray& body) { fill(objects[number], body); });
}

// Reads every number of one kind and marks each object read whose image
// then equals the reference's object of that number.
template <class Objects, class Fill>
void loadAgainstReference(int type, Objects& objects, const Objects& reference, int last, const QByteArray& text,
                          Fill fill)
{
    Parser(text).Walk(type, 1, last, [&](int number, const QByteArray& body) {
        auto& object = objects[number];
        fill(object, body);
        if (object.DATA == reference[number].DATA)
            object.ROM = true;
    });
}

} // namespace

void LoadTo_USER_Program_All(NQ4Class& target, const NQ4Class&, const QByteArray& text)
{
    loadUserBank(TransferType::Program, target.Program, Global_Module::Bank_USER_Prg_end, text,
                 [](ObjProgramClass& o, const QByteArray& body) { o.U_Format_PRG(body); });
}

void LoadTo_USER_Setup_All(NQ4Class& target, const NQ4Class&, const QByteArray& text)
{
    loadUserBank(TransferType::Multi, target.Multi, Global_Module::Bank_USER_Mlt_end, text,
                 [](ObjMultiClass& o, const QByteArray& body) { o.U_Format_STP(body); });
}

void LoadTo_USER_Alg_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text)
{
    loadAgainstReference(TransferType::Algorithm, target.Alg, reference.Alg, LastAlgNumber, text,
                         [](ObjAlgClass& o, const QByteArray& body) { o.CopyFrom(body); });
}

void LoadTo_USER_FXChain_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text)
{
    loadAgainstReference(TransferType::FXChain, target.FXXChain, reference.FXXChain, LastChainNumber, text,
                         [](ObjFXChainClass& o, const QByteArray& body) { o.U_Format_FXC(body); });
}

void Load_ALL_User(NQ4Class& target, const NQ4Class& reference, const QByteArray& allData)
{
    const auto bank = [&allData](int type) {
        const TaggedText::TagKind* kind = TaggedText::KindOf(type);
        return NQ4_File_Module::GET_DATA_FROM_FILE(kind->bankOpen, kind->bankClose, allData);
    };
    LoadTo_USER_Program_All(target, reference, bank(TransferType::Program));
    LoadTo_USER_Setup_All(target, reference, bank(TransferType::Multi));
    LoadTo_USER_FXChain_All(target, reference, bank(TransferType::FXChain));
    LoadTo_USER_Alg_All(target, reference, bank(TransferType::Algorithm));
}

} // namespace Load_Obj_from_File_Module

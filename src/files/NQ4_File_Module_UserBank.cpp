#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/M_TRNView.h"
#include "device/ProtocolNumbers.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/RecordCursor.h"
#include "files/RecordsLeftOut.h"
#include "library/LibrarianView.h"
#include "library/Lib_Prg_Module.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Position k of the user bank is program UserOffset + k.
constexpr int UserOffset = 1024;
constexpr int UserPositions = 1024;
constexpr int BankPositions = 128;
// Bank 32's records are numbered from 4096, not from 32 * 128 + 1.
constexpr int HighBank = 32;
constexpr int HighBankOffset = 4095;
// A program record body this short carries no program: the program it is
// read into keeps what it holds (the record of an empty program is one).
constexpr qsizetype ShortestProgramBody = 100;

const QByteArray UserBankOpen = QByteArrayLiteral("ProgUBank>");
const QByteArray UserBankClose = QByteArrayLiteral("<ProgUBank");
const QByteArray ProgramBankOpen = QByteArrayLiteral("Prog*Bank>");
const QByteArray ProgramBankClose = QByteArrayLiteral("<Prog*Bank");
const QByteArray RecordOpen = QByteArrayLiteral("Prog*Dat*>");
const QByteArray RecordClose = QByteArrayLiteral("<Prog*Dat*");
const QByteArray BankNumber = QByteArrayLiteral("000");

// The program image a record body carries, read into a program of its own so
// that nothing changes before the whole file has been read. nullopt for a
// body too short to carry a program; refused is set when a body long enough
// to carry one gives none (its inner tags lost, its sections unreadable, an
// image not laid out whole), a record that is left out and named.
std::optional<QByteArray> programImage(const QByteArray& body, bool& refused)
{
    refused = false;
    if (body.size() < ShortestProgramBody)
        return std::nullopt;
    ObjProgramClass scratch;
    if (!scratch.U_Format_PRG_Whole(body)) {
        refused = true;
        return std::nullopt;
    }
    return scratch.DATA;
}

// The programs a bank section carries, in position order, each with the
// number its position gives.
struct BankRead {
    bool found = false;  // a record of some position, its body empty or not
    bool broken = false; // a record's markers out of step: the file is refused
    std::vector<std::pair<int, QByteArray>> images;
    // The records that hold no readable program, by the number they carry.
    RecordsLeftOut::LeftOut leftOut;
};

// A user bank section, positions 1 to 1024 going to programs 1025 to 2048.
// Its records are numbered by position or by program number (the editor's
// own save), each position tried both ways.
BankRead readUserBank(const QByteArray& section)
{
    BankRead read;
    RecordCursor records(section, RecordOpen, RecordClose);
    for (int k = 1; k <= UserPositions; ++k) {
        std::optional<QByteArray> body;
        for (int number : {k, UserOffset + k}) {
            body = records.Next(number);
            if (body)
                break;
            if (records.Follows(number)) {
                read.broken = true;
                return read;
            }
        }
        if (!body || body->isEmpty())
            continue;
        read.found = true;
        bool refused = false;
        if (const std::optional<QByteArray> image = programImage(*body, refused))
            read.images.emplace_back(UserOffset + k, *image);
        else if (refused)
            // Named by the user program it would have filled.
            read.leftOut.records.push_back({TransferType::Program, UserOffset + k});
    }
    return read;
}

// The programs of a one-bank section by position 1 to 128, records numbered
// by bank, else by position.
BankRead readOneBank(const QByteArray& section, int bank)
{
    BankRead read;
    std::array<QByteArray, BankPositions + 1> images;
    RecordCursor records(section, RecordOpen, RecordClose);
    auto readPass = [&](auto numberOf) {
        records.Restart();
        read.leftOut = {};
        bool found = false;
        for (int k = 1; k <= BankPositions && !read.broken; ++k) {
            const int number = numberOf(k);
            const std::optional<QByteArray> body = records.Next(number);
            if (!body) {
                read.broken = records.Follows(number);
                continue;
            }
            if (body->isEmpty())
                continue;
            found = true;
            bool refused = false;
            if (const std::optional<QByteArray> image = programImage(*body, refused))
                images[std::size_t(k)] = *image;
            else if (refused)
                read.leftOut.records.push_back({TransferType::Program, number});
        }
        return found;
    };
    // A bank number too large for four digits numbers no record, and the
    // second pass reads the file.
    read.found = readPass([bank](int k) { return bank == HighBank ? HighBankOffset + k : BankPositions * bank + k; });
    if (!read.found && !read.broken)
        read.found = readPass([](int k) { return k; });
    for (int k = 1; k <= BankPositions; ++k) {
        if (!images[std::size_t(k)].isEmpty())
            read.images.emplace_back(k, images[std::size_t(k)]);
    }
    return read;
}

// The bank section of a text between its tags, its three-digit bank number
// still in front; damaged is set when the bank opens and never closes (the
// file was cut short) or its record markers do not pair up. The markers are
// checked before the number is dropped: a file without the number loses its
// first record to it, not the whole bank.
QByteArray bankOf(const QByteArray& text, const QByteArray& open, const QByteArray& close, bool& damaged)
{
    const qsizetype at = text.indexOf(open);
    const QByteArray bank = NQ4_File_Module::GET_DATA_FROM_FILE(open, close, text);
    damaged = (at >= 0 && text.indexOf(close, at) < 0)
           || !NQ4_File_Module::MarkersPaired(bank, RecordOpen, RecordClose);
    return bank;
}

bool refuseNoUserBank()
{
    Dialogs::message(QString::fromLatin1(NQ4_File_Module::NoUserBankText));
    return false;
}

bool refuseNoBank()
{
    Dialogs::message(QString::fromLatin1(NQ4_File_Module::NoProgramBankText));
    return false;
}

bool isLibraryCategory(int category) { return category >= 0 && category <= Lib_Prg_Module::LastCategory; }

} // namespace

namespace NQ4_File_Module {

QByteArray S_Format_NQ4_Program_Bank_USER_Prg()
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return QByteArray();
    // Each record carries its program's own number (1025 to 2048); the load
    // also reads files whose records are numbered by position (1 to 1024).
    QByteArray records;
    for (int k = 1; k <= UserPositions; ++k)
        records += store->Program[UserOffset + k].Format_PRG(UserOffset + k);
    return UserBankOpen + BankNumber + records + UserBankClose + BankNumber;
}

bool Save_Bank_Program_USER(bool ask, const QString& path)
{
    const QByteArray text = S_Format_NQ4_Program_Bank_USER_Prg();
    if (text.isEmpty())
        return false;
    return HLQ_FileM_Module::SaveKindFile(FileKinds::ProgramBank, ask, path, text);
}

bool LoadTo_Bank_Program_USER(bool ask, const QString& path, bool offer)
{
    if (!HLQ_FileM_Module::LoadKindFile(FileKinds::ProgramBank, ask, path) || HLQ_FileM_Module::NotRead())
        return false;
    return LoadTo_Bank_Program_USER_Data(offer);
}

bool LoadTo_Bank_Program_USER_Data(bool offer)
{
    const QByteArray& text = HLQ_FileM_Module::FILEMANData;
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return false;
    // A file chosen as a user bank that holds none is told, and a damaged
    // one refused whole before anything is read.
    bool damaged = false;
    const QByteArray section = bankOf(text, UserBankOpen, UserBankClose, damaged).mid(BankNumber.size());
    if (damaged)
        return HLQ_FileM_Module::TellDamaged();
    if (section.isEmpty())
        return refuseNoUserBank();

    // Every record is read first and the programs change only once the whole
    // file has proved readable: a broken file never half fills the bank. A
    // record that holds no whole program is left out and named before the
    // offer to send.
    const BankRead read = readUserBank(section);
    if (read.broken)
        return HLQ_FileM_Module::TellDamaged();
    if (!read.found)
        return refuseNoUserBank();
    TellRecordsLeftOut(HLQ_FileM_Module::FILEMANReadPath, read.leftOut);
    if (read.images.empty() && !read.leftOut.empty())
        return false;
    // Every view and copy of each number follows the editor's bank; the
    // keyboard is given it only by the transmit offered below. What the file
    // puts there is not what the keyboard holds.
    std::vector<int> changed;
    for (const auto& [number, image] : read.images) {
        if (store->Program[number].DATA != image)
            store->MarkUnread(TransferType::Program, number);
        store->ProgramsToWrite()[number].CopyFrom(image);
        changed.push_back(number);
    }
    StoredChange::Shown(TransferType::Program, changed);

    if (offer) {
        Declaration_Module::OKSelect = Dialogs::ask(QStringLiteral("Transmit Program Data to USER Bank ")
                                                        + Declaration_Module::NL
                                                        + QStringLiteral("This will replace existing programs in USER Bank."),
                                                    Dialogs::Buttons::YesNoCancel);
        // The user programs, offered as 1025 to the user bank's end.
        if (Declaration_Module::OKSelect == Dialogs::Yes)
            M_TRNView::Slot.run(&M_TRNView::Hooks::ShowTransmitRange, RangeKind::UserPrograms);
    }
    return true;
}

bool LoadTo_Bank_Program_Data_To_Lib()
{
    if (HLQ_FileM_Module::NotRead())
        return false;
    const QByteArray& text = HLQ_FileM_Module::FILEMANData;
    if (text.isEmpty())
        return refuseNoBank();
    // A one-bank file, else the user bank file the editor saves; either is
    // checked and read whole before anything is filed.
    BankRead read;
    bool damaged = false;
    if (const int bank = Get_File_Bank_No(text); bank >= 0) {
        const QByteArray section = bankOf(text, ProgramBankOpen, ProgramBankClose, damaged).mid(BankNumber.size());
        if (!damaged && !section.isEmpty())
            read = readOneBank(section, bank);
    } else {
        const QByteArray section = bankOf(text, UserBankOpen, UserBankClose, damaged).mid(BankNumber.size());
        if (!damaged && !section.isEmpty())
            read = readUserBank(section);
    }
    if (damaged || read.broken)
        return HLQ_FileM_Module::TellDamaged();
    if (!read.found)
        return refuseNoBank();
    // Named before anything is filed: a record without a whole program is
    // never kept in the library.
    TellRecordsLeftOut(HLQ_FileM_Module::FILEMANReadPath, read.leftOut);
    if (read.images.empty() && !read.leftOut.empty())
        return false;

    // OK sorts; Cancel, the default, files everything under the shown
    // category.
    const bool sorted = Dialogs::ask(QStringLiteral("Sort bank programs into corresponding library categories?"),
                                     Dialogs::Buttons::OkCancel, Dialogs::Cancel)
        == Dialogs::Yes;
    const int current = isLibraryCategory(Lib_Prg_Module::Cur_LPrgCat) ? Lib_Prg_Module::Cur_LPrgCat : 0;
    for (const auto& entry : read.images) {
        ObjProgramClass program;
        program.CopyFrom(entry.second);
        if (!program.OK())
            continue;
        // A category byte that names none of the library's categories files
        // the program under the current one rather than outside the library.
        int category = sorted ? program.CatM() : current;
        if (!isLibraryCategory(category))
            category = current;
        Lib_Prg_Module::Add_Program_To_Lib(program, category);
    }
    // The open librarian shows the new counts and entries.
    LibrarianView::Slot.run(&LibrarianView::Hooks::ShowLibrary);
    return true;
}

} // namespace NQ4_File_Module

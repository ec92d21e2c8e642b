#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/M_TRNView.h"
#include "device/ProtocolNumbers.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/RecordCursor.h"
#include "library/LibrarianView.h"
#include "library/Lib_Prg_Module.h"
#include "main/KMAINView.h"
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
// body too short to carry a program; broken is set when a body long enough to
// carry one gives none (its inner tags lost, its sections unreadable).
std::optional<QByteArray> programImage(const QByteArray& body, bool& broken)
{
    if (body.size() < ShortestProgramBody)
        return std::nullopt;
    ObjProgramClass scratch;
    scratch.U_Format_PRG(body);
    if (scratch.DATA.isEmpty()) {
        broken = true;
        return std::nullopt;
    }
    return scratch.DATA;
}

bool refuseDamaged()
{
    Dialogs::message(QString::fromLatin1(NQ4_File_Module::DamagedFileText));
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
    // A file chosen as a user bank that holds none is told; one whose bank
    // opens and never closes was cut short.
    const qsizetype open = text.indexOf(UserBankOpen);
    if (open >= 0 && text.indexOf(UserBankClose, open) < 0)
        return refuseDamaged();
    // The three bytes behind the opening tag are the bank number. The
    // markers are checked before they are dropped: a file without the number
    // loses its first record to it, not the whole bank.
    const QByteArray bank = GET_DATA_FROM_FILE(UserBankOpen, UserBankClose, text);
    const QByteArray section = bank.mid(BankNumber.size());
    if (section.isEmpty()) {
        Dialogs::message(QString::fromLatin1(NoUserBankText));
        return false;
    }
    if (!MarkersPaired(bank, RecordOpen, RecordClose))
        return refuseDamaged();

    // Every record is read first and the programs change only once the whole
    // file has proved readable: a broken file never half fills the bank.
    RecordCursor records(section, RecordOpen, RecordClose);
    std::vector<std::pair<int, QByteArray>> images;
    bool found = false;
    for (int k = 1; k <= UserPositions; ++k) {
        // Records numbered by position first, then by program number.
        std::optional<QByteArray> body;
        for (int number : {k, UserOffset + k}) {
            body = records.Next(number);
            if (body)
                break;
            if (records.Follows(number))
                return refuseDamaged();
        }
        if (!body || body->isEmpty())
            continue;
        found = true;
        bool broken = false;
        const std::optional<QByteArray> image = programImage(*body, broken);
        if (broken)
            return refuseDamaged();
        if (image)
            images.emplace_back(UserOffset + k, *image);
    }
    if (!found) {
        Dialogs::message(QString::fromLatin1(NoUserBankText));
        return false;
    }
    for (const auto& [number, image] : images)
        store->Program[number].CopyFrom(image);

    if (offer) {
        KMAINView::ShowInBankList(KMAINView::BankList::Programs);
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
    const int bank = Get_File_Bank_No(text);
    if (bank < 0) {
        Dialogs::message(QString::fromLatin1(NoProgramBankText));
        return false;
    }
    const qsizetype open = text.indexOf(ProgramBankOpen);
    if (text.indexOf(ProgramBankClose, open) < 0)
        return refuseDamaged();
    const QByteArray bankText = GET_DATA_FROM_FILE(ProgramBankOpen, ProgramBankClose, text);
    const QByteArray section = bankText.mid(BankNumber.size());
    if (section.isEmpty()) {
        Dialogs::message(QString::fromLatin1(NoProgramBankText));
        return false;
    }
    if (!MarkersPaired(bankText, RecordOpen, RecordClose))
        return refuseDamaged();

    // The bank's programs by position 1 to 128, read before anything is filed.
    std::array<ObjProgramClass, BankPositions + 1> programs;
    RecordCursor records(section, RecordOpen, RecordClose);
    bool broken = false;
    auto readPass = [&](auto numberOf) {
        records.Restart();
        bool found = false;
        for (int k = 1; k <= BankPositions && !broken; ++k) {
            const int number = numberOf(k);
            const std::optional<QByteArray> body = records.Next(number);
            if (!body) {
                broken = records.Follows(number);
                continue;
            }
            if (body->isEmpty())
                continue;
            found = true;
            if (const std::optional<QByteArray> image = programImage(*body, broken))
                programs[k].CopyFrom(*image);
        }
        return found;
    };
    // Records numbered by bank, else by position. A bank number too large for
    // four digits numbers no record, and the second pass reads the file.
    bool found = readPass([bank](int k) { return bank == HighBank ? HighBankOffset + k : BankPositions * bank + k; });
    if (!found && !broken)
        found = readPass([](int k) { return k; });
    if (broken)
        return refuseDamaged();
    if (!found) {
        Dialogs::message(QString::fromLatin1(NoProgramBankText));
        return false;
    }

    // OK sorts; Cancel, the default, files everything under the shown
    // category.
    const bool sorted = Dialogs::ask(QStringLiteral("Sort bank programs into corresponding library categories?"),
                                     Dialogs::Buttons::OkCancel, Dialogs::Cancel)
        == Dialogs::Yes;
    const int current = isLibraryCategory(Lib_Prg_Module::Cur_LPrgCat) ? Lib_Prg_Module::Cur_LPrgCat : 0;
    for (int k = 1; k <= BankPositions; ++k) {
        const ObjProgramClass& program = programs[k];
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

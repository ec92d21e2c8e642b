/*
 * Holds the fixed tables of file kinds and finds a kind by its dialog code. Each table is built on
 * the first call of its kinds(), and the accessors and byCode hand out references or pointers into
 * it, so a kind has the same address on each call. Two numberings meet here: the Position enums
 * are table indexes from 0, while FileKinds::Code holds the dialog codes, and byCode leads from a
 * code through an accessor to the record. A new kind therefore needs a table row, a position at
 * the same index, an accessor, a case in byCode and an entry in codes().
 */
#include "files/FileKinds.h"

namespace {

FileType kind(const char* name, const char* extension)
{
    return FileType{QString::fromLatin1(name), QString::fromLatin1(extension), QString(), QString()};
}

} // namespace

// The extension brings its own dot, so only the star is added here. A name that ends with a blank
// keeps it, which puts two blanks before the bracket.
QString FileType::filter() const { return Name + QStringLiteral(" (*") + Extensions + QLatin1Char(')'); }

namespace FileTypes_RT9 {

// Positions in FileTypes_RT9::kinds(), shared by the accessors and the code table.
namespace {
// The order must match the rows of the table below: a row moved without its position makes an
// accessor return another kind. These are not the dialog codes; AllData is 0 here and 7 in
// FileKinds::Code.
enum Position {
    AllData, ProgramBank, Program, AlgBank, FXChainBank, FXChain, MultiBank, Multi, Alg,
    FXPresetBank, DW6Program, ProgramLayer, ProgramLibrary, MixerLibrary, MultiArrang, ProgramArrang
};
} // namespace

// The array's size is fixed at 16: a row too many does not compile, but a missing one would leave
// an empty record at the end without any error.
const std::array<FileType, 16>& kinds()
{
    // The FX preset bank's name really ends with a blank; its save dialog's
    // title shows it as two blanks before "As...".
    static const std::array<FileType, 16> table{
        kind("RT9 All Data", ".vrt9"),
        kind("RT9 Program Bank", ".t_pb"),
        kind("RT9 Program", ".t_pr"),
        kind("RT9 Algorithm Bank", ".t_ab"),
        kind("RT9 FX Chain Bank", ".t_xb"),
        kind("RT9 FX Chain", ".t_fx"),
        kind("RT9 Multi Bank", ".t_mb"),
        kind("RT9 Multi", ".t_mt"),
        kind("RT9 Algorithm", ".t_ag"),
        kind("RT9 FX Preset Bank ", ".t_xf"),
        kind("RT9 DW6 Program", ".tdw6"),
        kind("RT9 Program Layer", ".t_lr"),
        kind("RT9 Program Library", ".tprl"),
        kind("RT9 Mixer Library", ".tmix"),
        kind("RT9 Multi Arrangement", ".tmlt"),
        kind("RT9 Program Arrangement", ".tprg"),
    };
    return table;
}

const FileType& F_TarvoAllData() { return kinds()[AllData]; }
const FileType& F_TarvoProgramBank() { return kinds()[ProgramBank]; }
const FileType& F_TarvoProgram() { return kinds()[Program]; }
const FileType& F_TarvoAlgBank() { return kinds()[AlgBank]; }
const FileType& F_TarvoFXChainBank() { return kinds()[FXChainBank]; }
const FileType& F_TarvoFXChain() { return kinds()[FXChain]; }
const FileType& F_TarvoMultiBank() { return kinds()[MultiBank]; }
const FileType& F_TarvoMulti() { return kinds()[Multi]; }
const FileType& F_TarvoAlg() { return kinds()[Alg]; }
const FileType& F_TarvoFXPresetBank() { return kinds()[FXPresetBank]; }
const FileType& F_TarvoDW6Program() { return kinds()[DW6Program]; }
const FileType& F_TarvoProgramLayer() { return kinds()[ProgramLayer]; }
const FileType& F_TarvoProgramLibrary() { return kinds()[ProgramLibrary]; }
const FileType& F_TarvoMixerLibrary() { return kinds()[MixerLibrary]; }
const FileType& F_TarvoMultiArrang() { return kinds()[MultiArrang]; }
const FileType& F_TarvoProgramArrang() { return kinds()[ProgramArrang]; }

} // namespace FileTypes_RT9

namespace FileTypesObj {

// Positions in FileTypesObj::kinds().
namespace {
// Indexes of the seven rows below, in the same order. ArpPreset is 6 here, while its dialog code
// is 195.
enum Position { KeyMap, Song, ShiftPattern, VelocityPattern, Intonation, Sample, ArpPreset };
} // namespace


const std::array<FileType, 7>& kinds()
{
    static const std::array<FileType, 7> table{
        kind("Key Map Bank Data", ".zmap"),
        kind("Song Bank Data", ".zsng"),
        kind("Shift Pattern Bank Data", ".vrtb"),
        kind("Velocity Pattern Bank Data", ".zvsb"),
        kind("Intonation Bank Data", ".zint"),
        kind("Sample Bank Data", ".zsmp"),
        kind("Arp Preset Bank Data", ".zarpbank"),
    };
    return table;
}

const FileType& KeyMapBankData() { return kinds()[KeyMap]; }
const FileType& SongBankData() { return kinds()[Song]; }
const FileType& ShiftPatternBankData() { return kinds()[ShiftPattern]; }
const FileType& VelocityPatternBankData() { return kinds()[VelocityPattern]; }
const FileType& IntonationBankData() { return kinds()[Intonation]; }
const FileType& SampleBankData() { return kinds()[Sample]; }
const FileType& ArpPresetBankData() { return kinds()[ArpPreset]; }

} // namespace FileTypesObj

namespace FileTypes_TRV {

const std::array<FileType, 16>& kinds()
{
    // The sister model's kinds: "Tarvo " where this model's names begin with
    // "RT9 ", the same extensions but for its own all-data one.
    static const std::array<FileType, 16> table = [] {
        // This is a copy, so the renaming below leaves this model's own table as it is. The call
        // also makes sure that table is built first.
        std::array<FileType, 16> t = FileTypes_RT9::kinds();
        // The first four characters are replaced unseen, so "RT9 Multi" becomes "Tarvo Multi"; a
        // name with another beginning would lose its first four letters. A blank at the end of a
        // name stays.
        for (FileType& k : t)
            k.Name.replace(0, 4, QStringLiteral("Tarvo "));
        // The copy keeps the row order, so the other table's position finds the right row here.
        t[FileTypes_RT9::AllData].Extensions = QStringLiteral(".tvro");
        return t;
    }();
    return table;
}

} // namespace FileTypes_TRV

namespace FileKinds {

const FileType* byCode(int code)
{
    using namespace FileTypes_RT9;
    // The labels are dialog codes although FileTypes_RT9 has positions of the same names: names of
    // the enclosing FileKinds are found before those the using directive brings in. AllData is
    // thus 7 here and not 0.
    switch (code) {
    case AlgBank: return &F_TarvoAlgBank();
    case Alg: return &F_TarvoAlg();
    case FXChainBank: return &F_TarvoFXChainBank();
    case FXPresetBank: return &F_TarvoFXPresetBank();
    case FXChain: return &F_TarvoFXChain();
    case DW6Program: return &F_TarvoDW6Program();
    case AllData: return &F_TarvoAllData();
    case MixerLibrary: return &F_TarvoMixerLibrary();
    case ProgramArrang: return &F_TarvoProgramArrang();
    case ProgramBank: return &F_TarvoProgramBank();
    case ProgramLayer: return &F_TarvoProgramLayer();
    case ProgramLibrary: return &F_TarvoProgramLibrary();
    case Program: return &F_TarvoProgram();
    case MultiArrang: return &F_TarvoMultiArrang();
    case MultiBank: return &F_TarvoMultiBank();
    case Multi: return &F_TarvoMulti();
    case KeyMapBank: return &FileTypesObj::KeyMapBankData();
    case IntonationBank: return &FileTypesObj::IntonationBankData();
    case ShiftPatternBank: return &FileTypesObj::ShiftPatternBankData();
    case VelocityPatternBank: return &FileTypesObj::VelocityPatternBankData();
    case SongBank: return &FileTypesObj::SongBankData();
    case SampleBank: return &FileTypesObj::SampleBankData();
    case ArpPresetBank: return &FileTypesObj::ArpPresetBankData();
    // Callers pass codes on unchecked, so they must test for null before using the record.
    default: return nullptr;
    }
}

const std::array<int, 23>& codes()
{
    // Must list the same codes as the cases of byCode. The last entry jumps from 22 to 195, so an
    // index plus one equals the code only for the first 22.
    static const std::array<int, 23> all{
        AlgBank, Alg, FXChainBank, FXPresetBank, FXChain, DW6Program, AllData, MixerLibrary,
        ProgramArrang, ProgramBank, ProgramLayer, ProgramLibrary, Program, MultiArrang, MultiBank, Multi,
        KeyMapBank, IntonationBank, ShiftPatternBank, VelocityPatternBank, SongBank, SampleBank, ArpPresetBank,
    };
    return all;
}

} // namespace FileKinds

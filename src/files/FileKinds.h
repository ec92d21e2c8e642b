#pragma once

#include <QString>

#include <array>

// A kind of file the editor offers in its open and save dialogs: the display
// name titles the dialogs, the one extension filters the open dialog and ends
// the names of saved files. The type and creator codes are always empty, so the
// extension alone decides which files a dialog offers.
struct FileType {
    QString Name;
    QString Extensions; // exactly one, with its leading dot
    QString MacType;
    QString MacCreator;

    // The dialogs' filter: the name as the label, the extension as the only
    // pattern ("RT9 Program Bank (*.t_pb)").
    QString filter() const;
};

// The sixteen kinds of this model's data. The kinds are fixed: each accessor
// returns the same shared record for the life of the process.
namespace FileTypes_RT9 {
const FileType& F_TarvoAllData();
const FileType& F_TarvoProgramBank();
const FileType& F_TarvoProgram();
const FileType& F_TarvoAlgBank();
const FileType& F_TarvoFXChainBank();
const FileType& F_TarvoFXChain();
const FileType& F_TarvoMultiBank();
const FileType& F_TarvoMulti();
const FileType& F_TarvoAlg();
const FileType& F_TarvoFXPresetBank();
const FileType& F_TarvoDW6Program();
const FileType& F_TarvoProgramLayer();
const FileType& F_TarvoProgramLibrary();
const FileType& F_TarvoMixerLibrary();
const FileType& F_TarvoMultiArrang();
const FileType& F_TarvoProgramArrang();
// All sixteen, in the order above.
const std::array<FileType, 16>& kinds();
} // namespace FileTypes_RT9

// The bank kinds of the other stored objects.
namespace FileTypesObj {
const FileType& KeyMapBankData();
const FileType& SongBankData();
const FileType& ShiftPatternBankData();
const FileType& VelocityPatternBankData();
const FileType& IntonationBankData();
const FileType& SampleBankData();
const FileType& ArpPresetBankData();
const std::array<FileType, 7>& kinds();
} // namespace FileTypesObj

// The same sixteen kinds under the sister model's names. No dialog offers them;
// they are kept so the whole family of kinds is known in one place.
namespace FileTypes_TRV {
const std::array<FileType, 16>& kinds();
} // namespace FileTypes_TRV

namespace FileKinds {
// The dialog kind codes: which open and save dialog a file operation runs.
enum Code : int {
    AlgBank = 1,
    Alg = 2,
    FXChainBank = 3,
    FXPresetBank = 4,
    FXChain = 5,
    DW6Program = 6, // an organ-mode program
    AllData = 7,
    MixerLibrary = 8,
    ProgramArrang = 9,
    ProgramBank = 10,
    ProgramLayer = 11,
    ProgramLibrary = 12,
    Program = 13,
    MultiArrang = 14,
    MultiBank = 15,
    Multi = 16,
    KeyMapBank = 17,
    IntonationBank = 18,
    ShiftPatternBank = 19,
    VelocityPatternBank = 20,
    SongBank = 21,
    SampleBank = 22,
    ArpPresetBank = 195,
};
// The kind that a dialog kind code names: 1 to 16 and 17 to 22 and 195.
// nullptr for any other code.
const FileType* byCode(int code);
// Every valid kind code, ascending.
const std::array<int, 23>& codes();
} // namespace FileKinds

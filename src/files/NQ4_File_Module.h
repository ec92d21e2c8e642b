#pragma once

#include <QByteArray>
#include <QString>

// The device data files of the data folder "RT9 Data".
namespace NQ4_File_Module {

// Loads the banks from their data files into the whole-keyboard store.
void PreLoad_NQ4();
// Writes the program, algorithm, FX chain and multi banks to their data files.
// A bank text too short to hold a record leaves the file in the folder as it is.
void PreSave_App();

// The bank section of one kind: bank tags around one record per object that
// holds data, in number order.
QByteArray ProgramBank();
QByteArray AlgBank();
QByteArray FXChainBank();
QByteArray MultiBank();

inline const char* ProgramFile = "Program Data.dat";
inline const char* AlgFile = "Alg Data.dat";
inline const char* FXChainFile = "FX Chain Data.dat";
inline const char* MultiFile = "Setup Data.dat";

} // namespace NQ4_File_Module

namespace NQ4_File_Module {
// The all-data text: the bank sections joined (programs, multis, FX chains,
// algorithms).
QByteArray AllDataText();
// Saves the all-data text. With ask true (or no name) the user chooses the file
// in the save dialog, which proposes name. True when the file was written.
bool Save_All_As(bool ask, const QString& name);
} // namespace NQ4_File_Module

namespace NQ4_File_Module {
// The bank text of one object type kept in its own data file: the kind's bank
// tags around one record for every number of the bank, empty objects
// included. Empty for a type without such a file (programs, multis, FX
// chains, algorithms and FX algorithms among them) or without a store.
QByteArray ObjectBank(int type);
// The data file of such a type: "RT9_" and the kind's name.
QString ObjectFileName(int type);
// Writes the bank of the type to its data file in the data folder, whatever
// its length; any other type writes nothing.
void FILE_OBJ_SAVE(int type);
} // namespace NQ4_File_Module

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

namespace NQ4_File_Module {
// The bytes between the end of the first opening tag and the first closing
// tag found from byte 15 of the text (bytes counted from 1); empty when the
// opening tag is missing or no closing tag follows it. With the one-byte
// tags F0 and F7 the result holds both tag bytes.
QByteArray GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& text);
// The same, searching the opening tag from PosInString and the closing tag
// from PosInString + 15; a section found moves PosInString to its closing
// tag, so sections are found one after another in the order they stand.
QByteArray GET_DATA_FROM_FILE_fast(const QByteArray& open, const QByteArray& close, const QByteArray& text);
// The search position of GET_DATA_FROM_FILE_fast, counted from 1 (0 reads as
// the start of the text). Callers set it to 0 before a run over one text;
// only one such run may be under way at a time.
inline int PosInString = 0;
// The number in the 4 bytes behind the first occurrence of tag (the digits
// at their start); 0 when the tag is absent.
int Get_ID_Nu_File(const QByteArray& text, const QByteArray& tag);
// The bank number in the 3 bytes behind the first "Prog*Bank>"; 0 when no
// digit follows, -1 when there is no such tag.
int Get_File_Bank_No(const QByteArray& text);
} // namespace NQ4_File_Module

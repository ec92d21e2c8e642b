#pragma once

#include "app/MacModule.h"
#include "device/ProtocolNumbers.h"
#include "files/HLQ_FileM_Module.h"
#include "files/ReadRecord.h"
#include "model/ImageList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class FXChainClass;
class NQ4Class;
class NQ4ProgClass;
namespace RecordsLeftOut {
struct LeftOut;
}

// The editor's files: the device data files of the data folder "RT9 Data",
// the all-data file, the object bank files, the user program bank file and
// the single-object files (algorithms, programs, layers, multis and FX
// chains), and the tagged-section reading they share.
//
// Each save and load of a chosen file takes an ask flag and a path: with the
// flag true or no path the file kind's dialog runs, otherwise the path is
// written or read directly. A file whose content cannot be used is refused
// with a message and changes and sends nothing.
namespace NQ4_File_Module {

// ---- Data files, limits and messages ----------------------------------------

// The data files of "RT9 Data", in the order the start-up load reads them.
// Every bank that changed in a run is written at exit. The program, multi,
// FX chain and algorithm banks are written then only (and so is their
// factory data, where it stood in for a missing or empty file); the others
// are also rewritten whenever a reception or a write to the keyboard changes
// their bank, and their factory data is never written unchanged.
struct DataFile {
    int type; // object type code
    const char* name;
    bool writtenAtExit;
};

inline const char* ProgramFile = "Program Data.dat";
inline const char* AlgFile = "Alg Data.dat";
inline const char* FXChainFile = "FX Chain Data.dat";
inline const char* MultiFile = "Setup Data.dat";
// A bank text of this many bytes or fewer is not written at exit: programs,
// and the other three kinds written then only. The other kinds' texts are
// written whatever their length.
inline constexpr qsizetype ProgramFileMinimum = 100;
inline constexpr qsizetype BankFileMinimum = 50;
// An FX preset data file shorter than this that holds no preset is a
// leftover, replaced by the factory presets.
inline constexpr qsizetype FXPresetFileMinimum = 100000;

// The length of a whole layer record, as a layer file must unpack to.
inline constexpr qsizetype LayerRecordSize = 318;

// One algorithm block's mod-box slots 0 to 14.
using ModSlots = std::array<int, 15>;

// A file given as a program bank that holds none: no bank section of either
// form, or one in which no record is found.
inline const char* NoProgramBankText = "This file holds no program bank. Nothing was imported.";
inline const char* AlgFileRefused = "This file holds no usable algorithm.";
inline const char* AlgBankRefused = "This file holds no algorithm bank.";
inline const char* LayerFileRefused = "This file holds no usable layer.";
inline const char* ChainFileRefused = "This file holds no usable FX chain.";
inline const char* MultiBankRefused = "This file holds no multi bank.";
inline const char* NoUserBankText = "This file holds no user program bank. Nothing was loaded from it.";

// ---- The data folder (NQ4_File_Module.cpp) ----------------------------------

// Loads the banks from their data files into the whole-keyboard store.
void PreLoad_NQ4();
// Writes every bank to its data file: each only when the store loaded it in
// this run and it changed since. A program, algorithm, FX chain or multi
// bank text too short to hold a record leaves the file in the folder as it
// is.
void PreSave_App();
const std::array<DataFile, 12>& DataFiles();
// The absolute path of a file in the data folder.
QString DataFilePath(const QString& fileName);
// Reads every data file into the whole-keyboard store, the kind's factory
// data where a file is missing or empty (sample settings: nothing), and
// marks each kind loaded in the store with what its bank then holds (for the
// four written at exit only, a missing or empty file's factory data as
// changed, so that it is written). A file
// that is there but cannot be read whole gets the factory data in the store
// but is never written in this run; a file with parts that could not be
// read loads what can be read and is kept beside itself before it is first
// written again (WriteDataFile). One message names the files of either sort.
void Load_ALL_NQ4();
// The same for the one data file of a kind (a type of DataFiles; any other
// reads nothing).
void Load_NQ4_DataFile(int type);
// With an empty mode, writes those data files whose banks were loaded and
// have changed (see PreSave_App), tells those it could not write and those
// it kept beside (ReportSaved), and returns nothing; with any other mode,
// returns the all-data text and writes nothing.
QByteArray Save_ALL_NQ4(const QString& mode);
// A data file that was neither what the editor read nor what it last wrote
// (another program changed it, or put it there, while the editor ran): its
// bytes are kept beside it, under keptAs (the name with ".changed" added,
// ".changed2" and on where a copy of other bytes has it), before the
// editor's own bank takes its place. keptAs is a name in the same folder.
struct KeptAside {
    QString name;
    QString keptAs;
    bool operator==(const KeptAside&) const = default;
};
inline constexpr char ChangedEnding[] = ".changed";
// What a save of data files did not write, and why, and what it kept beside.
struct DataFilesSaved {
    QList<MacModule::Unwritten> failed;
    QList<KeptAside> kept;
};
// The same writes, telling nothing. A bank written is taken as its file
// holds it, so a later save writes it again only when it changes once more;
// a bank that could not be written stays changed, and the next save tries
// it again.
DataFilesSaved SaveDataFiles();
// The kinds of an all-data text, each one's bank in this order.
inline constexpr int AllDataKinds[] = {
    TransferType::Program,      TransferType::Multi,        TransferType::FXChain,         TransferType::Algorithm,
    TransferType::Song,         TransferType::ShiftPattern, TransferType::VelocityPattern, TransferType::IntonationTable,
    TransferType::KeyMap,       TransferType::SampleSetting, TransferType::ArpPreset,
};
// The bank text of an object type code, as its data file and the all-data
// text hold it.
QByteArray BankText(int type);
// The images that bank text is built from, in its order, one for each
// number it holds a record for (empty for an empty object): the same images
// give the same text. Empty for a type without a bank or without a store.
ImageList BankImages(int type);
// The same of any store.
ImageList BankImages(const NQ4Class& store, int type);
// The name of the data file of an object type code; empty for a type
// without one.
QString DataFileName(int type);
// Writes a kind's bank text as its data file, through the store that loaded
// it: never over a file the store could not read, and a file that held
// parts that could not be read is first kept beside it (its name with
// ".bak" added), once per store. A file there that is neither what the
// store read nor what it last wrote (its digest where the store took it,
// else its size and time of change) is kept beside it too (KeptAside), its
// name given in keptAs; one that cannot be read, or kept, is not written
// over. False when the file was not written, with why in why when asked. A
// file that already holds text is left untouched.
bool WriteDataFile(NQ4Class& store, int type, const QByteArray& text, QString* why = nullptr,
                   QString* keptAs = nullptr);
// The kind's data file holds text now: the exit save writes it again only
// when the bank changes once more, and the record of the numbers read
// describes the file as written (ReadRecord).
void MarkWritten(NQ4Class& store, int type, const QByteArray& text);

// ---- The record of the numbers read (NQ4_File_Module_ReadRecord.cpp) -------

// A kind's bank text about to be written as its data file: its digest
// (taken only where a line of the record names it) and the bank images the
// text was made of (the bank's fingerprint once the file is written).
struct BankWrite {
    int type;
    QByteArray text;
    QByteArray digest;
    ImageList images;
};
BankWrite PlannedWrite(const NQ4Class& store, int type, const QByteArray& text);
// The same, with the bank images the text was made of.
BankWrite PlannedWrite(int type, const QByteArray& text, const ImageList& images);
// MarkWritten with what the plan knew of the text.
void MarkWritten(NQ4Class& store, const BankWrite& write);
// The record in the data folder (ReadRecord): its path, and the record as
// the start-up load finds it, once what a save killed while writing it left
// beside it is removed (MacModule::RemoveLeftoverSaves): what it says, its
// bytes, and why it cannot be kept, where it cannot. One that cannot be
// read, or cannot be written over, says nothing: what the editor reads
// could not be kept in it, nor what it says made true again.
QString ReadRecordPath();
struct RecordFound {
    ReadRecord::Record record;
    QByteArray text;
    QString unreadable; // why it is there but cannot be read
    QString unwritable; // why it cannot be written over
};
RecordFound LoadReadRecord();
// What the start tells of a record that cannot be kept: that it cannot be
// read, or written, why, and that every number counts as not read now and
// at the next start; empty for one that can.
QString RecordNotKeptText(const RecordFound& found);
// A data file of the start-up load read into the store, with the bytes
// read: its numbers are marked read as the record judges those bytes
// (ReadRecord::Judge: those of the line naming them, none without one), and
// the store keeps what it knows of the file (NQ4Class::MarkFile).
void MarkReadFromFile(NQ4Class& store, int type, const QString& fileName, const QByteArray& bytes,
                      const ReadRecord::Record& record);
// Once the start-up load has read every file: a whole record that says more
// than the files there hold (a line of bytes a file no longer holds: a
// quit's extra line left by a kill, a file replaced since) is written again
// as it says of them. Where it cannot be, the next save tries again.
void KeepRecordTrue(NQ4Class& store, const RecordFound& found);
// The record's text for the store's data files: a line for each file of
// which some number is read, the numbers as the file holds them (a bank
// changed since its file was last written, for which asFile is false, keeps
// the numbers it had then); for a file about to be written with one of
// writes, lines for the bytes it holds and for those written, where either
// has a number read; and the lines in kept of a file the start-up load did
// not read. Empty when there is no line to write.
QByteArray ReadRecordText(NQ4Class& store, const ReadRecord::Record& kept, const std::function<bool(int)>& asFile,
                          const std::vector<BankWrite>& writes);
// Writes the banks' data files, each once the record says of its new bytes
// what they hold (ReadRecordText; changed tells whether a kind's bank is no
// longer as its file holds it), then the record again as it says of the
// files now there; the record alone when writes is empty. The record is
// written only when its text changed (NQ4Class::RecordOnDisk: a run that
// read and wrote nothing leaves it as it found it, or missing), never over
// one that cannot be read, nor over one not read whole while a data file
// could not be read either. Where the record could not be written, a file
// whose new bytes the record there would count as read further than they
// are stays as it was. What was not written joins failed, with why (a
// record that cannot be read or written over at every save, with what
// follows: every number counts as not read at the next start); what was
// kept beside joins kept.
void SaveBanks(NQ4Class& store, std::vector<BankWrite> writes, const std::function<bool(int)>& changed,
               QList<MacModule::Unwritten>& failed, QList<KeptAside>& kept);
// Tells the user which data files were kept beside and which could not be
// written, and why, in one text (KeptAsideText, FailedWritesText); nothing
// for none. During a quit the system asked for (Global_Module::Force_Quit),
// the text goes to standard error instead: no message may hold up that quit.
void ReportSaved(const DataFilesSaved& saved);
// Its first part: "These data files in the folder "RT9 Data" changed on
// the disk while the editor ran, not through it. ..." and a line for each,
// its name and the name it was kept as; empty for none.
QString KeptAsideText(const QList<KeptAside>& kept);
// The same for data files that could not be written alone.
void ReportFailedWrites(const QList<MacModule::Unwritten>& files);
// The same for files of another kind ("settings") in another folder.
void ReportFailedWrites(const QString& kind, const QString& folder, const QList<MacModule::Unwritten>& files);
// Its text: "These <kind> files could not be written to the folder
// "<folder>":" and a line for each file, its name and why
// ("Program Data.dat: the write ended short (the disk may be full)"); empty
// for none.
QString FailedWritesText(const QString& kind, const QString& folder, const QList<MacModule::Unwritten>& files);
// Tells the user what the quit could not do, as ReportFailedWrites does.
void ReportAtQuit(const QString& text);
// Saves the all-data text. With ask true (or no name) the user chooses the file
// in the save dialog, which proposes name.
HLQ_FileM_Module::Saved Save_All_As(bool ask, const QString& name);
// The all-data save of the File menus: the dialog proposes "Untitled", and a
// write that fails is told in one message.
void SaveAllDataAs();

// The bank text of one object type kept in its own data file: the kind's bank
// tags around one record for every number of the bank, empty objects
// included. Empty for a type without such a file (programs, multis, FX
// chains, algorithms and FX algorithms among them) or without a store.
QByteArray ObjectBank(int type);
// The data file of such a type: "RT9_" and the kind's name.
QString ObjectFileName(int type);
// Writes the bank of the type to its data file in the data folder, whatever
// its length (WriteDataFile), and the exit save takes the bank as written;
// any other type writes nothing. A file that could not be read at start-up
// is left as it is, and the user is told.
void FILE_OBJ_SAVE(int type);

// ---- Tagged sections (NQ4_File_Module_Sections.cpp) -------------------------

// The bytes between the end of the first opening tag and the first closing
// tag found from byte 15 of the text (bytes counted from 1); empty when the
// opening tag is missing or no closing tag follows it. With the one-byte
// tags F0 and F7 the result holds both tag bytes. Sections read one after
// another from one text go through a SectionCursor (files/RecordCursor.h),
// owned by the load.
QByteArray GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& text);
// The number in the 4 bytes behind the first occurrence of tag (the digits
// at their start); 0 when the tag is absent.
int Get_ID_Nu_File(const QByteArray& text, const QByteArray& tag);
// The bank number in the 3 bytes behind the first "Prog*Bank>"; 0 when no
// digit follows, -1 when there is no such tag.
int Get_File_Bank_No(const QByteArray& text);

// ---- Object bank files (NQ4_File_Module_Banks.cpp) --------------------------

// One bank section of one stored kind. Each writer renders its kind's bank
// from the device image (empty when there is none): the bank tags around one
// record per number of the kind's range, empty objects included; the
// algorithms' writer only holds the algorithms with an image.
QByteArray S_Format_NQ4_Alg_Bank();
QByteArray S_Format_NQ4_FX_Chain_Bank();
QByteArray S_Format_NQ4_Setup_Bank();
QByteArray S_Format_NQ4_Program_All();
QByteArray S_Format_NQ4_Song_Bank();
QByteArray S_Format_NQ4_PatShift_Bank();
QByteArray S_Format_NQ4_PatVel_Bank();
QByteArray S_Format_NQ4_PatInt_Bank();
QByteArray S_Format_NQ4_Sample_Bank();
QByteArray S_Format_NQ4_KeyMap_Bank();
QByteArray S_Format_NQ4_FXPreset_Bank();
QByteArray S_Format_NQ4_Arp_Bank();
// Saves the bank of a dialog kind code (1, 3, 15, 17 to 21, 195) with the
// save dialog (ask, or no path) or straight to path. True when written.
bool Save_Bank_Obj(int kind, bool ask, const QString& path);
// Reads a bank file of a dialog kind code (1, 3, 17 to 22, 195) into image,
// object by object; objects without a usable record keep what they held. A
// file that cannot be read is told (HLQ_FileM_Module::NotRead); one whose
// bank section holds parts that cannot be read, or opens and never closes,
// is refused whole (HLQ_FileM_Module::LastReadDamagedText, naming the file), and
// image is left as it was; a
// record its object refuses (one not laid out whole) is left out and named
// (TellRecordsLeftOut). True when the kind's bank section was found and taken
// in.
bool LoadTo_Bank_Obj(int kind, NQ4Class& image, bool ask, const QString& path);

// The bank section of a type's kind in a file's text, its bank tags
// included; empty without one. damaged is set when the section opens and
// never closes (the file was cut short).
QByteArray BankSection(int type, const QByteArray& text, bool& damaged);
// Whether every record marker of a text pairs up, as the editor writes
// records one after another: each opening marker (the record tag and four
// digits) is followed by the closing marker of its own number before the next
// opening marker, and no closing marker stands alone. A tag or a number
// damaged, or a record cut short, leaves a marker without its partner, which
// reading record by record would pass over without a word.
bool MarkersPaired(const QByteArray& text, const QByteArray& open, const QByteArray& close);
// The same check over the positions of a kind's two record tags in the text,
// found already (see KindTagPositions); stricter in that no closing marker
// of another number may stand inside a record.
bool MarkersPaired(const QByteArray& text, const std::vector<qsizetype>& opens, const std::vector<qsizetype>& closes);
// Reads the records of a type in a bank text into the store, each by its
// kind's rule (an algorithm from a body above 15 bytes, an FX chain and a
// multi by their own record readers, which take only a whole object, any
// other kind from a body that is not empty); a body its object does not
// take leaves its object as it was and joins leftOut, where given (but an
// empty object's record), and a record numbered past the kind's last is
// passed over. A number whose object the file changes is no longer read
// from the keyboard (NQ4Class::MarkUnread), and joins changed, where given.
// False, nothing read, when the markers do not pair up (MarkersPaired).
bool ReadBankWhole(int type, NQ4Class& store, const QByteArray& text, RecordsLeftOut::LeftOut* leftOut = nullptr,
                   std::vector<int>* changed = nullptr);
// Said, %1 the file, followed by one line per record
// (RecordsLeftOut::LeftOut::Lines), when a bank file's records could not be
// read: the rest of the file is taken, those are not.
inline const char* RecordsLeftOutText = "These records of the file \"%1\" could not be read and were left out:";
// Shows that message for the file at path, once; nothing when nothing was
// left out.
void TellRecordsLeftOut(const QString& path, const RecordsLeftOut::LeftOut& leftOut);
// A bank file of a kind whose records its objects read one by one (multis,
// algorithms) into the whole-keyboard store: the file of the dialog kind
// chosen with the open dialog (ask, or no path) or path. A file that cannot
// be read is told; one without both bank tags (an empty file, a cut one,
// another kind of file) is refused with refusal; one whose bank opens and
// never closes, or whose record markers do not pair up, is damaged
// (HLQ_FileM_Module::LastReadDamagedText): a damaged file never fills half a bank.
// A record its object refuses (one not laid out whole) is left out and named
// (TellRecordsLeftOut) before anything can be offered to send. True when
// the bank was taken in.
bool LoadBankFile(int kind, int type, const char* refusal, bool ask, const QString& path);

// ---- The user program bank file (NQ4_File_Module_UserBank.cpp) --------------

// The user program bank file: programs 1025 to 2048 of the device image.
QByteArray S_Format_NQ4_Program_Bank_USER_Prg();
bool Save_Bank_Program_USER(bool ask, const QString& path);
// Loads a user program bank file into programs 1025 to 2048. With offer, the
// program list is repainted and the user is asked whether to transmit the
// user bank. True when at least one record was found and taken. A chosen
// file that cannot be read, holds no user bank (NoUserBankText) or is
// damaged (HLQ_FileM_Module::LastReadDamagedText) is told in one message and changes
// nothing.
bool LoadTo_Bank_Program_USER(bool ask, const QString& path, bool offer);
bool LoadTo_Bank_Program_USER_Data(bool offer);
// Files the programs of the program bank file in FILEMANData into the program
// library: a one-bank file ("Prog*Bank>") or the user bank file the editor
// saves ("ProgUBank>"). True when records were found; a chosen file that
// could not be read, or that holds no program bank (NoProgramBankText) or a
// damaged one (HLQ_FileM_Module::LastReadDamagedText), is told in one message and
// files nothing.
bool LoadTo_Bank_Program_Data_To_Lib();

// ---- Algorithm files (NQ4_File_Module_Alg.cpp) ------------------------------

// The single-algorithm text: "Alg**Data>0000", the algorithm block,
// "<Alg**Data0000", then "AlgFnData>", the low byte of each slot of A, B, C
// and D in turn, and "<AlgFnData".
QByteArray S_Format_nQ4_AlgFun(const QByteArray& block, const ModSlots& a, const ModSlots& b, const ModSlots& c,
                               const ModSlots& d);
// Reads it back: the block is the algorithm section less its 4-digit number
// (not tested here); each slot is a byte 0 to 255, 0 where the mod section
// is short or missing.
void U_Format_NQ4_AlgFun(const QByteArray& text, QByteArray& block, ModSlots& a, ModSlots& b, ModSlots& c,
                         ModSlots& d);
// Only the block: a 33-byte section gives its last 29 bytes, a 24-byte one
// is taken whole; any other length leaves block as it was.
void U_Format_NQ4_Alg(const QByteArray& text, QByteArray& block);
// The body of algorithm record number (without the number); empty when the
// text holds no such record.
QByteArray U_Format_NQ4_Alg_One(const QByteArray& text, int number);
// The block as it may go to the keyboard when it holds a whole algorithm
// (ObjAlgClass::Whole): a 29-byte packed block (28 bytes below 80 hex, then
// F7) as it is, a 24-byte image packed; empty for anything else.
QByteArray AlgBlockForKeyboard(const QByteArray& block);

bool Save_Single_Alg(const QByteArray& block, const ModSlots& a, const ModSlots& b, const ModSlots& c,
                     const ModSlots& d, bool ask, const QString& path);
// Sets the layer's mod-box rows from the file, puts its algorithm into the
// channel's edit buffer (mirrored) and then sends the layer again with
// opcode 5. False when cancelled or refused.
bool LoadTo_Single_Alg_Edit(int channel, int layer, bool ask, const QString& path);
// Loads an algorithm bank file into the whole-keyboard store; then repaints
// the open algorithm windows and, with the bank window open, offers to
// transmit the user algorithms.
void LoadTo_Bank_Alg_File(bool ask, const QString& path);

// ---- Program and layer files (NQ4_File_Module_ProgLayer.cpp) ----------------

// The edited program's record under 0000: organ-mode file kind for an
// organ-mode program, program file kind otherwise. The two numbers are not
// used.
bool Save_Single_Program(const NQ4ProgClass& program, int, int, bool ask, const QString& path);
// The stored program's record under its own number, whether or not it holds
// data. False for a number the store does not hold.
bool Save_Single_Program_ROM(int number, bool ask, const QString& path);
// "Layer*Dat>" + the index in 3 digits + the packed layer with F7 +
// "<Layer*Dat" + the same digits.
QByteArray S_Format_NQ4_Layer(const NQ4ProgClass& program, int layer);
bool Save_Single_Layer(const NQ4ProgClass& program, int layer, bool ask, const QString& path);
// A negative index: the first layer section without its 3-digit number.
// Otherwise the section opened by "Layer*Dat>" + the index in 3 digits, up
// to the first "<Layer*Dat".
QByteArray U_Format_NQ4_Layer(const QByteArray& text, int layer);
// Puts the file's layer into that layer of the channel's edit buffer, whatever
// layer it was saved from. Only a packed layer that unpacks to a whole
// 318-byte record is taken.
void LoadTo_Single_Layer_Edit(int channel, int layer, bool ask, const QString& path);

// ---- Multi and FX chain files (NQ4_File_Module_MultiChain.cpp) --------------

// Loads a multi bank file into the store (multis 1 to 2048); with refresh,
// repaints the multi grid and offers to transmit the multis.
void LoadTo_Bank_Setup(bool ask, const QString& path, bool refresh);
// False, with nothing written, for a multi without data.
bool Save_Single_Setup_ROM(int number, bool ask, const QString& path);
// Sends the file's chain to the keyboard's FX chain edit buffer through a new
// send queue. A file without a whole chain (base block, a box count of 16 or
// less, every counted box, each a 7-bit block ending in F7) is refused.
void LoadTo_Single_FXChain_Edit(int channel, bool ask, const QString& path);
// Refuses an incomplete chain with the check's message; else writes its
// record under 0000. Installed as the chain file writer of
// Save_Single_FXChain.
bool Save_Single_FXChain_File(const FXChainClass& chain, bool ask, const QString& path);

} // namespace NQ4_File_Module

#pragma once

#include <QByteArray>

#include <array>

class NQ4ProgClass;

// The clipboards of programs, multis, layers, algorithms and zones. A
// clipboard counts as filled when the text read is not empty.
namespace Copy_Module {

inline std::array<QByteArray, 1001> Copy_Program;
inline std::array<QByteArray, 1001> Copy_Setup;
inline QByteArray Copy_Layer;
inline QByteArray Copy_Alg;
inline QByteArray Copy_Zone;
// The program-common clipboard: a common block as it travels (the name cut
// to 16 bytes and padded with zero bytes to 20, then the packed block).
inline QByteArray Copy_ProgCom;

// Entries filled in each clipboard list; a copy that starts a list afresh
// sets its count to 0 first.
inline int Copy_Program_Count = 0;
inline int Copy_Setup_Count = 0;
inline std::array<QByteArray, 1001> Copy_FXChain;
inline int Copy_FXChain_Count = 0;
// The duplicate-layer buffer, filled as the layer clipboard is.
inline QByteArray Duplicate_Layer;
// The EQ and compressor clipboard of the multi and master EQ windows: a
// whole packed effects block, of the multi or of the master, whichever was
// copied last; either window pastes from it.
inline QByteArray Copy_SetEQ;

// A layer clipboard text: the name made exactly as long as a name field
// (NameBytes::Field: zero bytes added or the rest cut), then the layer data
// between "D_a_t_a-->" and "<--D_a_t_a"; data shorter than 21 bytes give no
// data part.
QByteArray Layer_Clip_Text(const QByteArray& name, const QByteArray& data);
// What a layer clipboard text holds: the layer data between the markers
// (empty when there is none) and the name without the zero bytes that pad
// it.
QByteArray Layer_Clip_Record(const QByteArray& text);
QByteArray Layer_Clip_Name(const QByteArray& text);
void Copy_Layer_Fun(const QByteArray& name, const QByteArray& data);
void Duplicate_Layer_Fun(const QByteArray& name, const QByteArray& data);
void Copy_ProgCom_Fun(const QByteArray& block);
// The zone clipboard takes the zone entry of name and data: the same form as
// a layer entry.
void Copy_Zone_Fun(const QByteArray& name, const QByteArray& data);
// With skip 0: the multi progress window fetches the zone (0-based) from the
// keyboard's edit buffer and puts it on the zone clipboard when it arrives.
// Any other skip does nothing.
void CALL_Zone_Copy(int skip, int zone);
// A program clipboard entry: the program's name padded with blanks or cut
// to 20 bytes, its main category as one byte, then its tagged text record.
// Program number 0 is the program edited on the channel, whose record is
// numbered 0; any other number is that stored program, whose record carries
// the number, and the channel is not used. Empty for a program that is not
// there.
QByteArray Format_Program_Fun(int channel, int number);
// Stores Format_Program_Fun's entry at the list's count, which then goes up
// by 1; restart sets the count to 0 first. Nothing is stored for a program
// that is not there.
void Copy_Program_Fun(int channel, int number, bool restart);
// The program a program clipboard entry holds, in either record form (the
// edited program's sections or a stored program's image). False, and the
// program as it was, for an entry that holds no program.
bool Read_Program_Entry(const QByteArray& entry, NQ4ProgClass& program);
// A multi clipboard entry: the multi's name padded with blanks or cut to 20
// bytes, then its record. Multi number 0 is the edited multi, its record
// numbered 0; any other number is that stored multi, its record under that
// number. Empty for a multi that is not there.
QByteArray Format_Setup_Fun(int number);
void Copy_Setup_Fun(int number, bool restart);
// The chain clipboard text of a chain: its name padded with blanks or cut to
// 20 characters, then its chain file record under number 0 (which the paste
// reads). Chain number 0 is the effects chain being edited in the slot;
// otherwise that stored chain. Empty for a chain that is not there.
QByteArray Format_FXChain_Fun(int slot, int number);
// Stores Format_FXChain_Fun's text on the chain clipboard; nothing for a
// chain that is not there.
void Copy_FXChain_Fun(int slot, int number, bool restart);
// A multi's effects block packed with F7: with high and low both 0 the
// edited multi's, otherwise stored multi high x 128 + low's. Empty when
// there is no such multi.
QByteArray Copy_SetFX_Fun(int high, int low);

} // namespace Copy_Module

#pragma once

#include <QByteArray>
#include <QString>

class STCollection;

// The master EQ and compressor window's list of named presets, kept in the
// preferences folder. An entry is a byte string (held in the collection as
// Latin-1, one character per byte): a 128-byte name padded with blanks, then
// the 42 preset bytes. The file is the entries' records one after another,
// with no header and no count.
namespace MasterEQPresets {

inline constexpr int NameBytes = 128;
inline constexpr int PresetBytes = 42;
inline constexpr int RecordBytes = NameBytes + PresetBytes;
inline constexpr int BuiltInEntries = 2;

inline constexpr const char* FileName = "NQ4EqCompPresets.ini";
inline constexpr const char* Header = "EqComPrst*";

// The window's default preset: one byte per master EQ, compressor and EQ bar
// setting in id order, every one 0 (EQ and compressor out, gains at 0 dB).
QByteArray MakeDefaultPreset();

// An entry: the name padded with blanks (or cut) to 128 bytes, then preset.
QString MakeEntry(const QByteArray& name, const QByteArray& preset);
// The two built-in entries, "Default`" and "Revert`" with the default preset.
QString FirstEntry();
QString SecondEntry();

// What the list shows of an entry: its name field without its outer blanks.
QString EntryName(const QString& entry);

// The file's content: every entry of the collection in list order.
QByteArray FileContent(const STCollection& entries);
// The whole records of a file's content, appended to the collection; a
// trailing partial record is left out. The number of entries added.
int AddRecords(STCollection& entries, const QByteArray& content);

} // namespace MasterEQPresets

#pragma once

#include <QByteArray>

#include <functional>

class LayerIntClass;
class ObjMultiClass;
class ObjProgramClass;
class ObjSongClass;

// Renames, category changes and base-block exchange of stored programs and
// multis and of a program's layer records. They are free functions over the
// object classes so that the classes stay plain images; each keeps the name
// of the operation it stands for.
namespace ObjectEdits {

inline constexpr int NameField = 20;
// Where a stored program's image keeps its main category (common byte 5).
inline constexpr int ProgramCategoryAt = 30;
// A stored program's common block: image bytes 25 to 157.
inline constexpr int ProgramCommonAt = 25;
inline constexpr int ProgramCommonLength = 133;
// A stored multi's base section: image bytes 23 to 49.
inline constexpr int MultiBaseAt = 23;
inline constexpr int MultiBaseLength = 27;
// A layer record keeps the layer's name in bytes 290 to 309.
inline constexpr int LayerNameAt = 290;
inline constexpr int LayerRecordLength = 318;

// The keyboard's names are ASCII: every byte above 7F (a character typed
// outside ASCII, or one byte of its UTF-8 form) becomes a space, which is
// also how the editor shows such a byte when it reads a name back. A name
// stays byte for byte as long, so cutting and filling are unaffected.
QByteArray AsciiName(QByteArray name);

// Bytes 0 to 19 of the image become the block's first 20 bytes, zero bytes
// after the block's end; a shorter image is extended to hold the name.
void ReName(ObjProgramClass& program, const QByteArray& block);
// Only a multi that holds data is renamed.
void ReName(ObjMultiClass& multi, const QByteArray& block);
// The song's own ReName: an empty song gets an image of the name alone.
void ReName(ObjSongClass& song, const QByteArray& block);
// Byte 30 of an image that reaches it becomes the category; false (nothing
// changed) for an empty or shorter image.
bool ReCatM(ObjProgramClass& program, int category);

// The 20-byte name, then the common block 7-in-8 packed with F7; empty when
// the image does not hold the whole common block.
QByteArray EXPORT_Common(const ObjProgramClass& program);
// Stores the program's common block into the keyboard's stored program of
// that number (type 2, source 32, part 0, index 0, opcode 1). A number below
// 1 shows "Cannot save object with ID# 0!" and sends nothing; an image
// without a whole common block sends nothing. The flag is not consulted.
void Write_ProgCom(const ObjProgramClass& program, int number, bool flag);
// Sends the whole stored program into its own number through a new send
// queue started with the small progress window; the queue installs how.
void Send_ROM(const ObjProgramClass& program, int number, bool flag);
using ProgramSender = std::function<void(const ObjProgramClass& program, int number, bool newQueue)>;
inline ProgramSender SendProgramROM;

// The first 20 image bytes, then the base section 7-in-8 packed with F7;
// empty for an empty multi.
QByteArray EXPORT_Base(const ObjMultiClass& multi);
// Takes a base block (20-byte name, packed base section): the section goes
// into bytes 23 to 49 and the name into bytes 0 to 19. The image keeps its
// size: a shorter one takes only the base bytes that fall inside it, and an
// empty one stays empty.
void IMPORT_Base(ObjMultiClass& multi, const QByteArray& data);

// Writes the name, cut or filled with zero bytes to 20, into bytes 290 to
// 309 of the layer record; a shorter record is first extended with zero
// bytes to a whole record.
void RenameLayer(LayerIntClass& layer, const QByteArray& name);

} // namespace ObjectEdits

#pragma once

#include <QByteArray>

class LayerIntClass;
class ObjMultiClass;
class ObjProgramClass;
class ObjSongClass;

// Renames, category changes and base-block exchange of stored programs and
// multis and of a program's layer records. They are free functions over the
// object classes so that the classes stay plain images; each keeps the name
// of the operation it stands for.
namespace ObjectEdits {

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

// The program's own ReName (an image shorter than the name field takes no
// write).
void ReName(ObjProgramClass& program, const QByteArray& block);
// Only a multi that holds data is renamed.
void ReName(ObjMultiClass& multi, const QByteArray& block);
// The song's own ReName: an empty song gets an image of the name alone.
void ReName(ObjSongClass& song, const QByteArray& block);
// The program's own ReCatM, and whether the image reaches the category
// byte (false: nothing changed).
bool ReCatM(ObjProgramClass& program, int category);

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

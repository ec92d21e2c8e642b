#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the object transfer inspector (DebugIO; open flag
// Debug_Module::DebugOb_Win, open from its first showing until it closes; no
// Edit-menu code of its own) is handed by the object-transfer engine while it
// is open, and the texts of its panes. The engine runs the hooks alone: an
// empty slot is a closed inspector.
namespace ObjectInspector {

struct Hooks {
    // A program, multi or FX chain received whole, as the store now holds it
    // (name field and data).
    std::function<void(const QByteArray& image)> SetOB;
    // The keyboard's answers to an open: an info names its object; a refusal
    // names none, only its reason.
    std::function<void(int type, int number)> Informed;
    std::function<void(int code)> Refused;
};

inline ViewSlot<Hooks> View;

// A pane shows at most this many bytes in hexadecimal from its offset, and
// one fewer as raw text.
inline constexpr int HexRowBytes = 101;
inline constexpr int RawRowBytes = 100;

// Each byte as two upper-case hexadecimal digits followed by two blanks: the
// panes' rows and the message of a hand-made open (IOClass::Open_Object_Test).
QString HexText(const QByteArray& bytes);
// The bytes from first on as HexText, at most HexRowBytes of them; empty from
// the end of the block on.
QString HexRow(const QByteArray& block, int first);
// The same bytes (at most RawRowBytes) one character each: printable ASCII
// as it stands, every other byte as a full stop, so that no control byte
// reaches a text field.
QString RawRow(const QByteArray& block, int first);

// The search keys taken from the comparison buffer: its first 50 bytes, or
// its 15 bytes from offset 9 (fewer where it is shorter).
QByteArray LeadingKey(const QByteArray& comparison);
QByteArray InnerKey(const QByteArray& comparison);
// The offset of the first byte-exact occurrence of key in buffer, -1 when
// there is none; an empty key is found nowhere.
int Find(const QByteArray& buffer, const QByteArray& key);
// "Found " and that offset.
QString FoundText(int offset);

// Whether the two hexadecimal rows agree: in their first 20 bytes (the
// upper pane moved) or whole (the lower pane moved). "OK" or empty.
QString AgreementText(const QString& upper, const QString& lower, bool whole);

// The message when the keyboard left an open of the inspector unanswered.
QString NoAnswerText(int type, int number);

} // namespace ObjectInspector

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class NQ4Class;

// The one gate every message that stores into, renames or deletes a stored
// number passes on its way to the keyboard (MIDI_Module::Send_sysex, and the
// algorithm save, which goes as a parameter message). The editor's copy of a
// number may never have been the keyboard's, or may no longer be: such a
// message goes only where the number is read (NQ4Class::Read: the copy is
// what the keyboard gave) or where the user answered Yes, in the command
// that sends it, to a question that covered that number (a Clearance, which
// the command holds for as long as its messages may go, its repeats
// included). Any other such message is not sent, and the user is told what
// was not done and why. So a road that forgets to ask stores nothing rather
// than writing over what the keyboard holds unseen.
namespace StoreGate {

namespace detail {
struct Covered;
}

enum class Act {
    Store,  // an object, a block of one, or an edit buffer stored under the number
    Delete,
};

// What a message does to a stored number, by object-transfer type.
struct Target {
    int type = 0;
    int number = 0;
    Act act = Act::Store;
    bool operator==(const Target&) const = default;
};

// The stored number a message writes or deletes; none for every other
// message (a request, an open or read, an edit-buffer send, a keyboard
// command). Dump messages: a delete (opcode 18), a store of an edit buffer
// under a number (opcode 17), a block sent to a stored object (source 32,
// opcodes 1, 3 and 5). Object-transfer messages: prepare, data slice, save,
// save as and delete. A dump type the editor has no object type for is
// judged under type 0, which no read mark covers.
std::optional<Target> TargetOf(const QByteArray& message);

// A Yes to a question that covered these numbers, or a check that found a
// store may go ahead there: the numbers may be written for as long as this
// clearance, or a copy of it, lives. Copies share one coverage. A default
// clearance covers nothing.
class Clearance {
public:
    Clearance() = default;
    // Cleared for one number, the user asked (asked) or not.
    static Clearance For(int type, int number, bool asked = false);
    void Cover(int type, int number);
    // Every number from first to last.
    void CoverRange(int type, int first, int last);
    void Join(const Clearance& other);
    bool Covers(int type, int number) const;
    // Anything covered: the command may go ahead.
    bool Granted() const;
    explicit operator bool() const { return Granted(); }
    // The user was asked and said Yes.
    bool Asked() const;
    void MarkAsked();

private:
    friend Clearance Covering(const Target& target);
    detail::Covered& covered();
    std::shared_ptr<detail::Covered> covered_;
};

// A command in which a write dialog clears a number and the command itself
// then sends (a loader's or an arrangement's Send, whose write dialog chooses
// the destination): every clearance granted while it runs lives until it
// ends, however soon the dialog that was given it has closed.
class Command {
public:
    Command();
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

private:
    friend class Clearance;
    std::vector<std::shared_ptr<detail::Covered>> kept_;
};

// A clearance that shares the coverage of a live one covering the target:
// what a send queue takes for its run from the command that started it, so
// that its entries pass however long the run lasts. Empty where none covers
// it.
Clearance Covering(const Target& target);

// Whether the message may go: it writes no stored number, the number is
// read, the kind is one the keyboard cannot be asked about alone (key maps,
// sample settings, FX presets: the progress panel has no fetch for them), or
// a live clearance covers it.
bool Admits(const Target& target);
// The one check a message passes before it leaves: true where it may go;
// false, and the user told why (RefusedText), where it may not.
bool Pass(const QByteArray& message);
bool Pass(const Target& target);
// "Nothing was stored: the editor has not read what Program 1029 holds, and
// the keyboard was not asked about it.", "Nothing was deleted: ..."
QString RefusedText(const Target& target);

} // namespace StoreGate

// The one place where a number of the editor's copy becomes the keyboard's
// own (NQ4Class::Read), and so may be written over without asking the
// keyboard first. Only the keyboard's word makes it so: what it sent under
// the number, its answer that it holds nothing there, its taking of the very
// object the copy holds, or an earlier run's record of such answers. Every
// other change of the copy (a file opened into the store, a paste, a move
// from the library, a category change not yet taken) leaves the number not
// read by itself, since a mark holds only the image it was set on.
namespace KeyboardWord {

// A reception, a read-back or a check filed what the keyboard sent under the
// number (or its word that it holds nothing there) in the store.
void Filed(NQ4Class& store, int type, int number);
// The keyboard said it holds nothing under the number, while the copy kept
// its object there: lists show the number empty, and it is not read.
void SaidNone(NQ4Class& store, int type, int number);
// The keyboard took under the number the very object the copy holds now: a
// store it acknowledged to its last message, or a rename it took.
void Took(NQ4Class& store, int type, int number);
// The record beside the data files says the keyboard gave what the file
// holds under the number.
void Recorded(NQ4Class& store, int type, int number);

} // namespace KeyboardWord

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Which of the 16 MIDI channels is current and which program each channel
// plays, and the views that show that choice: the channel selector's
// buttons, the bank browser's program display and grid, the mixer, the
// program info and properties windows, the speaking front end and speech.
// Channels are 0 to 15 here and shown as 1 to 16.
namespace NQ4_Program_Setup_Module {

// A program number as the main window shows it before a name: the number in
// decimal and three blanks.
inline QString BANKNOPROGNO(int number) { return QString::number(number) + QStringLiteral("   "); }

// Creates the shared data objects: 501 effects chains, the whole-keyboard
// store, the 16 edited programs (current program 1 on every channel), the
// master and the edited multi (current multi 1), and the category names.
void InitializeNQ4Class();

// Fills Program_Banks_Module's main and sub-category names (and the layer
// category names).
void CategoryRT9MLoad();

// The four captions the program display shows for program number: number
// and name, main category name, sub-category name, and "-DW6-" for an
// organ-mode program or "Layers: " with the layer count. A number the store
// does not hold (negative, above its last entry, or no store yet) counts as
// an empty program: the number and three blanks, category 0, no
// sub-category, "Layers: 0".
QStringList ProgramCaptions(int number);

// The program part of a channel button's caption: number, three blanks,
// name, and "     -DW6-" for an organ-mode program.
QString ChannelProgramCaption(int number);
// The whole caption of channel's button: channel + 1 as two digits, ":  "
// and the channel's program caption; where the channel plays a copy of its
// own (EditBuffers::OwnCopy) or holds edits never written
// (EditBuffers::Edited), its edited program's name and OwnCopyMark stand for
// the stored name.
QString ChannelButtonCaption(int channel, int number);

// Whether the channel plays something else than the store's program under
// its number: a copy of its own (EditBuffers::OwnCopy), or the program with
// edits never written (EditBuffers::Edited). Its views then mark it.
bool Marked(int channel);

// The name a channel's views give the program it plays under number: the
// stored program's, or, where the channel plays a copy of its own or holds
// edits never written, its edited program's followed by OwnCopyMark.
QString ChannelProgramName(int channel, int number);

// What follows the name of a program a channel plays as a copy of its own,
// on its button, the program display and the speaking front end's entry:
// the store holds another program under its number, or one the editor could
// not read back, or the channel's edits were never written
// (EditBuffers::Edited).
inline const QString OwnCopyMark = QStringLiteral(" *");

// Whether the store's program under number is what the keyboard holds there
// (NQ4Class::Read), so that a channel that selects it plays what the editor
// names.
bool Knows_What_Plays(int number);
// Asks the keyboard for the common block of channel's edit buffer, which
// names what the channel plays once it comes (Show_Edited_Program). Where
// spoken, the channel's program is said then, as a selection says it (or,
// where the keyboard does not answer in the receive engine's time, as its
// views name it), unless the channel's program is selected again meanwhile.
void Ask_Edited_Program(int channel, bool spoken);
// The keyboard sent the common block of channel's edit buffer, now shown.
void Edited_Program_Received(int channel);
// The keyboard loaded stored program number into channel's edit buffer (a
// program change it sent, in program mode): the channel plays the number
// and holds no edits; the editor's copy of its buffer takes the store's
// program where the editor read it, and the keyboard is asked for the
// buffer where it did not (Ask_Edited_Program). The edited channel's
// program is selected (Select_Prg_Program), and said once it is named.
void Loaded_By_Keyboard(int channel, int number);
// Forgets every block asked for and every name to be said: a fresh process.
void Forget_Asked_Names();
// A program change from the editor loaded another program into channel,
// whose edits of program number were never written: the main window's
// status line and speech say so ("The edits of Program 1029 were not
// written"; " on channel N" added for a channel other than the current).
void Tell_Edits_Dropped(int channel, int number);

// Makes a program the selected program of a channel (0..15) and shows it:
// closes the program info window, records Declaration_Module::CUR_Prg, fills
// the program display, captions the channel's button and the speaking front
// end's channel entry, follows in the open mixer, selects the program's row
// in the program grid (no scrolling), shows it in the open program
// properties window and speaks number and name (unless not spoken). Sends
// nothing to the keyboard. A negative program, or a channel outside 0..15,
// does nothing.
void Select_Prg_Program(int channel, int program, bool spoken = true);

// Makes channel (0..15) the current channel: in program mode the keyboard is
// told to switch too, every time; when the channel really changed, the
// selector's highlight moves, the program grid is titled "Channel: " with
// the channel + 1 (BankContView::ShowChannel) and the channel's program is
// shown (Select_Prg_Program, spoken as asked). A channel outside 0..15 does
// nothing.
void Select_Prg_Channel(int channel, bool spoken = true);

// The channel views of a change to the store's program under number (one
// part of StoredChange::Program, the road every such change takes): every
// channel button that names it, the speaking front end's entries, and the
// program display and an open properties window where it is the current
// channel's program, show the new occupant; a channel that plays a copy of
// its own names that copy, marked (ChannelButtonCaption). Selects nothing,
// speaks nothing, sends nothing.
void Show_Stored_Program(int number);
// The same for one channel that plays number.
void Show_Channel_Program(int channel, int number);
// The same for a channel whose buffer holds edits from now on
// (EditBuffers' report of a send: -1, none, does nothing), which its views
// mark.
void Show_First_Edit(int channel);
// The same for a channel whose edited program changed (a block of its edit
// buffer the keyboard sent or the editor sent there, a program brought into
// it), under the number it plays: where the edited program bears another
// name than the store's program there (the store's copy was never read, is
// older than what the keyboard plays, or is none), the channel plays a copy
// of its own (EditBuffers::OwnCopy), which its views name; where it bears
// the store's name, the store's program.
void Show_Edited_Program(int channel);

// The same for a multi taken into its number: in multi mode, where number is
// the current multi, the keyboard is given it again (it goes on playing the
// multi it loaded before), the edited multi takes what the store holds there
// and the multi display, an open multi editor and the zone strip show it.
// Where the store holds no such multi (it was never received), the multi is
// selected again all the same and those views show the edit multi the
// keyboard then sends.
void Play_Stored_Multi(int number);

// After the store's multi under number was renamed, or emptied by a delete:
// where number is the current multi (Declaration_Module::CUR_SetNo), the
// edited multi takes the name the store now holds there (none for an empty
// entry), and the multi display and an open multi editor show it; true then.
// Nothing else of the edited multi changes, nothing is sent, and any other
// number does nothing (false).
bool Show_Stored_Multi(int number);
// The same with the name the edited multi takes given: the name the keyboard
// stored its edit multi under, where the store may not hold it yet.
bool Show_Edited_Multi(int number, const QByteArray& name);

// After the master's volume and pan block set every channel's program: each
// channel's button and speaking front end entry take the program's caption,
// and in program mode the current channel's program counts as loaded
// (CommandModule::Loaded_PN) and is selected again in the browser. Where
// the block came of a connection or of PROGRAM (NextVolPan), the channel is
// named by its edit buffer, which the keyboard is asked for
// (Ask_Edited_Program).
// The block carries 16-bit numbers; one the store does not hold shows as a
// number without a name.
void Show_Channel_Programs();
// What the next volume and pan block answers. After a connection's start-up
// requests the editor knows nothing of what the channel plays yet: it is
// said once the keyboard has named it. After PROGRAM it is said as the
// channel was last named, and named anew once the keyboard answers. A block
// asked for another reason (the mixer's) asks nothing.
enum class VolPanAnswers { Other, Connection, ProgramMode };
inline VolPanAnswers NextVolPan = VolPanAnswers::Other;

} // namespace NQ4_Program_Setup_Module

// The one road of a change to what a stored program or multi holds. Every
// command that changes it (a rename, Paste/Write, the librarian's writes, a
// write dialog's store and its read-back, a delete, a reception, every send
// of whole programs and multis through the send queue) ends here, and every
// copy and view of the number follows from here: the bank browser's list,
// the program and multi displays, the channel buttons and the speaking front
// end's entries, the zone strip, the librarian's bank, an open properties
// window and an open write dialog's row, and the copies the keyboard plays:
// a channel's edited program with the keyboard's edit buffer, and the edited
// multi.
//
// A command that gives channels (or the current multi) what a number now
// holds asks first, through Ask, whether the channels that hold edits of
// their own that were never written keep them: a program change would
// replace them without a word. A command that does not ask loses nothing:
// they keep them (Unasked). A channel that keeps them plays a copy of its
// own under the number, which its views name (EditBuffers::OwnCopy).
namespace StoredChange {

enum class Change {
    // The number's program took a new name in the keyboard: the channels
    // that play it, and their edit buffers in the keyboard, take the name,
    // so that the next write of the channel offers and stores it. Their
    // edits stay.
    Renamed,
    // The keyboard took another program under the number: in program mode
    // the channels that play it are given the number again (the keyboard
    // goes on playing what it loaded before until then), in multi mode the
    // current multi whose zones play it, but those the user chose to keep.
    Written,
    // Only the editor's copy changed (a delete, a write into the editor's
    // bank alone, a send that ended with the copy given back): every view
    // shows it; nothing is played.
    Shown,
    // The editor's copy took what the keyboard sent of the number: as Shown,
    // but the bank browser's list, which a bank reception lists once at its
    // end, is left to the reception.
    Received,
    // The keyboard deleted what the number held: as Shown. A delete loads
    // nothing into the channels that play a deleted program: their edit
    // buffers still hold it, a copy of their own (EditBuffers::OwnCopy),
    // which their views name; nor into the keyboard's edit multi, so a
    // deleted current multi is named as it was.
    Deleted,
};

// What Written leaves as it was: the channels whose edits are kept, the
// current multi's edits, and the channel the command itself gives the
// number (a write dialog's, a loader's), which is neither asked about nor
// given it here.
struct Kept {
    QList<int> channels;
    bool multi = false;
    int given = -1;
};

// Asked before a command writes program `number` into the keyboard and
// gives it to what plays it: in program mode the channels that play it with
// edits of their own (but `except`, which the command itself gives it), in
// multi mode the current multi with unsaved edits whose zones play it, are
// named and the user chooses whether they keep their edits. Nothing is asked
// where nothing would be lost. None when a quit came meanwhile (or was under
// way): then nothing may be stored.
std::optional<Kept> Ask(int number, int except = -1);
// The same before a multi is written into `number` and selected again: in
// multi mode, where it is the current multi and that has unsaved edits, the
// user chooses whether it keeps them (kept.multi).
std::optional<Kept> AskMulti(int number);
// What a command that did not ask keeps: every channel that plays program
// `number` with edits never written, the current multi with unsaved edits
// whose zones play it (UnaskedMulti: that is multi `number`).
Kept Unasked(int number);
Kept UnaskedMulti(int number);

// After the store's program under `number` changed as `change` says.
void Program(int number, Change change, const Kept& kept = {});

// After the store's multi under `number` changed: a rename or a delete
// (Renamed, Shown: where it is the current multi, the edited multi takes the
// name the store holds, and after a rename so does the keyboard's edit
// multi), a multi the keyboard took there (Written: the current multi is
// selected again, unless its edits are kept) or one received (views only).
void Multi(int number, Change change, const Kept& kept = {});

// After the keyboard stored its edit multi under `number` as `name` (Write
// Multi) and was told to play that number: the edited multi is the multi
// stored there, under its new number and name, whether or not the read-back
// brought it into the store. Every view of the number shows the store's
// copy, and the multi display and an open multi editor the edited multi;
// nothing is selected again, the keyboard playing what it stored.
void EditMultiWritten(int number, const QByteArray& name);

// After the keyboard stored the program `channel` edits under `number` as
// `name`, and the read-back that was to bring it into the store never did:
// the store still holds what it held there, the keyboard what was written.
// The channel, and the others that play the number and are given it again
// (but those kept), play and edit the written program, which their views
// name, marked as not the stored one.
void WrittenNotReadBack(int number, int channel, const QByteArray& name, const Kept& kept);

// One number of a command that changes many at once.
struct Changed {
    int type = 0;  // TransferType::Program or TransferType::Multi
    int number = 0;
    Change change = Change::Written;
    // What the command asked the user to keep; none: Unasked.
    std::optional<Kept> kept;
};
// After a command changed many stored numbers at once (a run of the send
// queue, SpoolClass::AddStored; a bank file read into the store): the bank
// browser's lists show what the store now holds, each once, and then each
// number as Program and Multi take it, the current multi selected again at
// most once.
void Many(const QList<Changed>& changed);
// Many, for numbers of one type whose editor's copies alone changed (a bank
// file read into the store, a bank emptied): each is Shown.
void Shown(int type, const std::vector<int>& numbers);

} // namespace StoredChange

#pragma once

#include "device/ProtocolNumbers.h"
#include "files/RecordMarkerIndex.h"

#include <QByteArray>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class KindTagPositions;
class NQ4Class;

namespace TaggedText {
struct TagKind;
}
namespace RecordsLeftOut {
struct LeftOut;
}

// Reads every stored object of one kind out of a text of tagged records into
// a whole-keyboard object store. The reader of a kind walks the kind's object
// numbers from 1 upward, takes the body of each number's record and hands it
// to the object already at that number, which fills itself from it through
// its own record reader. A number without a usable record leaves its object
// as it was, and so does a record its object cannot read: a damaged text never
// costs an object its data, and objects the text does not name keep theirs.
namespace Load_Obj_from_File_Module {

// ---- The parser -------------------------------------------------------------

// The body the editor writes for an empty object of a kind: the inner tags
// alone for programs, multis and FX chains, nothing for the others. Its
// object takes nothing from it, and that is no refusal.
const QByteArray& EmptyBody(int type);

// The parse state of one load: the text being read (LoadedDATA), the search
// cursor (GETINCX) and the half-way mark (HalfWay). One parser per text, so
// two loads never share a cursor; nothing in it yields to the event loop.
//
// The cursor makes a bank one forward pass: each search starts where the
// last record of the kind was found (for programs, at its closing marker),
// so a record that stands before the record of the number below it is
// missed. A number without a record sends the next search back to the start
// of the text. Once the cursor reaches the middle of a text longer than 2001
// bytes, the part already read is dropped but for the 100 bytes before the
// middle, and the cursor starts again at the new start.
class Parser {
public:
    explicit Parser(const QByteArray& text);
    // A parser of a text whose tags were found already (tags is of this very
    // text): several parsers of one text then share one pass over it.
    Parser(const QByteArray& text, std::shared_ptr<const KindTagPositions> tags);
    ~Parser();

    // The text still held: the caller's text less what the half-way cut
    // dropped.
    QByteArray LoadedDATA() const;
    // The 1-based position where the next search for an opening marker
    // starts (0 also means the first byte).
    qsizetype GETINCX() const { return cursor_; }
    // Half the length of LoadedDATA, as taken at the start and after each cut.
    qsizetype HalfWay() const { return halfWay_; }

    // The record body of one number: the bytes between the opening marker
    // (the kind's record tag and the number in four digits) and its closing
    // marker; empty when there is none, when the closing marker does not
    // follow the opening one or when nothing stands between them. Moves the
    // cursor. A direct caller calls them for ascending numbers and runs
    // HalfWayCut after each, as the readers do.
    QByteArray GET_PROGRAMDATA(int number) { return Extract(TransferType::Program, number); }
    QByteArray GET_SETUPDATA(int number) { return Extract(TransferType::Multi, number); }
    QByteArray GET_FXCHAINDATA(int number) { return Extract(TransferType::FXChain, number); }
    QByteArray GET_SONGDATA(int number) { return Extract(TransferType::Song, number); }
    QByteArray GET_SAMPLEDATA(int number) { return Extract(TransferType::SampleSetting, number); }
    QByteArray GET_KEYMAPDATA(int number) { return Extract(TransferType::KeyMap, number); }
    QByteArray GET_ALGDATA(int number) { return Extract(TransferType::Algorithm, number); }
    QByteArray GET_PATVELDATA(int number) { return Extract(TransferType::VelocityPattern, number); }
    QByteArray GET_PATSHIFTDATA(int number) { return Extract(TransferType::ShiftPattern, number); }
    QByteArray GET_PATINTDATA(int number) { return Extract(TransferType::IntonationTable, number); }
    QByteArray GET_FXPRESETDATA(int number) { return Extract(TransferType::FXPreset, number); }
    QByteArray GET_ARPPRESETDATA(int number) { return Extract(TransferType::ArpPreset, number); }
    // The extractor of a type code; empty for a type without records.
    QByteArray Extract(int type, int number);
    // When the cursor has reached the half-way mark of a text longer than
    // 2001 bytes: drops all but the last 100 bytes before the mark, takes
    // the new mark and puts the cursor back at the start.
    void HalfWayCut();
    // Walks the numbers first to last of a type code as its reader does,
    // from the start of LoadedDATA as it stands: each number's body in turn,
    // each followed by HalfWayCut. take gets every number whose body is not
    // empty, in ascending order.
    void Walk(int type, int first, int last, const std::function<void(int number, const QByteArray& body)>& take);

    // The readers: each walks its kind's numbers (programs and multis 1 to
    // 2048; songs, algorithms, patterns, intonation tables and arpeggiator
    // presets 1 to 2560; sample settings and key maps 1 to 5120; FX chains
    // and FX presets 1 to 8100) and fills the store's objects. A record
    // numbered beyond the store's objects of the kind (FX presets above
    // 5120) is passed over. They start afresh on LoadedDATA as it stands and
    // always return true.
    bool LoadTo_Program_All(NQ4Class& store);
    bool LoadTo_Setup_All(NQ4Class& store);
    bool LoadTo_FXChain_All(NQ4Class& store);
    bool LoadTo_Song_All(NQ4Class& store);
    bool LoadTo_Sample_All(NQ4Class& store);
    bool LoadTo_Keymap_All(NQ4Class& store);
    bool LoadTo_Alg_All(NQ4Class& store);
    bool LoadTo_Pat_Vel_All(NQ4Class& store);
    bool LoadTo_Pat_Shift_All(NQ4Class& store);
    bool LoadTo_Pat_Int_All(NQ4Class& store);
    bool LoadTo_FX_Presets_All(NQ4Class& store);
    bool LoadTo_Arp_All(NQ4Class& store);
    // The reader of a type code; false, nothing read, for a type without one.
    bool LoadTo(int type, NQ4Class& store);

    // A reader of the caller's own: walks the kind's whole range as the
    // readers do, handing the bodies numbered first to last to fill, which
    // says whether its object took the body; the other bodies are only
    // walked past. Whole then tells, as after a reader, whether the text was
    // read whole (a body fill refused counts against it).
    void ReadChecked(int type, int first, int last, const std::function<bool(int number, const QByteArray& body)>& fill);

    // After a reader: whether the text was read whole, that is, nothing of
    // the kind stood in it that the reader could not take. A text has parts
    // that could not be read when a record tag of the kind stands outside
    // every record read (a tag or a number damaged, a record cut short,
    // standing out of order or twice), when a record read holds a marker of
    // the kind other than its own two (a number damaged into the next one's
    // joins two records: such a record is not handed to its object), when a
    // record was found that its object refused (for the kinds with a layout,
    // one not laid out whole) or that has no object to go to, when the kind's
    // bank section was opened but its closing tag does not follow the last
    // record, or when a
    // text that is not empty holds neither a record of the kind nor its bank
    // section. The record of an empty object (no body, or its inner tags
    // alone) is read whole, and so are such records numbered beyond the
    // reader's range (a program bank is written to 2304 and read to 2048).
    // An empty text is whole.
    bool Whole() const { return whole_; }
    // After a reader: how many records filled an object with an image.
    int Taken() const { return taken_; }
    // After a reader: the numbers of the kind's records in the text that it
    // left out, ascending and each once: a record its object refused (cut
    // short, not laid out whole), one read together with its neighbour, and
    // one whose marker stands alone. -1 stands for records of which no
    // number can be read, named only where no other record is.
    const std::vector<int>& LeftOut() const { return leftOut_; }

    // Whether an object took a record body through fill: it changed, or it
    // held that very image already, which a fresh object taking the body
    // tells apart from a refusal.
    template <class Object, class Fill>
    static bool Takes(Object& object, const QByteArray& body, Fill fill)
    {
        const QByteArray before = object.DATA;
        fill(object, body);
        if (object.DATA != before)
            return true;
        Object fresh;
        fill(fresh, body);
        return !fresh.DATA.isEmpty();
    }

private:
    const KindTagPositions& Tags();
    const RecordMarkerIndex& Index(const char* tag);
    template <class Objects, class Fill>
    bool Read(int type, Objects& objects, Fill fill);
    bool ReadWhole(const TaggedText::TagKind& kind, int refused);
    // Whether a marker of the kind (its record tags at these positions, and
    // four digits) stands inside the record found last, between its own
    // two: the record was found across a damage.
    bool Joined(const std::vector<qsizetype>& opens, const std::vector<qsizetype>& closes);

    QByteArray text_;
    // Where the kinds' tags stand in text_, found at the first need.
    std::shared_ptr<const KindTagPositions> tags_;
    qsizetype dropped_ = 0; // bytes the half-way cut removed from the front
    qsizetype cursor_ = 0;
    qsizetype halfWay_ = 0;
    // By tag: the kinds' own tags, so each tag is one pointer.
    std::map<const char*, RecordMarkerIndex> indexes_;
    // Where each record found stands in the whole text: from its opening
    // marker to the end of its closing one.
    std::vector<std::pair<qsizetype, qsizetype>> records_;
    bool whole_ = true;
    int taken_ = 0;
    std::vector<int> leftOut_;
    std::vector<int> takenNumbers_; // ascending: the walk goes up
};

// ---- Whole texts ------------------------------------------------------------

// One reader over a text of its own: the usual call.
bool LoadAll(int type, NQ4Class& store, const QByteArray& text);
// The readers of several type codes over one text, one after the other, each
// with a parser of its own; the text's tags are found once for all of them.
// True when every type has a reader.
bool LoadAll(std::initializer_list<int> types, NQ4Class& store, const QByteArray& text);

// ---- The data-file loader's loads -------------------------------------------

// The programs, multis, FX chains and algorithms of an all-data file read
// into the loader's own store, each object the keyboard holds already marked
// ROM so the loader leaves it out when it sends. Programs and multis 1 to
// 1024 are the keyboard's ROM banks: they are marked and not read; only the
// user numbers, 1025 to the user bank's end, are read. Every algorithm and FX
// chain read is compared with the same-numbered object of the reference (the
// built-in store) and marked when the two images are equal. The loads only
// ever set marks, never clear one. A number the target (or, for a found
// algorithm or chain, the reference) holds no object for throws
// std::out_of_range, ending the load with what it filled and marked so far.
//
// Each reads text, the kind's bank section, and returns whether it read the
// text whole (Parser::Whole); the program and multi loads do not use the
// reference.
bool LoadTo_USER_Program_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text);
bool LoadTo_USER_Setup_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text);
bool LoadTo_USER_Alg_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text);
bool LoadTo_USER_FXChain_All(NQ4Class& target, const NQ4Class& reference, const QByteArray& text);

// The loader window's whole load: takes each kind's bank section out of an
// all-data text and reads it, programs, multis, FX chains, algorithms.
// Whether every section was read whole.
bool Load_ALL_User(NQ4Class& target, const NQ4Class& reference, const QByteArray& allData);

// What an all-data file given to the data-file loader came to.
enum class AllDataLoad {
    Loaded,
    // Parts of the file could not be read (records cut short, not laid out
    // whole or damaged, a section that does not end): they were left out,
    // and what could be read was taken.
    Partly,
    // 500 bytes or fewer: no data file at all, nothing read.
    TooShort,
    // Parts could not be read and nothing else could: nothing was taken.
    Damaged,
    // No bank section of any kind: another kind of file, nothing read.
    Foreign,
};
// The all-data text shorter than this is no data file for the loader.
inline constexpr qsizetype ShortestAllData = 501;
// Reads an all-data text into the loader's store: the four sections go into
// a fresh store first, and then the objects the text held are put over the
// store's objects of the same numbers, with their marks; every other object
// of the store stays as it was, so a second file merges into the first. A
// record that cannot be read (see Parser::Whole) is left out, not the file:
// leftOut, where given, names every such record and every section that does
// not end, of any kind.
AllDataLoad LoadAllData(NQ4Class& store, const NQ4Class& reference, const QByteArray& allData,
                        RecordsLeftOut::LeftOut* leftOut = nullptr);

} // namespace Load_Obj_from_File_Module

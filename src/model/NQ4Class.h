#pragma once

#include "device/ProtocolNumbers.h"
#include "model/ImageList.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/StoredObject.h"
#include "model/StoredObjectKinds.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

// One kind's entries in a store, indexed by object number. Entries 0 to
// size() - 1 hold an object; the numbers above them up to bound() are kept
// for the kind but hold none. Indexing checks the number: one outside the
// entries that hold an object throws std::out_of_range, which ends the
// operation instead of reading or writing past the array.
template <class T>
class ObjectArray {
public:
    using value_type = T;

    explicit ObjectArray(int bound) : bound_(bound) {}

    // The highest number the kind has room for.
    int bound() const { return bound_; }
    // The entries that hold an object: numbers 0 to size() - 1.
    std::size_t size() const { return entries_.size(); }
    bool holds(long long number) const { return number >= 0 && number < static_cast<long long>(entries_.size()); }

    T& operator[](std::size_t number) { return entries_.at(number); }
    const T& operator[](std::size_t number) const { return entries_.at(number); }
    // The object at number; null where the number holds none.
    T* find(long long number) { return holds(number) ? &entries_[std::size_t(number)] : nullptr; }
    const T* find(long long number) const { return holds(number) ? &entries_[std::size_t(number)] : nullptr; }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    friend class NQ4Class;
    std::vector<T> entries_;
    int bound_;
};

// The whole-keyboard object store: one array per stored object kind, indexed
// by object number. Object numbers start at 1, so entry 0 stands for no
// object; its one entry 0 with contents is the default key map. Every entry
// of the created ranges holds an object, an empty one where the keyboard has
// none.
//
// What a stored program or multi holds changes only on the road that every
// copy and view of the number follows (StoredChange): the two arrays, and
// the entries of any kind reached by type, are read-only to the world, and
// writable only through the members whose names end in ToWrite. A test
// lists every source file that uses them, so a new writer is seen.
class NQ4Class {
    // First, so that the read-only views below are bound to built arrays.
    ObjectArray<ObjProgramClass> programs_{LastEntry};
    ObjectArray<ObjMultiClass> multis_{LastEntry};

public:
    // Builds every entry without yielding: nothing may see a store that is
    // half made.
    NQ4Class();
    // A store of the kinds of these object-transfer types only, as a reading
    // that fills a few kinds before it takes them needs: the other kinds
    // hold no entry (find gives null, an index throws std::out_of_range).
    explicit NQ4Class(std::initializer_list<int> types);
    NQ4Class(const NQ4Class&) = delete;
    NQ4Class& operator=(const NQ4Class&) = delete;

    // The last number created for every kind, and for effects chains and
    // key maps, which reach further.
    static constexpr int LastEntry = 5120;
    static constexpr int LastLongEntry = 8120;
    // The room kept for effects chains, key maps and arpeggiator presets.
    static constexpr int ChainBound = 10000;
    static constexpr int KeyMapBound = 8200;
    static constexpr int ArpBound = 8200;
    // The key map every store knows before anything is loaded (entry 0 of
    // KeyMap): its name padded with blanks to 22 bytes.
    static constexpr char DefaultKeyMap[] = "QLX Sine              ";

    ObjectArray<ObjAlgClass> Alg{LastEntry};
    ObjectArray<ObjPatIntClass> Patt_Int{LastEntry};
    ObjectArray<ObjPatShiftClass> Patt_Shift{LastEntry};
    ObjectArray<ObjPatVelClass> Patt_Vel{LastEntry};
    const ObjectArray<ObjProgramClass>& Program = programs_;
    ObjectArray<ObjSongClass> Song{LastEntry};
    ObjectArray<ObjFXChainClass> FXXChain{ChainBound}; // created to LastLongEntry
    ObjectArray<ObjSampleClass> Sample{LastEntry};
    ObjectArray<ObjKeyMapClass> KeyMap{KeyMapBound};   // created to LastLongEntry
    ObjectArray<ObjFXPresetClass> FX_Box{LastEntry};
    const ObjectArray<ObjMultiClass>& Multi = multis_;
    ObjectArray<ObjArpClass> Arp_Obj{ArpBound};        // created to LastEntry

    // The stored programs and multis to change: for a reception that files
    // what the keyboard sent, a load of the data files before any view
    // exists, and the commands that then end at StoredChange.
    ObjectArray<ObjProgramClass>& ProgramsToWrite() { return programs_; }
    ObjectArray<ObjMultiClass>& MultisToWrite() { return multis_; }

    // Calls f with the entry of an object-transfer type and number (103
    // intonation, 112 song, 133 key map, 138 program, 149 algorithm, 151 FX
    // preset, 155 multi, 156 FX chain, 158 sample, 163 shift, 164 velocity,
    // 168 arpeggiator preset), as its own class and const; false, f not
    // called, for a type the store does not keep (FX algorithms among them)
    // and for a number it has no entry for.
    template <class F>
    bool VisitEntry(int type, int number, F&& f) const
    {
        return visit(*this, type, number, f);
    }
    // The same with the entry to change.
    template <class F>
    bool VisitEntryToWrite(int type, int number, F&& f)
    {
        return visit(*this, type, number, f);
    }
    // Whether an image of an object-transfer type is laid out whole by its
    // kind's own check (ProgramImage::Whole, MultiZones::Whole,
    // ObjFXChainClass::Whole, ObjAlgClass::Whole). Programs, multis, FX
    // chains and algorithms are read against a layout of their own, and
    // every road that takes one in (a file, an arrangement, a reception)
    // keeps it only when it is, so that what the editor keeps its own files
    // read back. An image of any other kind always is.
    static bool LaidOutWhole(int type, const QByteArray& image);
    // Replaces the entry by a new empty object of its kind; false where
    // VisitEntry finds none.
    bool CleanToWrite(int type, int number)
    {
        return VisitEntryToWrite(type, number, [](auto& entry) { entry = std::decay_t<decltype(entry)>{}; });
    }
    // Calls f with the array of an object-transfer type's kind, const; false,
    // f not called, for a type the store does not keep.
    template <class F>
    bool VisitKind(int type, F&& f) const
    {
        return visitArray(*this, type, f);
    }
    // Whether a store keeps a kind for the object-transfer type.
    static bool Keeps(int type)
    {
        switch (type) {
        case TransferType::IntonationTable:
        case TransferType::Song:
        case TransferType::KeyMap:
        case TransferType::Program:
        case TransferType::Algorithm:
        case TransferType::FXPreset:
        case TransferType::Multi:
        case TransferType::FXChain:
        case TransferType::SampleSetting:
        case TransferType::ShiftPattern:
        case TransferType::VelocityPattern:
        case TransferType::ArpPreset: return true;
        default: return false;
        }
    }
    // How many numbers the kind of an object-transfer type has entries for,
    // from 0 on; none for a type the store does not keep.
    int EntryCount(int type) const
    {
        int count = 0;
        VisitKind(type, [&count](const auto& array) { count = int(array.size()); });
        return count;
    }
    // The entry itself; null where VisitEntry finds none.
    const StoredObject* Entry(int type, int number) const
    {
        const StoredObject* found = nullptr;
        VisitEntry(type, number, [&](const StoredObject& entry) { found = &entry; });
        return found;
    }
    StoredObject* EntryToWrite(int type, int number)
    {
        StoredObject* found = nullptr;
        VisitEntryToWrite(type, number, [&](StoredObject& entry) { found = &entry; });
        return found;
    }

    // The data files behind this store. A kind is written back to its file
    // only when this store was filled from that file (or from the kind's
    // factory data) in this run, and only when its bank text has changed
    // since: a store that never loaded a kind, or a run without edits,
    // leaves the file as it is. The fingerprint is the images the kind's
    // bank text is built from, as the load left them (ImageList): the same
    // images give the same text. An empty one (a kind that came from
    // factory data) counts as changed.
    void MarkLoaded(int type, const ImageList& fingerprint = {}) { loadedBanks_[type] = fingerprint; }
    bool Loaded(int type) const { return loadedBanks_.count(type) != 0; }
    bool ChangedSinceLoad(int type, const ImageList& fingerprint) const
    {
        const auto found = loadedBanks_.find(type);
        return found == loadedBanks_.end() || found->second.isEmpty() || !SameImages(found->second, fingerprint);
    }
    // Whether the editor's copy under a number is the keyboard's own: the
    // keyboard's object there, or its answer that it holds none, was filed
    // (a reception, a check, the read-back of a store, the keyboard's taking
    // of the very object the copy holds), or an earlier run's record says
    // the keyboard gave what the data file holds there. Only then does an
    // empty entry stand for a number that held nothing when it was read. The
    // factory set is none of the keyboard's, and neither is what a file the
    // user opens puts into the store.
    //
    // A mark keeps the image the copy held when it was set (a shared copy,
    // so it costs nothing while the entry stays as it is), and the number is
    // read only while the copy still holds exactly that image: whatever road
    // changes the copy afterwards (a paste, a move from the library, a file
    // read into the store, a category change the keyboard has not yet
    // taken) leaves the number not read without having to say so. Only the
    // keyboard's word sets a mark (KeyboardWord, which a test holds to
    // that).
    void MarkRead(int type, int number);
    // Every number of a kind at once, as its entries hold them now: a test's
    // bank.
    void MarkRead(int type);
    // The keyboard said it holds nothing under the number, while the copy
    // keeps the object it had there (a check before a write keeps the user's
    // copy): the number is not read, and lists show it empty until the copy
    // or the keyboard's word about it changes (SaidNone).
    void MarkNone(int type, int number);
    bool SaidNone(int type, int number) const;
    // The copy under the number no longer is what the keyboard holds.
    void MarkUnread(int type, int number);
    // A whole kind at once: no number read, as in a fresh store.
    void MarkUnread(int type)
    {
        read_.erase(type);
        none_.erase(type);
    }
    bool Read(int type, int number) const;
    // A kind's read numbers.
    struct ReadMarks {
        std::set<int> listed;
        bool Has(int number) const { return listed.count(number) != 0; }
        bool operator==(const ReadMarks&) const = default;
    };
    // The numbers of a kind read now (Read), listed.
    ReadMarks Marks(int type) const;
    // The kind's data file as this store last read or wrote it: the digest
    // of its bytes (empty until something needs it: then the file is read
    // again, if its size and time of change are still those taken), and the
    // kind's read numbers then (ReadRecord keeps them beside the files).
    struct FileFacts {
        QByteArray digest;
        ReadMarks read;
        qint64 size = -1;
        qint64 changedAt = -1; // milliseconds since the epoch
    };
    void MarkFile(int type, FileFacts facts)
    {
        facts.read = Marks(type);
        files_[type] = std::move(facts);
    }
    void KnowFileDigest(int type, const QByteArray& digest)
    {
        if (const auto found = files_.find(type); found != files_.end())
            found->second.digest = digest;
    }
    const FileFacts* File(int type) const
    {
        const auto found = files_.find(type);
        return found == files_.end() ? nullptr : &found->second;
    }
    // What the record (ReadRecord) on the disk says of the data files now
    // there: as the start-up load read it, each file's read numbers then
    // (FileFacts::read); or, after a save, the text that says the same;
    // none after a save that could not write the record.
    void MarkRecordAsLoaded() { recordAsLoaded_ = true; }
    bool RecordAsLoaded() const { return recordAsLoaded_; }
    void MarkRecordOnDisk(std::optional<QByteArray> text)
    {
        recordAsLoaded_ = false;
        recordOnDisk_ = std::move(text);
    }
    const std::optional<QByteArray>& RecordOnDisk() const { return recordOnDisk_; }
    // The kind's data file was there but could not be read whole: it may
    // hold everything of the user's, so nothing of this store is written
    // over it.
    void MarkUnreadable(int type) { unreadableFiles_.insert(type); }
    bool Unreadable(int type) const { return unreadableFiles_.count(type) != 0; }
    // The kind's data file held parts that could not be read: its bytes as
    // they were read, to be kept beside it before this store first writes
    // the kind's file. Empty for a file read whole, and once kept.
    void MarkDamaged(int type, const QByteArray& fileBytes) { damagedFiles_[type] = fileBytes; }
    QByteArray DamagedFile(int type) const
    {
        const auto found = damagedFiles_.find(type);
        return found == damagedFiles_.end() ? QByteArray() : found->second;
    }
    void DamagedFileKept(int type) { damagedFiles_.erase(type); }

private:
    // VisitEntry for a store and its entries, const or not.
    template <class Store, class F>
    static bool visit(Store& store, int type, int number, F& f)
    {
        bool found = false;
        visitArray(store, type, [&](auto& array) {
            auto* entry = array.find(number);
            if (entry)
                f(*entry);
            found = entry != nullptr;
        });
        return found;
    }
    // Calls in with the array of an object-transfer type's kind; false, in
    // not called, for a type the store does not keep.
    template <class Store, class F>
    static bool visitArray(Store& store, int type, F&& in)
    {
        const auto call = [&in](auto& array) {
            in(array);
            return true;
        };
        switch (type) {
        case TransferType::IntonationTable: return call(store.Patt_Int);
        case TransferType::Song: return call(store.Song);
        case TransferType::KeyMap: return call(store.KeyMap);
        case TransferType::Program: return call(store.programs_);
        case TransferType::Algorithm: return call(store.Alg);
        case TransferType::FXPreset: return call(store.FX_Box);
        case TransferType::Multi: return call(store.multis_);
        case TransferType::FXChain: return call(store.FXXChain);
        case TransferType::SampleSetting: return call(store.Sample);
        case TransferType::ShiftPattern: return call(store.Patt_Shift);
        case TransferType::VelocityPattern: return call(store.Patt_Vel);
        case TransferType::ArpPreset: return call(store.Arp_Obj);
        default: return false;
        }
    }

    std::map<int, ImageList> loadedBanks_;
    std::set<int> unreadableFiles_;
    // The image each read number's copy held when it was marked, by kind.
    std::map<int, std::map<int, QByteArray>> read_;
    // By kind and number, the copy's image when the keyboard said it holds
    // nothing there (MarkNone).
    std::map<int, std::map<int, QByteArray>> none_;
    std::map<int, FileFacts> files_;
    bool recordAsLoaded_ = false;
    std::optional<QByteArray> recordOnDisk_;
    std::map<int, QByteArray> damagedFiles_;
};

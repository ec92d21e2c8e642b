#pragma once

#include "device/ReceptionControls.h"
#include "device/TransferRequests.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class StoredObject;

// The object-transfer engine: a new instance has no object open and no
// transfer under way.
class IOClass {
public:
    IOClass() = default;
    IOClass(const IOClass&) = delete;
    IOClass& operator=(const IOClass&) = delete;

    bool TransferActive = false;

    // ---- The object-transfer messages ----
    // Every message: header, 5A, code, 00, fields as 7-bit groups low group
    // first (two groups for types, numbers and checksums, three for offsets
    // and lengths), F7. The keyboard may also mark its messages 5B.
    enum Code : int {
        CodeRead = 0x00, CodeData = 0x01, CodeAcknowledge = 0x02, CodeRefuse = 0x03,
        CodeInfo = 0x05, CodePrepare = 0x06, CodeDelete = 0x07,
        CodeOpen = 0x20, CodeSave = 0x21, CodeSaveAs = 0x22,
    };
    // The keyboard's reasons for a refusal; it carries the code as one byte
    // right after the message code's zero byte.
    enum Refusal : int {
        NackBadChecksum = 2, NackBadTypeOrId = 3, NackObjectNotFound = 4, NackObjectNotPrepared = 6,
        NackSizeOrOffsetBad = 7, NackNoMemToProcess = 8, NackObjectBeingEdited = 9, NackMismatchedTypeId = 10,
        // Not the keyboard's but the editor's own: an object that arrived
        // not laid out whole (NQ4Class::LaidOutWhole) is kept out like a
        // refused one. No 7-bit byte carries it.
        NotLaidOutWhole = 128,
    };
    // "Nack_object_not_found" and the like; empty for a code without a name.
    // The protocol's own names, never shown to a musician, who is told
    // RefusalReason.
    static QString RefusalName(int code);
    // Why the keyboard refused, in words that follow "did not store ...":
    // "its memory is full" and the like; "the keyboard refused it" for a code
    // without a reason.
    static QString RefusalReason(int code);
    // The same in a few words, for a status line one object's progress
    // shows in: "memory full", "being edited"; "refused" for a code without
    // a reason.
    static QString RefusalBrief(int code);

    // One message's fields, as far as its code has them.
    struct Message {
        int code = -1;
        int type = 0;
        int number = 0;
        int offset = 0;     // read, data, acknowledge
        int length = 0;     // read, data, acknowledge: the slice; info, prepare: the whole object
        QByteArray packed;  // data: the packed slice
        int checksum = 0;   // data: the checksum as carried
        QByteArray name;    // info: the raw name bytes (up to 20); prepare, save as: the 18-byte field
        int refusal = -1;   // refuse: the refusal code, -1 when the message carries none
        // A data message whose carried checksum is the sum of its packed bytes.
        bool ChecksumMatches() const { return checksum == MakeCheckSum(packed); }
    };
    // Reads a reply block as the receive engine hands it on (four bytes, then
    // the message from its 5A or 5B, so message position p at index p - 1).
    // Nothing for a block that is not an object-transfer message or is too
    // short for the fields its code has.
    static std::optional<Message> ParseBlock(const QByteArray& block);
    // The same for a whole message, F0 through F7.
    static std::optional<Message> ParseMessage(const QByteArray& message);

    // The editor's messages.
    static QByteArray ReadMessage(int type, int number, int offset, int length);
    static QByteArray DataMessage(const QByteArray& slice, int offset, int type, int number);
    static QByteArray PrepareMessage(int type, int number, int size, const QByteArray& name);
    static QByteArray SaveMessage(int type, int number);
    static QByteArray SaveAsMessage(int type, int number, const QByteArray& name);
    static QByteArray DeleteMessage(int type, int number);
    // The keyboard's answers, as it sends them.
    static QByteArray InfoMessage(int type, int number, int length, const QByteArray& name);
    static QByteArray AcknowledgeMessage(int type, int number, int offset, int length);
    static QByteArray RefuseMessage(int code);

    // Every object-transfer message the keyboard sends, as the receive
    // engine's reply block (offset 4 the code 5A or 5B, offset 5 the message
    // code). A data acknowledgement (code 02) releases the send queue's next
    // entry; the other messages belong to the transfers. During a reception
    // an info, a slice or a refusal is taken only when it answers the open
    // or read the reception waits on (by what it names, or by its order for
    // a refusal that names nothing): a late answer to an open sent twice, or
    // to an object already finished, is ignored and leaves the repeat armed.
    // Outside a reception an info answers only a pending delete.
    // Every info and every refusal also reaches the object inspector, while
    // it is open, as the answer to an open it may have sent.
    void Receive(QByteArray& block);
    // A data acknowledgement: while a send queue runs, the acknowledgement
    // that echoes the type and number of the entry on its way (and, for a
    // slice, its offset and length) sends the next entry; any other is
    // ignored. The queue ends only on the acknowledgement of its last entry,
    // the save.
    void Resp_Dack(const QByteArray& reply);
    // A refusal outside a reception: the write on its way was refused. The
    // queue's run ends with one message saying, in words, what the keyboard
    // did not store and why (SpoolClass::Refuse); its end gives back the
    // images the keyboard did not take.
    void Resp_Refused_Write(int code);

    // Writing objects (the messages keep no state of the engine).
    // Prepare: header, 5A 06 00, type, number, unpacked size, 18-byte name
    // field (algorithms are always named "Alg"), F7.
    QByteArray PPREPARE_OBJECT(int type, int id, int size, const QByteArray& name) const;
    // One data slice: header, 5A 01 00, type, number, offset, unpacked slice
    // size, the packed slice, checksum, F7.
    QByteArray Format_Object(const QByteArray& slice, int offset, int type, int id) const;
    // Save: header, 5A 21 00, type, number, F7.
    QByteArray SAVE_OBJECT(int type, int id) const;
    // Save as: header, 5A 22 00, type, number, 18-byte name field, F7.
    QByteArray SAVE_OBJECT_AS(int type, int id, const QByteArray& name) const;
    // Sum of the packed bytes modulo 16384.
    static int MakeCheckSum(const QByteArray& packed);
    // Appends prepare, slices of ObjectModule::Chunk_Size_OUT bytes and save
    // to Write_Module::SendSpool; nothing without a queue. Sends nothing.
    void SPOOL_OBJECT(const QByteArray& data, const QByteArray& name, int type, int id, const QString& description);

    // Deleting a stored object. The delete message: header, 5A 07 00, type
    // mod 128, type div 128, number mod 128, number div 128, F7; empty (and
    // nothing recorded) when type or number lies outside 0 to 16383. It sends
    // nothing itself; it records the delete among those whose answers the
    // engine waits for (DeletesOwed; one of the same object only once).
    QByteArray DELETE_OBJECT(int type, int number);
    // A delete whose answer the keyboard still owes.
    struct OwedDelete {
        int type = 0;
        int number = 0;
        bool operator==(const OwedDelete&) const = default;
    };
    // Oldest first: the keyboard answers in the order it is asked, so a
    // refusal that names nothing answers the oldest.
    QList<OwedDelete> DeletesOwed;
    bool DeleteOwed(int type, int number) const { return DeletesOwed.contains(OwedDelete{type, number}); }
    // The keyboard's answer to a delete it owes, given by the engine: the
    // info of the deleted number accepts it (the object is then fetched anew),
    // a refusal "object not found" leaves the number empty, any other refusal
    // refuses it. Accepted: the object leaves the editor's own store only now
    // (Master_Module::COM_Delete_OBJ_Done), so a refusal leaves the store as
    // the keyboard still has it. Either way the delete is no longer owed;
    // without it owed nothing happens. Without type and number, the oldest.
    void Delete_Answered(bool accepted);
    void Delete_Answered(int type, int number, bool accepted);
    // A refusal other than "object not found": the object stays in the store
    // and the user is told once which object the keyboard kept, and why.
    void Delete_Refused(int type, int number, int code);
    // That delete is settled another way (by asking the keyboard what it
    // holds, Master_Module::COM_Delete_OBJ): an answer that still comes does
    // nothing.
    void Delete_Forgotten(int type, int number);

    // ---- Receptions of stored objects ----
    // What the current reception is for (Action_Type).
    enum Action : int { ActionNames = 784, ActionBank = 786, ActionOne = 787, ActionDelete = 783 };

    int Ob_Type = 0;     // object type of the reception
    int Ob_Offs = 0;     // offset of the slice last asked for
    int Range_Lo = 0;    // first number; progress counts from it
    int Range_Hi = 0;    // last number
    int Action_Type = 0;
    int RQ_Len = 0;      // the caller's request length, kept only
    int cur_ID = 0;      // the number being received
    int mOb_Type = 0;    // the object last opened, for a repeat
    int mOb_ID = 0;
    int Expected_Size = 0;
    bool Receive_ON = false;
    bool Controls_ON = false;
    QString MES;         // "Done" once an open passed the range's end
    // The caller's controls. Guarded: a window closed during a reception
    // takes them with it, and the engine then simply stops showing progress.
    QPointer<ProgressBar> PBar;
    QPointer<StaticText> StatLab;
    QPointer<QTimer> TimerTM;

    // Lends the caller's progress bar, status text and timer to the engine.
    void PREPARE_CONTROLS(ProgressBar* bar, StaticText* status, QTimer* timer);
    // Starts receiving whole objects of the type from first to last: the
    // bar's maximum becomes last - first and object first is opened.
    void REQUEST_ROM_BANK(int type, int first, int last, int offset, int length);
    // Ends the reception; the lent timer is set to fire once so the caller
    // finishes its work.
    void STOP_RECEIVE();
    // The caller given up by the user: when its timer is the one this
    // engine's reception ends, the controls are taken back first (so stopping
    // fires nothing and a late info starts no read), then the reception stops.
    void Abandon(const QTimer* timer);
    // The user declined to ask again for the object a one-object fetch waits
    // on: the fetch ends without it (nothing is filed, a late answer is
    // ignored) and the caller's timer is set to fire once, with Declined
    // telling the caller that nothing came, so its window closes without its
    // follow-up. The question was the message. A bank or name scan goes on
    // waiting for its caller, whose window offers its own way out: its
    // status line says so (StalledText), and an answer that still comes
    // moves it on.
    void Decline();
    bool Declined = false;
    // Whether a further repeat of an object left unanswered is the user's
    // call (the repeat question). A fetch that settles a store or a delete
    // sets it false once it has started (M_BAR_PN::FetchStoredObject): its
    // read is not one the user asked for, so the repeat timer then declines
    // in the user's place. Every reception starts with it set.
    bool AsksAgain = true;
    // "No answer for 1027: Cancel ends the reception".
    static QString StalledText(int number);
    // The caller gone while its reception goes on: when its timer is the one
    // lent, the controls are taken back and the objects still arriving are
    // stored without showing progress or firing anything.
    void TakeBackControls(const QTimer* timer);
    // Opens one stored object while a reception runs: "Done" (and the
    // reception stopped) once number lies beyond the range, else empty.
    QString Open_Object(int type, int number);
    // The repeat timer's open of the object waited on: sent as Open_Object
    // sends it, and waited on beside the request it repeats, so that a late
    // answer to either moves the reception on, once.
    QString Repeat_Open(int type, int number);
    // One period of the repeat timer has passed: what the reception's wait
    // calls for (Requests.PeriodPassed); nothing outside a reception.
    TransferRequests::Due Period_Passed(bool repeatedLastTime);
    // After a refusal that names nothing, the next number is held back
    // (Held_Open) until the answer still owed to the refused one has come or
    // will not come any more (TransferRequests); Release_Held asks for it
    // then.
    void Release_Held();
    bool Held_Open = false;
    // The open message: header, 5A 20 00, type and number as two 7-bit
    // groups each, low group first, F7.
    static QByteArray OpenMessage(int type, int number);
    // Progress of one object: the status text and the bar's value
    // number - Range_Lo, while the controls are in use.
    void Show_Progress(int number, const QString& status);

    // ---- Reading stored objects ----
    static constexpr int NameCount = 10001;    // oName covers numbers 0 to 10000
    static constexpr int MaxSliceRetries = 3;  // a bad slice is asked for again this often

    int Ob_Len = 0;        // info: the whole object's length; data: the slice's length
    int Slice_Len = 0;     // length of the slice last asked for
    int Slice_Tries = 0;   // bad slices of the current read so far
    // Only the numbers received hold a name: a new engine, made for every
    // reception, costs nothing for the 10001 it may hold.
    QHash<int, QString> oName;
    // The numbers the keyboard announced in the reception under way: oName
    // may hold a name from an earlier one.
    QSet<int> Announced;
    // The name field of the object being read, as its info carried it: the
    // object is filed under these bytes, not under the display text of
    // oName, whose blanks would stand where the keyboard keeps zero bytes.
    QByteArray Ob_NameField;
    QByteArray RecBlock;   // the current object's bytes received so far
    bool RepeatReq = false;
    bool RepeatReqCancel = false;
    // The opens and reads of the reception whose answers are owed: only the
    // answer to the one waited on moves the reception on.
    TransferRequests Requests;
    // Answers the reception has acted on so far: the repeat question, asked
    // while replies go on arriving, sees from it whether one came meanwhile.
    int Answers_Taken = 0;
    // What went wrong in the reception, for its caller to report: the numbers
    // whose data stayed bad after every retry, and the refusals that left
    // the local copy as it was (number and refusal code; an object that came
    // not laid out whole is kept here as NotLaidOutWhole).
    QList<int> Failed_IDs;
    QList<QPair<int, int>> Kept_Refusals;
    bool Transfer_Failed = false;
    // What the user is told of the objects the reception could not read,
    // whose copies it kept (Failed_IDs and Kept_Refusals, in words): empty
    // when every answer was taken.
    QString NotReadText() const;
    // The same for one object, named as the user knows it ("FX Chain 12"),
    // with the reason of a refusal code: "FX Chain 12 could not be read from
    // the keyboard (why); the editor's copy is kept as it was."
    static QString NotReadTextOf(const QString& object, int code);
    // What the user is told when the reception is given up while it runs:
    // the numbers from the one it waits on to the range's end were not read
    // ("The reception was cancelled: Programs 1027 to 1032 were not read;
    // ...", or "Program 1032 was not read; ..." when it waits on the last),
    // followed by NotReadText; empty once the reception has ended.
    QString CancelledText() const;
    // Why the first of them could not be read, in RefusalReason's words
    // (damaged data for one that stayed bad); empty when every answer was
    // taken.
    QString NotReadReason() const;
    // The name under which the keyboard announced that first object in this
    // reception, before its data could not be taken (damaged, not laid out
    // whole); empty where it announced none (a refused open) or gave no
    // name (an algorithm).
    QString NotReadName() const;
    // The keyboard said that it holds no object under the number a
    // one-object fetch asked for.
    bool KeyboardHasNone() const;
    // "Program 999", "FX Chain 12" and the like: how a stored object of a
    // type is named to the user.
    static QString ObjectLabel(int type, int number);
    // "Programs 1027 to 1032", "FX Chains 1 to 8": several of a type, by
    // the first and the last number.
    static QString ObjectsLabel(int type, int first, int last);
    // "1 Program", "18 Programs": a count of objects of a type.
    static QString CountLabel(int type, int count);

    // The name received for a number, empty outside oName.
    QString NameOf(int number) const;
    // Reads one slice of the current object: sends the read for Ob_Type,
    // cur_ID, offset and length at once. Always empty text.
    QString Get_Opened_Obj(int offset, int length);
    // Start receiving names only, or one whole object (first = last).
    void REQUEST_ROM_BANK_NAME(int type, int first, int last, int offset, int length);
    void REQUEST_ROM_ONE(int type, int first, int last, int offset, int length);
    // Sends an open whatever the state; returns the message as hexadecimal
    // text (ObjectInspector::HexText). A type or number outside
    // TestOpenAccepts sends nothing and gives the empty text.
    QString Open_Object_Test(int type, int number);
    // The fields a hand-made open may carry: 1 to 16383 each. Below, the
    // message would carry a negative group (bytes of 80 hex and above inside
    // a system-exclusive message); above, it would name another object.
    static bool TestOpenAccepts(int type, int number);
    int get_OBJ_id() const { return cur_ID; }
    void set_OBJ_id(int id) { cur_ID = id; }

    // The answers to opens and reads.
    void Resp_Info(const QByteArray& block);
    // A refused open or read. A scan takes what the keyboard holds, so a
    // number it has no object for is emptied in the store; any other
    // refusal, and every refusal of a one-object fetch, keeps the local copy
    // and is kept in Kept_Refusals. A one-object fetch's "not found" of a
    // number the editor holds nothing under is the answer itself: nothing is
    // there. The reception goes on with the next number (which ends a
    // one-object fetch).
    void Resp_Nack(int code);
    // One data slice: checked against the read that asked for it, collected,
    // and followed by the next read, or by filing the complete object.
    void Receive_Load(const QByteArray& block);
    // Where a complete object goes: into the whole-keyboard store under its
    // type and number (no entry, nothing stored), cut to Expected_Size except
    // for algorithms; a program or multi received alone repaints its grid,
    // and the object inspector, while open, shows programs, multis and chains
    // as the store now holds them. False, nothing filed and the store's copy
    // as it was, for a program, multi, FX chain or algorithm that is not laid
    // out whole: what the editor keeps, its own files must read back.
    bool File_Object(int type, int number, const QByteArray& object);
    // The stored object of that type and number becomes an empty one.
    void Clean_Object(int type, int number);
    // The whole-keyboard store's entry for a type and number; null without a
    // store, for a type it does not keep and for a number it has no entry for.
    static const StoredObject* StoredEntry(int type, int number);

    // The keyboard's ports are gone (PortWatch::PortsGone) while the
    // reception waits on an answer: nothing is asked of the keyboard and its
    // silence is not counted; the status line says that the reception waits
    // for the ports (PortWatch::WaitingForPorts).
    void Wait_For_Ports();
    bool Waiting_For_Ports = false;
    // They are back: the status line shows what it showed before, and what
    // the reception waits on is asked for afresh from its open, without a
    // question and with its repeats counted anew. A keyboard switched off or
    // restarted has forgotten what it was asked: nothing of it is owed.
    void Ports_Back();

    // The repeat request: an unanswered open is sent again once the repeat
    // timer fires. Arming is dropped while RepeatReqCancel is set.
    void RepeatReqest();
    void RepeatReqestCancel();
    // The repeat timer is the shared timer window's TimerRR (1000 ms, single
    // shot); its action re-sends the open of the object last opened.

private:
    QString open(int type, int number, bool repeat);
    // The delete a refusal outside a reception answers, if any.
    std::optional<OwedDelete> deleteAnswered(const std::optional<Message>& refusal) const;
    // The info that answers a delete: the delete is accepted and what the
    // keyboard now keeps under the number is fetched anew.
    void Resp_Delete_Info(const Message& info);
    // An answer the reception acts on: the repeat question, if it is up, no
    // longer asks about an object that waits.
    void Answer_Taken();
    // What Requests made of an answer: true when the reception acts on it
    // (the repeat is disarmed); an answer that was the last one a held
    // number waited for asks for that number.
    bool Taken(TransferRequests::Answer answer);
    // What the status line showed when the wait for the ports began.
    QString shownBeforePorts_;
    // A type or number travels as two 7-bit bytes: nothing above this fits.
    static constexpr int HighestField = 16383;
    // Every reception starts here: range, type, what it is for, first open.
    void Start_Reception(int action, int type, int first, int last, int offset, int length);
    // After an object: open the next number (bank and name scans) or end a
    // one-object reception.
    void Finish_Object();
    // Asks for one slice of the current object. While a reception runs the
    // read is covered by the repeat request, the first read of an object as
    // much as the later ones: a lost reply then leads to the repeat, never to
    // a reception that waits for ever.
    void Read_Slice(int offset, int length);
};

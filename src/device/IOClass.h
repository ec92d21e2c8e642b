#pragma once

#include "device/ReceptionControls.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTimer>

// The object-transfer engine: a new instance has no object open and no
// transfer under way.
class IOClass {
public:
    bool TransferActive = false;

    // Every object-transfer message the keyboard sends, as the receive
    // engine's reply block (offset 4 the code 5A or 5B, offset 5 the message
    // code). A data acknowledgement (code 02) releases the send queue's next
    // entry; the other messages belong to the transfers.
    void Receive(QByteArray& block);
    // A data acknowledgement: while a send queue runs, it sends its next entry.
    void Resp_Dack(const QByteArray& reply);

    // Writing objects (the messages keep no state of the engine).
    // Prepare: header, 5A 06 00, type, number, unpacked size, 18-byte name
    // field (algorithms are always named "Alg"), F7.
    QByteArray PPREPARE_OBJECT(int type, int id, int size, const QByteArray& name) const;
    // One data slice: header, 5A 01 00, type, number, offset, unpacked slice
    // size, the packed slice, checksum, F7.
    QByteArray Format_Object(const QByteArray& slice, int offset, int type, int id) const;
    // Save: header, 5A 21 00, type, number, F7.
    QByteArray SAVE_OBJECT(int type, int id) const;
    // Sum of the packed bytes modulo 16384.
    static int MakeCheckSum(const QByteArray& packed);
    // Appends prepare, slices of ObjectModule::Chunk_Size_OUT bytes and save
    // to Write_Module::SendSpool; nothing without a queue. Sends nothing.
    void SPOOL_OBJECT(const QByteArray& data, const QByteArray& name, int type, int id, const QString& description);

    // Deleting a stored object. The delete message: header, 5A 07 00, type
    // mod 128, type div 128, number mod 128, number div 128, F7; empty (and
    // nothing recorded) when type or number lies outside 0 to 16383. It sends
    // nothing itself; it records the delete as the engine's pending operation.
    QByteArray DELETE_OBJECT(int type, int number);
    // The keyboard's answer to the pending delete. Accepted: the object leaves
    // the editor's own store only now (Master_Module::COM_Delete_OBJ_Done), so
    // a refusal leaves the store as the keyboard still has it. Either way the
    // delete is no longer pending; without a pending delete nothing happens.
    void Delete_Answered(bool accepted);
    bool DeletePending = false;
    int DeleteType = 0;
    int DeleteNumber = 0;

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
    // Opens one stored object while a reception runs: "Done" (and the
    // reception stopped) once number lies beyond the range, else empty.
    QString Open_Object(int type, int number);
    // The open message: header, 5A 20 00, type and number as two 7-bit
    // groups each, low group first, F7.
    static QByteArray OpenMessage(int type, int number);
    // Progress of one object: the status text and the bar's value
    // number - Range_Lo, while the controls are in use.
    void Show_Progress(int number, const QString& status);
};

#pragma once

#include "device/AnswerWatch.h"
#include "device/ReceptionControls.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

// The receive engine: every complete system-exclusive message from the
// keyboard reaches Receive. Exactly one instance is current
// (NQ4_MIDI_Declarations_Module::FIFO); a window that starts a reception
// replaces it first, so a new instance starts with no reception in progress.
//
// A dump reply is handed on as a "reply block": four zero bytes, then the
// message from its byte 5 to its F7. Offsets in the block: 4 object type (or
// the object-transfer code 5A/5B), 5 and 6 the number's high and low 7 bits,
// 7 source (32 for a stored object, otherwise the channel), 8 part, 9 index,
// 10 status (1 data, 0 acknowledgement, other values a refusal), 11 onward
// the packed data, then F7. The "payload" is the block from offset 11 on.
//
// Every operation is virtual and always called through the instance, so a
// test or a window can override one.
class FIFOClass {
public:
    virtual ~FIFOClass() = default;

    // Reply block offsets.
    enum Offset : int {
        TypeAt = 4,
        NumberHighAt = 5,
        NumberLowAt = 6,
        SourceAt = 7,
        PartAt = 8,
        IndexAt = 9,
        StatusAt = 10,
        PayloadAt = 11,
    };

    // ---- Reception state -------------------------------------------------
    // Kind of the reception in progress; 0 none.
    int RecType = 0;
    // A reception runs: replies about stored objects go to ReceiveROM,
    // otherwise to ReceiveROMCur.
    bool FON = false;
    // Layer of a one-layer reception (kind 206).
    int LrNo = 0;
    // The calling window's status text, progress bar and timer. Guarded
    // pointers: a window that closes during a reception leaves them empty.
    QPointer<StaticText> STAT;
    QPointer<ProgressBar> PBAR;
    QPointer<QTimer> TMR;
    // Zone of a one-zone reception (kind 2006); the box index while stored
    // effects chain boxes arrive.
    int ZoneNo = 0;
    // Tag of a reception started without progress controls.
    QString Typex;
    // The end of the reception sets TMR to fire once.
    bool TIMR_ON = false;
    // Channel of a program, layer or zone reception.
    int ChanX = 0;
    // The last master reply block.
    QByteArray Bouncer;
    // Alternates with every wrong-size report.
    bool SendAgain_OK = false;
    // The reply being handled answers a request the editor sent (or is the
    // echo of a message it sent itself): only such a reply reports a wrong
    // size or takes part in the effect algorithm capture.
    bool ReplyAsked = true;
    // The last message handed to Receive, kept for the developer windows.
    QByteArray LastMessage;

    // ---- Reception control -----------------------------------------------
    virtual void StartRec(int kind, int a, int b, StaticText* status, ProgressBar* progress, QTimer* timer);
    virtual void RequestOne(int kind, int number);
    virtual void StartRecNil(const QString& tag, int kind, int channel, int layer);
    virtual void CloseMe(int, int, int);
    virtual void TerminateREC(int objectType);
    virtual void SendAgain(int number, int type, int part, int index, int status, int received, int expected);
    // Sets TMR to fire once when TIMR_ON is set and the window is still there.
    void FireTimerOnce();
    // A window given up by the user: when this engine's reception is the one
    // that window's timer ends, it stops and takes back the lent controls, so
    // no later reply works for it; another window's reception is left alone.
    void Abandon(const QTimer* timer);

    // ---- Time limit --------------------------------------------------------
    // How long a reception started with StartRec waits for each reply it
    // asked for. The keyboard answers a dump request at once, and its longest
    // reply takes an eighth of a second over the cable; a keyboard silent for
    // this long has lost the request or is not there, and the window would
    // otherwise wait for ever. Every reply asked for starts the wait afresh,
    // so a bank of 2049 replies takes as long as it needs while they come.
    // (The send queue waits as long for an acknowledgement.)
    static inline int AnswerTimeoutMs = 3000;
    // How many master MIDI blocks, program common blocks of each channel's
    // edit buffer and base blocks of the multi edit buffer have been stored:
    // a watch over a request tells from them whether the answer came.
    static inline int MasterMidiBlocks = 0;
    static inline std::array<int, 16> ProgramCommonBlocks{};
    static inline int MultiBaseBlocks = 0;
    // How many messages of this keyboard have arrived: a watch over a
    // request tells from it whether the keyboard is still answering.
    static inline int KeyboardMessages = 0;
    // "The keyboard did not answer the request for <asked for>; nothing was
    // changed.": what a reception of stored objects that the time limit ended
    // says, whose late answers change nothing. One of an edit buffer says
    // AnswerWatch::FetchUnansweredText instead: the editor takes every edit
    // buffer the keyboard sends, asked for or not.
    static QString NoAnswerText(const QString& askedFor);
    // The single-shot timer of that wait; nullptr before the first StartRec.
    QTimer* AnswerTimer() const { return answerTimer_.get(); }
    // Its action. A keyboard heard from during the period is still answering
    // what it was asked before, in turn, and the wait goes on for another
    // period (at most AnswerWatch::MostExtraWaits in a row, as every wait for
    // an answer does). One silent for a whole period is asked once more what
    // the step waits on (a keyboard that answers late, as late as the period,
    // then still moves the reception on with its first answer), and waited
    // for one more period. Otherwise the reception ends unanswered: what it asked
    // is taken back (a late answer is then one nobody asked for, and starts
    // nothing), and the window's timer is set to fire once with NoAnswer
    // holding the one message; the window then closes without its follow-up
    // and shows it.
    void AnswerTimer_Action();
    // The message of a reception that the time limit ended, naming what was
    // asked for; empty while none did.
    QString NoAnswer;
    // The reply being handled is the second answer to a request an earlier
    // step of the reception asked once more (DumpReq_Module::AnswersEarlierAsk):
    // it is stored as every reply is, but moves the reception on no further,
    // which the first answer did.
    bool StepsHeld = false;
    // Whether the reply being handled moves a reception of that kind on.
    bool Receiving(int kind) const { return RecType == kind && !StepsHeld; }

    // ---- Dispatch --------------------------------------------------------
    virtual void Receive(const QByteArray& message);
    // The echo entry: a message the editor has just sent, handled as though
    // the keyboard had sent it back (its status byte is the opcode).
    virtual void Receive_OFF(const QByteArray& message);

    // ---- Status replies --------------------------------------------------
    // Every dump reply whose status is not 1: an acknowledgement (0) runs the
    // registered follow-up, or else releases the send queue's next entry and
    // advances the FX box exchange or paste; a refusal goes to the running
    // send queue, or else to EXCEPTION_CHECK.
    virtual void NQ4ERRORMESS(const QByteArray& block);
    virtual void EXCEPTION_CHECK(const QByteArray& block);

    // ---- Identity --------------------------------------------------------
    // Names the connected model in the MIDI set-up window's status line and
    // moves the connection start-up from 101 to 202 (master MIDI block asked).
    // A reply shorter than the 15 bytes of a universal identity reply is
    // ignored: its model and version bytes are not there to read.
    virtual void DeviceInq(const QByteArray& message);
    // The older family: four of its models cannot work with this editor, so
    // the editor says so and quits.
    virtual void DeviceInq_nq4(const QByteArray& message);

    // ---- Program edit buffer ---------------------------------------------
    virtual void ReceiveBUFR_Program(const QByteArray& block, int source, int type, int part, int index, int status);
    virtual void Receive_Edit_Prog_Comm(int channel, const QByteArray& payload);
    virtual void Receive_Edit_Layer(int channel, int layer, const QByteArray& payload);
    virtual void Receive_Edit_DW6(int channel, const QByteArray& payload);
    virtual void Receive_Edit_LayerSumary(int channel, const QByteArray& payload);
    virtual void Receive_Edit_Prog_INFO(int channel, const QByteArray& payload);
    virtual void Receive_Edit_Prog_VPT(int channel, const QByteArray& payload);
    virtual void Receive_Edit_Prog_ARP(int channel, const QByteArray& payload);
    virtual void Receive_Edit_Prog_EXTRA(int channel, const QByteArray& payload);

    // ---- Stored programs outside a reception -----------------------------
    virtual void ReceiveROMCur(const QByteArray& block, int number, int type, int part, int index, int status);
    virtual void Receive_ROM_Prog_Comm_Cur(int number, const QByteArray& payload);
    virtual void Receive_Rom_LayerSumary(int number, const QByteArray& payload);
    virtual void ReceiveROM_ProgInfo(const QByteArray& block, int number, int type, int part, int index, int status);

    // ---- Master ----------------------------------------------------------
    virtual void ReceiveBUFR_Master(const QByteArray& block, int part);
    virtual void Receive_Edit_Master_MIDI(const QByteArray& payload);
    virtual void Receive_Edit_Master_FX(const QByteArray& payload);
    virtual void Receive_Edit_Master_EDIT(const QByteArray& payload);
    virtual void Receive_Edit_Master_VOLP(const QByteArray& payload);
    virtual void Receive_Edit_Master_MESS(const QByteArray& payload);

    // ---- Effects chains and stored objects in a reception ----------------
    virtual void ReceiveROM(const QByteArray& block, int number, int type, int part, int index, int status);
    virtual void ReceiveROM_FXChain(const QByteArray& block, int number, int type, int part, int index, int status);
    virtual void ReceiveROM_FXChainBox(const QByteArray& block, int number, int type, int part, int index, int status);
    virtual void ReceiveROM_FXBox(const QByteArray& block, int number, int type, int part, int index, int status);
    virtual QString Receive_ROM_FX_Chain(int number, const QByteArray& data, bool repaint);
    virtual QString Receive_ROM_FX_ChainBox(int number, int box, const QByteArray& data, int flag);
    virtual void Receive_ROM_FX_Chain_Cur(int number, const QByteArray& data);
    virtual void Receive_ROM_FX_ChainBox_Cur(int number, int box, const QByteArray& data);
    virtual void Receive_Edit_FX_Chain(const QByteArray& data, int slot);
    virtual void Receive_Edit_FX_ChainBox(const QByteArray& data, int box);
    virtual void Receive_Edit_FX_VP(const QByteArray& data, int slot);

    // ---- Algorithms ------------------------------------------------------
    // A stored algorithm (source 32) during a reception: kind 200 stores it
    // and asks the next until the algorithm bank ends, kind 201 stores it,
    // puts it into the current layer and ends the reception.
    virtual void ReceiveROM_Alg(const QByteArray& block, int number, int type, int part, int index, int status);
    // Stores a stored algorithm; current also puts it into the current layer.
    // "Algorithm <number>" for the status line, empty when current.
    virtual QString Receive_ROM_Alg(int number, const QByteArray& data, bool current);
    // Puts an algorithm (7-in-8 packed, F7 optional) into a layer of a
    // channel's edited program, rebuilds the diagram from it and refreshes
    // the algorithm editor, the write-algorithm dialog and the layer window.
    virtual void Receive_Edit_Alg(int channel, int layer, const QByteArray& data);
    // The last algorithm an all-algorithms reception asks for: the end of the
    // stored algorithm bank.
    static constexpr int LastStoredAlgorithm = 2560;

    // ---- Multis ----------------------------------------------------------
    virtual void ReceiveBUFR_Setup(const QByteArray& block, int source, int type, int part, int index, int status);
    virtual void Receive_Edit_Setup_Base(const QByteArray& payload);
    virtual void Receive_Edit_Setup_FX(const QByteArray& payload);
    // Stores and shows a zone of the edit buffer. A zone the edited multi
    // cannot place yet, because the image does not reach it (no effects
    // section, or fewer zones before it than the keyboard's multi has, as in
    // an editor that never held that multi), has what lies before it asked
    // for, then itself again, once; the zone reply that follows is placed.
    // While such a zone is on its way, no other zone asks for more.
    virtual void Receive_Edit_Setup_Zone(int zone, const QByteArray& payload);
    virtual void Receive_Edit_SetupSumary(const QByteArray& payload);
    virtual void Receive_ROM_SetupSumary(int number, const QByteArray& payload);
    virtual void ReceiveFUN_Multi(const QByteArray& block, int source, int type, int part, int index, int status);
    virtual void ReceiveFUN_Multi_Base(const QByteArray& block, int source, int type, int part, int index, int status);
    virtual void ReceiveFUN_Multi_FX(const QByteArray& block, int source, int type, int part, int index, int status);
    // A zone job moves on only with the zone it asked for, once the edit
    // buffer holds it; the removal takes no reply for a zone it has already
    // rewritten.
    virtual void ReceiveFUN_Multi_Zone(const QByteArray& block, int source, int type, int part, int index, int status);

    // ---- A multi being selected ------------------------------------------
    // The select of a multi (CommandModule::Select_Setup) changes the
    // editor's multi numbers at once, before the keyboard has said anything.
    // A keyboard that holds no such multi refuses the request for its base
    // and keeps playing the multi it played; the editor must then not show
    // that multi's contents under the refused number. Before the select goes
    // out, what the editor shows is kept (its multi number, the keyboard's
    // current multi, the edited multi), in place of any earlier select still
    // waiting. A data reply about that stored multi ends the wait. Its
    // refusal (EXCEPTION_CHECK) is told once ("The keyboard refused multi
    // 128, so it was not selected; the editor still shows multi 1."), the
    // multi numbers go back to what they were, an edited multi the select
    // took from the editor's store gets back what it held, the multi's lines
    // show the number again, and the keyboard is asked for its edited multi's
    // zone summary, so that the zone strip shows the multi played again.
    // Nothing is sent to select the multi before, which the keyboard never
    // left.
    static void Selecting_Multi(int number);

private:
    // The base of the multi being selected: the keyboard plays that multi,
    // whose base the edited multi takes (Take_Setup_Base), so that the
    // multi display names what is played also where the editor's store
    // holds no copy of it (a first multi mode) or an older one.
    static void Selected_Multi_Base(int number, const QByteArray& block);
    static void Multi_Answered(int number);
    // The edited multi takes a base block the keyboard sent of the multi it
    // plays, and the multi display, an open multi editor and an open Write
    // Multi name it; a block of another size than a base's is not taken.
    static bool Take_Setup_Base(const QByteArray& block);
    bool Multi_Refused(const QByteArray& block);
    // An algorithm reply, edited or stored, is 41 message bytes: its block is 40.
    static constexpr qsizetype AlgorithmBlock = 40;
    // The zone asked for again behind what its place needed; -1 for none,
    // and again -1 at every base received.
    int ZoneAfterFill = -1;
    // Receive and Receive_OFF share every step but the few where the echo
    // must not act as a real reply would.
    void dispatch(const QByteArray& message, bool echo);
    // The time limit of a reception: how long the keyboard has been heard
    // from, the message that tells it unanswered, and where its requests
    // begin in the run of requests sent.
    std::unique_ptr<QTimer> answerTimer_;
    AnswerWatch::Hearing hearing_;
    QString unanswered_;
    unsigned long long requestMark_ = 0;
    // Where the requests of the step waited on begin, whether that step has
    // been asked once more, and whether any step of the reception was.
    unsigned long long waitMark_ = 0;
    bool askedAgain_ = false;
    bool reasked_ = false;
    void waitForAnswer();
    void stopWaiting();
    // No reception any more, and no controls of a window.
    void dropReception();
};

// Reading a reply block.
namespace ReplyBlock {
// The block of a dump message: four zero bytes, then the message from byte 5.
QByteArray FromMessage(const QByteArray& message);
// The byte at offset, 0 when the block is too short.
int At(const QByteArray& block, int offset);
// Object number from offsets 5 and 6.
int Number(const QByteArray& block);
// The packed data and closing F7, from offset 11.
QByteArray Payload(const QByteArray& block);
} // namespace ReplyBlock

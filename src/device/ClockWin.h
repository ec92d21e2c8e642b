#pragma once

#include "device/TransferRequests.h"

#include <QList>
#include <QObject>

#include <optional>

class QTimer;
namespace Dialogs {
class Withdrawal;
}

// The hidden owner of the timers that let several parts of the editor have
// something done a little later, outside the event that asked for it. It is
// never shown, so it is a plain object holding timers rather than a widget.
//
// Every timer is created switched off and single-shot with its period; a
// caller arms one with start(), it fires once after its period, runs its
// action and is off again. The timers carry their names as object names, so
// they can also be found with findChild<QTimer*>(name).
class ClockWin : public QObject {
    Q_OBJECT
public:
    // The one instance, created on first use; it lives to the end of the run.
    static ClockWin& instance();
    // The instance when it exists, else nullptr; never creates it.
    static ClockWin* existing();

    // A layer request (zone request) was sent; the edit-layer (edit-zone)
    // command defers a further one to A_CPL (A_CSZ) until that timer clears it.
    bool A_CPL_ON = false;
    bool A_CSZ_ON = false;
    // The object whose open TimerRR repeated last. Kept across receptions:
    // a further repeat of the same object asks the user first (unless a late
    // answer came in between, Answer_Taken).
    int nOb_ID = 0;
    int nOb_Type = 0;

    // 300 ms: sends the common block of the program being edited on each
    // channel recorded by Arm_PrgCOMM_snd.
    QTimer* PrgCOMM_snd = nullptr;
    // 100 ms: asks the edit buffer for the algorithm of each layer recorded
    // by Arm_A_ALG, or of the current channel and layer when none was.
    QTimer* A_ALG = nullptr;
    // 100 ms: asks for the current layer, then its algorithm; clears A_CPL_ON.
    QTimer* A_CPL = nullptr;
    // 100 ms: asks for the current zone of the multi edit buffer; clears
    // A_CSZ_ON.
    QTimer* A_CSZ = nullptr;
    // 100 ms: asks the edit buffer for the common block of each channel
    // recorded by Arm_A_COM, once each, in arming order. While a common
    // block send (PrgCOMM_snd) is still due it waits for it, so that the
    // block it asks for holds what that send brings.
    QTimer* A_COM = nullptr;
    // 1000 ms: the object-transfer engine's repeat request. The engine arms
    // it (ArmRepeat) when it asks for an object and switches it off (stop)
    // when the answer comes or the reception ends.
    QTimer* TimerRR = nullptr;

    // Arms PrgCOMM_snd for the common block of channel. The channel is taken
    // now, not when the timer fires: an edit followed within the period by a
    // switch to another channel still sends the edited channel's block. Each
    // channel armed before the timer fires is sent once, in arming order.
    void Arm_PrgCOMM_snd(int channel);
    // The channels whose block the next PrgCOMM_snd sends.
    const QList<int>& PrgCOMM_Channels() const { return prgCommChannels_; }

    // Arms A_COM for the common block of channel after an edit of its
    // "Globals", which changes what the keyboard's block holds. Asked at
    // once, the block would come back with what the keyboard held before the
    // values that follow the edit in the same run (a mixer strip's paste,
    // send or load sends Globals first) and the editor would take those old
    // values for the new ones.
    void Arm_A_COM(int channel);
    // The channels whose common block the next A_COM asks for.
    const QList<int>& A_COM_Channels() const { return commonRequests_; }

    // Arm A_CPL (A_CSZ) for the layer of channel (the zone) the user switched
    // to last. Taken now, not when the timer fires: a channel switch, or an
    // organ-mode program resetting the current layer to 0, within the period
    // would otherwise ask for a layer the user never chose, possibly one the
    // other channel's program does not have. Started without a recorded
    // layer (zone), the timer asks for the current one.
    void Arm_A_CPL(int channel, int layer);
    void Arm_A_CSZ(int zone);
    // Arms A_ALG for the algorithm of a layer whose edit the keyboard could
    // not be told by a parameter message. The layer is taken now: the user
    // may edit layer 3 while layer 5 is shown, or switch channel within the
    // period. Each layer armed before the timer fires is asked for once, in
    // arming order.
    void Arm_A_ALG(int channel, int layer);

    void PrgCOMM_snd_Action();
    void A_ALG_Action();
    void A_CPL_Action();
    void A_CSZ_Action();
    void A_COM_Action();
    void TimerRR_Action();

    // The question a repeated repeat asks, for the object number.
    static QString RepeatQuestion(int id);
    // Arms TimerRR for the object-transfer engine. While the repeat question
    // is up the timer waits: the engine's repeat stays armed and the timer
    // starts once the question is answered.
    void ArmRepeat();
    // How often TimerRR has been started: a clock of a test's own tells from
    // it when the period starts again.
    int RepeatArmings() const { return repeatArmings_; }
    // The repeat question is up (it runs a nested event loop).
    bool Asking() const { return question_ != nullptr; }
    // After a repeat, the periods of silence before the user is asked.
    static constexpr int QuietPeriodsBeforeAsking = TransferRequests::QuietPeriodsBeforeAsking;
    // The object-transfer engine took an answer: the question, if it is up,
    // closes, since what it asks about has moved on. A late answer (one that
    // came a period or more after its request) shows a keyboard slower than
    // the repeat period: the object repeated last is then forgotten, so that
    // its next wait is repeated once more without a question. An answer to
    // the repeat itself shows that the request before it was lost: the
    // object is remembered, and losing it again asks.
    void Answer_Taken(bool late);
    // The reception the question asks about has ended, was cancelled or
    // replaced: the question, if it is up, closes.
    void Withdraw_Question();

private:
    ClockWin();
    void _CreateControls0();
    QTimer* makeTimer(const char* name, int period, void (ClockWin::*action)());
    void restartRepeat();

    QList<int> prgCommChannels_;
    QList<int> commonRequests_;
    struct LayerRequest {
        int channel;
        int layer;
    };
    std::optional<LayerRequest> layerRequest_;
    QList<LayerRequest> algorithmRequests_;
    std::optional<int> zoneRequest_;
    // The repeat question while it is up.
    Dialogs::Withdrawal* question_ = nullptr;
    int repeatArmings_ = 0;
};

#include "device/ClockWin.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "device/Sent_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace {

QPointer<ClockWin>& shared()
{
    static QPointer<ClockWin> window;
    return window;
}

constexpr int CommonSendPeriod = 300;
constexpr int RequestPeriod = 100;
constexpr int RepeatPeriod = 1000;

} // namespace

ClockWin& ClockWin::instance()
{
    QPointer<ClockWin>& window = shared();
    if (!window)
        window = new ClockWin;
    return *window;
}

ClockWin* ClockWin::existing() { return shared().data(); }

ClockWin::ClockWin() : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("ClockWin"));
    _CreateControls0();
}

QTimer* ClockWin::makeTimer(const char* name, int period, void (ClockWin::*action)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setInterval(period);
    connect(timer, &QTimer::timeout, this, action);
    return timer;
}

void ClockWin::_CreateControls0()
{
    PrgCOMM_snd = makeTimer("PrgCOMM_snd", CommonSendPeriod, &ClockWin::PrgCOMM_snd_Action);
    A_ALG = makeTimer("A_ALG", RequestPeriod, &ClockWin::A_ALG_Action);
    A_CPL = makeTimer("A_CPL", RequestPeriod, &ClockWin::A_CPL_Action);
    A_CSZ = makeTimer("A_CSZ", RequestPeriod, &ClockWin::A_CSZ_Action);
    A_COM = makeTimer("A_COM", RequestPeriod, &ClockWin::A_COM_Action);
    TimerRR = makeTimer("TimerRR", RepeatPeriod, &ClockWin::TimerRR_Action);
}

void ClockWin::Arm_PrgCOMM_snd(int channel)
{
    if (!prgCommChannels_.contains(channel))
        prgCommChannels_.append(channel);
    PrgCOMM_snd->start();
}

void ClockWin::PrgCOMM_snd_Action()
{
    // Started without a recorded channel, it sends the current one's block.
    QList<int> channels;
    channels.swap(prgCommChannels_);
    if (channels.isEmpty())
        channels.append(Declaration_Module::CUR_CHANNEL);
    for (int channel : channels)
        Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), 1, false);
}

void ClockWin::Arm_A_ALG(int channel, int layer)
{
    const bool armed = std::any_of(algorithmRequests_.cbegin(), algorithmRequests_.cend(),
                                   [&](const LayerRequest& r) { return r.channel == channel && r.layer == layer; });
    if (!armed)
        algorithmRequests_.append(LayerRequest{channel, layer});
    A_ALG->start();
}

void ClockWin::A_ALG_Action()
{
    QList<LayerRequest> requests;
    requests.swap(algorithmRequests_);
    if (requests.isEmpty())
        requests.append(LayerRequest{Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER});
    for (const LayerRequest& request : requests)
        DumpReq_Module::ASK_ALG(0, request.channel, request.layer);
}

void ClockWin::Arm_A_CPL(int channel, int layer)
{
    layerRequest_ = LayerRequest{channel, layer};
    A_CPL->start();
}

void ClockWin::Arm_A_CSZ(int zone)
{
    zoneRequest_ = zone;
    A_CSZ->start();
}

void ClockWin::A_CPL_Action()
{
    // Each arming records the newest switch, so one request goes out for
    // the layer the user stepped to last.
    const LayerRequest request =
        layerRequest_.value_or(LayerRequest{Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER});
    layerRequest_.reset();
    DumpReq_Module::ASK_PROGRAM_LAYER(0, request.channel, request.layer);
    DumpReq_Module::ASK_ALG(0, request.channel, request.layer);
    A_CPL_ON = false;
}

void ClockWin::A_CSZ_Action()
{
    const int zone = zoneRequest_.value_or(Declaration_Module::CUR_Zone);
    zoneRequest_.reset();
    DumpReq_Module::ASK_SETUP_ZONE(0, zone);
    A_CSZ_ON = false;
}

void ClockWin::Arm_A_COM(int channel)
{
    // Channels recorded for a timer that was stopped instead of firing are
    // not asked for by the next one.
    if (!A_COM->isActive())
        commonRequests_.clear();
    if (!commonRequests_.contains(channel))
        commonRequests_.append(channel);
    A_COM->start();
}

void ClockWin::A_COM_Action()
{
    if (PrgCOMM_snd->isActive()) {
        A_COM->start();
        return;
    }
    QList<int> channels;
    channels.swap(commonRequests_);
    for (int channel : channels)
        DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

QString ClockWin::RepeatQuestion(int id)
{
    return QStringLiteral("Request object ID# ") + QString::number(id) + QStringLiteral(" again?");
}

void ClockWin::Answer_Taken(bool late)
{
    if (late) {
        nOb_ID = 0;
        nOb_Type = 0;
    }
    Withdraw_Question();
}

void ClockWin::Withdraw_Question()
{
    if (question_)
        question_->withdraw();
}

void ClockWin::ArmRepeat()
{
    if (!Asking())
        restartRepeat();
}

void ClockWin::restartRepeat()
{
    ++repeatArmings_;
    TimerRR->start();
}

void ClockWin::TimerRR_Action()
{
    // One question at a time: while it is up, the timer does not run.
    if (Asking())
        return;
    // Held for the whole action: the question runs a nested event loop, in
    // which a new reception may replace the engine.
    const std::shared_ptr<IOClass> engine = ObjectModule::I_O_I;
    if (!engine || !engine->RepeatReq)
        return;
    // A reception the user asked for waits while the keyboard's ports are
    // gone, and once they are back asks again by itself: the question is for
    // a keyboard that stays silent, not for one switched off or unplugged.
    // It looks at the lists itself, as the port watch does each second, so
    // that the ports are connected again before its request goes, never
    // under it (opened again then, they could lose the answer).
    if (engine->Receive_ON && engine->AsksAgain && (PortWatch::PortsGone() || engine->Waiting_For_Ports)) {
        PortWatch::Watch();
        if (PortWatch::PortsGone()) {
            engine->Wait_For_Ports();
            restartRepeat();
            return;
        }
        // A fresh request: the object's repeats are counted anew.
        nOb_Type = 0;
        nOb_ID = 0;
        engine->Ports_Back();
        return;
    }
    const int type = engine->mOb_Type;
    const int id = engine->mOb_ID;
    // The reception decides from what it has heard: the first repeat of a
    // request goes out unasked once the keyboard has had longer than its
    // answers take; asking for the same once more is the user's call, and
    // Return asks again. After No a fetch of one object ends without it; a
    // bank waits until its caller stops it. The question is for a repeat
    // that stays unanswered, not for a keyboard that answers late.
    using Due = TransferRequests::Due;
    switch (engine->Period_Passed(type == nOb_Type && id == nOb_ID)) {
    case Due::Nothing:
        return;
    case Due::Wait:
        restartRepeat();
        return;
    case Due::Release:
        engine->Release_Held();
        return;
    case Due::Repeat:
        break;
    case Due::Ask: {
        // A read the user never asked for (a store being settled) is not
        // asked about: it ends without the object.
        if (!engine->AsksAgain) {
            engine->Decline();
            return;
        }
        // Asking again is offered only where the request would reach the
        // keyboard: while its ports are gone the reception waits, and the
        // question comes once they are back.
        if (!PortWatch::KeyboardReachable()) {
            restartRepeat();
            return;
        }
        const int answersBefore = engine->Answers_Taken;
        int answer = Dialogs::No;
        {
            // Replies go on arriving while the question is up: one taken, or
            // the end of the reception, takes the question back.
            Dialogs::Withdrawal question;
            question_ = &question;
            const auto answered = qScopeGuard([this] { question_ = nullptr; });
            answer = Dialogs::ask(RepeatQuestion(id), Dialogs::Buttons::YesNo, Dialogs::Yes, question);
        }
        // When an answer was taken meanwhile, or the reception ended or was
        // replaced, the object asked about no longer waits: the answer is
        // moot, and the repeat the reception armed meanwhile starts now.
        const bool stillWaiting = ObjectModule::I_O_I == engine && engine->Receive_ON && engine->RepeatReq
            && engine->Answers_Taken == answersBefore && engine->mOb_Type == type && engine->mOb_ID == id;
        if (!stillWaiting) {
            if (ObjectModule::I_O_I && ObjectModule::I_O_I->RepeatReq)
                restartRepeat();
            return;
        }
        // Closed with neither button (a quit the system asked for): nothing
        // more is asked of the keyboard.
        if (answer == Dialogs::Cancel)
            return;
        if (answer == Dialogs::No) {
            engine->Decline();
            return;
        }
        break;
    }
    }
    nOb_Type = type;
    nOb_ID = id;
    // The keyboard may have gone and come back unseen during the silence.
    PortWatch::OpenAgain();
    engine->RepeatReqest();
    engine->MES = engine->Repeat_Open(type, id);
}

#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "device/AnswerWatch.h"
#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ProtocolNumbers.h"
#include "effects/New_FXModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/BlockBytes.h"
#include "multi/NewMLTModule.h"
#include "platform/Dialogs.h"
#include "program/ProgramChoosers.h"

#include <QScopeGuard>

namespace {

// Message bytes of a dump reply: five header bytes, then the fields.
constexpr qsizetype BlockStartsAt = 5;
// A reply block shorter than this cannot hold the seven address bytes.
constexpr qsizetype ShortestBlock = 11;
// A data reply of this block length carries address fields and no data.
constexpr qsizetype EmptyDataBlock = 12;
constexpr int ObjectTransferOpen = 0x5A;
constexpr int ObjectTransferData = 0x5B;

bool isIdentityReply(const QByteArray& message)
{
    return message.size() > 3 && static_cast<unsigned char>(message[1]) == 0x7E
        && static_cast<unsigned char>(message[3]) == 0x06;
}

// Another device's dumps must never reach the edited objects: the
// manufacturer, family and model bytes must be this keyboard's.
bool headerIsOurs(const QByteArray& message)
{
    const QByteArray ours = MIDI_Module::SYSEX_HEADER();
    return message.size() >= BlockStartsAt && message.left(4) == ours.left(4);
}

// What a reception kind asks the keyboard for, as its message names it; empty
// for a kind that asks nothing. a and b are StartRec's two numbers.
QString askedFor(int kind, int a, int b)
{
    const int n = a * 128 + b;
    switch (kind) {
    case RecKind::WholeProgram: return QStringLiteral("the program on channel %1").arg(b + 1);
    case RecKind::OneLayer: return QStringLiteral("Layer %1").arg(b + 1);
    case RecKind::AllMultis: return QStringLiteral("the multis");
    case RecKind::StoredMulti: return QStringLiteral("Multi %1").arg(n);
    case RecKind::EditedMulti: return QStringLiteral("the edited multi");
    case RecKind::OneZone: return QStringLiteral("Zone %1").arg(b + 1);
    case RecKind::StoredChain: return QStringLiteral("FX Chain %1").arg(n);
    case RecKind::EditedChain: return QStringLiteral("the edited FX chain");
    case RecKind::EditedChainBox: return QStringLiteral("FX Box %1").arg(b + 1);
    case RecKind::AllChains: return QStringLiteral("the FX chains");
    case RecKind::AllAlgorithms: return QStringLiteral("the algorithms");
    case RecKind::OneAlgorithm: return QStringLiteral("Algorithm 1");
    default: return {};
    }
}

// Whether a reception kind asks for an edit buffer, whose answer the editor
// takes whenever it comes; the others ask for stored objects, whose late
// answers nobody asked for change nothing.
bool asksEditBuffer(int kind)
{
    switch (kind) {
    case RecKind::WholeProgram:
    case RecKind::OneLayer:
    case RecKind::EditedMulti:
    case RecKind::OneZone:
    case RecKind::EditedChain:
    case RecKind::EditedChainBox:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace ReplyBlock {

QByteArray FromMessage(const QByteArray& message)
{
    return QByteArray(4, '\0') + message.mid(BlockStartsAt);
}

int At(const QByteArray& block, int offset) { return BlockBytes::byteAt(block, offset); }

int Number(const QByteArray& block)
{
    return At(block, FIFOClass::NumberHighAt) * 128 + At(block, FIFOClass::NumberLowAt);
}

QByteArray Payload(const QByteArray& block) { return block.mid(FIFOClass::PayloadAt); }

} // namespace ReplyBlock

void FIFOClass::Receive(const QByteArray& message)
{
    LastMessage = message;
    dispatch(message, false);
}

void FIFOClass::Receive_OFF(const QByteArray& message) { dispatch(message, true); }

void FIFOClass::Abandon(const QTimer* timer)
{
    if (!timer || TMR != timer)
        return;
    dropReception();
}

void FIFOClass::dropReception()
{
    stopWaiting();
    RecType = RecKind::None;
    TIMR_ON = false;
    FON = false;
    STAT = nullptr;
    PBAR = nullptr;
    TMR = nullptr;
}

void FIFOClass::dispatch(const QByteArray& message, bool echo)
{
    if (isIdentityReply(message)) {
        DeviceInq(message);
        return;
    }
    if (!headerIsOurs(message))
        return;
    if (!echo)
        ++KeyboardMessages;
    QByteArray block = ReplyBlock::FromMessage(message);
    const int type = ReplyBlock::At(block, TypeAt);
    if (type == ObjectTransferOpen || type == ObjectTransferData) {
        if (ObjectModule::I_O_I)
            ObjectModule::I_O_I->Receive(block);
        return;
    }
    if (block.size() < ShortestBlock)
        return;

    const int number = ReplyBlock::Number(block);
    const int source = ReplyBlock::At(block, SourceAt);
    const int part = ReplyBlock::At(block, PartAt);
    const int index = ReplyBlock::At(block, IndexAt);
    const int status = ReplyBlock::At(block, StatusAt);
    // A step asked once more is answered twice: the second answer, to a
    // request the step before asked, is known before it is taken.
    const bool secondAnswer = !echo && reasked_ && status == DumpStatus::Data
        && DumpReq_Module::AnswersEarlierAsk(waitMark_, type, number, part, index);
    // An acknowledgement answers a send, not a request.
    ReplyAsked = echo || status == 0 || DumpReq_Module::TakeReply(type, number);
    // The keyboard is answering: a reception waits afresh for its next reply.
    // A refusal moves no reception on, so it does not.
    if (!echo && ReplyAsked && !secondAnswer && status == DumpStatus::Data && answerTimer_ && answerTimer_->isActive())
        waitForAnswer();
    StepsHeld = secondAnswer;
    const auto handled = qScopeGuard([this] { StepsHeld = false; });

    if (status != 1) {
        NQ4ERRORMESS(block);
        return;
    }
    if (block.size() == EmptyDataBlock)
        return;
    Opcode_Module::Data_Reply_Arrived();

    if (source == DumpSource::Stored) {
        if (FON)
            ReceiveROM(block, number, type, part, index, status);
        else
            ReceiveROMCur(block, number, type, part, index, status);
        return;
    }

    const QByteArray payload = ReplyBlock::Payload(block);
    switch (type) {
    case DumpType::Program:
        ReceiveBUFR_Program(block, source, type, part, index, status);
        break;
    case DumpType::Master:
        ReceiveBUFR_Master(block, part);
        break;
    case DumpType::Algorithm:
        if (block.size() == AlgorithmBlock)
            Receive_Edit_Alg(source, index, payload);
        else
            SendAgain(number, type, part, index, status, int(block.size()), int(AlgorithmBlock));
        break;
    case DumpType::Multi:
        if (!echo && NewMLTModule::RecMLT_ON)
            ReceiveFUN_Multi(block, source, type, part, index, status);
        else
            ReceiveBUFR_Setup(block, source, type, part, index, status);
        break;
    case DumpType::FXPreset:
        if (!echo)
            ReceiveROM_FXBox(block, number, type, part, index, status);
        break;
    case DumpType::FXChain:
        if (part == ChainPart::Base) {
            Receive_Edit_FX_Chain(payload, index);
            if (!echo && Declaration_Module::FXMODWin_Win == 1)
                DumpReq_Module::ASK_FX_VP(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
        } else if (part >= ChainPart::FirstBox && part <= ChainPart::LastBox) {
            Receive_Edit_FX_ChainBox(payload, part - ChainPart::FirstBox);
        } else if (part == ChainPart::Modulation && !echo) {
            Receive_Edit_FX_VP(payload, index);
            if (New_FXModule::RecFX_ON)
                RecFX::Action();
        }
        break;
    default:
        break;
    }
}

void FIFOClass::StartRec(int kind, int a, int b, StaticText* status, ProgressBar* progress, QTimer* timer)
{
    using namespace DumpReq_Module;
    RecType = kind;
    STAT = status;
    PBAR = progress;
    TMR = timer;
    TIMR_ON = true;
    FON = true;
    NoAnswer.clear();
    // Armed before the first request goes out: its answer may be handled
    // within the send.
    const QString asked = askedFor(kind, a, b);
    unanswered_ = asksEditBuffer(kind) ? AnswerWatch::FetchUnansweredText(asked) : NoAnswerText(asked);
    requestMark_ = DumpReq_Module::RequestMark();
    reasked_ = false;
    if (asked.isEmpty())
        stopWaiting();
    else
        waitForAnswer();
    const int n = a * 128 + b;
    auto setMaximum = [this](int maximum) {
        if (PBAR)
            PBAR->SetMaximum(maximum);
    };
    auto setCaption = [this](const QString& caption) {
        if (STAT)
            STAT->SetCaption(caption);
    };
    switch (kind) {
    case RecKind::WholeProgram:
        ChanX = b;
        ASK_PROGRAM_COMM(0, b);
        break;
    case RecKind::OneLayer:
        ChanX = a;
        LrNo = b;
        setCaption(QStringLiteral("Requesting Layer %1...").arg(b + 1));
        ASK_PROGRAM_LAYER(0, a, b);
        break;
    case RecKind::AllMultis:
        setMaximum(2049);
        ASK_SETUP_BASE(1);
        break;
    case RecKind::StoredMulti:
        ASK_SETUP_BASE(n);
        break;
    case RecKind::EditedMulti:
        ASK_SETUP_BASE(0);
        break;
    case RecKind::OneZone:
        ChanX = a;
        ZoneNo = b;
        setCaption(QStringLiteral("Requesting Zone %1...").arg(b + 1));
        ASK_SETUP_ZONE(0, b);
        break;
    case RecKind::StoredChain:
        ASK_FX_CHAIN(n, 0, 0);
        break;
    case RecKind::EditedChain:
        ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
        break;
    case RecKind::EditedChainBox:
        ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, b, ObjectModule::Cur_Chain);
        break;
    case RecKind::AllChains:
        setMaximum(8101);
        ASK_FX_CHAIN(1, 0, 0);
        break;
    case RecKind::AllAlgorithms:
        setMaximum(2561);
        ASK_ALG(1, 0, 0);
        break;
    case RecKind::OneAlgorithm:
        ASK_ALG(1, 0, 0);
        break;
    default:
        break;
    }
}

void FIFOClass::RequestOne(int kind, int number)
{
    RecType = kind;
    FON = true;
    if (kind == RecKind::AllMultis)
        DumpReq_Module::ASK_SETUP_BASE(number);
    else if (kind == RecKind::OneAlgorithm)
        DumpReq_Module::ASK_ALG(number, 0, 0);
}

void FIFOClass::StartRecNil(const QString& tag, int kind, int channel, int layer)
{
    RecType = kind;
    Typex = tag;
    FON = true;
    if (kind == RecKind::OneLayer)
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
}

void FIFOClass::FireTimerOnce()
{
    // The reception has ended: nothing waits for another reply.
    stopWaiting();
    if (!TIMR_ON || !TMR)
        return;
    TMR->setSingleShot(true);
    TMR->start();
}

void FIFOClass::waitForAnswer()
{
    if (!answerTimer_) {
        answerTimer_ = std::make_unique<QTimer>();
        answerTimer_->setSingleShot(true);
        // Never ends a wait early: a coarse timer may fire a twentieth of
        // its period before it, ahead of an answer that is only as late as
        // the period.
        answerTimer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(answerTimer_.get(), &QTimer::timeout, answerTimer_.get(), [this] { AnswerTimer_Action(); });
    }
    hearing_.Begin();
    waitMark_ = DumpReq_Module::RequestMark();
    askedAgain_ = false;
    answerTimer_->start(AnswerTimeoutMs);
}

void FIFOClass::stopWaiting()
{
    if (answerTimer_)
        answerTimer_->stop();
}

void FIFOClass::AnswerTimer_Action()
{
    // Ended meanwhile, by its last reply or by its window: nothing waits.
    if (!TIMR_ON)
        return;
    if (hearing_.WaitAgain()) {
        answerTimer_->start(AnswerTimeoutMs);
        return;
    }
    if (!askedAgain_) {
        // Waiting again before asking: an answer handled within the send
        // moves the reception on and begins a wait of its own.
        askedAgain_ = true;
        reasked_ = true;
        hearing_.Begin();
        answerTimer_->start(AnswerTimeoutMs);
        // The keyboard may have gone and come back unseen during the silence.
        PortWatch::OpenAgain();
        if (DumpReq_Module::AskAgainSince(waitMark_))
            return;
        answerTimer_->stop();
    }
    DumpReq_Module::ForgetSince(requestMark_);
    // A window that has gone waits for nothing and is told nothing.
    if (TMR)
        NoAnswer = unanswered_;
    FireTimerOnce();
    // Nothing of the reception is left for a late reply to move on, and the
    // window's controls are its own again.
    dropReception();
}

QString FIFOClass::NoAnswerText(const QString& askedFor)
{
    return QStringLiteral("The keyboard did not answer the request for %1; nothing was changed.").arg(askedFor);
}

void FIFOClass::CloseMe(int, int, int)
{
    FireTimerOnce();
    RecType = RecKind::None;
    Typex.clear();
}

void FIFOClass::TerminateREC(int objectType)
{
    switch (objectType) {
    case DumpType::Program:
    case DumpType::Algorithm:
    case DumpType::Multi:
        FireTimerOnce();
        break;
    case DumpType::FXChain:
        FireTimerOnce();
        FXSelect::View.run(&FXSelect::Hooks::RepaintGrid);
        break;
    default:
        break;
    }
}

void FIFOClass::SendAgain(int, int, int, int, int, int received, int expected)
{
    // A wrong-size reply that answers nothing the editor asked for is only
    // dropped: a keyboard sending on its own must not bury the screen.
    if (!ReplyAsked)
        return;
    if (!SendAgain_OK)
        Dialogs::receptionMessage(QStringLiteral("Expected size : %1 Received: %2").arg(expected).arg(received));
    SendAgain_OK = !SendAgain_OK;
}

#include "device/IOClass.h"

#include "app/ObjectNumbers.h"
#include "device/ClockWin.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"

QByteArray IOClass::OpenMessage(int type, int number)
{
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    for (int byte : {0x5A, int(CodeOpen), 0x00, type % 128, (type / 128) % 128, number % 128, (number / 128) % 128, 0xF7})
        message.append(char(byte));
    return message;
}

void IOClass::PREPARE_CONTROLS(ProgressBar* bar, StaticText* status, QTimer* timer)
{
    PBar = bar;
    StatLab = status;
    TimerTM = timer;
    Controls_ON = true;
}

void IOClass::REQUEST_ROM_BANK(int type, int first, int last, int offset, int length)
{
    Start_Reception(ActionBank, type, first, last, offset, length);
}

void IOClass::REQUEST_ROM_BANK_NAME(int type, int first, int last, int offset, int length)
{
    Start_Reception(ActionNames, type, first, last, offset, length);
}

void IOClass::REQUEST_ROM_ONE(int type, int first, int last, int offset, int length)
{
    Start_Reception(ActionOne, type, first, last, offset, length);
}

void IOClass::Start_Reception(int action, int type, int first, int last, int offset, int length)
{
    Receive_ON = true;
    cur_ID = first;
    Ob_Type = type;
    Ob_Offs = offset;
    RQ_Len = length;
    Range_Lo = first;
    Range_Hi = last;
    Failed_IDs.clear();
    Kept_Refusals.clear();
    Announced.clear();
    Transfer_Failed = false;
    Declined = false;
    AsksAgain = true;
    Slice_Tries = 0;
    // Nothing is owed, and the keyboard's silence is counted from this
    // reception's requests.
    Requests.Clear();
    Held_Open = false;
    Waiting_For_Ports = false;
    // A question about an earlier reception asks about nothing any more.
    if (ClockWin* clock = ClockWin::existing())
        clock->Withdraw_Question();
    if (Controls_ON && PBar)
        PBar->SetMaximum(last - first);
    Action_Type = action;
    // Armed like every later open: an unanswered first open is asked for
    // again rather than leaving the reception waiting for ever.
    RepeatReqest();
    MES = Open_Object(Ob_Type, first);
}

QString IOClass::StalledText(int number)
{
    return QStringLiteral("No answer for ") + ObjectNumbers::FourDigits(number)
           + QStringLiteral(": Cancel ends the reception");
}

QString IOClass::Open_Object(int type, int number) { return open(type, number, false); }

QString IOClass::Repeat_Open(int type, int number) { return open(type, number, true); }

QString IOClass::open(int type, int number, bool repeat)
{
    RepeatReqCancel = false;
    if (!Receive_ON)
        return QString();
    if (number > Range_Hi) {
        STOP_RECEIVE();
        RepeatReqestCancel();
        return QStringLiteral("Done");
    }
    mOb_Type = Ob_Type;
    mOb_ID = cur_ID;
    // A number the message cannot carry is never asked for: it would reach
    // the keyboard as another object's number.
    if (type < 0 || type > HighestField || number < 0 || number > HighestField)
        return QString();
    const TransferRequests::Request request{TransferRequests::Open, type, number, 0};
    if (repeat)
        Requests.Repeated(request);
    else
        Requests.Sent(request);
    MIDI_Module::Send_sysex(OpenMessage(type, number));
    return QString();
}

void IOClass::STOP_RECEIVE()
{
    RepeatReqestCancel();
    Receive_ON = false;
    Requests.Clear();
    Held_Open = false;
    Waiting_For_Ports = false;
    if (ClockWin* clock = ClockWin::existing()) {
        clock->TimerRR->stop();
        clock->Withdraw_Question();
    }
    Expected_Size = 0;
    if (!Controls_ON)
        return;
    Controls_ON = false;
    if (TimerTM) {
        TimerTM->setSingleShot(true);
        TimerTM->start();
    }
}

void IOClass::Decline()
{
    if (!Receive_ON)
        return;
    if (Action_Type != ActionOne) {
        // A bank or name scan waits for its caller: its status line says
        // what it waits for and the way out. The repeat timer stays off, so
        // nothing more is asked of the keyboard; an answer that still comes
        // moves the reception on.
        if (Controls_ON && StatLab)
            StatLab->SetCaption(StalledText(cur_ID));
        return;
    }
    Declined = true;
    Action_Type = 0;
    STOP_RECEIVE();
}

void IOClass::Wait_For_Ports()
{
    if (!Receive_ON || Waiting_For_Ports)
        return;
    Waiting_For_Ports = true;
    if (Controls_ON && StatLab) {
        shownBeforePorts_ = StatLab->Caption();
        StatLab->SetCaption(QLatin1String(PortWatch::WaitingForPorts));
    }
}

void IOClass::Ports_Back()
{
    if (!Waiting_For_Ports)
        return;
    Waiting_For_Ports = false;
    if (Controls_ON && StatLab)
        StatLab->SetCaption(shownBeforePorts_);
    if (!Receive_ON)
        return;
    // Nothing asked before is answered now, and a number held back for a
    // refusal's second answer waits for nothing any more.
    Requests.Clear();
    Held_Open = false;
    RepeatReqest();
    MES = Open_Object(Ob_Type, cur_ID);
}

void IOClass::Show_Progress(int number, const QString& status)
{
    if (!Controls_ON)
        return;
    if (StatLab)
        StatLab->SetCaption(status);
    if (PBar)
        PBar->SetValue(number - Range_Lo);
}

void IOClass::Abandon(const QTimer* timer)
{
    if (!timer || TimerTM != timer)
        return;
    TakeBackControls(timer);
    Action_Type = 0;
    STOP_RECEIVE();
}

void IOClass::TakeBackControls(const QTimer* timer)
{
    if (!timer || TimerTM != timer)
        return;
    Controls_ON = false;
    PBar = nullptr;
    StatLab = nullptr;
    TimerTM = nullptr;
}

#include "device/M_BAR_PN.h"

#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/M_BAR_PNView.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "library/Copy_Module.h"
#include "library/Lib_Prg_Module.h"
#include "library/Paste_Module_Layer.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"

#include <QTimer>

namespace M_BAR_PN {

namespace {

// The layer a layer mode names, or null when the channel has no edited
// program or the index lies outside the layer array.
LayerIntClass* namedLayer()
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(ChanX);
    if (!program || LayerX < 0 || LayerX >= int(program->LAY_X.size()))
        return nullptr;
    return &program->LAY_X[std::size_t(LayerX)];
}

const ObjProgramClass* storedProgram(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Program.find(number) : nullptr;
}

void followUp()
{
    switch (FunctionX) {
    case CodeRemoveLayer:
        if (NQ4ProgClass* program = Program_Banks_Module::EditedProgram(ChanX))
            Paste_Module_Layer::DeleteLayer(*program, ChanX, LayerX);
        break;
    case CodeCopyLayer:
        if (const LayerIntClass* layer = namedLayer())
            Copy_Module::Copy_Layer_Fun(layer->Layer_Name(), layer->MLbL);
        break;
    case CodeDuplicateLayer:
        if (const LayerIntClass* layer = namedLayer()) {
            Copy_Module::Duplicate_Layer_Fun(layer->Layer_Name(), layer->MLbL);
            Paste_Module_Layer::Insert_Layer(ChanX, Copy_Module::Layer_Clip_Record(Copy_Module::Duplicate_Layer));
        }
        break;
    case CodeCopyProgram:
        Copy_Module::Copy_Program_Fun(ChanX, 0, true);
        break;
    case CodeCopyFXChain:
        Copy_Module::Copy_FXChain_Fun(ChanX, 0, true);
        break;
    case CodeCopyStoredProgram:
        Copy_Module::Copy_Program_Fun(0, PrNo, true);
        break;
    case CodeAddToLibrary:
        if (const ObjProgramClass* program = storedProgram(PrNo); program && program->OK())
            Lib_Prg_Module::Add_Program_To_Lib(*program, program->CatM());
        break;
    case CodeCopyStoredMulti:
        Copy_Module::Copy_Setup_Fun(PrNo, true);
        break;
    default:
        break;
    }
}

} // namespace

Engine EngineFor(int code)
{
    switch (code) {
    case CodeRemoveLayer:
    case CodeCopyLayer:
    case CodeDuplicateLayer:
    case CodeCopyProgram:
    case CodeCopyFXChain:
    case CodeReceiveMulti:
        return Engine::Receive;
    default:
        return ObjectTypeFor(code) > 0 ? Engine::ObjectTransfer : Engine::None;
    }
}

int ObjectTypeFor(int code)
{
    switch (code) {
    case CodeProgram:
    case CodeCopyStoredProgram:
    case CodeAddToLibrary:
        return TransferType::Program;
    case CodeMulti:
    case CodeCopyStoredMulti:
        return TransferType::Multi;
    case CodeFXChain:
        return TransferType::FXChain;
    case CodeAlg:
        return TransferType::Algorithm;
    case CodeSong:
        return TransferType::Song;
    case CodeIntonation:
        return TransferType::IntonationTable;
    case CodeShiftPattern:
        return TransferType::ShiftPattern;
    case CodeVelPattern:
        return TransferType::VelocityPattern;
    case CodeArpPreset:
        return TransferType::ArpPreset;
    default:
        return -1;
    }
}

int FetchCodeFor(int type)
{
    static constexpr int Fetches[] = {CodeProgram,      CodeMulti,      CodeFXChain,   CodeSong, CodeIntonation,
                                      CodeShiftPattern, CodeVelPattern, CodeArpPreset, CodeAlg};
    for (const int code : Fetches) {
        if (ObjectTypeFor(code) == type)
            return code;
    }
    return 0;
}

int RefetchCodeFor(int type) { return type == TransferType::Algorithm ? 0 : FetchCodeFor(type); }

QString StatusFor(int code, const QString& current)
{
    switch (code) {
    case CodeRemoveLayer:
        return QStringLiteral("Removing Layer...");
    case CodeCopyLayer:
        return QStringLiteral("Copying Layer...");
    case CodeDuplicateLayer:
        return QStringLiteral("Duplicating Layer...");
    case CodeCopyProgram:
        return QStringLiteral("Copying Program..");
    case CodeCopyFXChain:
        return QStringLiteral("Copying FX Chain...");
    case CodeReceiveMulti:
        return QStringLiteral("Receiving Multi...");
    case CodeProgram:
    case CodeCopyStoredProgram:
    case CodeAddToLibrary:
        return QStringLiteral("Receiving Program...");
    case CodeMulti:
    case CodeCopyStoredMulti:
        return QStringLiteral("Receiving Multi");
    case CodeFXChain:
        return QStringLiteral("Receiving FX Chain...");
    case CodeSong:
        return QStringLiteral("Receiving FX Song...");
    default:
        return current == QLatin1String("-") ? QStringLiteral("Receiving...") : current;
    }
}

namespace {

// Nothing of how the last fetch ended stands for the next one.
void forgetLastOutcome()
{
    LastEnded = false;
    LastNotFound = false;
    LastNotReadReason.clear();
    LastNotReadName.clear();
}

// A request in the panel's properties, as the panel is to run it: its caller
// telling the user how the fetch ended or not (CallerTells), asking the user
// nothing or not (Settling), with the panel's own caption (the mode's text
// where none is given).
void record(int code, int second, int a, int b, int number, bool callerTells, bool settling, const QString& caption)
{
    RecType = second;
    PrNo = number;
    ChanX = a;
    LayerX = b;
    FunctionX = code;
    Last = Reception{code, second, a, b, number};
    ++Requests;
    forgetLastOutcome();
    CallerTells = callerTells;
    Settling = settling;
    Caption = caption.isEmpty() ? StatusFor(code, QString()) : caption;
    Stat = caption.isEmpty() ? StatusFor(code, Stat) : caption;
}

// ShowRecR's request, recorded and run by the panel.
void request(int code, int second, int a, int b, int number, bool callerTells, bool settling = false,
             const QString& caption = QString())
{
    // The panel's fetch is the only reception in the receive engine: whatever
    // it was collecting belongs to a reception that is over.
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    record(code, second, a, b, number, callerTells, settling, caption);
    // A copy, so that a panel replacing the entry while it runs stays alive.
    M_BAR_PNView::Slot.run(&M_BAR_PNView::Hooks::RunFetch, Last, ObjectTypeFor(code));
}

// A fetch the user never asked for (Settling), said as it starts and with
// the panel's caption for what it does. Said at once, not after the delay:
// a text handed to delayed speech later (the focus of a window the panel
// passes the keys back to) would take its place unheard.
bool fetchUnasked(int type, int number, const QString& said, const QString& caption)
{
    const int code = FetchCodeFor(type);
    if (code == 0)
        return false;
    // Only where a panel runs the fetch: without one nothing is asked.
    if (M_BAR_PNView::Slot.has(&M_BAR_PNView::Hooks::RunFetch))
        Speech_Module::SpeakNow(said);
    request(code, -1, 0, 0, number, true, true, caption);
    return true;
}

} // namespace

bool AskedByUser(int code)
{
    // Every fetch of an edit buffer; of the stored objects, those fetched for
    // a follow-up.
    return EngineFor(code) == Engine::Receive || code == CodeCopyStoredProgram || code == CodeCopyStoredMulti
        || code == CodeAddToLibrary;
}

void ShowRecR(int code, int second, int a, int b, int number)
{
    // No port to ask through: the panel would wait for an answer that
    // cannot come. Nothing is fetched, and nothing of an earlier fetch
    // stands for this one.
    if (AskedByUser(code) && PortWatch::RefuseRead()) {
        forgetLastOutcome();
        return;
    }
    request(code, second, a, b, number, false);
}

bool FetchToJudge(int type, int number)
{
    const int code = FetchCodeFor(type);
    if (code == 0)
        return false;
    request(code, -1, 0, 0, number, true);
    return true;
}

bool FetchToSettle(int type, int number, const QString& unanswered)
{
    return fetchUnasked(type, number, SettlingText(unanswered, type, number), SettlingCaption(number));
}

bool FetchToCheck(int type, int number)
{
    return fetchUnasked(type, number, CheckingText(type, number), CheckingCaption(number));
}

QString CheckingText(int type, int number)
{
    return QStringLiteral("Asking the keyboard what %1 holds").arg(IOClass::ObjectLabel(type, number));
}

QString CheckingManyText(int count)
{
    return QStringLiteral("Asking the keyboard what %1 numbers hold").arg(count);
}

QString CheckingCaption(int number) { return QStringLiteral("Asking what %1 holds").arg(number); }

QString SettlingText(const QString& unanswered, int type, int number)
{
    return QStringLiteral("No answer to the %1: asking the keyboard what %2 holds")
        .arg(unanswered, IOClass::ObjectLabel(type, number));
}

QString SettlingCaption(int number) { return QStringLiteral("No answer: asking what %1 holds").arg(number); }

Fetch StartFetch(StaticText* status, ProgressBar* progress, QTimer* timer)
{
    Fetch fetch;
    fetch.timer = timer;
    fetch.callerTells = CallerTells;
    fetch.settles = Settling;
    switch (EngineFor(FunctionX)) {
    case Engine::Receive: {
        if (!NQ4_MIDI_Declarations_Module::FIFO)
            NQ4_MIDI_Declarations_Module::Reset_FIFO();
        // Held: a reply handled inside StartRec may replace the engine.
        const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
        int first = 0;
        int second = 0;
        switch (FunctionX) {
        case CodeRemoveLayer:
        case CodeCopyProgram:
            second = ChanX;
            break;
        case CodeCopyLayer:
        case CodeDuplicateLayer:
        case CodeCopyFXChain:
            first = ChanX;
            second = LayerX;
            break;
        default: // the multi being edited: 0 and 0
            break;
        }
        fetch.receive = engine;
        engine->StartRec(RecType, first, second, status, progress, timer);
        break;
    }
    case Engine::ObjectTransfer:
        fetch.transfer = FetchStoredObject(ObjectTypeFor(FunctionX), PrNo, status, progress, timer, !fetch.settles);
        break;
    case Engine::None:
        break;
    }
    return fetch;
}

std::shared_ptr<IOClass> FetchStoredObject(int type, int number, StaticText* status, ProgressBar* progress,
                                           QTimer* timer, bool asksAgain)
{
    if (!ObjectModule::I_O_I)
        NQ4_MIDI_Declarations_Module::Reset_IOI();
    // Held: a reply handled inside the request may replace the engine.
    const std::shared_ptr<IOClass> engine = ObjectModule::I_O_I;
    engine->PREPARE_CONTROLS(progress, status, timer);
    engine->REQUEST_ROM_ONE(type, number, number, 0, 0);
    // Asked only once the request has gone: each reception starts asking.
    engine->AsksAgain = asksAgain;
    return engine;
}

void CancelFetch(const Fetch& fetch)
{
    QTimer* timer = fetch.timer.data();
    // Only the engine still running this panel's fetch is stopped: one that
    // another window has since given a reception of its own is left alone.
    if (const std::shared_ptr<FIFOClass> engine = fetch.receive.lock())
        engine->Abandon(timer);
    if (const std::shared_ptr<IOClass> engine = fetch.transfer.lock())
        engine->Abandon(timer);
    if (timer)
        timer->stop();
}

bool EndedUnanswered(const Fetch& fetch, QString& message)
{
    message.clear();
    if (const std::shared_ptr<FIFOClass> engine = fetch.receive.lock(); engine && !engine->NoAnswer.isEmpty()) {
        message = engine->NoAnswer;
        return true;
    }
    const std::shared_ptr<IOClass> engine = fetch.transfer.lock();
    if (!engine)
        return false;
    if (engine->Declined)
        return true;
    // Answered without the object: the engine kept the editor's copy.
    const QString notRead = engine->NotReadText();
    if (notRead.isEmpty())
        return false;
    LastNotFound = engine->KeyboardHasNone();
    LastNotReadReason = engine->NotReadReason();
    LastNotReadName = engine->NotReadName();
    if (!fetch.callerTells)
        message = notRead;
    return true;
}

Checks::Checks(std::vector<Asked> numbers, Found found) : numbers_(std::move(numbers)), found_(std::move(found)) {}

std::optional<Asked> Checks::Next()
{
    if (stopped_ || underWay_ || next_ >= numbers_.size())
        return std::nullopt;
    const Asked asked = numbers_[next_++];
    underWay_ = true;
    // Said once for the whole asking, and at once: words for each number
    // would queue up far behind the wire, and the question behind them.
    if (next_ == 1)
        Speech_Module::SpeakNow(numbers_.size() == 1 ? CheckingText(asked.type, asked.number)
                                                     : CheckingManyText(int(numbers_.size())));
    record(FetchCodeFor(asked.type), -1, 0, 0, asked.number, true, true, CheckingCaption(asked.number));
    return asked;
}

void Checks::Answered(const std::optional<QByteArray>& held)
{
    if (!underWay_)
        return;
    underWay_ = false;
    fetch_ = Fetch{};
    ++answers_;
    if (found_)
        found_(next_ - 1, held);
}

QString Checks::Caption() const
{
    const std::size_t shown = next_ > 0 ? next_ - 1 : 0;
    const QString caption = shown < numbers_.size() ? CheckingCaption(numbers_[shown].number) : QString();
    return QStringLiteral("%1: %2 of %3").arg(caption).arg(next_).arg(numbers_.size());
}

bool Checks::StartNext(StaticText* status, ProgressBar* progress, QTimer* timer)
{
    const std::optional<Asked> asked = Next();
    if (!asked)
        return false;
    if (status)
        status->SetCaption(Caption());
    if (progress)
        progress->SetValue(int(answers_));
    fetch_ = Fetch{};
    fetch_.timer = timer;
    fetch_.callerTells = true;
    fetch_.settles = true;
    fetch_.transfer = FetchStoredObject(asked->type, asked->number, nullptr, nullptr, timer, false);
    return true;
}

void Checks::FetchEnded()
{
    if (!underWay_)
        return;
    const Asked& asked = numbers_[next_ - 1];
    const std::shared_ptr<IOClass> engine = fetch_.transfer.lock();
    // An engine another reception has taken over says nothing of this one.
    Answered(engine ? StoreSettle::FetchHeld(*engine, asked.type, asked.number) : std::nullopt);
}

void Checks::Stop()
{
    if (stopped_ || (!underWay_ && next_ >= numbers_.size()))
        return;
    stopped_ = true;
    if (!underWay_)
        return;
    const std::shared_ptr<IOClass> engine = fetch_.transfer.lock();
    if (engine && !engine->Receive_ON) {
        FetchEnded();
        return;
    }
    CancelFetch(fetch_);
    underWay_ = false;
    fetch_ = Fetch{};
}

void FetchAllToCheck(Checks& checks)
{
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    if (M_BAR_PNView::Slot.has(&M_BAR_PNView::Hooks::RunChecks)) {
        M_BAR_PNView::Slot.run(&M_BAR_PNView::Hooks::RunChecks, checks);
        // A panel gone before the end (its window taken down) asks nothing more.
        checks.Stop();
        return;
    }
    while (checks.Next())
        checks.Answered(std::nullopt);
}

void Actions()
{
    // The engine held here is the one the follow-up reads from; a follow-up
    // that starts a reception of its own may replace it.
    const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
    if (engine) {
        engine->RecType = RecKind::None;
        engine->TIMR_ON = false;
        engine->FON = false;
    }
    LastEnded = true;
    followUp();
    if (engine)
        engine->RecType = RecKind::None;
}

} // namespace M_BAR_PN

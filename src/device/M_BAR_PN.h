#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FIFOClass;
class IOClass;
class ProgressBar;
class StaticText;

// The progress panel's logic: one thing is fetched from the keyboard, either
// from a channel's edit buffers through the receive engine or as a stored
// object through the object-transfer engine, and once the fetch has ended
// the mode's follow-up runs (remove, copy or duplicate a layer, put a
// program, multi or effects chain on its clipboard, add a program to the
// library).
//
// The panel itself lives with the views; this part holds the panel's
// properties, starts and cancels the fetch with the controls the panel lends
// and runs the follow-up. ShowRecR hands each request to the panel through
// its view slot (M_BAR_PNView).
namespace M_BAR_PN {

// The modes.
enum Code : int {
    CodeRemoveLayer = 340,
    CodeCopyLayer = 1011,
    CodeDuplicateLayer = 4011,
    CodeCopyProgram = 1201,
    CodeCopyFXChain = 1200,
    CodeReceiveMulti = 4010,
    CodeAlg = 500,          // stored algorithm, type 149
    CodeFXChain = 501,      // stored effects chain, type 156
    CodeIntonation = 503,   // type 103
    CodeShiftPattern = 504, // type 163
    CodeVelPattern = 505,   // type 164
    CodeProgram = 506,      // stored program, type 138
    CodeMulti = 508,        // stored multi, type 155
    CodeSong = 509,         // type 112
    CodeArpPreset = 5045,   // type 168
    CodeCopyStoredProgram = 2008,
    CodeCopyStoredMulti = 2009,
    CodeAddToLibrary = 403,
};

// The arguments of one request, as ShowRecR takes them: the mode, the
// reception kind (`second`; callers of stored-object fetches pass -1 or
// another number that nothing reads), the channel, the layer and the stored
// object's number.
struct Reception {
    int code = 0;
    int second = 0;
    int a = 0;
    int b = 0;
    int number = 0;
};

// The last request, and how many requests arrived since the process began
// (a caller that must not open the panel can be checked by the count).
inline Reception Last;
inline int Requests = 0;

// The panel's properties, as the last ShowRecR set them.
inline int PrNo = 0;      // stored object's number; 0 for an edit-buffer fetch
inline int RecType = 0;   // reception kind handed to the receive engine
inline int LayerX = 0;    // layer index for the layer modes
inline int FunctionX = 0; // the mode
inline int ChanX = 0;     // channel; the chain slot for mode 1200

// Whether the last request ended with its answer: false from ShowRecR on,
// true once its follow-up ran. It stays false when nothing answered, when
// the user stopped the fetch, and when no panel ran it; a caller that fetches
// one object after another stops at the first that did not end.
inline bool LastEnded = false;
// Whether the keyboard answered the last request's stored-object fetch that
// it holds no object under that number (the editor's copy kept): what a
// caller judging the keyboard's memory takes for "nothing there".
inline bool LastNotFound = false;
// Why the keyboard did not send the last request's stored object, in
// IOClass::RefusalReason's words, when it refused it or sent it damaged;
// empty otherwise. A caller that tells (CallerTells) gives it in its words.
inline QString LastNotReadReason;
// The name the keyboard gave that object as it announced it, when its data
// then could not be taken (IOClass::NotReadName); empty otherwise.
inline QString LastNotReadName;

// Whether the caller of the last request tells the user itself how its
// fetch ended (FetchToJudge): a fetch the keyboard refused then closes its
// panel without a message of its own.
inline bool CallerTells = false;

// Whether the last request's fetch settles a store (or a delete) the
// keyboard left unanswered (FetchToSettle) or checks a number before a write
// (FetchToCheck). The user never asked for that read: a repeat the keyboard
// leaves unanswered too ends the fetch without the object, as a No to the
// repeat question would, and nothing is asked.
inline bool Settling = false;

// The panel's own caption for the last request: the mode's text (empty where
// it has none), or what a settling or checking fetch says it does.
inline QString Caption;
// The status text as requests set it; "-" until one does. The panel shows
// its own label, which starts at "-" for each new panel.
inline QString Stat = QStringLiteral("-");

// Which engine fetches for a mode.
enum class Engine { None, Receive, ObjectTransfer };
Engine EngineFor(int code);

// The object-transfer type of a mode: 138, 155, 156, 112, 103, 163, 164, 168
// or 149; -1 for a mode that fetches no stored object.
int ObjectTypeFor(int code);

// The mode that fetches an object of a type anew after the keyboard answered
// its delete: 506, 508, 501, 509, 503, 504, 505 or 5045; 0 for a type the
// panel does not fetch that way (algorithms among them).
int RefetchCodeFor(int type);
// The mode that fetches a stored object of a type: those of RefetchCodeFor
// and 500 for algorithms; 0 for a type the panel does not fetch.
int FetchCodeFor(int type);

// Whether the user asks for a mode's fetch, from a menu or a window (the
// modes with a follow-up, and the multi edit buffer's reception), rather
// than a road that fetches on its own (a fetch of a stored object, a re-fetch
// after an answer).
bool AskedByUser(int code);

// The status text a mode shows, given the text shown now: the mode's own
// text where it has one; otherwise the current text, except that "-"
// becomes "Receiving...".
QString StatusFor(int code, const QString& current);

// Drops any reception in progress (a fresh receive engine), stores the
// request in the properties, sets the status text, then runs the installed
// panel. Without a panel nothing is fetched: the request is only recorded.
// A fetch the user asked for (AskedByUser) that no port could carry (none
// chosen, no MIDI service) is neither recorded nor fetched, and the user is
// told so at once (PortWatch::RefuseRead).
void ShowRecR(int code, int second, int a, int b, int number);

// Fetches stored object `number` of `type` (its mode of FetchCodeFor) for a
// caller that judges what the keyboard holds and tells the user what it
// judged, a store being settled above all: as ShowRecR, with CallerTells
// set for this request. False, with nothing asked, for a type the panel
// does not fetch.
bool FetchToJudge(int type, int number);

// The same for a store (or a delete) whose answer did not come (Settling):
// the voice says that the message (`unanswered`: "store", "delete") got no
// answer and that the keyboard is being asked what it holds (SettlingText),
// and the panel's status line shows it in the few words it has room for
// (SettlingCaption).
bool FetchToSettle(int type, int number, const QString& unanswered);
// The same, asking nothing, for a write about to store into a number whose
// copy the editor never read, or holds nothing under: the keyboard may hold
// an object there that the editor does not list (CheckingText,
// CheckingCaption).
bool FetchToCheck(int type, int number);
// "Asking the keyboard what Program 1025 holds": the kind named, as a send
// of several kinds asks about one number under each.
QString CheckingText(int type, int number);
// "Asking the keyboard what 18 numbers hold"
QString CheckingManyText(int count);
// "Asking what 1025 holds"
QString CheckingCaption(int number);
// "No answer to the store: asking the keyboard what Program 1060 holds"
QString SettlingText(const QString& unanswered, int type, int number);
// "No answer: asking what 1060 holds"
QString SettlingCaption(int number);

// The fetch a panel started: the engine that runs it, so that closing the
// panel stops that fetch and never another window's.
struct Fetch {
    std::weak_ptr<FIFOClass> receive;
    std::weak_ptr<IOClass> transfer;
    QPointer<QTimer> timer;
    bool callerTells = false;  // CallerTells of its request
    bool settles = false;      // Settling of its request
    bool Started() const { return !receive.expired() || !transfer.expired(); }
};

// Starts the fetch of the mode in FunctionX with the panel's controls: the
// receive engine's StartRec with RecType and the mode's two numbers, or the
// object-transfer engine's one-object request for PrNo. A mode outside the
// table starts nothing.
Fetch StartFetch(StaticText* status, ProgressBar* progress, QTimer* timer);

// Asks the object-transfer engine (a fresh one when there is none) for
// stored object `number` of `type`, lending it the caller's controls;
// returns the engine that runs the fetch. With asksAgain false, a repeat the
// keyboard leaves unanswered ends the fetch without asking the user
// (IOClass::AsksAgain).
std::shared_ptr<IOClass> FetchStoredObject(int type, int number, StaticText* status, ProgressBar* progress,
                                           QTimer* timer, bool asksAgain = true);

// Ends a fetch whose panel the user closed: the receive engine's reception
// is dropped (kind 0, no timer, controls taken back), the object-transfer
// engine stops receiving and its repeat request is disarmed, and the close
// timer is switched off. Replies that still come are handled as any reply,
// but nothing of the panel runs any more.
void CancelFetch(const Fetch& fetch);

// A fetch that ended without its data, its close timer set all the same:
// the keyboard left the receive engine unanswered for its time limit, the
// user declined to ask again for the stored object, or the keyboard refused
// it or sent it damaged after every retry (the editor's copy kept as it
// was). `message` is then what is still to be said: empty when the question
// has said it or the caller tells (callerTells); the panel closes without
// its follow-up. Sets LastNotFound.
bool EndedUnanswered(const Fetch& fetch, QString& message);

// ---- Asking about many numbers ---------------------------------------------
//
// A write that stores many objects at once asks the keyboard what it holds
// under each of their numbers before its question (BulkStore). The numbers
// are asked one after another in one panel, which shows how many there are
// and how far the asking is, and offers a Stop. Each number's open goes out
// as soon as the number before it has its answer, with no window shown or
// taken down between them, so the asking costs the round trips of its opens
// and reads and little more. A number the keyboard leaves unanswered after
// its repeat is silent: its fetch ends without an answer, asking the user
// nothing (Settling), and the asking goes on with the next number.

// One number to ask about: its object-transfer type and its number.
struct Asked {
    int type = 0;
    int number = 0;
};

class Checks {
public:
    // What the keyboard was found to hold under the number at `index`: its
    // object there, empty for none; none when it did not say.
    using Found = std::function<void(std::size_t index, const std::optional<QByteArray>& held)>;
    Checks(std::vector<Asked> numbers, Found found);

    // The next number, its request recorded as ShowRecR records one; the
    // first one's words said for the whole asking (CheckingText of the one
    // number, CheckingManyText of several); it is under way until Answered.
    // None while one is under way, once every number was asked, or after a
    // stop.
    std::optional<Asked> Next();
    // What the keyboard holds under the number under way, handed on.
    void Answered(const std::optional<QByteArray>& held);

    // The panel's side. The next number's fetch started, the status line
    // (Caption) and the bar (the numbers answered) brought up to date; false
    // when no number is left to ask. The engine is lent only the timer: the
    // panel's status line and bar count the numbers, not one object's
    // slices.
    bool StartNext(StaticText* status, ProgressBar* progress, QTimer* timer);
    // The fetch under way ended (the timer fired): what it found is handed on.
    void FetchEnded();
    // The user stopped the asking (or a quit closed the panel): an ended
    // fetch whose timer has not fired yet is handed on all the same, so that
    // the editor's copy it filed over is given back; one under way is
    // cancelled; nothing more is asked. Nothing is stopped once every number
    // has its answer.
    void Stop();

    std::size_t Count() const { return numbers_.size(); }
    // Numbers whose answer (or silence) was handed on.
    std::size_t Answers() const { return answers_; }
    // The asking ended before every number had its answer.
    bool Stopped() const { return stopped_; }
    // The status line while a number is asked: its caption (CheckingCaption)
    // with the count, "Asking what 1025 holds: 3 of 18".
    QString Caption() const;

private:
    std::vector<Asked> numbers_;
    Found found_;
    std::size_t next_ = 0;  // the number asked next
    bool underWay_ = false; // numbers_[next_ - 1] asked, its answer not handed on
    std::size_t answers_ = 0;
    bool stopped_ = false;
    Fetch fetch_;
};

// Asks the keyboard about every number of `checks` in one run of the panel
// (M_BAR_PNView's RunChecks), the receive engine replaced once for all of
// them; returns when each has its answer or the asking was stopped. Without
// a panel nothing is fetched: each number's request is only recorded, and
// has no answer.
void FetchAllToCheck(Checks& checks);

// The follow-up of the mode in FunctionX, run once when the close timer
// fires: the receive engine's reception flags are cleared, the mode's
// follow-up runs, and the reception kind is cleared again.
void Actions();

} // namespace M_BAR_PN

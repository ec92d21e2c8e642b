#include "midi/MIDI_OSX_Module.h"

#include "app/Speech_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiSetupTimers.h"
#include "platform/Dialogs.h"
#include "platform/MidiBackend.h"

#include <array>

namespace {

MidiBackend* watchedClient()
{
    MidiBackend* midi = MIDI_Module::backend();
    return midi && midi->isAvailable() ? midi : nullptr;
}

// The three ports the MIDI settings keep by name.
enum Kind { Output, Instrument, Controller, Kinds };

// The saved name a kind was last looked at under, and whether the lists
// held it then.
struct Seen {
    QString name;
    bool listed = false;
};
std::array<Seen, Kinds> g_seen;

const QString& savedName(Kind kind)
{
    switch (kind) {
    case Output: return MIDI_Module::MIDI_OUT_STRING;
    case Instrument: return MIDI_Module::MIDI_IN_STRING;
    default: return MIDI_Module::MIDI_KBD_STRING;
    }
}

QString openName(const MidiBackend& midi, Kind kind)
{
    switch (kind) {
    case Output: return midi.openOutputName();
    case Instrument: return midi.openInstrumentInputName();
    default: return midi.openControllerInputName();
    }
}

void closePort(MidiBackend& midi, Kind kind)
{
    switch (kind) {
    case Output: midi.closeOutput(); break;
    case Instrument: midi.closeInstrumentInput(); break;
    default: midi.closeControllerInput(); break;
    }
}

// Connects a kind's saved port again through the activation the MIDI set-up
// window's choice runs, at its place in the lists as they stand now (of
// equal names the last, as at start-up).
void reconnect(Kind kind)
{
    using namespace MIDI_OSX_Module;
    GetDeviceNamesOSX();
    const QString& name = savedName(kind);
    switch (kind) {
    case Output:
        MIDI_Module::MIDI_OUT_NUMBER = int(realDestinations.lastIndexOf(name));
        MIDI_OUT_OSX_ACTIVATE();
        break;
    case Instrument:
        MIDI_Module::MIDI_IN_NUMBER = int(realSources.lastIndexOf(name));
        MIDI_IN_OSX_ACTIVATE();
        break;
    default:
        MIDI_Module::MIDI_KBD_NUMBER = int(realSources.lastIndexOf(name));
        MIDI_KBD_OSX_ACTIVATE();
        break;
    }
}

bool listedNow(const MidiBackend& midi, Kind kind, const QString& name)
{
    return (kind == Output ? midi.destinationNames() : midi.sourceNames()).contains(name);
}

// A change of the connection's state is heard as it happens, wherever the
// keys are: someone working by ear would otherwise go on sending to a
// keyboard whose ports have gone.
void showConnection(const QString& text)
{
    const bool changed = text != PortWatch::MainStatusText;
    PortWatch::ShowOnMainStatus(text);
    if (changed)
        Speech_Module::SpeakNow(text);
}

QString named(const char* lead, const QStringList& ports)
{
    return QLatin1String(lead) + ports.join(QStringLiteral(", "));
}

} // namespace

namespace PortWatch {

void ShowOnMainStatus(const QString& text)
{
    MainStatusText = text;
    MainStatus.run(&StatusHooks::Show, text);
}

QString PortsGone(const QStringList& ports)
{
    return named("Keyboard ports gone, connected again when back: ", ports);
}

QString PortsBack(const QStringList& ports) { return named("Keyboard ports back, connected again: ", ports); }

QString PortsAbsent(const QStringList& ports)
{
    return named("Saved keyboard ports not there, connected once they are: ", ports);
}

void Asked() { MidiSetupTimers::instance().AnswerWait.start(); }

void Answered(const QString& status)
{
    MidiSetupTimers::instance().AnswerWait.stop();
    showConnection(ConnectedText(status));
}

QString ConnectedText(const QString& status)
{
    const QString trimmed = status.trimmed();
    return trimmed.startsWith(QLatin1String(Connected)) ? trimmed : QLatin1String(Connected) + QLatin1Char(' ') + trimmed;
}

void AnswerWaitEnded()
{
    const MidiBackend* midi = watchedClient();
    if (!midi) {
        MIDI_Module::SetConnectionStatus(QLatin1String(NoServiceSetup));
        showConnection(QLatin1String(NoService));
        return;
    }
    if (PortsGone()) {
        QStringList absent;
        for (int kind = 0; kind < Kinds; ++kind) {
            const QString& name = savedName(Kind(kind));
            if (!name.isEmpty() && !listedNow(*midi, Kind(kind), name))
                absent << name;
        }
        MIDI_Module::SetConnectionStatus(QLatin1String(PortsAbsentSetup));
        showConnection(PortsAbsent(absent));
        return;
    }
    MIDI_Module::SetConnectionStatus(QLatin1String(NoAnswerSetup));
    showConnection(QLatin1String(NoAnswer));
}

void Remember()
{
    MidiBackend* midi = watchedClient();
    for (int kind = 0; kind < Kinds; ++kind) {
        const QString& name = savedName(Kind(kind));
        g_seen[std::size_t(kind)] = {name, midi && !name.isEmpty() && listedNow(*midi, Kind(kind), name)};
    }
}

void Watch()
{
    MidiBackend* midi = watchedClient();
    if (!midi)
        return;
    const bool relisted = MIDI_OSX_Module::ListingChanged();
    QStringList gone;
    QStringList back;
    bool checkAgain = false;
    bool lost = false;
    for (int k = 0; k < Kinds; ++k) {
        const auto kind = Kind(k);
        Seen& seen = g_seen[std::size_t(k)];
        const QString name = savedName(kind);
        const bool listed = !name.isEmpty() && listedNow(*midi, kind, name);
        // A port chosen since the last look is taken as it was when it was
        // opened: listed, so that it is told when it has gone already.
        if (name != seen.name)
            seen = {name, listed || (!name.isEmpty() && openName(*midi, kind) == name)};
        if (seen.listed && !listed) {
            // Its connection went with it; a port of that name that comes
            // back is a new one, opened again then.
            if (openName(*midi, kind) == name)
                closePort(*midi, kind);
            gone << name;
            lost = lost || kind != Controller;
        } else if (!seen.listed && listed) {
            reconnect(kind);
            back << name;
            checkAgain = checkAgain || kind != Controller;
        }
        seen.listed = listed;
    }
    if (lost) {
        MidiSetupTimers::instance().AnswerWait.stop();
        MIDI_Module::Set_OnOffLine(false);
        MIDI_Module::SetConnectionStatus(QLatin1String(MIDI_Module::NotConnected));
    }
    if (!gone.isEmpty())
        showConnection(PortsGone(gone));
    if (!back.isEmpty())
        showConnection(PortsBack(back));
    // The keyboard's answer then says which keyboard it is. Its other port
    // may have gone and come back between two looks: it is opened again
    // too, so that the check reaches the keyboard.
    if (checkAgain) {
        OpenAgain();
        MIDI_Module::POLL();
    }
    // An open MIDI set-up window lists a port as it comes, not only when it
    // is opened again.
    if (relisted) {
        MIDI_OSX_Module::ListAgain();
        MIDI_Module::StatusLine.run(&MIDI_Module::StatusHooks::ShowPorts);
    }
}

bool PortsGone()
{
    MidiBackend* midi = watchedClient();
    if (!midi)
        return false;
    for (const Kind kind : {Output, Instrument}) {
        const QString& name = savedName(kind);
        if (!name.isEmpty() && !listedNow(*midi, kind, name))
            return true;
    }
    return false;
}

Reach WriteReach()
{
    MidiBackend* midi = watchedClient();
    if (!midi)
        return Reach::NoService;
    if (PortsGone())
        return Reach::Gone;
    // A write is told done only by the keyboard's answer, which comes in
    // through the instrument input.
    const auto open = [](const QString& name, const QStringList& listed) {
        return !name.isEmpty() && listed.contains(name);
    };
    if (!open(midi->openOutputName(), midi->destinationNames())
        || !open(midi->openInstrumentInputName(), midi->sourceNames()))
        return Reach::NotOpen;
    return Reach::Open;
}

QString RefusalText(Reach reach, Refused what)
{
    const QString done = what == Refused::Renamed    ? QStringLiteral("renamed")
                         : what == Refused::Deleted  ? QStringLiteral("deleted")
                         : what == Refused::Received ? QStringLiteral("received")
                                                     : QStringLiteral("written");
    const QString again = what == Refused::Renamed    ? QStringLiteral("rename")
                          : what == Refused::Deleted  ? QStringLiteral("delete")
                          : what == Refused::Sent     ? QStringLiteral("send")
                          : what == Refused::Received ? QStringLiteral("receive")
                                                      : QStringLiteral("write");
    const QString choose
        = QStringLiteral("choose the keyboard's ports in MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT PORT)");
    QString text;
    switch (reach) {
    case Reach::Open:
        return QString();
    case Reach::Gone:
        text = QStringLiteral("The keyboard's ports are gone: nothing was %1. Switch the keyboard on or plug it in, "
                              "then %2 again")
                   .arg(done, again);
        break;
    case Reach::NotOpen:
        text = QStringLiteral("No keyboard port is open: nothing was %1. To %2, %3").arg(done, again, choose);
        break;
    case Reach::NoService:
        // The client is made only as the editor starts: an edit cannot wait
        // for the service in its window.
        return QStringLiteral("There is no MIDI service, so no keyboard port can be opened: nothing was %1. Start "
                              "ALSA or JACK MIDI, then start the editor again and %2.")
            .arg(done, choose);
    }
    return text + (what == Refused::Written ? QStringLiteral(": the edit stays in its window.") : QStringLiteral("."));
}

bool RefuseWhileGone(Refused what)
{
    const Reach reach = WriteReach();
    if (reach == Reach::Open)
        return false;
    Dialogs::message(RefusalText(reach, what));
    return true;
}

bool RefuseRead()
{
    const Reach reach = WriteReach();
    if (reach != Reach::NotOpen && reach != Reach::NoService)
        return false;
    Dialogs::message(RefusalText(reach, Refused::Received));
    return true;
}

void OpenAgain()
{
    MidiBackend* midi = watchedClient();
    if (!midi)
        return;
    for (const Kind kind : {Output, Instrument}) {
        const QString& name = savedName(kind);
        // A port open under its saved name, or one the watch closed as gone
        // and has not yet seen back; not one closed on purpose (a quit).
        const Seen& seen = g_seen[std::size_t(kind)];
        const bool kept = openName(*midi, kind) == name || (seen.name == name && !seen.listed);
        if (!name.isEmpty() && kept && listedNow(*midi, kind, name))
            reconnect(kind);
    }
}

bool KeyboardReachable()
{
    MidiBackend* midi = watchedClient();
    if (!midi)
        return false;
    const QString output = midi->openOutputName();
    return !output.isEmpty() && midi->destinationNames().contains(output);
}

} // namespace PortWatch

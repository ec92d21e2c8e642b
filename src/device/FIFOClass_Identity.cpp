#include "device/FIFOClass.h"

#include "app/StartUpOrder.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/ProtocolIds.h"
#include "platform/Dialogs.h"

// The receive engine's identity replies and the model check.

namespace {

// F0 7E id 06 02, manufacturer, family low and high, model low and high,
// four version characters, F7.
constexpr qsizetype IdentityReplyLength = 15;
constexpr int FamilyLowAt = 6;
constexpr int FamilyHighAt = 7;
constexpr int ModelLowAt = 8;
constexpr int ModelHighAt = 9;
constexpr int VersionAt = 10;

using MIDI_Module::StartSequence::IdentityAccepted;
using MIDI_Module::StartSequence::IdentityRequested;

int byteAt(const QByteArray& message, int offset) { return static_cast<unsigned char>(message[offset]); }

// The four version characters; a zero last character stands for a version
// sent as "1.5": it reads as 1.05.
QString versionText(const QByteArray& message)
{
    auto character = [&message](int offset) { return QChar(byteAt(message, offset)); };
    QString text;
    text += character(VersionAt);
    text += character(VersionAt + 1);
    if (byteAt(message, VersionAt + 3) != 0) {
        text += character(VersionAt + 2);
        text += character(VersionAt + 3);
    } else {
        text += QLatin1Char('0');
        text += character(VersionAt + 2);
    }
    return text;
}

QString modelText(const char* model, const QByteArray& message)
{
    return QStringLiteral(" Zaltrove %1 OS Software version: ").arg(QLatin1String(model)) + versionText(message);
}


} // namespace

void FIFOClass::DeviceInq(const QByteArray& message)
{
    using namespace ProtocolIds;
    // Too short to hold the model and version bytes: not an answer to read.
    if (message.size() < IdentityReplyLength)
        return;
    if (byteAt(message, FamilyHighAt) == OlderFamily) {
        DeviceInq_nq4(message);
        return;
    }
    const int family = byteAt(message, FamilyLowAt);
    const int model = byteAt(message, ModelLowAt);
    QString status;
    bool ourFamilies = true;
    if (family == TarvoFamily)
        status = model == TarvoModel ? modelText("Tarvo", message) : QString();
    else if (family == TarvoSEFamily)
        status = model == TarvoSEModel ? modelText("Tarvo SE", message) : QString();
    else if (family == RT9Family)
        status = model == RT9Model ? modelText("RT9", message) : QString();
    else {
        status = QStringLiteral("Connected - Device Unknown");
        ourFamilies = false;
    }
    // Accepting the answer ends the MIDI set-up window's interface search.
    if (ourFamilies && !Global_Module::offline)
        MIDI_Module::Set_OnOffLine(true);
    MIDI_Module::SetConnectionStatus(status);
    PortWatch::Answered(status);
    if (MIDI_Module::ON_START_Sequence == IdentityRequested) {
        MIDI_Module::ON_START_Sequence = IdentityAccepted;
        DumpReq_Module::ASK_MASTER_MIDI();
    }
}

void FIFOClass::DeviceInq_nq4(const QByteArray& message)
{
    using namespace ProtocolIds;
    if (message.size() < IdentityReplyLength)
        return;
    const char* model = nullptr;
    bool incompatible = false;
    switch (byteAt(message, ModelHighAt)) {
    case OlderTarvo: model = "Tarvo"; break;
    case OlderNQ4LE: model = "NQ4LE"; incompatible = true; break;
    case OlderRT7: model = "RT7"; incompatible = true; break;
    case OlderNQ4K: model = "NQ4K"; break;
    case OlderRT8: model = "RT8"; incompatible = true; break;
    case OlderSevra: model = "Sevra"; break;
    case OlderNQ4: model = "NQ4"; incompatible = true; break;
    case OlderVNex: model = "V-Nex"; break;
    default: break;
    }
    if (incompatible) {
        Dialogs::message(QStringLiteral("This vesion will not work correctly with the %1.").arg(QLatin1String(model)));
        // The main window closes without its exit question, through the same
        // shut-down as any quit the system asks for.
        Global_Module::Force_Quit = true;
        StartUpOrder::RequestQuit();
        return;
    }
    const QString status = model ? modelText(model, message) : QStringLiteral("Zaltrove NQ4 Family - Device Unknown");
    MIDI_Module::SetConnectionStatus(status);
    PortWatch::Answered(status);
}

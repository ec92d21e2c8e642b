/*
 * Keeps one record per open port, a name and a cut flag, and lets traffic through only while the
 * name is set and the flag is clear. Opening checks the name against the current lists; changing
 * or renewing the ports marks records as cut. Sent messages are stored and signalled, while
 * delivered packets are only signalled.
 */
#include "platform/VirtualMidiBackend.h"

VirtualMidiBackend::VirtualMidiBackend(QObject* parent)
    : MidiBackend(parent)
    , sources_{QStringLiteral("RT9 Virtual Out")}
    , destinations_{QStringLiteral("RT9 Virtual In")}
{
}

void VirtualMidiBackend::setPorts(const QStringList& sources, const QStringList& destinations)
{
    sources_ = sources;
    destinations_ = destinations;
    const auto cutUnlisted = [](Open& port, const QStringList& listed) {
        // The flag is only ever raised here, so listing the name again cannot revive the
        // connection.
        if (!port.name.isEmpty() && !listed.contains(port.name))
            port.cut = true;
    };
    cutUnlisted(output_, destinations_);
    cutUnlisted(instrumentInput_, sources_);
    cutUnlisted(controllerInput_, sources_);
}

void VirtualMidiBackend::renewPorts()
{
    // Pointers, so that the members themselves are marked and not copies.
    for (Open* port : {&output_, &instrumentInput_, &controllerInput_}) {
        if (!port->name.isEmpty())
            port->cut = true;
    }
}

bool VirtualMidiBackend::openOutput(const QString& name)
{
    if (!available_ || !destinations_.contains(name))
        return false;
    // A fresh record clears an earlier cut; a refused open leaves the previous port untouched.
    output_ = {name};
    return true;
}

bool VirtualMidiBackend::openInstrumentInput(const QString& name)
{
    if (!available_ || !sources_.contains(name))
        return false;
    instrumentInput_ = {name};
    return true;
}

bool VirtualMidiBackend::openControllerInput(const QString& name)
{
    if (!available_ || !sources_.contains(name))
        return false;
    controllerInput_ = {name};
    return true;
}

void VirtualMidiBackend::closeAll()
{
    output_ = {};
    instrumentInput_ = {};
    controllerInput_ = {};
}

bool VirtualMidiBackend::send(const QByteArray& message)
{
    if (!available_ || output_.name.isEmpty())
        return false;
    // A port whose connection was cut takes the message as a real one does,
    // and nothing reaches the other end.
    if (!output_.carries())
        return true;
    // Stored before the signal, so a directly connected peer already finds it in sent().
    sent_.append(message);
    emit messageSent(message);
    return true;
}

void VirtualMidiBackend::deliverFromInstrument(const QByteArray& packet)
{
    // Otherwise the packet is dropped, not kept for a later open.
    if (instrumentInput_.carries())
        emit instrumentPacket(packet);
}

void VirtualMidiBackend::deliverFromController(const QByteArray& packet)
{
    if (controllerInput_.carries())
        emit controllerPacket(packet);
}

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
}

bool VirtualMidiBackend::openOutput(const QString& name)
{
    if (!available_ || !destinations_.contains(name))
        return false;
    output_ = name;
    return true;
}

bool VirtualMidiBackend::openInstrumentInput(const QString& name)
{
    if (!available_ || !sources_.contains(name))
        return false;
    instrumentInput_ = name;
    return true;
}

bool VirtualMidiBackend::openControllerInput(const QString& name)
{
    if (!available_ || !sources_.contains(name))
        return false;
    controllerInput_ = name;
    return true;
}

void VirtualMidiBackend::closeAll()
{
    output_.clear();
    instrumentInput_.clear();
    controllerInput_.clear();
}

bool VirtualMidiBackend::send(const QByteArray& message)
{
    if (!available_ || output_.isEmpty())
        return false;
    sent_.append(message);
    emit messageSent(message);
    return true;
}

void VirtualMidiBackend::deliverFromInstrument(const QByteArray& packet)
{
    if (!instrumentInput_.isEmpty())
        emit instrumentPacket(packet);
}

void VirtualMidiBackend::deliverFromController(const QByteArray& packet)
{
    if (!controllerInput_.isEmpty())
        emit controllerPacket(packet);
}

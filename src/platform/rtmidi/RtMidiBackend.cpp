#include "platform/rtmidi/RtMidiBackend.h"

#include <rtmidi/RtMidi.h>

#include <QFileInfo>
#include <QMetaObject>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <thread>

struct RtMidiBackend::Input {
    RtMidiBackend* owner = nullptr;
    std::unique_ptr<RtMidiIn> port;
    bool controller = false;
    bool open = false;
    QString name;
    // Changes at every open and close, so that a message still on its way
    // from a port that has since been switched or closed is not announced as
    // coming from the port open now.
    std::atomic<quint64> session{0};
};

namespace {

// RtMidi reports through this callback instead of throwing, once it is set.
// Debug notes are not failures.
void countError(RtMidiError::Type type, const std::string& text, void* userData)
{
    if (type == RtMidiError::DEBUG_WARNING)
        return;
    static_cast<std::atomic<int>*>(userData)->fetch_add(1);
    qWarning("MIDI: %s", text.c_str());
}

// The services to try, in order.
std::vector<RtMidi::Api> candidateServices(RtMidiBackend::Service service)
{
    std::vector<RtMidi::Api> services;
    if (service == RtMidiBackend::Service::Jack) {
        services.push_back(RtMidi::UNIX_JACK);
    } else {
#if defined(Q_OS_MACOS)
        services.push_back(RtMidi::MACOSX_CORE);
#elif defined(Q_OS_WIN)
        services.push_back(RtMidi::WINDOWS_MM);
#elif defined(Q_OS_LINUX)
        // Without the sequencer device ALSA cannot make a client; trying would
        // only print its complaint.
        if (QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
            services.push_back(RtMidi::LINUX_ALSA);
        services.push_back(RtMidi::UNIX_JACK);
#endif
    }
    // RtMidi quietly picks another service when asked for one it was built
    // without; only ask for those it has.
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    std::erase_if(services, [&](RtMidi::Api api) {
        return std::find(compiled.begin(), compiled.end(), api) == compiled.end();
    });
    return services;
}

// The client part of a port name as RtMidi gives it ("client:port" on JACK,
// "client:port c:p" on ALSA).
QString clientOf(const QString& portName) { return portName.section(QLatin1Char(':'), 0, 0); }

bool isOwnPort(const QString& portName)
{
    const QString client = clientOf(portName);
    return client == QLatin1String(RtMidiBackend::OutputClientName)
        || client == QLatin1String(RtMidiBackend::InstrumentClientName)
        || client == QLatin1String(RtMidiBackend::ControllerClientName);
}

QStringList portNames(RtMidi& api)
{
    QStringList names;
    const unsigned int count = api.getPortCount();
    for (unsigned int i = 0; i < count; ++i)
        names << QString::fromStdString(api.getPortName(i));
    return names;
}

// Our own ports are left out of the lists: connecting the editor to itself
// would only loop its messages back.
QStringList listedNames(RtMidi& api)
{
    QStringList names = portNames(api);
    names.removeIf(isOwnPort);
    return names;
}

// Opens the last port of that name. RtMidi opens by position and looks the
// position up again inside openPort: a port that comes or goes in between
// (another program starting or quitting) would shift the position and connect
// the wrong port, or none. So the list up to that position is compared before
// and after, and the open is repeated when it changed or failed. Our own ports
// never appear in the list they are opened from.
template <typename Port>
bool openByName(Port& port, const QString& name, const char* portName, std::atomic<int>& errors)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QStringList before = portNames(port);
        const qsizetype index = before.lastIndexOf(name);
        if (index < 0)
            return false;
        const int errorsBefore = errors;
        port.openPort(unsigned(index), portName);
        const bool opened = port.isPortOpen() && errors == errorsBefore;
        if (opened && portNames(port).mid(0, index + 1) == before.mid(0, index + 1))
            return true;
        if (port.isPortOpen())
            port.closePort();
    }
    return false;
}

} // namespace

void SettleAfterClose(bool jack)
{
    if (jack)
        std::this_thread::sleep_for(JackCloseSettle);
}

RtMidiBackend::RtMidiBackend(Service service, QObject* parent)
    : MidiBackend(parent)
{
    const std::vector<RtMidi::Api> services = candidateServices(service);
    if (services.empty())
        failure_ = QStringLiteral("no MIDI service was built into RtMidi");
    for (RtMidi::Api api : services) {
        if (createClients(int(api))) {
            serviceName_ = QString::fromStdString(RtMidi::getApiName(api));
            break;
        }
    }
}

RtMidiBackend::~RtMidiBackend()
{
    // The RtMidi objects go first: once they are gone no callback can run,
    // and the queued deliveries still waiting are dropped with this object.
    for (Input* input : {instrument_.get(), controller_.get()}) {
        if (input && input->port)
            input->port->cancelCallback();
    }
    if (!output_)
        return;
    const bool jack = output_->getCurrentApi() == RtMidi::UNIX_JACK;
    releaseOutputPort();
    // The inputs go while the output's last cycle ends: a quit (which closed
    // every port at its start) then waits for little more than the closes.
    instrument_.reset();
    SettleAfterClose(jack);
    controller_.reset();
    SettleAfterClose(jack);
    if (jack && outputReleasedAt_)
        std::this_thread::sleep_until(*outputReleasedAt_ + JackOutputRelease);
    output_.reset();
    SettleAfterClose(jack);
}

void RtMidiBackend::releaseOutputPort()
{
    if (!output_->isPortOpen())
        return;
    output_->closePort();
    outputReleasedAt_ = std::chrono::steady_clock::now();
}

bool RtMidiBackend::createClients(int apiNumber)
{
    const auto api = RtMidi::Api(apiNumber);
    const QString service = QString::fromStdString(RtMidi::getApiName(api));
    std::unique_ptr<RtMidiOut> output;
    auto instrument = std::make_unique<Input>();
    auto controller = std::make_unique<Input>();
    try {
        // A service whose client cannot be made throws here (ALSA, CoreMIDI)
        // or only warns and leaves the object without a client (JACK).
        output = std::make_unique<RtMidiOut>(api, OutputClientName);
        instrument->port = std::make_unique<RtMidiIn>(api, InstrumentClientName);
        controller->port = std::make_unique<RtMidiIn>(api, ControllerClientName);
    } catch (const RtMidiError& error) {
        failure_ = service + QStringLiteral(": ") + QString::fromStdString(error.getMessage());
        return false;
    }
    const int before = errors_;
    output->setErrorCallback(countError, &errors_);
    instrument->port->setErrorCallback(countError, &errors_);
    controller->port->setErrorCallback(countError, &errors_);
    // Asking for the ports makes a JACK object try its client again; when
    // that fails it reports it, and such an object must not be used further.
    output->getPortCount();
    instrument->port->getPortCount();
    controller->port->getPortCount();
    if (errors_ != before) {
        failure_ = service + QStringLiteral(": the MIDI client could not be created");
        return false;
    }
    for (Input* input : {instrument.get(), controller.get()}) {
        input->owner = this;
        input->controller = input == controller.get();
        // The instrument's replies are system-exclusive; clock and active
        // sensing are passed on too, and the sorter decides what to keep.
        input->port->ignoreTypes(false, false, false);
        // Large enough for an object-transfer slice in one buffer where the
        // service collects system-exclusive data in buffers (Windows).
        input->port->setBufferSize(4096, 4);
        input->port->setCallback(&RtMidiBackend::received, input);
    }
    output_ = std::move(output);
    instrument_ = std::move(instrument);
    controller_ = std::move(controller);
    failure_.clear();
    return true;
}

QStringList RtMidiBackend::sourceNames() const
{
    return isAvailable() ? listedNames(*instrument_->port) : QStringList();
}

QStringList RtMidiBackend::destinationNames() const
{
    return isAvailable() ? listedNames(*output_) : QStringList();
}

bool RtMidiBackend::openOutput(const QString& name)
{
    if (!isAvailable() || !portNames(*output_).contains(name))
        return false;
    closeOutput();
    outputOpen_ = openByName(*output_, name, OutputPortName, errors_);
    outputName_ = name;
    // An open that failed may have opened the port and closed it again.
    if (!outputOpen_)
        outputReleasedAt_ = std::chrono::steady_clock::now();
    return outputOpen_;
}

bool RtMidiBackend::openInstrumentInput(const QString& name)
{
    return isAvailable() && openInput(*instrument_, name);
}

bool RtMidiBackend::openControllerInput(const QString& name)
{
    return isAvailable() && openInput(*controller_, name);
}

bool RtMidiBackend::openInput(Input& input, const QString& name)
{
    if (!portNames(*input.port).contains(name))
        return false;
    closeInput(input);
    input.open = openByName(*input.port, name, InputPortName, errors_);
    input.name = name;
    ++input.session;
    return input.open;
}

QString RtMidiBackend::openInstrumentInputName() const
{
    return instrument_ && instrument_->open ? instrument_->name : QString();
}

QString RtMidiBackend::openControllerInputName() const
{
    return controller_ && controller_->open ? controller_->name : QString();
}

void RtMidiBackend::closeOutput()
{
    if (isAvailable())
        releaseOutputPort();
    outputOpen_ = false;
}

void RtMidiBackend::closeInstrumentInput()
{
    if (isAvailable())
        closeInput(*instrument_);
}

void RtMidiBackend::closeControllerInput()
{
    if (isAvailable())
        closeInput(*controller_);
}

void RtMidiBackend::closeInput(Input& input)
{
    if (input.port->isPortOpen())
        input.port->closePort();
    ++input.session;
    input.open = false;
}

void RtMidiBackend::closeAll()
{
    closeOutput();
    closeInstrumentInput();
    closeControllerInput();
}

bool RtMidiBackend::send(const QByteArray& message)
{
    if (!isAvailable() || !outputOpen_ || message.isEmpty())
        return false;
    const int before = errors_;
    output_->sendMessage(reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
    return errors_ == before;
}

// RtMidi's thread: nothing here but copying the bytes and queueing the call.
void RtMidiBackend::received(double, std::vector<unsigned char>* message, void* userData)
{
    auto* input = static_cast<Input*>(userData);
    if (!message || message->empty())
        return;
    const QByteArray bytes(reinterpret_cast<const char*>(message->data()), qsizetype(message->size()));
    const quint64 session = input->session;
    RtMidiBackend* owner = input->owner;
    QMetaObject::invokeMethod(
        owner, [owner, input, session, bytes] { owner->deliver(input, session, bytes); }, Qt::QueuedConnection);
}

void RtMidiBackend::deliver(Input* input, quint64 session, const QByteArray& message)
{
    if (!input->open || input->session != session)
        return;
    if (input->controller)
        emit controllerPacket(message);
    else
        emit instrumentPacket(message);
}

#pragma once

// A client of the test's own on the JACK server, to see whether a port
// exists and has a connection, and to count the cycles the server reports
// as missed (in such a cycle JACK drops what passed through it).
#include <string>

#if RT9_TEST_JACK
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <jack/jack.h>

#include <atomic>

class JackWatch {
public:
    JackWatch()
    {
        const QByteArray name = QByteArray("RT9 Road Watch ") + QByteArray::number(QCoreApplication::applicationPid());
        client_ = jack_client_open(name.constData(), JackNoStartServer, nullptr);
        if (!client_)
            return;
        jack_set_xrun_callback(client_, &JackWatch::missed, &xruns_);
        jack_activate(client_);
    }
    ~JackWatch()
    {
        if (client_)
            jack_client_close(client_);
    }
    JackWatch(const JackWatch&) = delete;
    JackWatch& operator=(const JackWatch&) = delete;

    bool ok() const { return client_ != nullptr; }
    bool exists(const QString& port) const { return jack_port_by_name(client_, port.toUtf8().constData()); }
    bool connected(const QString& port) const
    {
        const jack_port_t* p = jack_port_by_name(client_, port.toUtf8().constData());
        return p && jack_port_connected(p) > 0;
    }
    // The ports connected to a port, by their full names.
    QStringList connections(const QString& port) const
    {
        QStringList names;
        const jack_port_t* p = jack_port_by_name(client_, port.toUtf8().constData());
        if (!p)
            return names;
        if (const char** all = jack_port_get_all_connections(client_, p)) {
            for (const char** name = all; *name; ++name)
                names << QString::fromUtf8(*name);
            jack_free(all);
        }
        return names;
    }
    int xruns() const { return xruns_; }

private:
    static int missed(void* count)
    {
        ++*static_cast<std::atomic<int>*>(count);
        return 0;
    }
    jack_client_t* client_ = nullptr;
    std::atomic<int> xruns_{0};
};

// Why a road over the JACK server cannot run: empty when the watch reached a
// server.
inline std::string JackServerMissing(const JackWatch& watch)
{
    return watch.ok() ? std::string()
                      : std::string("No JACK server to connect to; scripts/test.sh runs one: jackd -d dummy -r 48000 -p 256");
}
#endif

// Why a road over the JACK server cannot run in this build or on this
// machine; empty when it can. The watch is made only where it can be.
template <typename Watch>
std::string JackRoadMissing([[maybe_unused]] const Watch& watch)
{
#if RT9_TEST_JACK
    return JackServerMissing(watch);
#else
    return "Built without the JACK client library";
#endif
}

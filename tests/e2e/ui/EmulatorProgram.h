#pragma once

// The keyboard emulator as a program of its own on JACK ports, started with
// --log: the names of its ports, what it printed, the messages it took, and
// the MIDI settings that name its ports as the instrument's.
#include <QByteArray>
#include <QList>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

class EmulatorProgram {
public:
    // JACK renames a client whose name is taken: the process id keeps this
    // run's ports apart from any other on the same server.
    EmulatorProgram() : name_(QStringLiteral("RT9 Emulator %1").arg(QCoreApplication::applicationPid())) {}
    ~EmulatorProgram() { stop(); }
    EmulatorProgram(const EmulatorProgram&) = delete;
    EmulatorProgram& operator=(const EmulatorProgram&) = delete;

    // False when the program could not be started. `options` are the
    // emulator's own (--programs 1025-1032 and the like).
    bool start(int ms, const QStringList& options = {})
    {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral(RT9_EMULATOR_EXE), QStringList{"--name", name_, "--log"} + options);
        return process_.waitForStarted(ms);
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Its ports are made and listened to.
    bool ready() { return lines().contains(QStringLiteral("ready")); }
    // What it said on its error output: why it ended.
    std::string failure() { return process_.readAllStandardError().toStdString(); }
    void stop()
    {
        if (!running())
            return;
        process_.closeWriteChannel(); // its standard input closing stops it
        if (!process_.waitForFinished(5000))
            process_.kill();
    }

    // Ended as the system ends a program (SIGTERM), as a keyboard switched
    // off ends its ports.
    void terminate()
    {
        if (!running())
            return;
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }

    QString in() const { return name_ + QStringLiteral(" In:from editor"); }
    QString out() const { return name_ + QStringLiteral(" Out:to editor"); }
    // The MIDI settings file with its ports as the instrument's: the output
    // the editor listens to (line 4), the input it sends to (line 6).
    QStringList midiSettings() const
    {
        QStringList settings{"0", "0", "0", out(), QString(), in()};
        for (int line = 7; line <= 24; ++line)
            settings << QStringLiteral("off");
        return settings;
    }

    // Everything it printed so far, one entry per line.
    const QStringList& lines()
    {
        log_ += QString::fromLatin1(process_.readAllStandardOutput());
        lines_ = log_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines_;
    }
    // The messages it took, in order, from its line `from` on.
    QList<QByteArray> taken(int from = 0)
    {
        QList<QByteArray> messages;
        for (const QString& line : lines().mid(from))
            if (line.startsWith(QLatin1String("in ")))
                messages << QByteArray::fromHex(line.mid(3).toLatin1());
        return messages;
    }

private:
    QString name_;
    QProcess process_;
    QString log_;
    QStringList lines_;
};

#pragma once

#include <QApplication>

// The application object. Every event passes through notify(): an error that
// no handler caught ends that event's handling and nothing else, so the editor
// keeps running.
class RT9Application : public QApplication {
    Q_OBJECT
public:
    RT9Application(int& argc, char** argv);
    ~RT9Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // How many errors notify() has swallowed (for the developer windows and
    // tests).
    static int swallowedErrors();

    // A termination request from the operating system (SIGTERM, SIGINT,
    // SIGHUP) quits the editor through its normal shut-down, from the event
    // loop. The platform takes the signals from the start of main
    // (TerminationSignals::catchFromNow); a request taken before this has run
    // is carried out once the event loop runs.
    void watchTerminationSignals();
};

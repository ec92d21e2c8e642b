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

    // A termination request from the operating system (SIGTERM, SIGINT) quits
    // the editor through its normal shut-down. catchTerminationSignals() takes
    // the signals from the start of main, before the application object
    // exists (building it takes a while on a busy machine); a request caught
    // then is carried out once watchTerminationSignals() has run.
    static void catchTerminationSignals();
    void watchTerminationSignals();

private:
    void onTerminationSignal();
    int signalFd_ = -1;
};

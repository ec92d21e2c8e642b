#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>

// The timers the whole editor relies on and the state of the computer
// keyboard's character keys. They serve everyone whether the MIDI set-up
// window is shown, hidden or was never opened, so they live in one object for
// the whole run: closing or hiding that window never strands a sounding note,
// a pending utterance or a note mark that should clear. Code elsewhere sets a
// timer going (start) and the object's action runs; every timer is created
// off.
class MidiSetupTimers : public QObject {
    Q_OBJECT
public:
    // The one instance, created on first use as a child of the application.
    static MidiSetupTimers& instance();

    // The keyboard's own interface as it appears inside a listed port name,
    // compared in lower case.
    static constexpr const char* InterfaceName = "zaltrove tarvo se";
    // Whether a listed port name is one of the keyboard's own: the ports the
    // back end lists carry a client prefix and port numbers around it.
    static bool IsInterfaceName(const QString& listed);

    // 100 ms; nothing starts it (the back end delivers its input by itself).
    QTimer WinMIDITimer;
    // 10 ms, repeating while a computer-keyboard note may still sound.
    QTimer TimerNote;
    // 1000 ms, once: clears the note marks.
    QTimer TimerNT;
    // 10 ms, once: moves the received notes onto the view that follows them.
    QTimer TimerNTO;
    // 10 ms, once: speaks the text waiting for deferred speech.
    QTimer SpeakTmr;
    // 1000 ms, once: the main window starts it when it opens.
    QTimer SearchForIF;
    // Once, after each connection check: the keyboard has not answered.
    QTimer AnswerWait;
    // Repeating from the main window's opening: the saved ports looked for.
    QTimer WatchSavedPorts;

    void WinMIDITimer_Action();
    // Ends the note of every note key that is no longer held; stops its timer
    // once no character key of the note keys' span is held.
    void TimerNote_Action();
    // Clears the marks of the view that follows notes now.
    void TimerNT_Action();
    // Drains the received-note queue onto the view that follows notes and
    // onto the layer monitor while it is open.
    void TimerNTO_Action();
    void SpeakTmr_Action();
    // Connects the keyboard's own ports when the last listing holds them:
    // every matching input in turn (the last one stays), then the first
    // matching output, after which the connection check runs and the master's
    // MIDI block is asked for. Nothing while working off-line; the ports are
    // not listed again.
    void SearchForIF_Action();

    // The held character keys, as an application-wide key filter sees them:
    // code is the character the key types (letters in lower case).
    void KeyPressed(int code);
    void KeyReleased(int code);
    // Whether the key that types this character is held now.
    bool TestForAsciiKeyDown(int code) const;
    // The application lost the keyboard: the releases of the keys held now
    // go elsewhere, so every key counts as released and every sounding note
    // key ends its note (or chord) as its release would.
    void ReleaseAllKeys();

private:
    MidiSetupTimers();

    std::array<bool, 256> held_{};
};

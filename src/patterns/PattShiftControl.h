#pragma once

#include "app/PopUpMenu.h"
#include "app/ViewSlot.h"
#include "patterns/PattShiftView.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// The step-pattern editor without its widgets: a shift or velocity pattern
// (or an arpeggiator preset's pattern) of up to 48 signed steps, loaded from
// a stored pattern's data block, edited step by step, by chords and by the
// pattern functions, rendered back into a stored-object image and handed to
// the object write dialog. One instance per embedding window (its "PSC");
// the panel shows it through View.
//
// A step is on while its value is at least the step sliders' minimum
// (PatSlid.Min); the panel switches a step off by writing Min - 1 into it,
// so whether a stored step is on depends on the value window in force.
class PattShiftControl {
public:
    // Steps are numbered from 0 here and from 1 on screen.
    static constexpr int MaxSteps = 48;
    // Image: the name, then the data block 0, 1, 1, 0, 0, N, N step bytes
    // and three zero bytes.
    static constexpr int NameBytes = 20;
    static constexpr int BlockHeader = 6;
    static constexpr int LengthByte = 5;
    static constexpr int BlockTrailer = 3;
    // A block of this many bytes or fewer leaves the editor as it was.
    static constexpr int ShortestIgnored = 4;
    static constexpr int StepWidth = 21;

    // The step sliders' state that the model's rules read: the value window,
    // the step range (0-based, both included) and the drag mode (0 "Silder":
    // a drag moves the slider pressed first; 1 "Free Hand": whichever lies
    // under the pointer).
    struct Sliders {
        int Min = -127;
        int Max = 127;
        int X_From = 0;
        int X_To = 0;
        int grmode = 0;
    };

    // One button of the function bar (ButF 0 to 5).
    struct BarButton {
        QString caption;
        int left = 0;
        bool visible = true;
    };
    enum BarKind { ModeBar = 0, ChordsBar = 1, FunctionsBar = 2, FileBar = 3, WriteBar = 4, KeysBar = 5 };

    enum Function {
        CopySteps = 0,
        PasteSteps = 1,
        Reverse = 2,
        Invert = 3,
        Randomize = 4,
        OctaveUp = 6,
        OctaveDown = 7,
        Reset = 11,
    };

    PattShiftControl();

    std::array<int, MaxSteps + 1> StepVal{};
    int PatLen = MaxSteps;
    std::array<int, MaxSteps + 1> CopyST{};
    int PNX = 0;
    QString NameX;
    // The object type the editor works for (TransferType: ShiftPattern,
    // VelocityPattern, ArpPreset); 0 until set.
    int PatType = 0;
    bool AcceptArpKey = false;
    int CurrentStep = 0;

    Sliders PatSlid;
    // The status line's step number and step value.
    QString StepNC;
    QString StepVC;
    std::array<BarButton, 6> ButF;

    // Draws Randomize's values, low to high, both included; a new generator
    // seeded from the system for each call unless a test installs one.
    std::function<int(int low, int high)> Draw;

    ViewSlot<PattShiftHooks> View;

    // Stores the value (neither clamped nor sent) and shows the step.
    void SetValue(int step, int value);
    void CapStep(int step);
    void SetPatLen(int length);
    // Loads a stored pattern's data block. The length byte is held to 48
    // and to the step bytes the block holds, so a short, long or damaged
    // block is never read past its end nor written past the 48 steps.
    void SetPattern(int number, const QByteArray& block, const QString& name);
    QByteArray RenderPattern();
    void SetPatType(int type);
    // A note played on the keyboard sets the current step to note - 64.
    void SetByKey(int note);
    // The function bar's button of that kind at screen point x, y: the menus
    // of kinds 0 to 2 (shown as pop-ups there) and the write dialog of kind 4.
    void BarAction(int kind, int x, int y);

    // The menus of the function bar as they are shown.
    static QList<PopUpMenu::Entry> MenuEntries(int kind);
    void ApplyChord(int chord);
    void ApplyFunction(int function);
    // The slider group's Increment: the step's value moved by amount and
    // held to the value window, then set and shown as a slider edit is.
    void Increment(int step, int amount);
    // The step range, 0-based, both included (the range sliders give their
    // values less one).
    void SetToFrom(int from, int to);

    bool IsOn(int value) const { return value >= PatSlid.Min; }

private:
    static bool ValidStep(int step) { return step >= 0 && step <= MaxSteps; }
    void ChooseFrom(int kind, int x, int y);
};

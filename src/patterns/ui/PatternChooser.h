#pragma once

#include "app/ViewSlot.h"
#include "library/ObjectChooserHooks.h"
#include "main/ui/ChooserWindow.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class Button_Class;
class LibControl;
class PattShiftPanel;
class QvsGridControl;

// What the shift-pattern, velocity-pattern and intonation-table choosers do
// alike. Each lists the stored objects of its kind (present by number,
// present by name, every number from 1 to 2560) beside the shared object
// menu, applies every row picked at once where it was opened for, and
// offers "SELECT NONE " (0, then closed) and the kind's library panel over
// the whole window. There is no cancel: OK, a double click, Esc and the
// close box only close, and closing ends the window, so the next opening
// starts afresh in the "Found:" view with nothing selected.
class PatternChooser : public ChooserWindow<PatternChooser, QDialog> {
    Q_OBJECT
public:
    // What tells one chooser from another.
    struct Form {
        // The object name, by which the mode switch closes the window.
        QString name;
        // The object-transfer kind listed.
        int kind = 0;
        QString allHeading;
        QSize size;
        QSize minimum;
        int listHeight = 0;
        QPoint ok;
        QPoint selectNone;
        bool boldButtons = false;
        // "SELECT NONE " keeps 30 pixels above "OK" as the window is
        // resized, else level with it.
        bool selectNoneAboveOk = false;
        // The step-pattern editor's place (none when empty), and whether the
        // window shows it: a hidden one only holds the pattern.
        QRect editor;
        bool editorShown = false;
        // The library panel's place while it is hidden.
        QPoint library;
    };

    // Applies a number picked (0 for "SELECT NONE ").
    virtual void SelectObject(int n) = 0;
    // View 0 Found, 1 (or 99) A...Z, 2 All; any other lists nothing anew.
    void GridShowType(int view);
    // The library panel over the window (true), or the chooser's own
    // controls back; the window keeps the width the panel gave it.
    void ShowLib(bool show);
    void ResizeMe();

    // The context code the chooser was opened with; nothing depends on it.
    int DomX = 0;
    // The number last picked; the object menu acts on it.
    int Cur_Obj = 0;
    // The view the next press of ButF shows.
    int GridMode = 0;

    QvsGridControl* SnGrid = nullptr;
    Button_Class* ExitC = nullptr;
    Button_Class* ButSelNone = nullptr;
    Button_Class* ButF = nullptr;
    // The step-pattern editor, in the choosers that hold one.
    PattShiftPanel* PSC = nullptr;
    LibControl* LibC = nullptr;
    Button_Class* ButLib = nullptr;

protected:
    template <typename Flag>
    PatternChooser(const Form& form, Flag& openFlag, ViewSlot<ObjectChooserView::Hooks>& view) : PatternChooser(form)
    {
        bindOpenFlag(openFlag);
        bindView(view, hooks());
    }

    // Runs the one window W for a request (ForRequest) modally for mode
    // under title; returns once it has closed.
    template <typename W>
    static void Open(int mode, const QString& title)
    {
        if (W* fresh = ForRequest<W>([](W&) {}))
            static_cast<PatternChooser&>(*fresh).run(mode, title);
    }

    // The first listing when the window is made. False when the window went
    // meanwhile.
    bool Event_Open();
    // Puts n into the open arpeggiator editor's parameter id (nothing while
    // that editor is closed); false when this window went meanwhile.
    bool PutIntoArpeggiator(int id, int n);

private:
    explicit PatternChooser(const Form& form);
    ObjectChooserView::Hooks hooks();
    void run(int mode, const QString& title);
    QString GetCaption(int n, int column) const;
    void SnGrid_Pop(int x, int y);
    bool keyDown(const QKeyEvent& event);

    const Form form_;
};

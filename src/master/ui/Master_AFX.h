#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "controls/ui/ParameterPanel.h"

#include <QColor>

#include <array>

class Button_Class;
class ButtonComClass;
class CMN_MSTfxallocCon;
class ParControlRow;
class QLabel;

// The "Master FX" window: the keyboard's master effects per MIDI channel.
// At the top the FX allocation of the 16 channels; then for Aux 1 and for
// Aux 2 the bus's override switch, override chain and modulation override
// (drawn on the window itself), a row of 16 send knobs and a send-point
// selector under every knob. Column i of every row stands for MIDI channel
// i + 1.
//
// The window keeps no values. Every control shows what the master object
// holds; an edit goes into the master table's entry, whose change handler
// stores it, sends it and has the window redraw it. Every activation asks
// the keyboard for the master effects block, whose arrival redraws the
// whole window (UpdateAFX).
class Master_AFX : public ViewWindow<ParameterPanel>, public SharedWindow<Master_AFX> {
    Q_OBJECT
public:
    Master_AFX();
    ~Master_AFX() override;

    // Shows the window, creating it on first use.
    static void ShowMe();

    static constexpr int Columns = 16;
    // The window's own colour, also behind the send rows' value texts.
    static QColor Background() { return QColor(17, 18, 19); }

    ParControlRow* ParAux1 = nullptr;
    ParControlRow* ParAux2 = nullptr;
    Button_Class* ExitC = nullptr;
    // The send points, Aux 1 and Aux 2: "Program", "Post", "Pre".
    std::array<ButtonComClass*, Columns> ParPA1{};
    std::array<ButtonComClass*, Columns> ParPA2{};
    // The override chain outputs of Aux 1 (3171) and Aux 2 (3173): kept
    // current but out of sight.
    ButtonComClass* ParO171 = nullptr;
    ButtonComClass* ParO173 = nullptr;
    QLabel* ST1 = nullptr;
    QLabel* Aux1Cap = nullptr;
    QLabel* Aux2Cap = nullptr;
    CMN_MSTfxallocCon* CMN_MSTfxalloc = nullptr;

    // The upper index of CntP, the drawn entries.
    int CntPCount() const { return int(CntP().size()) - 1; }

    void Initilize();
    // Everything shown again from the master object.
    void UpdateAFX();
    // One master id redrawn from the master object by its group: a send
    // knob, a send point, an override output, or a drawn entry. The table
    // entry of a knob or a selector takes the stored value too, so a key
    // step on it starts from what is shown.
    void Par_SetValueM(int id);
    // Shows a drawn entry at once, or takes it off the window.
    void Par_SetVisibleM(int id, bool visible);

    // Where the override output selectors are kept, out of sight.
    static constexpr int ParkedLeft = -1000;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintBackground(QPainter& p) override;
    void canvasHover(int x, int y) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }

private:
    ParControlRow* makeRow(int auxNo, int top);
    ButtonComClass* makeSelector(int id, QPoint at, int typeX);
    void Event_Open();
    void Event_Activate();
    ButtonComClass* selectorOf(int id) const;
    void putValue(int id, int value);
    void arm(int id);
};

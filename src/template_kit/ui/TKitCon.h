#pragma once

#include "template_kit/KitFileCommands.h"
#include "template_kit/KitPanel.h"

#include <QWidget>

#include <memory>
#include <vector>

class ParameterKIT;

// The design surface of the template kit: the placed controls of a user-built
// panel (the control set ParK), added on a grid, moved with Shift and Alt
// held, copied, pasted and deleted, and loaded and saved as a template file.
//
// Members are never destroyed: a member at CntCount or above is a hidden
// spare that the next add reuses, so the set only grows and its indexes have
// no gaps. The member widgets hold the controls' settings while the surface
// is edited; Panel holds them as the template file sees them, and is brought
// level with the members around each load and save.
class TKitCon : public QWidget {
    Q_OBJECT
public:
    explicit TKitCon(QWidget* parent = nullptr);
    ~TKitCon() override;

    KitPanel Panel;
    KitFileCommands Files{Panel};
    // The index of the member being moved.
    int Cur_TK = 0;
    // Grab offset of a move: pointer minus the member's left and top edge.
    int Cur_X = 0;
    int Cur_Y = 0;
    bool MovePark = false;
    // The surface's own clipboard (not the system's): none until the first copy.
    std::unique_ptr<ParameterKIT> CopyKit;

    int CntCount() const { return Panel.CntCount; }
    // Every member, spares included; member k is the template's control k.
    const std::vector<ParameterKIT*>& ParK() const { return members_; }

    // Where control k sits when added: ten cells of 100 pixels to a row.
    static QPoint GridCell(int k) { return {100 * (k % 10), 100 * (k / 10)}; }

    void Layout();
    void CreateControls();
    // First set-up: one "Untitled" knob of 0 to 100, and the layer parameter
    // names the property panel's menus offer.
    void Event_Open();
    // Not quitting: hides the surface and cancels the close.
    bool Event_CancelClose(bool appQuitting);

    bool Event_MouseDown(int x, int y, bool shiftAndAlt);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

    void ParK_Right_Click(int k);
    void ParK_ShowMenu(int k);
    void ParK_MouseIn(int k);

    // The flag tells who asked (the menus true, a paste false); it changes nothing.
    void AddControl(bool flag);
    void DelControl(int k);
    void CopyControl(int k);
    void PasteControl();
    // Puts member k back on its grid cell at 100 x 100 after its type changed.
    void SetControl(int k);
    void MakeNew();
    void NewProject();
    // Copies what copy, paste and delete carry: caption, range, type and the
    // bindings in use. Position, size, value and look stay the target's.
    static void CarbonOne(const ParameterKIT& source, ParameterKIT& target);

    // The template file commands; a failed load leaves the shown controls as
    // they were.
    bool Kit_Load_As();
    bool Kit_Save_As();

signals:
    // The property panel is to show member k.
    void ShowMe(int k);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ParameterKIT& member(int k);
    void applyDefaults(ParameterKIT& kit);
    void resetToUntitled(ParameterKIT& kit);
    void collectIntoPanel();
    void showPanel();

    std::vector<ParameterKIT*> members_;
};

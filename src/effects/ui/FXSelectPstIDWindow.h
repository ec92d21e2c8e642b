#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QPixmap>

class Button_Class;
class QLabel;
class QvsGridControl;

namespace FXSelectPstID {

// The window "FX Preset Select": the keyboard's stored FX presets in a drawn
// grid, by number, by name or every number, for one box of the edited chain.
// A selected row is applied at once; OK, a double click, Esc or the close
// box only end the choice. Keys it does not use play on the computer-keyboard
// piano. Its open flag is Declaration_Module::FXSelectPstID_Win.
class Window : public ViewWindow<QDialog>, public SharedWindow<Window> {
    Q_OBJECT
public:
    Window();
    ~Window() override;

    // Shows the chooser modally for box `box` of chain slot `slot`; returns
    // when it has closed.
    static void ShowMe(int slot, int box);

    int LayerPlus = 0;
    int Box_pos = 0;
    // The view the view button shows next.
    int GridMode = 0;

    Button_Class* ButOK = nullptr;
    QvsGridControl* PFXGrid = nullptr;
    QLabel* ST = nullptr;
    Button_Class* ButFound = nullptr;
    Button_Class* ButAZ = nullptr;
    Button_Class* ButF = nullptr;

    void GridShowType(int view);
    void SelectObject(int id);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap presetFace(int id, bool pressed) const;
};

} // namespace FXSelectPstID

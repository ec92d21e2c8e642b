#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "effects/FXBoxImport.h"

#include <QDialog>

#include <array>

class Button_Class;
class FxbButtonClass;
class QvsGridControl;

// The box import window: one effect box of a stored FX chain goes into a box
// position of the chain being edited. The list on the left holds the stored
// chains by number and name; choosing one shows its boxes as buttons on the
// right, and each click on a box button sends that box to the destination at
// once. Modal; every opening starts afresh, and there is no Cancel: a box
// sent stays sent.
class WinCopyFXBox : public ViewWindow<QDialog>, public SharedWindow<WinCopyFXBox> {
    Q_OBJECT
public:
    using Mode = FXBoxImport::Mode;
    static constexpr Mode ImportAt = FXBoxImport::ImportAt;
    static constexpr Mode ImportAfter = FXBoxImport::ImportAfter;
    static constexpr Mode Paste = FXBoxImport::Paste;

    ~WinCopyFXBox() override;

    // Prepares the window for the mode (33 and 34 insert an empty box on the
    // keyboard first) and runs it modally on box `box` of chain slot `slot`;
    // returns when it has closed, and the window is gone. The fourth value is
    // not used.
    void ShowMe(int mode, int slot, int box, int unused);
    // Shows the boxes of stored chain n as box buttons.
    void GridAction(int n);
    // Sends box `index` of the chosen chain to the destination.
    void ButAction(int index);

    int Typex = 0;
    int CC = 0;
    int BoxNo = 0;
    // The stored chain chosen in the list; 0 before one is chosen.
    int FromPN = 0;

    QvsGridControl* FXGrid = nullptr;
    std::array<FxbButtonClass*, FXBoxImport::MaxBoxes> ButL{};
    Button_Class* ExitC = nullptr;
    Button_Class* ExitC1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SharedWindow<WinCopyFXBox>;
    WinCopyFXBox();
};

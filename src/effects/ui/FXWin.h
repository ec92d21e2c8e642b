#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>

#include <array>
#include <map>

class Button_Class;
class FXChainPanel;
class FXRackCon;
class LCDClass;
class QScrollBar;
class QTimer;

// The rack: sixteen effect box units FXRack00 to FXRack15, one for each box
// position of a chain. A new rack shows FXRack00 alone; the chain window
// places the units.
class FXBContainer : public QWidget {
    Q_OBJECT
public:
    explicit FXBContainer(QWidget* parent = nullptr);
};

// The FX chain window: the chain's name, the chain map, the rack of box
// units with its scroll bar, and the buttons "File" and "Edit" (the chain
// menus), "Modulation", "Write" and "Receive FX". It runs modally on the chain of the edit slot; the keyboard
// is told when editing of the slot starts and when it ends.
class FXWin : public ViewWindow<QDialog>, public SharedWindow<FXWin> {
    Q_OBJECT
public:
    FXWin();
    ~FXWin() override;

    // Lets the core and the rack's units open the effects windows
    // (FXWindows::Openers).
    static void Install();

    // The layer whose insert chain is edited.
    int C_Layer = 0;
    int Mode = 0;
    // The first box in view.
    int mTopone = 0;

    LCDClass* LCD = nullptr;
    FXChainPanel* ChainMap = nullptr;
    FXBContainer* FXBC = nullptr;
    QScrollBar* ScrollMe = nullptr;
    std::map<int, Button_Class*> ButC;
    std::array<FXRackCon*, 16> FXRack{};
    QTimer* TimerReq = nullptr;

    // Records the chain, clears the changed flag, starts the request timer
    // and runs the window modally; returns when it closes.
    void ShowFXEdit(int mode, int chain);
    // Lays the rack out for n boxes and shows it from box 0.
    void OrganizeChain(int n);
    // Shows the existing units from box `first` on, five at most.
    void ManageBoxes(int first);
    void Select_FX(int box, int algorithm, int count, const QString& category);
    void SetLCDCaption(const QString& name);
    void ButC_Click(int index);

    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Asks to save a changed chain and tells the keyboard editing ends; once.
    void leave();
    void openWriteDialog();

    bool editing_ = false;
};

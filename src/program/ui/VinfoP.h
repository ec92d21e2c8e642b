#pragma once

#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>

class Button_Class;
class ModEditCont;
class NQ4ProgClass;
class ObjProgramClass;
class QLabel;
class RenameContainer;
class VPaddCont;
class VptGridControl;

// The program info window: one program's virtual parameter table and info
// table in a grid with an in-cell value slider per entry. The user sets
// values (heard at once), assigns MIDI controllers, adds a described
// controller, renames descriptions, looks at the modulation sources, and
// writes the edited tables. The table and the program it goes with live in
// the core (ProgramInfoWindow); the window binds its controls to them.
//
// Modal over the editor, yet opened without a nested event loop: ShowMeObj
// returns at once and finished() tells the callers that wait.
class VinfoP : public ViewWindow<QDialog> {
    Q_OBJECT
public:
    ~VinfoP() override;

    // The open window, or a new one; a closing window is never handed out
    // again. existing() never creates one.
    static VinfoP& instance();
    static VinfoP* existing();
    // Points the program info window's core hooks at the window, creating it
    // for ShowMeObj.
    static void Install();

    // Shows the current channel's current program; nothing without one.
    void ShowMePrg(int channel, const NQ4ProgClass* program);
    void ShowMeObj(int number, const ObjProgramClass& program);
    void Display_IP_FromDump();
    void Display_VP_FromDump();

    void ButF_Click(int index);
    void ExitC_Click() { close(); }

    std::array<QLabel*, 6> Cap{};
    VptGridControl* IPT = nullptr;
    QWidget* FBar = nullptr;
    QWidget* DBar = nullptr;
    std::array<Button_Class*, 6> ButF{};
    Button_Class* ExitC = nullptr;
    RenameContainer* RenameCon = nullptr;
    VPaddCont* VPadd = nullptr;
    ModEditCont* ModEdit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    VinfoP();
    void CreateControls();
    void IPT_Open();
    void IPT_GetPicture(QPainter& g, int column, int row);
    void IPT_PopCell(int row, int column);
    void IPT_Mouse_Drag(int row, int column, int x, int y);
    void ResizeMe();
    void setBarsVisible(bool visible);
    void setGridAndBarsVisible(bool visible);

    // While a drag redraws its cell, the cell gets its frame.
    bool framed_ = false;
    static inline QPointer<VinfoP> shown_;
};

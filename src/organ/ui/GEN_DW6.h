#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

class Button_Class;
class NQ4ProgClass;
class ParameterANY;
class QCheckBox;
class QLabel;
class QTreeWidget;
class QvsGridControl;

// "DW6 Sound Generator": breeds 128 organ programs from two parents chosen
// among the stored organ programs, auditions the children on the keyboard
// and collects the best as top offspring. The breeding, the settings and the
// top offspring live in GEN_DW6Layer_Module and outlast the window; the
// window holds only the two parents, copies of stored programs.
class GEN_DW6 : public ViewWindow<QDialog>, public SharedWindow<GEN_DW6> {
    Q_OBJECT
public:
    GEN_DW6();
    ~GEN_DW6() override;

    // Shows the shared window modally, creating it first when none exists.
    static void ShowMe();

    static constexpr int Width = 1000;
    static constexpr int Height = 280;
    static constexpr int TallHeight = 450;

    // Mommy and Daddy.
    std::unique_ptr<NQ4ProgClass> PRA;
    std::unique_ptr<NQ4ProgClass> PRB;
    bool AutoSend = true;

    std::array<QvsGridControl*, 2> PRKGrid{};
    QTreeWidget* SortList = nullptr;
    Button_Class* ExitO = nullptr;
    Button_Class* ExitC = nullptr;
    // "Sysex", "WPX" (never shown).
    std::array<Button_Class*, 2> SeM{};
    // "Morph", "Mix", "Mutate", "Random ".
    std::array<Button_Class*, 4> FeM{};
    // "DW6", "MIN", "MAX".
    std::array<Button_Class*, 3> DeM{};
    // The exclusion group buttons 0 to 4 and "Select All" at 10.
    std::array<Button_Class*, 11> EeM{};
    QTreeWidget* PPGrid = nullptr;
    QTreeWidget* Kids = nullptr;
    QTreeWidget* TopK = nullptr;
    QLabel* StatiEX = nullptr;
    Button_Class* MoreC = nullptr;
    ParameterANY* ParCOM = nullptr;
    Button_Class* WriteB = nullptr;
    Button_Class* MoveB = nullptr;
    // "Mommy:", "Daddy:", "The Kids:", "Top Offspring:".
    std::array<QLabel*, 4> Stext{};
    QWidget* pbAR = nullptr;
    QCheckBox* CheckAS = nullptr;

    // Breeds anew from the parents and refills the children list.
    void MakeKids();
    // Lists the stored organ programs in both parent grids.
    void GetProgDW6();

    void PRKGrid_ValueChanged(int index, int program);
    void SeM_Click(int k);
    void FeM_Click(int k);
    void DeM_Click(int k);
    void EeM_Click(int k);
    void PPGrid_CellAction(int line, int column);
    void PPGrid_CellClick(int line, int column);
    void MoreC_Click();
    void ParCOM_ValueChanged(int value);
    void Kids_Change();
    void TopK_Change();
    void SelectTheKid(int index);
    void MoveB_Click();
    void WriteB_Click();
    void CheckAS_Action();
    // The top-offspring menu at the screen point (x, y).
    void TopMenu(int x, int y);

    // The selected row of a list: the current row when selected, else the
    // first selected one; -1 when no row is.
    static int ListIndex(const QTreeWidget& list);
    // The 0-based selected lines of a list, in row order.
    static QList<int> SelectedRows(const QTreeWidget& list);
    // The progress strip as drawn so far.
    const QImage& Strip() const { return strip_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void Event_Activate();
    void installHooks();
    // Presses button k of a row of one-of-N buttons and releases the others.
    template <std::size_t N>
    void pressOnly(std::array<Button_Class*, N>& row, int k);
    void setBox(int line, bool ticked);
    bool boxTicked(int line) const;
    void addTopRow(const QString& name);
    void drawGenBar(int k);
    void eraseGenBar();

    QImage strip_;
    // Set while the window itself ticks boxes, so a tick is not taken for
    // the user's.
    bool settingBoxes_ = false;
};

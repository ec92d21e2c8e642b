#pragma once

#include "model/NQ4Class.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Button_Class;
class QLabel;
class QvsGridControl;

// The object library panel: browses one stored-object kind as two lists, a
// bank file loaded into the panel's own store (the buffer side, ObGrid, on
// the left) beside the keyboard's bank of that kind (the bank side, BnGrid).
// It loads bank files into the buffer, saves the keyboard's bank, opens the
// edit menu of the selected keyboard object and writes the selected buffer
// object into the selected keyboard number. A window embeds it as LibC, sets
// MeColor, and on first showing calls InitializeLib with its kind and then
// ResizeMe; it reads nothing back.
class LibControl : public QWidget {
    Q_OBJECT
public:
    explicit LibControl(QWidget* parent = nullptr);
    ~LibControl() override;

    // The panel's background; hosts give it their window's colour.
    QColor MeColor = QColor(0, 0, 0);

    // On the first call only: creates the buffer store, records the kind,
    // its caption and its bank-file kind (a kind the panel does not know
    // keeps caption and file kind empty), and labels the bank side "Tarvo "
    // + caption + " Bank". Later calls change nothing, whatever their kind.
    void InitializeLib(int kind);
    // The host's side of showing the panel: placed at (0, 0) over the whole
    // window, which is first widened to the panel's width when narrower, set
    // up for the host's kind, fitted and shown. FitTo follows a resize of
    // the window while the panel is shown.
    void ShowOver(QWidget& window, int kind);
    void FitTo(const QWidget& window);
    // Shows the bank side again from the store while the panel is shown:
    // after a reception of the kind, and after a deletion (the store lets a
    // deleted object go only on the keyboard's answer, after the Edit menu's
    // own repaint). A Found or A...Z view is built anew, the same view, and
    // keeps the chosen object selected where it is still listed.
    void RepaintBankSide();
    // The host's toggle button: show lays the panel over window for kind
    // (ShowOver) and keeps toggle above it; otherwise refit lays the window's
    // own controls out again and the panel goes. The toggle's caption and
    // colour follow (MarkToggle).
    void ToggleOver(QWidget& window, int kind, Button_Class& toggle, bool show, const std::function<void()>& refit);
    // The caption of the host's library toggle: "Close" in white while the
    // panel is shown, "MANAGER" in its own colour while it is hidden.
    static void MarkToggle(Button_Class& toggle, bool shown);
    // Fits both grids to the panel's height: the 24-pixel heading and the
    // whole 20-pixel rows that fit above a 30-pixel margin.
    void ResizeMe();
    // Loads a bank file of the panel's kind into the buffer (the open dialog
    // with ask or an empty path) and shows the buffer's All view. A cancelled
    // dialog changes nothing; a damaged file, or one without a bank of the
    // kind, is told once and leaves the buffer as it was. True when loaded.
    bool LoadTo_Library(bool ask, const QString& path);
    // The views of each side: 0 Found, 1 or 99 A...Z, 2 All; any other code
    // changes no rows. The view button then names the next view. Every call
    // clears the side's selection number, so a later write-to never takes a
    // number the grid no longer shows as chosen.
    void GridShowType_BN(int view);
    void GridShowType_LB(int view);
    // The cell texts of the bank side (the keyboard's store) and of the
    // buffer side.
    QString GetCaption_BN(int value, int column) const;
    QString GetCaption_LB(int value, int column) const;
    // The write-to: the buffer's object source into the keyboard as object
    // destination, then the bank grid repainted; the kind's data file is
    // rewritten once the keyboard has taken the object. A number below 1
    // does nothing.
    void Send_Obj(NQ4Class& store, int source, int destination);

    // The buttons' actions, also reached by tests.
    void ButEDIT_Click();
    // The kind's transfer menu: its receive and send range dialogs.
    void ButMIDI_Click();
    void ButSAVE_Click();
    void ButWriteTo_MouseEnter();
    void ButWriteTo_MouseExit();

    std::unique_ptr<NQ4Class> LIBOBJ;
    int TypeObj = 0;
    bool Loaded = false;
    int GridMode_BN = 0;
    int GridMode_LB = 0;
    int TypeOfFile = 0;
    QString TypeName;
    int Cur_obj_Bn = 0;
    int Cur_obj_Lb = 0;

    QvsGridControl* BnGrid;
    QvsGridControl* ObGrid;
    Button_Class* ButFL;
    Button_Class* ButFB;
    Button_Class* ButLoad;
    Button_Class* ButEDIT;
    Button_Class* ButMIDI;
    Button_Class* ButSAVE;
    Button_Class* ButWriteTo;
    QLabel* Stat;
    QLabel* oLab;
    QLabel* bLab;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFound(QvsGridControl& grid, const NQ4Class* store, bool sorted, const QString& heading);
    void showView(QvsGridControl& grid, Button_Class& button, int& next, const NQ4Class* store, int view);
};

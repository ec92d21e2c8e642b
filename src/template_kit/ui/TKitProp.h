#pragma once

#include "template_kit/KitParamRows.h"

#include <QWidget>

#include <array>
#include <vector>

class ParameterKIT;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TKitCon;

// The template kit's property panel: it shows one placed control of the
// design surface (PIndex) and edits it in place, with no apply step. Every
// keystroke in a field is written into the control at once; the parameter
// list is the user's draft of the control's bindings, written back row by
// row as its cells are clicked or typed into. A chooser lists the placed
// controls, and a grip strip at the top left lets the user drag the panel
// elsewhere in the window.
class TKitProp : public QWidget {
    Q_OBJECT
public:
    TKitProp(TKitCon& surface, QWidget* parent = nullptr);

    // The list's columns.
    enum Column { ColNo, ColIndex, ColParameter, ColLayer, ColMin, ColMax, ColActive, ColumnCount };

    int PIndex = 0;
    // Set while the panel fills itself from a control: the fields' change
    // handlers then leave the control alone.
    bool gon = false;
    int cur_X = 0;
    int cur_Y = 0;
    bool drag_ON = false;

    QTableWidget* ListP = nullptr;
    // "Caption:", "Min:", "Max:", "Type:", "Top:", "Height:", "Width:", "Left:".
    std::array<QLabel*, 8> stt{};
    QLineEdit* CaptionT = nullptr;
    QLineEdit* MinT = nullptr;
    QLineEdit* MaxT = nullptr;
    QComboBox* TypeT = nullptr;
    QLineEdit* LeftT = nullptr;
    QLineEdit* TopT = nullptr;
    QLineEdit* WidthT = nullptr;
    QLineEdit* HeightT = nullptr;
    QComboBox* TypePar = nullptr;
    QLabel* Stat = nullptr;
    QPushButton* PushAdd = nullptr;
    QPushButton* PushA = nullptr;
    QPushButton* PushO = nullptr;

    // Shows control n; a number at or past the surface's count is ignored.
    void ShowMe(int n);

    void TypePar_Change(int entry);
    void CaptionT_TextChange();
    void MinT_TextChange();
    void MaxT_TextChange();
    void LeftT_TextChange();
    void TopT_TextChange();
    void WidthT_TextChange();
    void HeightT_TextChange();
    void TypeT_Change(int entry);
    // True when the click is dealt with; false leaves it to the list, which
    // opens a cell made editable for typing.
    bool ListP_CellClick(int row, int column);
    void ListP_CellTextChange(int row, int column);
    void PushAdd_Action();
    void PushA_Action();
    void PushO_Action();

    // The grip strip: the panel's top left corner, above the chooser.
    static bool InGripStrip(int x, int y);
    void Event_MouseMove(int x, int y);
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);

    // The list as it stands, row by row.
    std::vector<KitParamRow> Rows() const;
    // The fields and the list as the panel holds them.
    KitPanelFields Fields() const;

signals:
    // "Hide" took the panel away; the window's View item now offers to show it.
    void Hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    // The control shown, or nullptr when the surface has no such member.
    ParameterKIT* shown() const;
    // Writes the panel whole into the control shown, then re-initialises
    // and repaints it.
    void SetParControl();
    // Writes list row r into the control shown.
    void SetParArray(int r);
    void appendRow(const KitParamRow& row);
    // Puts the texts of row into list row r without raising the list's
    // change handling: code, not the user, changed them.
    void showRow(int r, const KitParamRow& row);
    // Runs a numeric field's edit: its leading number, to the control, repainted.
    void applyNumber(const QLineEdit* field, void (*write)(ParameterKIT&, int));

    TKitCon& surface_;
};

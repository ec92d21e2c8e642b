#pragma once

#include "program/ui/DimmedCardPane.h"

#include <QList>
#include <QString>

class Button_Class;
class QLabel;
class QLineEdit;
class QvsGridControl;

// Adds a described controller to the info table of the program on the
// current channel. The left grid lists the controllers 1 to 126 the table
// does not describe yet, with how many layer parameters use each; choosing
// one lists those uses on the right. "Add" (or Return or Enter) hands the
// typed description and the chosen controller to the host in AddVP; the pane
// itself changes no table.
class VPaddCont : public DimmedCardPane {
    Q_OBJECT
public:
    explicit VPaddCont(QWidget* parent = nullptr);

    // The controllers listed, ascending: row r shows entry r - 1.
    QList<int> AvailCont;
    // The uses of the controller chosen last: layer parameter id and
    // 0-based layer index, entry k of both forming one use.
    QList<int> ParamNo;
    QList<int> LayerNo;

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QvsGridControl* CntGrid = nullptr;
    QvsGridControl* ParGrid = nullptr;
    QLineEdit* EditF = nullptr;
    Button_Class* ExitCancel = nullptr;
    Button_Class* ExitOK = nullptr;

    // Lays the pane over a host of width x height, rebuilds the controller
    // list and shows it; kind, left and top are not used. Opened from hidden
    // it starts with no description, no controller chosen and no usage
    // list; shown again while shown (the host was resized) it keeps them.
    void ShowMe(const QString& kind, int left, int top, int width, int height);
    // Reports a missing description, then a missing controller; otherwise
    // raises AddVP and hides.
    void ExecuteMe() override;
    void DisplayPar(int controller);
    void InitializeMe();

signals:
    void AddVP(const QString& description, int controller);

private:
    QString CntGrid_GetCaption(int row, int column) const;
    QString ParGrid_GetCaption(int row, int column) const;
};

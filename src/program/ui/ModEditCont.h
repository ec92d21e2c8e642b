#pragma once

#include "program/ui/DimmedCardPane.h"

#include <QList>
#include <QString>

class Button_Class;
class QLabel;
class QvsGridControl;

// Shows and changes which control source drives each modulation-source
// parameter of every layer of the program on the current channel. The left
// list holds the 39 parameters; choosing one lists the program's layers on
// the right with the source each assigns, and a click on a layer opens that
// parameter's value menu for the layer and applies the choice as a layer
// edit. The host hides its own controls on OnShow and restores them on
// OnHide.
class ModEditCont : public DimmedCardPane {
    Q_OBJECT
public:
    explicit ModEditCont(QWidget* parent = nullptr);

    // The parameter ids of the left list, in order: row r shows entry r - 1.
    static const QList<int>& Sources();

    QString TypeX;
    QList<int> AvailMods;
    // The parameter chosen on the left; 0 until a choice.
    int ModType = 0;
    int AmtDim = 0;

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    Button_Class* ExitOK = nullptr;
    QvsGridControl* ModGrid = nullptr;
    QvsGridControl* ParGrid = nullptr;

    // Lays the pane over a host of width x height and shows it; the two
    // integers after the text are not used.
    void ShowMe(const QString& text, int, int, int width, int height, int dim);
    void ExecuteMe() override;
    // Makes id the chosen parameter and lists the layers' sources for it.
    void DisplayMods(int id);

private:
    QString ModGrid_GetCaption(int row, int column) const;
    QString ParGrid_GetCaption(int row, int column) const;
    void ModGrid_ValueChanged(int row, int column);
    void ParGrid_ValueChanged(int row, int column);
};

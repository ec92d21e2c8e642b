#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>

class Button_Class;
class FX_UsageCont;
class FX_Xat_selector;
class FxbButtonClass;
class LibControl;
class QLabel;
class QvsGridControl;
namespace FXSelect {
struct Request;
}

// The FX chain chooser "FXSelect": opened modally from an effects slot (a
// program's insert and aux chains, a layer's insert chain, the multi and
// master aux overrides), it lists the stored chains, shows the boxes of the
// chosen one and applies each pick to the slot at once (FX_Module::
// SelectChain). Beside the list it holds the category buttons, which list
// the chains holding an effect of a category, or in their place the list of
// the programs that use the chosen chain. Its edit button opens the chain
// editor on the slot.
class FXSelectWindow : public ViewWindow<QDialog>, public SharedWindow<FXSelectWindow> {
    Q_OBJECT
public:
    FXSelectWindow();

    // Lets the editor open the chooser (FXSelect::ShowMe) and reach it while
    // it is open.
    static void Install();

    static constexpr int BoxButtons = 16;

    // The slot kind, channel and layer the chooser was opened for.
    int Kind = 0;
    int MyChannel = 0;
    int C_Layer = 0;
    // The chain chosen in the list.
    int Cur_Obj = 0;
    // The list view shown: 0 the stored chains by number, 1 by name, 2 every
    // number.
    int GridMode = 0;
    // True while the usage pane stands in for the category pane.
    bool Usage = false;

    QvsGridControl* FXGrid = nullptr;
    std::array<FxbButtonClass*, BoxButtons> FXBX{};
    FX_Xat_selector* FXCatSel = nullptr;
    FX_UsageCont* FX_Usage = nullptr;
    Button_Class* ButEdit = nullptr;
    Button_Class* ButUsage = nullptr;
    Button_Class* ExitC = nullptr;
    // The library pane of the stored chains and its toggle.
    Button_Class* ButLib = nullptr;
    LibControl* LibC = nullptr;
    QLabel* Stat = nullptr;

    // Titles the window for the request, lists the chains with its chain
    // chosen and runs the window modally; returns when it closes.
    void ShowMe(const FXSelect::Request& request);
    // The user's pick: applied to the slot, shown with its boxes and, while
    // the usage pane is shown, with the programs using it.
    void SelectObject(int n);
    // Chain n becomes the chosen one in the list and its boxes are shown;
    // nothing is applied.
    void SetCurrentObject(int n);
    // Lists the chains in a view (0, 1 or 2) and records it in GridMode.
    void GridShowType(int view);
    // The usage pane in place of the category pane (true) or back.
    void SetUsage(bool on);
    // The chains that hold an effect of the named category.
    void FXCatSel_Action(int index, const QString& caption);
    // The library pane over the whole window (true), only its toggle above
    // it, or the chooser's own controls back as they were.
    void ShowLib(bool show);
    // Opens the chain editor on the chooser's slot.
    void ButEdit_Click();
    // Hidden while the chain editor runs, open still; shown again, waiting
    // for its choice as before, when the editor ends.
    void SetAside();
    void GiveBack();
    // The grid's contextual press on the chosen chain: copy, paste or delete
    // it; a paste is shown and applied to the slot.
    void FXGrid_Pop(int value, int column, int x, int y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowBoxes(int n);
    QString caption(int value, int column) const;

    // The chooser's controls the library pane hid, shown again with it.
    QList<QPointer<QWidget>> hiddenByLib_;
    bool setAside_ = false;
    // Shown again after the chain editor: its modal run, which the hiding
    // ended, starts again.
    bool givenBack_ = false;
};

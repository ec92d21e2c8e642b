#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "app/ui/WriteDialogParts.h"
#include "main/NQ4_Program_Setup_Module.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class PBarClass;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace WritePRG {

// The window "Save Program to the NQ4": the user program numbers with what
// each holds, the number field, the chosen destination, the name and the
// main category of the program edited on the current channel, and below the
// first 214 rows the usage pane, which lists the multis that play the chosen
// number. Every way out closes it, and the next opening starts anew from
// what it is given.
class Window : public ViewWindow<QDialog>, public SharedWindow<Window>, public WriteDialogParts::Destination {
    Q_OBJECT
public:
    static constexpr int Width = 617;
    static constexpr int Height = 214;
    static constexpr int HeightWithUsage = 488;

    Window();
    ~Window() override;

    // Start-up: the dialog serves WritePRG::ShowMe.
    static void Install();
    // Prepares the dialog and runs it modally; returns when it has closed.
    // nameHeld false: the name given is no program's name yet, only the
    // keyboard's common block brings one (kind 2).
    static void ShowMe(int destination, int kind, const QByteArray& name, int category, int subCategory,
                       bool nameHeld = true);

    int TypeX = 0;
    int C_PrgNo = -1;
    int C_pCat = 1;
    int C_pSubCat = 0;
    bool Usage = false;
    int LastChecked = 0;
    // The number field is moving the list's selection.
    bool gonX = false;
    // The dialog itself is filling or setting the category menus.
    bool noGo_List = false;

    QLabel* CatMainCap = nullptr;
    QComboBox* CatMainMenu = nullptr;
    QLabel* CatSubCapA = nullptr;
    QComboBox* CatSubMenu = nullptr;
    QPushButton* MoreB = nullptr;
    QLabel* StatCap1 = nullptr;
    PBarClass* pbAR = nullptr;
    QPlainTextEdit* EditF = nullptr;
    QPushButton* RefreshB = nullptr;
    // The wait for the keyboard's answer to a store.
    WriteDialogParts::StoreWait* Answer = nullptr;
    // A "Write" given before the program's name came waits for it.
    WriteDialogParts::NameWait* Names = nullptr;

    void Prog_Edit_ART(int destination);
    void Load_Category();
    void Load_CategorySub();
    void Prog_Set(const QByteArray& name, int category, int subCategory);
    void BankList_Change(int row);
    void EFT_TextChange(const QString& text);
    void CatMainMenu_Change(int entry);
    void MoreB_Action();
    void RefreshB_Action();
    void DisplayProp(int number);
    void WriteB_Action();
    // The row of number shows what the store holds there now.
    void ShowStored(int number);
    void done(int result) override;

private:
    // What the musician chose stands: the keyboard's common block, which may
    // come late, fills only the category left untouched (and the name field
    // the musician did not type in, Names).
    bool categoryChosen_ = false;
    // A store went out: the name and category shown are those written, and
    // no block changes them any more.
    bool written_ = false;
    // The edited program takes the chosen category again where a late block
    // put the keyboard's earlier one back into it.
    void keepChosenCategory();
    // The dialog at its height with the usage pane shown, or without it.
    void showUsage(bool shown);
    bool finished_ = false;
    // What a store's follow-up leaves as it was: the current channel, which
    // the store itself selects, and the channels whose edits were kept.
    StoredChange::Kept kept_;
};

} // namespace WritePRG

#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/ObjProgramClass.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class Button_Class;
class QAction;
class QLabel;
class QMimeData;
class QPixmap;
class QvsGridControl;
class RenameContainer;

// The program librarian: one bank of the keyboard's programs on the left (the
// ROM bank or the user bank), the 21 library categories in the middle and the
// programs of one category on the right. One shared window, created on first
// use and gone when it closes; the library itself lives in Lib_Prg_Module.
//
// Programs move between the two sides by the buttons between the grids, by
// drag and drop (the drag kinds below) and through the one copy list of both
// grids. Drops reach the handlers as the drag's data; tests hand them data of
// a drag kind directly.
class Prg_LIB : public ViewWindow<QWidget>, public SharedWindow<Prg_LIB> {
    Q_OBJECT
public:
    static constexpr int Width = 901;
    static constexpr int Height = 566;
    static constexpr int Categories = 21;
    // The drag kinds the grids give their drags.
    static constexpr const char* BankKind = "Bank Preset";
    static constexpr const char* LibraryKind = "Lib Panel";
    // Command codes of the grids' pop-up menus, the menu handlers and the two
    // dispatchers; a pop-up menu's separator carries MenuSeparator.
    enum Code {
        CodeCopy = 1,
        CodeCut = 3,
        CodeDelete = 5,
        CodePaste = 7,
        CodeProperty = 9,
        CodeRename = 11,
        CodeSelectAll = 13,
        CodeEdit = 15,
        CodeFillFromBank = 17,
        MenuSeparator = 100,
    };

    Prg_LIB();
    ~Prg_LIB() override;

    // ---- life of the window (Prg_LIB.cpp) ----
    // Shows the bank LibCur_objBank in the bank grid, then shows the window
    // and brings it to the front.
    void Show_Me();
    void Initialize();
    void INIT_Initialize();
    // PATCH 0 to 2560 become the whole-keyboard store's own program objects.
    void INIT_SetPatches();
    void ResizeMe();
    // Fits both grids to the window's height.
    void ResizeGrids();
    // The highest program number of the bank shown: 1024 or 2048.
    int UpperLimit() const;
    // The window-level press and drag in the column of the move-to-category
    // arrow, in the window's own coordinates; true when the press is taken.
    bool Window_MouseDown(int x, int y);
    void Window_MouseDrag(int x, int y);
    // The kind string a drag item carries, empty when it carries none.
    static QString DragKind(const QMimeData& item);
    // The pop-up menu of both grids, at the screen point x, y, over parallel
    // lists of captions and codes: "-" a separator, " " skipped, "" ends the
    // list. The chosen entry's code; -1 when none was chosen, or the code
    // chosen is 0.
    static int LibPopMenu(const QStringList& captions, const QList<int>& codes, int x, int y);

    // ---- window state ----
    // The bank shown: 0 the ROM bank (programs 1 to 1024), 1 the user bank.
    int LibCur_objBank = 0;
    // The bank entries by program number: from the window's creation the
    // whole-keyboard store's own program objects (0 to 2560), so a change
    // of one is seen through the other. Read-only: WriteToBank changes them.
    std::array<const ObjProgramClass*, 3001> PATCH{};
    // The category the move-to-category arrow points at.
    int Cur_MoveTo = 0;
    // The library grid's current entry (its row − 1).
    int Cur_InLib = 0;
    // The one copy list of both grids (not the system clipboard).
    QList<ObjProgramClass> LIB_COPY;
    int LIB_COPY_COUNT = 0;
    // The programs gathered for a drag or a move.
    QList<ObjProgramClass> DRAG_LIB;
    int DRAG_LIB_Count = 0;
    int DragNo = 0, DragCat = 0, DragSrc = 0, DragPosition = 0;
    bool OK_L = false, DoNot = false;
    bool RenBankOn = false, RenLibOn = false;

    // ---- controls ----
    std::array<QLabel*, Categories> CatN{};
    std::array<QLabel*, Categories> CatNu{};
    std::array<Button_Class*, 3> Libbut{};
    Button_Class* MoveToCatBut = nullptr;
    Button_Class* MoveToLibBut = nullptr;
    Button_Class* MoveToBankBut = nullptr;
    QvsGridControl* PRGGrid = nullptr;
    QvsGridControl* LIBGrid = nullptr;
    Button_Class* AddCur = nullptr;
    Button_Class* PushEditBut = nullptr;
    Button_Class* ButBankF = nullptr;
    QLabel* CatArr = nullptr;
    RenameContainer* RenameCon = nullptr;

    // ---- category panel (Prg_LIB_Category.cpp) ----
    void CatN_MouseEnter(int index);
    void CatN_MouseExit(int index);
    bool CatN_DragEnter(int index);
    void CatN_DragExit(int index);
    bool CatN_MouseDown(int index);
    void CatN_DropObject(int index, const QMimeData& item);
    void CatNu_DropObject(int index, const QMimeData& item);
    bool CatNu_MouseDown(int index);
    void MoveToCatBut_OpenMe();
    void MoveToLibBut_OpenMe();
    void MoveToBankBut_OpenMe();
    void MoveToCatBut_Click();
    void MoveToLibBut_Click();
    void MoveToBankBut_Click();
    void AddCur_Click();
    void Libbut_Click(int index);
    void CatArr_Open();
    void Libra_DisplayCat(int category);
    void Libra_DispNumsInCat();
    void Libra_ClearCat(int category);
    bool Libra_CheckYes();
    void Libra_AddCurrent();
    void Change_LibSelection(int row, bool send);
    void Move_LibToCat(int category);
    void Move_BankToCat(int category);
    // The arrows of the pointer and the move buttons, drawn once and kept
    // for the life of the process.
    static const QPixmap& Arrowright_Lib();
    static const QPixmap& ArrowRedLeft();
    static const QPixmap& Arrowright();
    static const QPixmap& Arrowleft();
    // A count label's caption: "(12)" for twelve programs, "-" for none.
    static QString CountCaption(int count);
    // The added program's category drawn again when shown, else its count.
    void Libra_ShowAdded(int category);

private:
    void setCategoryLook(int index, bool shown);
    void setNameColour(int index, QRgb colour);

public:

    // ---- library grid (Prg_LIB_Library.cpp) ----
    void LIBGrid_Open();
    void LIBGrid_ValueChanged(int row, int column);
    QString LIBGrid_GetCaption(int row, int column);
    void LIBGrid_Pop(int row, int column, int x, int y);
    void LIBGrid_DropObject(const QMimeData& item);
    QString LIBGrid_GetDragType();
    void LIBGrid_DoubleClick();
    void RenameCon_RenameObj(const QString& kind, int number, const QString& name);
    void CopyFromLibrary();
    void Delete_FromLib(int category);
    void Paste_ToLib();
    void Rename_Lib();
    void Edit_LibProg();

private:
    // The entry a library grid row (from 0) shows; null past the category.
    ObjProgramClass* libraryEntry(int row);
    // "3 Grand": a selected row's number and name, for the pop-up menu.
    QString rowLabel(int row);

public:

    // ---- bank grid (Prg_LIB_Bank.cpp) ----
    void PRGGrid_Open();
    void PRGGrid_ValueChanged(int row, int column);
    QString PRGGrid_GetCaption(int row, int column);
    void PRGGrid_DropObject(const QMimeData& item);
    QString PRGGrid_GetDragType();
    void PRGGrid_Pop(int row, int column, int x, int y);
    void PRGGrid_PopHeader(int row);
    void PRGGrid_DoubleClick();
    void PushEditBut_Click();
    void ButBankF_Click();
    void Bank_DisplayAllx(int bank);
    void CopyFromBank();
    void Delete_FromBank(int number);
    void Paste_ToBank();
    void Rename_Bank();
    void Edit_BankProg();
    void M_Receive_Bank(int bank);
    void M_Transmit_Bank(int bank);
    // The bank side of a confirmed rename (the rename panel's kind "Bank"):
    // the program of that number takes the name and is stored whole in the
    // keyboard; a store the keyboard does not take leaves it as it was.
    void Rename_BankTo(int number, const QString& name);
    // What the bank and MIDI menu items named for the user bank say: hidden
    // for the ROM bank.
    static constexpr const char* BankMenuItems[] = {"mnuBankLoadUserBank", "mnuBankSaveUserBank", "MidiTransmitUserBank",
                                                    "SpacerMenu1",         "MidiReceiveUserBank", "mnuBankDelete",
                                                    "mnuBankPaste",        "mnuBankRename"};

    // ---- moves (Prg_LIB_Moves.cpp) ----
    void Move_BankToLib();
    void Move_LibToBank();
    void Load_LibFromBank(int bank);

private:
    // ---- shared by the bank grid and the moves ----
    // Stores one program in the keyboard under number through a send queue
    // of its own and returns when that queue has ended: true when the
    // keyboard holds all of it. Otherwise the store's program is what the
    // keyboard was found to hold, or as it was before; a refusal, a stop or
    // answers that did not come have been told by the queue. The queue's end
    // takes the number as `change` says, keeping what `kept` names.
    bool StoreInKeyboard(const ObjProgramClass& program, int number, StoredChange::Change change,
                         const StoredChange::Kept& kept);
    // Programs written into the bank entries from first on, up to last (the
    // programs running out first ends the run too). With send each goes into
    // the keyboard first, the next only once that store has ended, and a
    // store the keyboard does not take ends the run: that entry and those
    // after it stay as they were, and the queue has told why, once. False when
    // the window went meanwhile. Each program the keyboard took changes its
    // number as `change` says (StoredChange: a program written, whose
    // channels are given it again, or a program renamed); one written into
    // the editor's bank alone is only shown.
    bool WriteToBank(const QList<ObjProgramClass>& programs, int first, int last, bool send,
                     StoredChange::Change change = StoredChange::Change::Written);
    // The bank entry of number takes the program written there, and the
    // number's views show it.
    void showWritten(const ObjProgramClass& program, int number);
    // The trimmed name of the store's program number, as the questions show it.
    static QString StoredName(int number);
    // The programs of the bank grid's selected rows that hold data, in row
    // order (the store's own objects).
    QList<const ObjProgramClass*> SelectedBankPrograms() const;

public:

    // ---- commands (Prg_LIB_Commands.cpp) and menu bar (MenuBank.cpp) ----
    // The bank side's and the library side's operations by command code
    // (Code above; any other code does nothing), each followed by UpdateMenus.
    void MenuFunctions_Bank(int code, int arg);
    void MenuFunctions_Lib(int code, int arg);
    // Both Paste items are enabled exactly while the copy list holds a
    // program: it is one list for both sides.
    void UpdateMenus();
    void LShow_MIDI_Setup();
    void ShowPiano();
    // Binds the window's thirty menu handlers to the shared bar by name.
    static void AddMenuHandlers(Prg_LIB& window);
    // Items of the window's menu bar, by name; nullptr for no such item.
    QAction* MenuItem(const QString& name) const;
    QAction* mnuBankPaste() const;
    QAction* mnuLibPaste() const;
    QAction* mnuBankLoadUserBank() const;
    QAction* mnuBankSaveUserBank() const;
    QAction* MidiTransmitUserBank() const;
    QAction* SpacerMenu1() const;
    QAction* MidiReceiveUserBank() const;
    QAction* mnuBankDelete() const;
    QAction* mnuBankRename() const;

    // The menu handlers, each named after the item it serves; true when the
    // command was dealt with.
    bool _FileQuit_Action();
    bool _mnuBankCopy_Action();
    bool _mnuBankPaste_Action();
    bool _mnuBankRename_Action();
    bool _mnuBankSelectAll_Action();
    bool _mnuBankDelete_Action();
    bool _mnuBankEdit_Action();
    // Loads a user program bank file into the keyboard image; the shown
    // bank's entries then become the window's own copies of the image's.
    bool _mnuBankLoadUserBank_Action();
    bool _mnuBankSaveUserBank_Action();
    bool _mnuLibCopy_Action();
    bool _mnuLibPaste_Action();
    bool _mnuLibCut_Action();
    bool _mnuLibDelete_Action();
    bool _mnuLibSelectAll_Action();
    bool _mnuLibEdit_Action();
    bool _mnuLibRename_Action();
    bool _mnuLibNew_Action();
    bool _mnuLibClearCat_Action();
    bool _mnuLibLoad_Action();
    bool _mnuLibSave_Action();
    bool _mnuLibLoadFromBank_Action();
    // False when no program bank file was chosen.
    bool _mnuLibImportFromFile_Action();
    bool _MidiReceiveUserBank_Action();
    bool _MidiTransmitUserBank_Action();
    bool _MIDIMIDISetup_Action();
    bool _OptionsPiano_Action();
    bool _HelpHelpOnLine_Action();
    // Bound under names that no item bears.
    bool _CloseMenu_Action();
    bool _mnuBankEditProgram_Action();
    bool _EditClearCategory_Action();

private:
    void InstallMenuBar();
    // What both dispatchers do last for a code.
    void endCommand(int code);
    // A menu handler's run of a dispatcher: the command is dealt with.
    bool dispatchedBank(int code, int arg);
    bool dispatchedLib(int code, int arg);
    // The bank entries that a user bank load made the window's own copies,
    // by program number as PATCH.
    std::array<std::unique_ptr<ObjProgramClass>, 3001> ownPatches_;
    // The entry PATCH shows under number, to change: the window's own copy,
    // or the store's program; null where PATCH holds none.
    ObjProgramClass* patchToWrite(int number);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    // The window's first show: the open step.
    void Event_Open();
    bool opened_ = false;
};

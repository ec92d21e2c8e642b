#pragma once

#include "app/ui/SharedWindow.h"
#include "main/BankListViews.h"
#include "main/ui/ChooserWindow.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class Button_Class;
class CategoryControl;
class QComboBox;
class QLabel;
class QTreeWidget;
class QvsGridControl;

// The floating program chooser: every program the user highlights in it takes
// effect at once for the purpose its opener named by the kind key ("Szone" a
// multi zone's program, "CMix" a mixer strip's channel program). It hands
// nothing back to its opener and stays open, showing the last choice, until
// the user closes it; closing destroys it.
class ProgSelect : public ChooserWindow<ProgSelect>, public SharedWindow<ProgSelect> {
    Q_OBJECT
public:
    ProgSelect();
    ~ProgSelect() override;

    // Opens (creating on first use) the chooser for kind key `kind`, zone or
    // channel `number`, and the opener's current `program`. An open window
    // keeps its view, search list and status line.
    static void ShowMe(const QString& kind, int number, int program);
    // Makes the zone program control's menu open the chooser.
    static void Install();

    // Applies the choice of program n by the kind key, then shows it in the
    // status line.
    void SelectPRG(int n);
    // The present programs of the user bank, by number.
    void Sel_User_Prg();
    // Fits the grid's height to the window.
    void ResizeMe();

    void BBank3_Click();
    // 1 "A...Z", 2 "Found", 3 "Search".
    void BOrg_Click(int index);
    void BLib_Click();
    // The search field's chosen entry changed to index (-1: none).
    void SearC_Change(int index);
    // A key typed in the search field; always reported as not handled.
    bool SearC_KeyDown(const QString& key);
    // The store's programs changed as a whole: the grid lists its view again
    // from the store (a list of every number is only drawn again), keeping
    // its heading, selected row and scroll position, and the search entries,
    // while shown, list the present programs again, keeping what is typed.
    // Never yields; a listing walk under way gives way to it.
    void StoreChanged();
    // Tells the category panel that it sits in the chooser.
    static int FrameCats_OpenMe() { return 1; }

    QString TypeX;
    int MyChan = 0;
    int mPN = 0;
    // SC[k] is the program of search entry k (counted from 1); 0 is unused.
    std::vector<int> SC = std::vector<int>(2561, 0);

    QLabel* Stat = nullptr;
    QvsGridControl* PRGSGrid = nullptr;
    QWidget* FrameView = nullptr;
    Button_Class* BBuser = nullptr;
    Button_Class* BBank3 = nullptr;
    // Indexes 1 to 3; 0 is unused.
    std::array<Button_Class*, 4> BOrg{};
    Button_Class* BLib = nullptr;
    QComboBox* SearC = nullptr;
    QTreeWidget* SortList = nullptr;
    Button_Class* ButOK = nullptr;
    CategoryControl* FrameCats = nullptr;

    // Plays a key typed into the window on the on-screen piano; tests record.
    static inline std::function<void(const QString& key)> KeyPlayer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString PRGSGrid_GetCaption(int program, int column) const;
    void wireCategoryPanel();
    // The present programs first..last as (number, name) rows in the sort
    // list, by name when sorted, then the grid lists them. Yields after every
    // number; a walk overtaken by another press or by the window's closing
    // changes nothing.
    void listPresent(int first, int last, bool sorted);
    void listPresent(const std::vector<int>& numbers, bool sorted);
    void fillSearchList();
    // The search entries: names[k - 1] is the name of program numbers[k].
    void setSearchEntries(const std::vector<int>& numbers, const QStringList& names, const QString& typed);
    // A new press: earlier yielding walks stop.
    int newRun() { return ++run_; }

    int run_ = 0;
    // The run of the listing walk under way, 0 when none is.
    int listingRun_ = 0;
    // What the grid lists while it is in list mode, so that it can be
    // listed again from the store.
    BankListViews::ListView view_;
};

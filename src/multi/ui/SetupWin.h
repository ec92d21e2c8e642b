#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QWidget>

#include <array>
#include <map>

class Button_Class;
class JustCont;
class LCDClass;
class SetupPage;
class SetupRiffCon;
class SetupZoneCon;

// The multi editor, titled "Multi": the edited multi's number and name, one
// button per zone, the zone page of the current zone and a column of page
// buttons that choose the one further page shown below (or instead of) the
// zone page. Activating it asks the keyboard for the multi's base and current
// zone, leaving it asks for the zone summary, unless Set_No_Dump said the
// next one should not.
class SetupWin : public ViewWindow<QWidget>, public SharedWindow<SetupWin> {
    Q_OBJECT
public:
    SetupWin();
    ~SetupWin() override;

    // Shows the window, creating it on first use.
    static void showMe();

    // Keeps the next activation and the next deactivation, whichever comes
    // first, from asking the keyboard for anything: both flags are cleared
    // by it. Set before a menu or dialog takes the focus, and when a whole
    // multi has just arrived.
    void Set_No_Dump(bool flag)
    {
        No_Dump_A = flag;
        No_Dump_D = flag;
    }
    bool No_Dump_A = false;
    bool No_Dump_D = false;

    // Zone count of the multi last displayed.
    int NumberOfZones = 4;

    // Shows a page by its page button's number: a container page below or
    // instead of the zone panel, or the window the button opens.
    void DisplayCon(int page);
    // Presses the current zone's button (and no other), points the zone
    // selector at it and shows it on the page shown.
    void Select_Zone(int zone);
    // The multi's caption line and zone count: one visible button per zone.
    void Display_Multi_Base(const QString& caption, int count);
    // A zone that arrived: the zone panel and the page shown show it.
    void Display_Zone(int zone);
    void Display_FX();

    // The page shown (a page number), -1 for none.
    int ShownPage() const { return shown_; }
    // A page's container once it has been shown; null before.
    SetupPage* Page(int page) const;

    // Opens the File (0), Edit (1) or MIDI (2) menu under its button and acts
    // on the choice.
    void ShowMenu(int which);
    // The menu buttons: both request flags first, then the menu, or the
    // write dialog for "Write" (3).
    void ButtM_Click(int index);

    // The riff page once it has been shown; null before.
    SetupRiffCon* SetupRiff = nullptr;

    LCDClass* LCD = nullptr;
    JustCont* SwZones = nullptr;
    SetupZoneCon* ZonePanel = nullptr;
    std::array<Button_Class*, 4> ButtM{};
    std::array<Button_Class*, 16> ButZ{};
    // Page buttons by page number (0 to 8, 10, 20, 21).
    std::map<int, Button_Class*> Butt;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void ActivateMe();
    void DeactivateMe();
    Button_Class* makeButton(const QString& name, const QString& caption, const QRect& place);
    void showContainer(int page);

    std::map<int, SetupPage*> pages_;
    int shown_ = -1;
    bool opened_ = false;
};

#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/SpokenFocus.h"
#include "app/ui/ViewWindow.h"
#include "speech_front_end/ui/QIVListBox.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <array>

class QTimer;

// The speaking front end's pop-up menu: a small window without a title bar
// holding one list of the actions on the current program, the current multi,
// one layer of the current channel's program or one zone of the edited
// multi. It says the menu's name as it opens (and again for a Return before
// any row is chosen), and each row as the keyboard moves onto it (an arrow
// key past the first or the last row says the row the user is still on);
// Return or a double click runs it through the handler the main editor's
// contextual menu for the same object calls, with the same codes, and the
// window closes 100 ms later; an entry that brings an object says what it
// did ("Copied Zone 2"). Escape closes it without running anything; another
// window taking the focus only hides it. As it goes, and as a window an
// entry opened goes, the front end takes the activation back, unless the
// user went to another window meanwhile.
//
// Nothing outside the window reaches it but the front end's menu commands,
// which call ShowMenu on the shared instance.
class QIVmenu : public ViewWindow<QWidget>, public SharedWindow<QIVmenu>, public SpokenOpening {
    Q_OBJECT
public:
    QIVmenu();

    // The menu names ShowMenu knows.
    static inline const QString ProgramMenu = QStringLiteral("Program Menu");
    static inline const QString SetupMenu = QStringLiteral("Setup Menu");
    static inline const QString LayerMenu = QStringLiteral("Layer Menu");
    static inline const QString ZoneMenu = QStringLiteral("Zone Menu");

    // Rebuilds the entries of the named menu for number (a program id, a
    // multi id, a 0-based layer or zone index), fills the list and shows the
    // window with no row selected. The zone menu first asks the keyboard for
    // the edited multi's zone summary. A name no menu carries shows an
    // empty list.
    void ShowMenu(const QString& name, int number);
    // Appends one entry.
    void AddMenu(const QString& text, int code);
    // Runs action code of the menu shown on its object, then starts the
    // 100 ms close.
    void ExecuteList(int code);

    // Slots of the entry tables: a menu uses at most 8 of them.
    static constexpr int Slots = 501;

    QString TypeX;
    // Entry k is (ComDes[k], ComItem[k]) for k below ComInc; list row k is
    // entry k. Codes above ComInc are stale and never read.
    std::array<int, Slots> ComItem{};
    std::array<QString, Slots> ComDes;
    int PNN = 0;
    int ComInc = 0;
    int MenuIndex = 0;

    QIVListBox* ListB = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListB_Change();
    void ListB_GotFocus();
    void ListB_DoubleClick();
    void Timer1_Action();
    // The key handling of Select_Key's codes: true when the key was consumed.
    bool Event_KeyDown(const QString& key);
    // The selected row's code; nothing runs without a selection (false).
    bool executeSelected();
    // What an entry that ran says it did (the copy taken, the program added
    // to the library), given its text and whether a fetch it started
    // brought its object; empty for an entry answered elsewhere.
    QString whatRan(int code, const QString& entry, bool fetched) const;
    // Closes, and the front end takes the activation back unless another
    // window has it.
    void closeToFrontEnd();
    // The entry run last gave the front end the activation back.
    bool handedBack_ = false;

    // The head the program and multi menus share: copy, paste (with a
    // filled clipboard), rename, load and save.
    void addStoredEntries(const QString& title, const QByteArray& clipboard, const QString& load);
    void addProgramEntries();
    void addSetupEntries();
    void addLayerEntries();
    void addZoneEntries();
};

#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/SpokenFocus.h"
#include "app/ui/ViewWindow.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QIVSearchCombo;
class QIVSListClass;
class QIVValueCombo;
class QIVValueList;
class QLabel;
class QvSVirPRGCont;

// The speaking front end ("NQ4 for QIV"): a second main window for working
// the editor from the computer keyboard and by ear. Thirteen column lists
// drill down from a mode to a channel or multi, a page, a parameter and its
// value, each row spoken as it gets the focus; a search combo finds programs
// and multis; a value list or combo changes the parameter shown. The window
// knows nothing of what the columns hold: the navigation tree
// (QIVS_Module::QIVC) fills them through the window's slot (QIVSView::Slot,
// held while the window exists) and the window hands it every choice. Its
// own menu bar (MenuBarAppQIV) starts every navigation. Closing ends the
// window; the next opening is a fresh one.
class QIVS : public ViewWindow<QWidget>, public SharedWindow<QIVS>, public SpokenPlaceOwner {
    Q_OBJECT
public:
    static constexpr int Columns = 13;

    // Shows the shared window, opening it first when needed, and activates
    // it.
    static void showMe();

    std::array<QIVSListClass*, Columns> XList{};
    QIVSListClass* ParList = nullptr;
    QWidget* ParDSPL = nullptr;
    QIVSearchCombo* SearC = nullptr;
    QIVValueList* QIVValL = nullptr;
    QIVValueCombo* QIVValC = nullptr;
    QLabel* StatL = nullptr;
    QLabel* StatV = nullptr;
    // What the parameter display shows: the chosen parameter's picture.
    QImage Display;

    void Event_Open();
    void Event_Activate();
    // Shift with "+" or "-" (the main keyboard's minus, which Shift makes an
    // underscore, or the keypad's) steps the edited zone and layer; no key
    // is ever used up: the answer is always false.
    bool Event_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers);
    void XList_Changed(int column);
    void ParList_Changed();

    // The Menus items shown for the kinds of the columns on show.
    void ShowMenusItems();
    // The value-control preference: 0 the list, 1 the combo.
    bool _OptionsPrefVB_Action(int index);
    // What the place with the focus says of itself: where the user is.
    QString SpokenPlace() const override;

private:
    friend class SharedWindow<QIVS>;
    QIVS();
    void bindMenuHandlers();
    void installHooks();
    // A value chosen: the parameter display follows it.
    void ValueApplied(const QvSVirPRGCont& control);
    // How a list's row is said (the tree words empty rows).
    static std::function<QString(int, const QString&)> spokenRowOf(int list);
    // The places Tab moves among, in the window's control order.
    QList<QWidget*> places() const;
    // Where among those places the focus is (the search combo's field has
    // it for the combo); -1 outside them.
    qsizetype focusedPlace(const QList<QWidget*>& order) const;
    // What a place says when a Tab leaves the focus on it.
    QString spokenPlace(QWidget* place) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab move on to the next place that is shown in the
    // window's control order, and stay where they are (saying it again)
    // when no place follows: they never go round to the other end.
    bool focusNextPrevChild(bool next) override;
};

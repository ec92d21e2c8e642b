#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class QAction;
class QScrollBar;
class TKitCon;
class TKitProp;

// The "Template Design Kit" window: the design surface KitC, on which the
// user places knobs, sliders, LEDs and panels, with the property panel TKitP
// below it, a scroll bar that moves the surface up, and a menu bar of its
// own (MenuBarKit) that loads and saves templates, starts a new layout, adds
// and pastes controls and hides or shows the panel. Closing it only hides
// it: the placed controls, the copied control and the panel's state wait for
// the next showing; the editor quitting ends it.
class TKit : public ViewWindow<QWidget>, public SharedWindow<TKit> {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1021;
    static constexpr int DesignHeight = 549;
    static constexpr int PanelHeight = 133;

    // Shows the shared window, opening it first when needed, and brings it
    // to the front: the DebugTemplateKit command.
    static void showMe();

    // Lies left of the content area, out of sight; its value still moves the
    // surface.
    QScrollBar* ScrollB = nullptr;
    TKitCon* KitC = nullptr;
    TKitProp* TKitP = nullptr;

    // The item of that name from the window's menu bar, or nullptr.
    static QAction* MenuItem(const char* name);

    void ScrollB_ValueChanged();
    void Event_Open();
    // Not quitting: hides the window and cancels the close.
    bool Event_CancelClose(bool appQuitting);
    // The surface from the top down to the panel, or the whole height while
    // the panel is hidden; the panel directly below at the window's width.
    void ResizeMe();

    bool _FileLoadproject_Action();
    bool _FileSaveProject_Action();
    bool _EditAddControl_Action();
    bool _FileNewProject_Action();
    bool _FileQuit_Action();
    bool _EditPaste_Action();
    bool _ViewHidePanel_Action();
    // The panel's own "Hide": the View item offers to show it again, and
    // the surface keeps its height until the next layout.
    void PanelHidden();

private:
    friend class SharedWindow<TKit>;
    TKit();

    void CreateControls();
    void AddMenuHandlers();
    void nameViewItem();

    // Whether the panel is shown; kept apart from the widget's visibility,
    // which a hidden window also clears.
    bool panelShown_ = true;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

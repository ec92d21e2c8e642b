#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The preferences window: shows Win_Manage_Module::Pref_Control and
// Pref_StartUp and stores every change into them at once, so the next wheel
// notch, knob drag or exit already follows it. There is no apply or cancel
// step, and nothing is written to disk here (the settings file saves the
// arrays at shut-down). Closing discards the window; the next opening reloads
// everything from the arrays.
class PrefWin : public ViewWindow<QWidget>, public SharedWindow<PrefWin> {
    Q_OBJECT
public:
    PrefWin();

    // Brings the shared window to the front showing the current values; both
    // the Preferences and the Version menu items call this.
    static void ShowShared();

    // Sets every control from the arrays. Runs on every activation.
    void Event_Activate();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Event_Open();
    void ECcom_Change(int member, int index);
    void SUCom_Change(int member, int index);
    void VMcom_Change(int member, int index);
    void SUBox_Action(int member, bool ticked);
    void PushButton1_Action();
    void showTab(int tab);

    QTabWidget* TabPanel1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    // Group members by their index; unused indices stay null.
    std::array<QLabel*, 9> ST{};
    std::array<QComboBox*, 3> ECcom{};
    std::array<QComboBox*, 1> SUCom{};
    std::array<QCheckBox*, 3> SUBox{};
    std::array<QComboBox*, 1> VMcom{};

    // Which tab each control belongs to, and whether it stays hidden.
    struct TabMember {
        QWidget* control;
        int tab;
        bool hidden;
    };
    std::vector<TabMember> tabMembers_;
};

#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "tools/ThroughputTest.h"

#include <QWidget>

class LabelClass;
class QLabel;
class QPushButton;
class QTimer;

// "Test I/O WPX", the parameter-message throughput test, a developer window:
// Start runs a test step every millisecond (ThroughputTest), Stop halts it,
// and the two labels show the changes made and the time since Start.
// Closing the window ends the run with the window.
class TestWPX : public ViewWindow<QWidget>, public SharedWindow<TestWPX> {
    Q_OBJECT
public:
    TestWPX();
    static void ShowShared();

    static constexpr int TimerPeriodMs = 1;

    void PushButton1_Action();
    void PushButton2_Action();
    // One test step and the labels after it.
    void Timer1_Action();

    const ThroughputTest& Run() const { return run_; }

    QPushButton* PushButton1 = nullptr;
    LabelClass* NumS = nullptr;
    LabelClass* TimeS = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ThroughputTest run_;
};

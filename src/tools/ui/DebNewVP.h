#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTimer;
class QTreeWidget;

// The virtual parameter scan, a developer window: "Start" steps through the
// stored programs once a second (VPScan), listing each program's virtual
// parameter entries while the program info window follows it. No command
// opens it; the developer menu calls ShowShared. It goes when it closes, and
// its steps with it.
class DebNewVP : public ViewWindow<QWidget>, public SharedWindow<DebNewVP> {
    Q_OBJECT
public:
    DebNewVP();
    ~DebNewVP() override;
    static void ShowShared();

    static constexpr int StepMilliseconds = 1000;

    // One scan step; the steps stop once the last program slot is scanned.
    void Timer1_Action();
    // "Start": a step every second from now on.
    void BevelButton1_Action();

    QTreeWidget* LIST = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* BevelButton1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showRows(const QList<QStringList>& rows);
    // Keeps the window usable beside the modal window a step opened.
    void rideOnModal();
};

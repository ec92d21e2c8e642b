#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "files/NQ4_File_Module.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

// The splash window: shown while start-up runs; its timer loads the device
// data files on the first tick and opens the main window on the seventh.
class Intr : public ViewWindow<QWidget>, public SharedWindow<Intr> {
    Q_OBJECT
public:
    Intr();

    int g3 = 0; // ticks so far
    QTimer Timer3;
    QLabel* VerLab;
    QLabel* LabelDS;
    QLabel* LabCp;

    void Timer3_Action();
    // What the first tick loads: the device data files.
    std::function<void()> LoadData = &NQ4_File_Module::PreLoad_NQ4;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
    bool opened_ = false;
};

#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class VPTClass;

// The virtual parameter table dump, a developer window: a channel's INFO
// entries and VP entries as text side by side, beside the listing of a
// 30-entry table for reference. Each opening shows the current channel's
// table; the window goes when it closes.
class DebVPT : public ViewWindow<QWidget>, public SharedWindow<DebVPT> {
    Q_OBJECT
public:
    DebVPT();
    ~DebVPT() override;
    // Opens the shared instance on the current channel's table.
    static void ShowShared();

    // Replaces both texts with those of the table; the reference listing
    // stays as it is.
    void DisplayVP(const VPTClass& table);

    QLabel* stat = nullptr;
    QPlainTextEdit* EI = nullptr;
    QPlainTextEdit* EV = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPlainTextEdit* EPrint = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

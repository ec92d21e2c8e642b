#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// A developer window that sends one parameter message built by hand: the
// address fields and the value on scroll bars, each with a field to type a
// number into, and the channel from a list. The value goes out whenever its
// scroll bar moves, and Send sends the whole message as it stands.
class NRPNORAMA : public ViewWindow<QWidget>, public SharedWindow<NRPNORAMA> {
    Q_OBJECT
public:
    NRPNORAMA();
    static void ShowShared();

    // Page, layer, segment, instance, parameter, value.
    static constexpr int Rows = 6;
    static constexpr int ValueRow = 5;

    void PushNRPN();

    QComboBox* ChnBox = nullptr;
    std::array<QLineEdit*, Rows> TP{};
    std::array<QScrollBar*, Rows> ScrollP{};
    QPushButton* BevelButton1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChnBox_Open();
    void ScrollP_ValueChanged(int k, int value);
    bool TP_KeyDown(int k);

    // The counter of the channel list's filling.
    int i = 0;
};

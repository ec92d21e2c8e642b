#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class Button_Class;
class ButtonChanClass;
class QLabel;

// The 16-channel selector panel of the bank browser (SETCHANNEL). Hidden off
// screen until shown; then it covers the main window, dims what lies behind
// it and shows a bar of 16 channel buttons, each captioned with its channel
// and program. A button selects its channel and the panel stays open; "OK"
// or a press beside the bar hides it.
class ChannelCon : public QWidget {
    Q_OBJECT
public:
    // The bar's size and its top; the panel's own design size.
    static constexpr int BarWidth = 267;
    static constexpr int BarHeight = 454;
    static constexpr int BarTop = 115;
    static constexpr int LeastBarLeft = 320;

    explicit ChannelCon(QWidget* parent = nullptr);

    // Covers the main window, disables the browser's category and program
    // view panels underneath, centres the bar (never left of 320) and shows.
    void ShowMe();
    // Moves off screen, enables the two panels again and hides.
    void HideMe();
    // Selects channel 0..15 as a click on its button does.
    void ChanButClick(int channel);
    // The panel's command entry; action 3 opens the program write dialog.
    void BarButClick(int action);
    // A channel (0..15) became current: its button alone is lit, and the
    // browser's program grid is captioned gridCaption.
    void ShowChannel(int channel, const QString& gridCaption);
    // The caption of a channel's button.
    void SetChannelCaption(int channel, const QString& caption);

    QWidget* BarCan4 = nullptr;
    QLabel* Lab = nullptr;
    std::array<ButtonChanClass*, 16> ChanBut{};
    Button_Class* ExitC = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setPanelsEnabled(bool enabled);

    QPixmap skin_;
};

#pragma once

#include <QWidget>

// The 16-channel selector panel of the bank browser (SETCHANNEL).
class ChannelCon : public QWidget {
    Q_OBJECT
public:
    explicit ChannelCon(QWidget* parent = nullptr);
    ~ChannelCon() override;

    void ShowMe();
    void HideMe();
    // Selects channel 0..15 as a click on its button does.
    void ChanButClick(int channel);
    // The panel's command entry (action 3: the program write dialog).
    void BarButClick(int action);
};

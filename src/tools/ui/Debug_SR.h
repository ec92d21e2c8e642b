#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "tools/TrafficLog.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTreeWidget;

// The traffic monitor, a developer window: system-exclusive and channel
// messages on the left with a hex line and a description, parameter messages
// on the right, and a byte editor above them that patches the selected
// message before Send puts it on the wire again. Rows go with the window when
// it closes.
class Debug_SR : public ViewWindow<QWidget>, public SharedWindow<Debug_SR> {
    Q_OBJECT
public:
    Debug_SR();
    ~Debug_SR() override;
    static void ShowShared();

    static constexpr int RowHeight = 16;

    void RecSysex(const QByteArray& message);
    void TrnSysex(const QByteArray& message);
    void PrintNRPN(const TrafficLog::ParameterRow& row);
    void RecCC(int status, int data1, int data2);
    void SendCC(int status, int data1, int data2);
    void ClearSyxList();
    static QString getRecDesc(QByteArrayView bytes) { return TrafficLog::RecDesc(bytes); }
    static QString getTrnDesc(QByteArrayView bytes) { return TrafficLog::TrnDesc(bytes); }
    void ResizeMe();

    // The message kept for a row of ListSysex (empty for a channel-message row).
    QByteArray SyxStore(int row) const;
    int VisibleRows() const { return visibleRows_; }

    QPushButton* BevelButton3 = nullptr;
    QTreeWidget* ListSysex = nullptr;
    QPushButton* BevelButton2 = nullptr;
    QTreeWidget* ListNRPN = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* STNo = nullptr;
    QLabel* StaticText3 = nullptr;
    QLineEdit* EditV = nullptr;
    QLabel* StatV = nullptr;
    QScrollBar* SB = nullptr;
    QSlider* SliderV = nullptr;
    QPushButton* BevelButton6 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc closes the window and the other keys play on the computer-keyboard
    // piano, over the window and its lists alike.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Event_Open();
    void ListSysex_Change();
    void SliderV_ValueChanged(int value);
    void EditV_KeyDown(int key);
    void BevelButton6_Action();

    void addSysexRow(const QString& direction, const QByteArray& message, const QString& description,
                     bool received);
    void addChannelRow(const char* direction, int status, int data1, int data2);
    // Empties ListSysex once it holds more rows than it keeps.
    void makeRoom();
    // A key that plays or closes (used up), else false: the focused
    // control's.
    bool playsKey(const QKeyEvent& event);
    // The selected row of ListSysex when it keeps a message, else -1.
    int selectedMessageRow() const;

    // One entry per row of ListSysex, empty for a channel-message row.
    QList<QByteArray> store_;
    int visibleRows_ = 0;
    bool opened_ = false;
};

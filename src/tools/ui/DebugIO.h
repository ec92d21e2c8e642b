#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QByteArray>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

// The object transfer inspector, a developer window: the image of the
// program, multi or FX chain last received whole, in hexadecimal and as raw
// text from a chosen offset, above a comparison pane holding the image
// received before it; the two compared and searched; open messages sent by
// hand for a typed type code and object number; and the algorithm diagram's
// block captions taken from stored program 1. Everything goes with the
// window when it closes.
class DebugIO : public ViewWindow<QWidget>, public SharedWindow<DebugIO> {
    Q_OBJECT
public:
    DebugIO();
    static void ShowShared();

    // How long an open sent by hand waits for the keyboard's answer.
    static constexpr int AnswerWaitMs = 2000;

    // The received buffer drawn from first; and the comparison buffer.
    void SetOB(const QByteArray& block, int first);
    void SetPC(const QByteArray& block, int first);
    const QByteArray& TESTOB() const { return testOB_; }
    const QByteArray& TESTOP() const { return testOP_; }

    // The answer wait's step: the open still unanswered is reported once.
    void AnswerWait_Action();
    bool WaitingForAnswer() const { return waiting_; }

    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QComboBox* EType = nullptr;
    QLineEdit* EId = nullptr;
    QPushButton* BevelButton2 = nullptr;
    QLabel* Stat = nullptr;
    QLabel* Stat1 = nullptr;
    QLineEdit* TextO = nullptr;
    QLineEdit* TextO1 = nullptr;
    QScrollBar* ScrollBO = nullptr;
    QLabel* OfsLabO = nullptr;
    QLineEdit* TextP = nullptr;
    QLineEdit* TextP1 = nullptr;
    QScrollBar* ScrollP = nullptr;
    QLabel* OfsLabP = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* OKLab = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* BevelButton3 = nullptr;
    QPushButton* BevelButton4 = nullptr;
    std::array<QLabel*, 4> Cap{};
    QTimer* AnswerWait = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    void Event_Activate();
    void Received(const QByteArray& image);
    void Answered(int type, int number);
    void ScrollBar1_ValueChanged(int value);
    void BevelButton1_Action();
    void BevelButton2_Action();
    void ScrollBO_ValueChanged(int value);
    void ScrollP_ValueChanged(int value);
    void PushButton1_Action();
    void Search(const QByteArray& key);
    void BevelButton4_Action();

    QByteArray testOB_;
    QByteArray testOP_;
    bool haveOB_ = false;
    bool havePC_ = false;
    // The open last sent by hand, while its answer is awaited.
    bool waiting_ = false;
    int waitType_ = 0;
    int waitNumber_ = 0;
};

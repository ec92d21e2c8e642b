#pragma once

#include "patterns/PattShiftControl.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class Button_Class;
class PatGridClass;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class SMSlidVClass;
class SlidButClass;
class SlidLabClass;
class SliderGroupClass;

// The step-pattern editor panel ("PSC" in the windows that embed it): the
// widgets that show and edit the pattern its Model holds. From the top: the
// function bar, the status line (length, step number and value, step range),
// the step LEDs, the up buttons, the step sliders with the zoom slider on
// their left, the down buttons and the value labels. Every handler hands its
// edit to the Model, whose View hooks (installed here) bring the widgets up
// to date, so what the widgets show always comes from the Model.
class PattShiftPanel : public QWidget {
    Q_OBJECT
public:
    explicit PattShiftPanel(QWidget* parent = nullptr);
    ~PattShiftPanel() override;

    PattShiftControl Model;

    // A key pressed while the panel has the focus; true when the host used
    // it up.
    std::function<bool(const QKeyEvent& key)> KeyDown;

    // The step sliders' value window for the zoom slider's value: 12 units
    // a notch, at most 127.
    static int ZoomRange(int zoom);

    SliderGroupClass* PatSlid = nullptr;
    SlidLabClass* PatLab = nullptr;
    PatGridClass* PatLed = nullptr;
    QLabel* LabStep = nullptr;
    QLabel* StepNC = nullptr;
    SlidButClass* ButDn = nullptr;
    SlidButClass* ButUp = nullptr;
    QTimer Timer1;
    QLabel* StepVC = nullptr;
    QLabel* Lab_Len = nullptr;
    QLabel* StepsNum = nullptr;
    QLineEdit* EditLEN = nullptr;
    QWidget* LittleArrows1 = nullptr;
    QSlider* S_From = nullptr;
    QSlider* S_To = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* Lab_toStep = nullptr;
    QLabel* Lab_From = nullptr;
    QLabel* Lab_To = nullptr;
    std::array<Button_Class*, 6> ButF{};
    QLabel* StatN = nullptr;
    QTimer Timer2;
    SMSlidVClass* ScrollL = nullptr;
    SMSlidVClass* ScrollV = nullptr;

    // The held button's direction (1 down, 0 up) and step.
    int Ort = 0;
    int StepCur = 0;

    void PatSlid_ValueChanged(int step, int value);
    void PatSlid_MouseMoveAct(int step);
    void PatLed_Click(int row, int column);
    void ButDn_Click(int step);
    void ButUp_Click(int step);
    void ButDn_MouseUpAct(int step);
    void ButUp_MouseUpAct(int step);
    void Timer1_Action();
    void StepsNum_MouseUp();
    void EditLEN_TextChange();
    void EditLEN_LostFocus();
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void S_From_ValueChanged();
    void S_To_ValueChanged();
    void ButF_Click(int index);
    void Timer2_Action();
    void ScrollL_Change(int value);
    void ScrollV_Change(int value);
    void Event_Resized();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStepRows();
    void buildStatusLine();
    void buildBar();
    void installHooks();

    // One press or repeat of the held button on StepCur.
    // One step in the held direction (1 down, 0 up) at once, then on the repeat.
    void startStepping(int direction, int step);
    // A range slider moved: its label, then the range both give.
    void showRange(QLabel& label, const QSlider& moved);
    void stepOnce();
    // The slider group's step range went back to all steps (its Initialize
    // or Resized): the Model's range follows it.
    void takeSliderRange();
    void showLength(int length);
    void showSliders();
    void showBar();
    // The six labels of the status line that the key-entry hint covers.
    void showStatusLabels(bool shown);

    // The length field is applying what the user typed: the field keeps the
    // text, which the new length must not write over.
    bool applyingTypedLength_ = false;
};

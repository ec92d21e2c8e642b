#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>

class AlgClass;
class AlgGridClass;
class AlgWin;
class Button_Class;
class ButtonInOutClass;
class QLabel;
class QSlider;

// One of the window's eight block-pattern buttons; the window draws it and
// acts on its presses.
class AlgPatternButton : public CanvasControl {
public:
    AlgPatternButton(int index, AlgWin* window, QWidget* parent);
    // What the button shows; the window draws here.
    QImage Surface;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override;
    void canvasRelease(int x, int y) override;

private:
    int index_;
    AlgWin* window_;
};

// "Algorithm Edit": the wiring of the current layer's DSP algorithm, edited
// live on the keyboard. Every change goes to the keyboard at once and the
// algorithm is asked for again; the reply redraws the diagram and resets the
// switches, so the window shows what the keyboard reports. Opening puts the
// keyboard into algorithm editing of the layer and closing takes it out,
// offering to write the algorithm first when it was edited.
class AlgWin : public ViewWindow<QWidget>, public SharedWindow<AlgWin> {
    Q_OBJECT
public:
    AlgWin();
    ~AlgWin() override;

    // Opens the shared window (creating it on first use) and raises it.
    static void ShowShared();

    // True while the window adjusts its controls to a redrawn diagram: the
    // connection sliders then send nothing.
    bool GON = false;
    // Set by a first-input connection, an input or output-mode switch and a
    // block-pattern press; closing then offers the write dialog.
    bool Edited = false;
    // The block panel's backdrop.
    QPixmap GG;

    QWidget* Canvas1 = nullptr;
    AlgClass* AlgC = nullptr;
    std::array<AlgPatternButton*, 8> AlgB{};
    std::array<QWidget*, 4> Sti{};
    std::array<QWidget*, 4> Sto{};
    std::array<ButtonInOutClass*, 5> INNO{};
    std::array<ButtonInOutClass*, 4> OUTNO{};
    std::array<QLabel*, 5> Stc{};  // 4 is the one without an index, over the outputs
    std::array<QSlider*, 5> CSS0{};
    std::array<QSlider*, 5> CSS1{};
    QLabel* Stoc = nullptr;
    Button_Class* ButOK = nullptr;
    AlgGridClass* AlgGrid = nullptr;

    // Draws block-pattern button i released or pressed.
    void DrawAB(int index, bool released);
    void GETdump();

    void AlgC_SetEvent(bool b1, bool b2, bool b3);
    void AlgC_ShowMenu(int x, int block);
    void CSS_ValueChanged(int input, int index, int value);
    void INNO_ChangeValue(int index, int value);
    void OUTNO_ChangeValue(int index, int value);
    void AlgB_MouseDown(int index);
    void AlgB_MouseUp(int index, int x, int y);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showReceived(const std::array<int, 5>& inputs, const std::array<int, 4>& outputs);
    // An input switch (4 the output mode) or an output switch changed.
    void switchChanged(bool inputs, int index, int value);

    bool open_ = false;
    bool closing_ = false;
};

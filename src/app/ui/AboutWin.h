#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPixmap;

// The About window: the splash backdrop with the version, two notices and a
// list of credits that scrolls upwards without end. A passing display: a
// click in it, Esc, or losing activation closes it, and each opening starts
// afresh.
class AboutWin : public ViewWindow<QWidget>, public SharedWindow<AboutWin> {
    Q_OBJECT
public:
    AboutWin();
    static void ShowShared();

    // The area the credits scroll in, in window coordinates.
    static constexpr QRect Credlab{332, 165, 166, 138};
    // Line spacing of the credits, and the line count factor of the wrap: the
    // list starts again while its last lines are still in view.
    static constexpr int LineSpacing = 16;
    static constexpr int WrapStep = 15;

    // The credit lines: an empty line 0, then the credits.
    const QStringList& creditLines() const { return credits_; }
    // The scroll position in pixels, 0 when the window opens.
    int scrollPosition() const { return scroll_; }
    void setScrollPosition(int pixels) { scroll_ = pixels; }

    // Baseline of credit line i, in the credit area, at scroll position scroll.
    static int baseline(int line, int scroll) { return LineSpacing * line - scroll + 25; }
    // The credit area drawn over its part of backdrop at scroll position scroll.
    static QImage renderCredits(const QPixmap& backdrop, const QStringList& lines, int scroll);
    // The picture the window shows in the credit area (null before the first
    // tick).
    const QImage& creditPicture() const { return creditPicture_; }

    QTimer Timer2;
    QTimer TimerClose;

    void Timer2_Action();
    void TimerClose_Action();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Event_Open();

    QLabel* Regfff = nullptr;
    QLabel* LabCp = nullptr;
    QLabel* LabelDS = nullptr;
    QLabel* VerLab = nullptr;

    int scroll_ = 0;
    QStringList credits_;
    QImage creditPicture_;
};

/*
 * Shows one slider in a frameless window and applies its value to the opacity of a target window.
 * ShowMe sets the target and its index before it moves the slider, because the slider's signal
 * leads to Slider1_ValueChanged, which uses both. The window hides itself as soon as it is
 * deactivated.
 */
#include "performance/ui/TransWin.h"

#include "performance/Transparency.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>

TransWin::TransWin() : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TransWin"));
    resize(160, 64);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(9, 6, 100, 23);
    Slider1->setRange(Transparency::MinPercent, Transparency::MaxPercent);
    // Set before the signal is connected, as the slot writes to StaticT, which does not exist yet.
    Slider1->setValue(Transparency::MaxPercent);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTracking(true);
    connect(Slider1, &QSlider::valueChanged, this, &TransWin::Slider1_ValueChanged);

    StaticT = new QLabel(QStringLiteral("0"), this);
    StaticT->setObjectName(QStringLiteral("StaticT"));
    StaticT->setGeometry(121, 6, 34, 20);
    StaticT->setAlignment(Qt::AlignCenter);
    QFont font = StaticT->font();
    font.setPointSize(12);
    StaticT->setFont(font);
    StaticT->setStyleSheet(QStringLiteral("color: black;"));

    Event_Open();
}

void TransWin::Event_Open() { setFixedSize(160, 35); }

void TransWin::ShowMe(QWidget* window, int index)
{
    if (!Transparency::ValidIndex(index))
        return;
    FFF = window;
    PIndex = index;
    if (const int remembered = Transparency::Remembered(index); remembered > 0)
        Slider1->setValue(remembered);
    // Needed although the slot also writes the text: setValue raises no signal when the value
    // stays the same.
    StaticT->setText(Transparency::PercentText(Slider1->value()));
    show();
    raise();
    activateWindow();
}

void TransWin::Slider1_ValueChanged(int value)
{
    StaticT->setText(Transparency::PercentText(value));
    // The pointer turns null when the target is destroyed; the value is still remembered for its
    // index.
    if (FFF)
        FFF->setWindowOpacity(Transparency::Opacity(value));
    Transparency::Remember(PIndex, value);
}

bool TransWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return ViewWindow<QWidget>::event(event);
}

void TransWin::paintEvent(QPaintEvent*)
{
    // The plain box frame of a window without a title bar.
    QPainter p(this);
    p.setPen(QColor(96, 96, 96));
    // One less than the size, as drawRect reaches one pixel further with a pen of width 1.
    p.drawRect(0, 0, width() - 1, height() - 1);
}

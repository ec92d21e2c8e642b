/*
 * Drives a throughput test from a window: the ticks of a timer advance the run held in run_, and
 * its count and time texts are then copied to two labels. Start begins the run and then the timer,
 * while Stop halts the timer alone. The labels are written only in the tick, so they show what the
 * last step left. Closing halts the timer before the base class handles the event.
 */
#include "tools/ui/TestWPX.h"

#include "controls/ui/LabelClass.h"
#include "tools/ui/DeveloperControls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

LabelClass* countLabel(QWidget* parent, QRect place)
{
    auto* label = new LabelClass(parent);
    label->setGeometry(place);
    label->TextColor = Qt::white;
    label->BackColor = Qt::black;
    label->FontSize = 12;
    return label;
}

} // namespace

TestWPX::TestWPX() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    DeveloperControls::ShapeWindow(*this, "TestWPX", "Test I/O WPX", {462, 126});

    PushButton1 = DeveloperControls::button(this, "Start", {321, 31, 80, 22});
    NumS = countLabel(this, {67, 31, 192, 18});
    TimeS = countLabel(this, {67, 74, 192, 18});
    StaticText1 = DeveloperControls::label(this, "Number of wpx messages sent: ", {67, 8, 192, 20});
    StaticText2 = DeveloperControls::label(this, "Time duration: ", {67, 53, 192, 20});
    PushButton2 = DeveloperControls::button(this, "Stop", {321, 74, 80, 22});
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerPeriodMs);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

void TestWPX::ShowShared()
{
    TestWPX& window = instance();
    window.showInFront();
}

void TestWPX::PushButton1_Action()
{
    run_.Start();
    Timer1->start();
}

// The run and the labels keep the last step's values. The next press of Start goes through
// run_.Start() again.
void TestWPX::PushButton2_Action() { Timer1->stop(); }

void TestWPX::Timer1_Action()
{
    run_.Step();
    NumS->setCaption(run_.CountText());
    TimeS->setCaption(run_.TimeText());
}

void TestWPX::closeEvent(QCloseEvent* event)
{
    // No step may run between the close and the deferred delete.
    Timer1->stop();
    ViewWindow<QWidget>::closeEvent(event);
}

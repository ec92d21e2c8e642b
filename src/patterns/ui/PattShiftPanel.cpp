/*
 * Builds the step-pattern editor's widgets and links them to the Model in both directions.
 * Sliders, buttons and the length field hand their edits to the Model, and the hooks installed on
 * Model.View write steps, length, ranges and bar back into the widgets. Those hooks use the widget
 * pointers unchecked, so they are installed after the widgets exist and removed before they are
 * deleted. One timer repeats a held step button, the other takes the key-entry hint down. Signal
 * blockers and a flag keep the length field from re-applying or overwriting what is being typed.
 */
#include "patterns/ui/PattShiftPanel.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/SMSlidVClass.h"
#include "device/ProtocolNumbers.h"
#include "patterns/ui/PatGridClass.h"
#include "patterns/ui/SlidButClass.h"
#include "patterns/ui/SlidLabClass.h"
#include "patterns/ui/SliderGroupClass.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStep = PattShiftControl::StepWidth;
// What the vertical layout leaves of the panel's height to the sliders.
constexpr int kAroundSliders = 101;
// A held up or down button steps once at the press and then about three times a second.
constexpr int kRepeatMs = 300;
constexpr int kHintMs = 3000;

QFont arial(int size) { return DrawingHelpers::PixelFont(size, false); }

QFont systemFont(int size)
{
    QFont font = QApplication::font();
    font.setPixelSize(size);
    return font;
}

// The align argument gives the horizontal side alone; vertical centring is added to whatever is
// passed.
QLabel* staticText(QWidget* parent, const char* name, const QString& text, const QRect& place, const QFont& font,
                   QRgb colour, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    return label;
}

// A template because the slider, label and button rows share the member names StepSize and Cols
// but are separate classes. PatLed keeps the same settings inside its Cells and is therefore set
// up by hand.
template <typename Row>
Row* stepRow(QWidget* parent, const char* name, const QRect& place)
{
    auto* row = new Row(parent);
    row->setObjectName(QLatin1String(name));
    row->setGeometry(place);
    row->StepSize = kStep;
    row->Cols = 1;
    return row;
}

// Opens on the full range of steps; showLength later narrows it to the pattern's length. The value
// is set before the caller connects valueChanged, so building the slider does not run a handler
// whose labels do not exist yet.
QSlider* rangeSlider(QWidget* parent, const char* name, const QRect& place, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setGeometry(place);
    slider->setRange(1, PattShiftControl::MaxSteps);
    slider->setValue(value);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTracking(true);
    slider->setFocusPolicy(Qt::NoFocus);
    return slider;
}

// Range and value are set before the caller connects Change, so creating ScrollL and ScrollV
// neither sets a length nor changes the zoom.
SMSlidVClass* drawnSlider(QWidget* parent, const char* name, const QRect& place, int type, int max, int value)
{
    auto* slider = new SMSlidVClass(parent);
    slider->setObjectName(QLatin1String(name));
    slider->CntType = type;
    slider->setGeometry(place);
    slider->SetMinMax(1, max);
    slider->setValue(value);
    return slider;
}

// The length field's text as a length: a number with a fraction loses it,
// and anything that is no number counts as 0.
int typedLength(const QString& text)
{
    bool ok = false;
    // The C locale makes the decimal sign a point whatever the user's settings. The parser also
    // takes words such as "inf" and "nan", which is why the next test asks for a finite number.
    const double typed = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(typed))
        return 0;
    // The upper limit is applied while the number is still a double, because converting one too
    // large for an int is undefined. "12.7" gives 12, "-3" gives 0 and "100" gives the maximum of
    // 48.
    return typed > PattShiftControl::MaxSteps ? PattShiftControl::MaxSteps : int(std::max(typed, 0.0));
}

} // namespace

PattShiftPanel::PattShiftPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PSC"));
    buildStepRows();
    buildStatusLine();
    buildBar();

    Timer1.setInterval(kRepeatMs);
    connect(&Timer1, &QTimer::timeout, this, &PattShiftPanel::Timer1_Action);
    Timer2.setInterval(kHintMs);
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, &PattShiftPanel::Timer2_Action);

    ScrollL = drawnSlider(this, "ScrollL", QRect(24, 26, 120, 10), 1, 24, 1);
    connect(ScrollL, &SMSlidVClass::Change, this, &PattShiftPanel::ScrollL_Change);
    ScrollV = drawnSlider(this, "ScrollV", QRect(6, 70, 10, 270), 0, 11, 11);
    connect(ScrollV, &SMSlidVClass::Change, this, &PattShiftPanel::ScrollV_Change);

    installHooks();
    resize(1041, 386);
    // Qt holds back the resize event of a widget that has not been shown, so the first layout is
    // done by a direct call.
    Event_Resized();
}

PattShiftPanel::~PattShiftPanel()
{
    // The hooks capture this panel and write to its widgets, so the Model must lose them before
    // the widgets are deleted below.
    Model.View.remove(this);
    // The controls go before the Model they report to, so nothing they do
    // while going (a focus lost) can reach it.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// The rows share the left edge 24, the width 1008 and the same step width, which keeps a step's
// LED, buttons, slider and label in one column. Change these together. They start with one column
// and grow when the Model reports a length.
void PattShiftPanel::buildStepRows()
{
    PatSlid = stepRow<SliderGroupClass>(this, "PatSlid", QRect(24, 70, 1008, 271));
    PatSlid->Min = Model.PatSlid.Min;
    PatSlid->Max = Model.PatSlid.Max;
    PatSlid->SliderWd = 13;
    PatSlid->ColorBackG = QColor::fromRgb(0x000017);
    PatSlid->ColorFore = QColor::fromRgb(0xBF8B20);
    PatSlid->ColorGrid = QColor::fromRgb(0x808080);
    PatSlid->ColorGrid2 = QColor::fromRgb(0xC0C0C0);
    PatSlid->ColorBackSel = QColor::fromRgb(0x3E4146);
    connect(PatSlid, &SliderGroupClass::ValueChanged, this, &PattShiftPanel::PatSlid_ValueChanged);
    connect(PatSlid, &SliderGroupClass::MouseMoveAct, this, &PattShiftPanel::PatSlid_MouseMoveAct);

    PatLab = stepRow<SlidLabClass>(this, "PatLab", QRect(24, 352, 1008, 14));
    PatLab->TextSize = 8;

    PatLed = new PatGridClass(this);
    PatLed->setObjectName(QStringLiteral("PatLed"));
    PatLed->setGeometry(24, 40, 1008, 18);
    PatLed->Cells.StepSize = kStep;
    PatLed->Cells.Rows = 1;
    PatLed->Cells.Cols = 1;
    connect(PatLed, &PatGridClass::Click, this, &PattShiftPanel::PatLed_Click);

    LabStep = staticText(this, "LabStep", QStringLiteral("Step No."), QRect(241, 22, 46, 16), arial(11), 0xDADADA,
                         Qt::AlignRight);
    StepNC = staticText(this, "StepNC", QStringLiteral("-"), QRect(294, 22, 14, 16), arial(11), 0xDADADA);

    ButDn = stepRow<SlidButClass>(this, "ButDn", QRect(24, 342, 1008, 10));
    ButDn->Orient = 1;
    connect(ButDn, &SlidButClass::Click, this, &PattShiftPanel::ButDn_Click);
    connect(ButDn, &SlidButClass::MouseUpAct, this, &PattShiftPanel::ButDn_MouseUpAct);
    ButUp = stepRow<SlidButClass>(this, "ButUp", QRect(24, 59, 1008, 10));
    ButUp->Orient = 0;
    connect(ButUp, &SlidButClass::Click, this, &PattShiftPanel::ButUp_Click);
    connect(ButUp, &SlidButClass::MouseUpAct, this, &PattShiftPanel::ButUp_MouseUpAct);
}

void PattShiftPanel::buildStatusLine()
{
    StepVC = staticText(this, "StepVC", QStringLiteral("-"), QRect(318, 22, 30, 16), arial(11), 0xDADADA);
    Lab_Len = staticText(this, "Lab_Len", QStringLiteral("Length:"), QRect(165, 22, 46, 16), arial(11), 0xDADADA);
    StepsNum = staticText(this, "StepsNum", QStringLiteral("1"), QRect(208, 22, 28, 16), arial(11), 0xF4F4F4);
    // A QLabel has no click signal, so clicks on the length are picked up in eventFilter.
    StepsNum->installEventFilter(this);

    EditLEN = new QLineEdit(this);
    EditLEN->setObjectName(QStringLiteral("EditLEN"));
    // Placed above the visible area until StepsNum_MouseUp moves it over the length label.
    EditLEN->setGeometry(244, -30, 33, 16);
    EditLEN->setFrame(false);
    EditLEN->setFont(systemFont(11));
    EditLEN->setAlignment(Qt::AlignLeft);
    EditLEN->setStyleSheet(QStringLiteral("QLineEdit { color: #DADADA; background: #000000; }"));
    // Losing the focus reaches a line edit as an event; the filter uses it to hide the field.
    EditLEN->installEventFilter(this);
    connect(EditLEN, &QLineEdit::textChanged, this, &PattShiftPanel::EditLEN_TextChange);

    LittleArrows1 = new QWidget(this);
    LittleArrows1->setObjectName(QStringLiteral("LittleArrows1"));
    LittleArrows1->setGeometry(581, 10, 13, 23);
    for (const bool up : {true, false}) {
        auto* arrow = new QToolButton(LittleArrows1);
        arrow->setObjectName(up ? QStringLiteral("Up") : QStringLiteral("Down"));
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setGeometry(0, up ? 0 : 12, 13, 11);
        // Without a focus of their own, the arrows leave the keyboard with whichever widget had
        // it, so clicking them does not interrupt key entry.
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this,
                up ? &PattShiftPanel::LittleArrows1_Up : &PattShiftPanel::LittleArrows1_Down);
    }

    S_From = rangeSlider(this, "S_From", QRect(442, 2, 100, 16), 1);
    connect(S_From, &QSlider::valueChanged, this, &PattShiftPanel::S_From_ValueChanged);
    S_To = rangeSlider(this, "S_To", QRect(442, 22, 100, 16), PattShiftControl::MaxSteps);
    connect(S_To, &QSlider::valueChanged, this, &PattShiftPanel::S_To_ValueChanged);
    StaticText3 =
        staticText(this, "StaticText3", QStringLiteral("From Step"), QRect(372, -1, 58, 16), systemFont(11), 0xC0C0C0);
    Lab_toStep =
        staticText(this, "Lab_toStep", QStringLiteral("To Step"), QRect(372, 22, 58, 16), systemFont(11), 0xC0C0C0);
    Lab_From = staticText(this, "Lab_From", QStringLiteral("1"), QRect(542, 0, 30, 16), systemFont(10), 0xE0E0E0,
                          Qt::AlignHCenter);
    Lab_To = staticText(this, "Lab_To", QStringLiteral("48"), QRect(542, 18, 30, 16), systemFont(10), 0xE0E0E0,
                        Qt::AlignHCenter);
}

// The index i ties everything together: it selects the Model's button, the face colour, the
// FunctionType and the number ButF_Click receives. The order must therefore stay that of
// Model.ButF.
void PattShiftPanel::buildBar()
{
    struct Face {
        int r, g, b;
    };
    static constexpr std::array<Face, 6> faces{{{96, 96, 96}, {96, 96, 96}, {96, 96, 96},
                                                {96, 96, 96}, {100, 20, 50}, {96, 96, 96}}};
    for (int i = 0; i < int(ButF.size()); ++i) {
        const PattShiftControl::BarButton& b = Model.ButF[std::size_t(i)];
        auto* button = new Button_Class(this);
        button->setObjectName(QStringLiteral("ButF"));
        // "File" sits out of view above the bar: it is never used.
        button->setGeometry(b.left, i == PattShiftControl::FileBar ? -28 : 0, 60, 18);
        button->setVisible(b.visible);
        button->FunctionType = i;
        button->FontSize = 10;
        button->TextColor = Qt::white;
        button->RC = faces[std::size_t(i)].r;
        button->GC = faces[std::size_t(i)].g;
        button->BC = faces[std::size_t(i)].b;
        button->mValue = false;
        button->setFocusPolicy(Qt::NoFocus);
        button->setCaption(b.caption);
        connect(button, &Button_Class::Click, this, [this, i] { ButF_Click(i); });
        ButF[std::size_t(i)] = button;
    }

    // Waits hidden above the panel; ButF_Click moves it onto the status line when key entry is
    // switched.
    StatN = staticText(this, "StatN", QStringLiteral("Mouse over a step and press keys on the NQ4."),
                       QRect(188, -18, 333, 15), systemFont(11), 0xE5E5E5);
    StatN->hide();
}

void PattShiftPanel::installHooks()
{
    // The Model reaches the widgets through these five functions. They are installed under this
    // panel's address, the same key the destructor removes them by.
    PattShiftHooks hooks;
    hooks.ShowStep = [this](int step, int value, bool on, const QString& caption) {
        // The model keeps one step more than any row shows.
        if (step < 0 || step >= SliderGroupClass::MaxSteps)
            return;
        PatSlid->SetValue(step, value);
        // A lit LED keeps its colour; only a dark one is lit.
        if (!on)
            PatLed->SetValue(0, step, 0);
        else if (PatGridCells::Inside(0, step) && PatLed->Cells.xValue[0][std::size_t(step)] == 0)
            PatLed->SetValue(0, step, 1);
        PatLab->SetCaption(step, caption);
    };
    hooks.ShowCap = [this](const QString& number, const QString& value) {
        StepNC->setText(number);
        StepVC->setText(value);
    };
    hooks.ShowLength = [this](int length) { showLength(length); };
    hooks.ShowSliders = [this] { showSliders(); };
    hooks.ShowBar = [this] { showBar(); };
    Model.View.install(this, std::move(hooks));
}

// For example, 5 gives 60 and 10 gives 120, while the top notch 11 would give 132 and is cut to
// 127.
int PattShiftPanel::ZoomRange(int zoom) { return std::min(12 * zoom, 127); }

void PattShiftPanel::PatSlid_ValueChanged(int step, int value)
{
    // The value is stored first, so that CapStep then works on the new one.
    Model.SetValue(step, value);
    Model.CapStep(step);
}

void PattShiftPanel::PatSlid_MouseMoveAct(int step)
{
    Model.CurrentStep = step;
    Model.CapStep(step);
}

void PattShiftPanel::PatLed_Click(int, int column)
{
    // One below the minimum is the value of a step that is off: with the minimum at -127 this
    // writes -128. From there a press of the up button brings the step back at -127.
    Model.SetValue(column, Model.PatSlid.Min - 1);
    Model.CapStep(column);
}

void PattShiftPanel::ButDn_Click(int step) { startStepping(1, step); }

void PattShiftPanel::ButUp_Click(int step) { startStepping(0, step); }

// Direction and step are kept in members because the timer's later calls carry no arguments. The
// first step is taken here, so a short click moves the value by one without waiting for the timer;
// releasing the button stops the repeat.
void PattShiftPanel::startStepping(int direction, int step)
{
    Ort = direction;
    StepCur = step;
    stepOnce();
    Timer1.start();
}

void PattShiftPanel::ButDn_MouseUpAct(int) { Timer1.stop(); }

void PattShiftPanel::ButUp_MouseUpAct(int) { Timer1.stop(); }

void PattShiftPanel::Timer1_Action() { stepOnce(); }

void PattShiftPanel::stepOnce()
{
    if (StepCur < 0 || StepCur > PattShiftControl::MaxSteps)
        return;
    // Read afresh at each repeat, so a held button goes on from what the Model now holds: 5, 4, 3
    // when going down.
    const int value = Model.StepVal[std::size_t(StepCur)];
    // Down stops at the minimum, so it never turns a step off; up brings an
    // off step on at the minimum.
    if (Ort == 1 && Model.PatSlid.Min < value)
        Model.SetValue(StepCur, value - 1);
    else if (Ort == 0 && value < Model.PatSlid.Max)
        Model.SetValue(StepCur, value + 1);
    Model.CapStep(StepCur);
}

void PattShiftPanel::StepsNum_MouseUp()
{
    // Laid over the label it replaces, so the number seems to become editable in place.
    EditLEN->move(StepsNum->pos());
    {
        // Filling in the current length is not an edit; unblocked, it would run EditLEN_TextChange
        // and set the length again.
        const QSignalBlocker quiet(EditLEN);
        EditLEN->setText(StepsNum->text());
    }
    EditLEN->show();
}

// Runs at each change of the text, so a length takes effect while it is being typed: "1" followed
// by "6" sets length 1, then 16. "99" becomes 48 in the field as well, while "0" or letters empty
// the field and set length 0.
void PattShiftPanel::EditLEN_TextChange()
{
    const int length = typedLength(EditLEN->text());
    {
        // Rewriting the field is not the user's change: it must not come
        // back here.
        const QSignalBlocker quiet(EditLEN);
        if (length < 1)
            EditLEN->clear();
        else if (length == PattShiftControl::MaxSteps && EditLEN->text() != QLatin1String("48"))
            EditLEN->setText(QStringLiteral("48"));
    }
    // The earlier state is put back instead of a plain false, so a nested call cannot end the
    // protection of the call around it.
    const bool outer = applyingTypedLength_;
    applyingTypedLength_ = true;
    // The new length returns through the ShowLength hook to showLength, which sees the flag and
    // leaves the field's text alone.
    Model.SetPatLen(length < 1 ? 0 : length);
    applyingTypedLength_ = outer;
}

// There is nothing left to apply here, as the text took effect while it was typed.
void PattShiftPanel::EditLEN_LostFocus() { EditLEN->hide(); }

void PattShiftPanel::LittleArrows1_Up() { Model.ApplyFunction(PattShiftControl::OctaveUp); }

void PattShiftPanel::LittleArrows1_Down() { Model.ApplyFunction(PattShiftControl::OctaveDown); }

void PattShiftPanel::S_From_ValueChanged() { showRange(*Lab_From, *S_From); }

void PattShiftPanel::S_To_ValueChanged() { showRange(*Lab_To, *S_To); }

void PattShiftPanel::showRange(QLabel& label, const QSlider& moved)
{
    label.setText(QString::number(moved.value()));
    // Sliders count steps from 1 and the Model from 0, so 1 and 48 go in as 0 and 47. Both ends
    // are sent whichever slider moved.
    Model.SetToFrom(S_From->value() - 1, S_To->value() - 1);
}

// The Model's bar action runs for the three pattern types alone, but the Keys button goes on to
// its switch below for every type.
void PattShiftPanel::ButF_Click(int index)
{
    switch (Model.PatType) {
    case TransferType::ShiftPattern:
    case TransferType::VelocityPattern:
    case TransferType::ArpPreset: {
        // The menus open under the button's lower left corner.
        const QPoint at = ButF[std::size_t(index)]->mapToGlobal(QPoint(0, ButF[std::size_t(index)]->height()));
        Model.BarAction(index, at.x(), at.y());
        break;
    }
    default:
        break;
    }
    if (index != PattShiftControl::KeysBar)
        return;
    Button_Class& keys = *ButF[PattShiftControl::KeysBar];
    keys.SetValue(!keys.mValue);
    // The button's own state is the switch for key entry, and the Model is given a copy of it at
    // each press.
    Model.AcceptArpKey = keys.mValue;
    // The hint takes the place of the status labels, which are hidden for as long as it shows.
    StatN->move(Lab_Len->pos());
    StatN->setVisible(keys.mValue);
    showStatusLabels(!keys.mValue);
    Timer2.start();
}

// Ends the hint, not the key entry: AcceptArpKey and the button keep their state, so keys are
// still taken after the labels return.
void PattShiftPanel::Timer2_Action()
{
    showStatusLabels(true);
    StatN->hide();
}

void PattShiftPanel::showStatusLabels(bool shown)
{
    for (QLabel* label : {Lab_Len, StepNC, StepsNum, LabStep, StepVC, Lab_toStep})
        label->setVisible(shown);
}

void PattShiftPanel::ScrollL_Change(int value) { Model.SetPatLen(value); }

// A value of 3 makes the sliders run from -36 to 36. Model and widget must get the same limits,
// and both are set before the widget is initialized. takeSliderRange has to follow Initialize,
// which puts the step range back to all steps.
void PattShiftPanel::ScrollV_Change(int value)
{
    const int range = ZoomRange(value);
    Model.PatSlid.Min = -range;
    Model.PatSlid.Max = range;
    PatSlid->Min = -range;
    PatSlid->Max = range;
    PatSlid->Initialize();
    takeSliderRange();
    PatSlid->PaintMe();
}

// Only the height is shared out; widths stay. At a height of 386 the sliders get 285 and begin at
// 70, which puts the down buttons at 356 and the labels at 366. Each place is worked out from the
// one before, so the order matters.
void PattShiftPanel::Event_Resized()
{
    PatSlid->resize(PatSlid->width(), height() - kAroundSliders);
    PatSlid->Resized();
    takeSliderRange();
    ButDn->move(ButDn->x(), PatSlid->y() + PatSlid->height() + 1);
    PatLab->move(PatLab->x(), ButDn->y() + 10);
}

void PattShiftPanel::takeSliderRange()
{
    Model.PatSlid.X_From = PatSlid->X_From;
    Model.PatSlid.X_To = PatSlid->X_To;
}

// Every row must get the same number of columns, or steps would show in one row and be missing
// from another.
void PattShiftPanel::showLength(int length)
{
    PatSlid->ChangeCols(length);
    PatLed->ChangeCols(length);
    ButDn->ChangeCols(length);
    ButUp->ChangeCols(length);
    PatLab->ChangeCols(length);
    StepsNum->setText(QString::number(length));
    // An empty pattern has no step to start or end a range on.
    for (QSlider* slider : {S_From, S_To})
        slider->setRange(std::min(1, length), length);
    // setValue keeps within the range just set, so at length 0 both sliders stay at 0. Where a
    // value changes, its handler updates the label and hands the range to the Model.
    S_From->setValue(1);
    S_To->setValue(length);
    // A length that comes from elsewhere is written into the open field. One being typed is not:
    // "7.5" sets length 7, and the field would otherwise turn into "7" under the user's hands.
    if (EditLEN->isVisible() && !applyingTypedLength_) {
        const QSignalBlocker quiet(EditLEN);
        EditLEN->setText(StepsNum->text());
    }
}

// Copies from the Model to the widget, the opposite way to takeSliderRange.
void PattShiftPanel::showSliders()
{
    PatSlid->Min = Model.PatSlid.Min;
    PatSlid->Max = Model.PatSlid.Max;
    PatSlid->grmode = Model.PatSlid.grmode;
    PatSlid->SetToFrom(Model.PatSlid.X_From, Model.PatSlid.X_To);
}

void PattShiftPanel::showBar()
{
    for (int i = 0; i < int(ButF.size()); ++i) {
        const PattShiftControl::BarButton& b = Model.ButF[std::size_t(i)];
        // Only the horizontal place follows the Model; keeping y leaves the button parked above
        // the bar where it is.
        ButF[std::size_t(i)]->move(b.left, ButF[std::size_t(i)]->y());
        ButF[std::size_t(i)]->setVisible(b.visible);
    }
}

void PattShiftPanel::keyPressEvent(QKeyEvent* event)
{
    // KeyDown is tested first because calling an empty std::function throws. A key the host does
    // not use goes to QWidget, which lets it pass on to the parent.
    if (KeyDown && KeyDown(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void PattShiftPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Event_Resized();
}

bool PattShiftPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StepsNum) {
        // Taking the press is what brings its release here.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            StepsNum_MouseUp();
            return true;
        }
    } else if (watched == EditLEN && event->type() == QEvent::FocusOut) {
        // The event is not held back, so the line edit still handles its own loss of focus.
        EditLEN_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

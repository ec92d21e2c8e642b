/*
 * Builds a fixed-size window around a diagram and turns its switches, sliders and pattern buttons
 * into changes of that diagram and messages for the keyboard. Slider and switch handlers write the
 * value into the shared Alg_Fun_Module::AlgCnt, call SetAlg to lay it out again, have AlgC display
 * it, and then send the change through AlgWin_Module. Data comes back through the hooks bound at
 * the end of the constructor, which set the switches without raising their signals. AlgC's
 * SetEvent decides which controls are visible and how far the sliders reach, with GON raised so
 * that these adjustments are not sent. Enter runs on the first show and Leave on close, one call
 * of each per window.
 */
#include "algorithm/ui/AlgWin.h"

#include "algorithm/AlgControl.h"
#include "algorithm/AlgWin_Module.h"
#include "algorithm/AlgWindows.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/ui/AlgGridClass.h"
#include "algorithm/ui/AlgWinPictures.h"
#include "algorithm/ui/ButtonInOutClass.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "controls/ui/AlgClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/ui/WindowKeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>

namespace {

constexpr int Blocks = 4;
// Index of the output column in the five-element arrays, one past the last block. Loops up to
// Blocks leave it out; loops up to and including OutputColumn cover it.
constexpr int OutputColumn = 4;
// Look 100 with a white caption, 20 pixels high.
constexpr int OkButtonLook = 5;

// The block panel: it shows the window's backdrop.
class PanelCanvas : public QWidget {
public:
    // Keeps a reference to the window's pixmap, not a copy, so each paint shows whatever that
    // pixmap holds at the time. The pixmap must exist for as long as the panel can be painted.
    PanelCanvas(const QPixmap& backdrop, QWidget* parent) : QWidget(parent), backdrop_(backdrop) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, backdrop_);
    }

private:
    const QPixmap& backdrop_;
};

// "Inputs:" and "Outputs:" over the panel, white, at baseline 10.
class CaptionCanvas : public QWidget {
public:
    CaptionCanvas(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QFont font = p.font();
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(0, 10, caption_);
    }

private:
    QString caption_;
};

QLabel* whiteText(const QString& text, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(DrawingHelpers::FittedPixelFont(label->font(), text, place.width(), 11));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// With tracking on, a drag reports every value it passes and not just the last one, so each of
// them reaches CSS_ValueChanged as a separate step. The page step of 1 makes a click in the groove
// move by one connection as well.
QSlider* connectionSlider(const QString& name, const QRect& place, int maximum, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setGeometry(place);
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTracking(true);
    // The window keeps the keys: Esc, the arrows and the piano.
    slider->setFocusPolicy(Qt::NoFocus);
    return slider;
}

// The spacing is uneven (121, 119 and 121 pixels), so these positions are listed and not computed
// from a pitch like the other block columns.
constexpr int ConnectionLefts[Blocks] = {37, 158, 277, 398};

} // namespace

AlgPatternButton::AlgPatternButton(int index, AlgWin* window, QWidget* parent)
    : CanvasControl(LeftButtonOnly, parent), index_(index), window_(window)
{
}

void AlgPatternButton::paintEvent(QPaintEvent*)
{
    // The first paint finds no picture yet and has the window draw the released one. DrawAB
    // requests another update, but the surface is filled by then, so this does not repeat.
    if (Surface.isNull())
        window_->DrawAB(index_, true);
    QPainter p(this);
    p.drawImage(0, 0, Surface);
}

bool AlgPatternButton::canvasPress(int, int, bool)
{
    window_->AlgB_MouseDown(index_);
    return true;
}

// The position is passed on because the window, not the button, decides whether the release still
// counts as a click.
void AlgPatternButton::canvasRelease(int x, int y) { window_->AlgB_MouseUp(index_, x, y); }

// A sheet over the layer editor: a dialog's frame of fixed size with a close
// box alone, so that the window system offers neither minimise nor maximise.
AlgWin::AlgWin()
    : ViewWindow<QWidget>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AlgWin"));
    setWindowTitle(QStringLiteral("Algorithm Edit"));
    // Closing destroys the window, so Edited, open_ and closing_ start afresh with the next one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(640, 310);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x19, 0x1A, 0x1C));
    setPalette(palette);
    bindOpenFlag(Declaration_Module::ALG_Win);
    bindEditMenu(EditMenuCode::AlgorithmEditor);
    bindMenuBar();

    // The backdrop is finished before the panel that refers to it is created.
    GG = QPixmap(509, 175);
    Graphics_Module::PunchGroupSkin(GG);
    Canvas1 = new PanelCanvas(GG, this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(11, 9, 509, 175);

    AlgC = new AlgClass(this);
    AlgC->setObjectName(QStringLiteral("AlgC"));
    AlgC->setGeometry(33, 16, 464, 90);
    connect(AlgC, &AlgClass::SetEvent, this, &AlgWin::AlgC_SetEvent);
    connect(AlgC, &AlgClass::ShowMenu, this, &AlgWin::AlgC_ShowMenu);

    // Eight buttons at a pitch of 59 run from x = 33 to 33 + 59 * 7 + 50 = 496, which lines them
    // up under the diagram (33 to 497).
    for (int i = 0; i < AlgWin_Module::Patterns; ++i) {
        auto* button = new AlgPatternButton(i, this, this);
        button->setObjectName(QStringLiteral("AlgB%1").arg(i));
        button->setGeometry(33 + 59 * i, 113, 50, 16);
        AlgB[std::size_t(i)] = button;
    }

    for (int i = 0; i < Blocks; ++i) {
        const auto at = std::size_t(i);
        Sti[at] = new CaptionCanvas(QStringLiteral("Inputs:"), this);
        Sti[at]->setObjectName(QStringLiteral("Sti%1").arg(i));
        Sti[at]->setGeometry(39 + 120 * i, 139, 54, 16);
        Sto[at] = new CaptionCanvas(QStringLiteral("Outputs:"), this);
        Sto[at]->setObjectName(QStringLiteral("Sto%1").arg(i));
        Sto[at]->setGeometry(39 + 120 * i, 159, 54, 16);

        INNO[at] = new ButtonInOutClass(this);
        INNO[at]->setObjectName(QStringLiteral("INNO%1").arg(i));
        INNO[at]->setGeometry(92 + 120 * i, 139, 17, 12);
        OUTNO[at] = new ButtonInOutClass(this);
        OUTNO[at]->setObjectName(QStringLiteral("OUTNO%1").arg(i));
        OUTNO[at]->setGeometry(92 + 120 * i, 159, 17, 12);
        connect(INNO[at], &ButtonInOutClass::ChangeValue, this, [this, i](int v) { INNO_ChangeValue(i, v); });
        connect(OUTNO[at], &ButtonInOutClass::ChangeValue, this, [this, i](int v) { OUTNO_ChangeValue(i, v); });

        Stc[at] = whiteText(QStringLiteral("Connections:"), QRect(ConnectionLefts[i], 186, 67, 15), this);
        Stc[at]->setObjectName(QStringLiteral("Stc%1").arg(i));
        // The first block's sliders keep the range 0 to 1 for good; the 3 of the others is a
        // starting value that AlgC_SetEvent replaces with the maxima of the current diagram.
        const int maximum = i == 0 ? 1 : 3;
        CSS0[at] = connectionSlider(QStringLiteral("CSS0%1").arg(i), QRect(ConnectionLefts[i], 205, 80, 23), maximum, this);
        CSS1[at] = connectionSlider(QStringLiteral("CSS1%1").arg(i), QRect(ConnectionLefts[i], 236, 80, 23), maximum, this);
        // Until the diagram first reports its blocks, just the first block's first slider shows.
        // Second-input sliders wait for a double stage.
        CSS0[at]->setVisible(i == 0);
        CSS1[at]->hide();
    }

    Stoc = whiteText(QStringLiteral("Output Mode:"), QRect(532, 9, 76, 18), this);
    Stoc->setObjectName(QStringLiteral("Stoc"));
    INNO[OutputColumn] = new ButtonInOutClass(this);
    INNO[OutputColumn]->setObjectName(QStringLiteral("INNO4"));
    // The output mode uses the same switch class and the fifth input slot. OutMod has to be set
    // before the first paint, or the narrow count picture would be drawn on this 60-pixel control.
    INNO[OutputColumn]->OutMod = true;
    INNO[OutputColumn]->setGeometry(539, 31, 60, 12);
    connect(INNO[OutputColumn], &ButtonInOutClass::ChangeValue, this,
            [this](int v) { INNO_ChangeValue(OutputColumn, v); });
    Stc[OutputColumn] = whiteText(QStringLiteral("Connections:"), QRect(532, 51, 82, 18), this);
    Stc[OutputColumn]->setObjectName(QStringLiteral("Stc"));
    CSS0[OutputColumn] = connectionSlider(QStringLiteral("CSS04"), QRect(530, 75, 90, 23), 3, this);
    CSS1[OutputColumn] = connectionSlider(QStringLiteral("CSS14"), QRect(530, 106, 90, 23), 3, this);
    // Connected after all ten sliders have their ranges, so that setting up a range cannot arrive
    // as a change. The first argument of the handler is the input: 0 for CSS0, 1 for CSS1.
    for (int i = 0; i <= OutputColumn; ++i) {
        connect(CSS0[std::size_t(i)], &QSlider::valueChanged, this, [this, i](int v) { CSS_ValueChanged(0, i, v); });
        connect(CSS1[std::size_t(i)], &QSlider::valueChanged, this, [this, i](int v) { CSS_ValueChanged(1, i, v); });
    }

    ButOK = new Button_Class(this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setGeometry(556, 241, 52, 18);
    ButOK->FontSize = 11;
    ButOK->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ButOK->setCaption(QStringLiteral("OK"));
    connect(ButOK, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ButOK, OkButtonLook); });
    connect(ButOK, &Button_Class::Click, this, &QWidget::close);

    // Beyond the right edge: never seen, but its row is what the write
    // dialog starts from.
    AlgGrid = new AlgGridClass(this);
    AlgGrid->Setup(682, 25, 240, 0);

    // Bound last because the hooks use AlgC, the switches and AlgGrid, which must all exist by the
    // time a reply can call them.
    bindView(AlgWindows::EditWindow,
             AlgWindows::AlgWinHooks{
                 [this](const std::array<int, 5>& inputs, const std::array<int, 4>& outputs) {
                     showReceived(inputs, outputs);
                 },
                 [this] { AlgGrid->RePaint(); },
                 [this] { return AlgGrid->Row; },
             });
}

AlgWin::~AlgWin() = default;

void AlgWin::ShowShared()
{
    AlgWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

void AlgWin::GETdump() { AlgWin_Module::GETdump(); }

void AlgWin::DrawAB(int index, bool released)
{
    if (index < 0 || index >= AlgWin_Module::Patterns)
        return;
    AlgPatternButton* button = AlgB[std::size_t(index)];
    const QPixmap& face = released ? AlgWinPictures::AlgBlockUp() : AlgWinPictures::AlgBlockDn();
    // A null image has size 0 x 0, so the first call creates the surface here too. The fill is
    // needed because a new QImage starts with undefined pixels.
    if (button->Surface.size() != button->size()) {
        button->Surface = QImage(button->size(), QImage::Format_ARGB32_Premultiplied);
        button->Surface.fill(Qt::transparent);
    }
    QPainter p(&button->Surface);
    p.drawPixmap(0, 0, face);
    // The 46 x 12 pattern at (2, 2) leaves two pixels of the 50 x 16 face free on each side, so
    // the bevel stays visible. It keeps its place when pressed; only the face changes.
    p.drawPixmap(2, 2, AlgWinPictures::AlgBlockPattern(index));
    p.end();
    button->update();
}

// SetValue raises no ChangeValue, so values that came from the keyboard are not sent back to it.
// Element 4 of the inputs is the output mode.
void AlgWin::showReceived(const std::array<int, 5>& inputs, const std::array<int, 4>& outputs)
{
    for (int i = 0; i < Blocks; ++i) {
        INNO[std::size_t(i)]->SetValue(inputs[std::size_t(i)]);
        OUTNO[std::size_t(i)]->SetValue(outputs[std::size_t(i)]);
    }
    INNO[OutputColumn]->SetValue(inputs[OutputColumn]);
    AlgC->DisplayAlg();
}

// The flags tell whether columns 1 to 3 are in use; column 0 is always shown. With (false, true,
// false), columns 0 and 2 keep their controls and columns 1 and 3 are hidden.
void AlgWin::AlgC_SetEvent(bool b1, bool b2, bool b3)
{
    const AlgControl* diagram = Alg_Fun_Module::AlgCnt.get();
    if (!diagram)
        return;
    const std::array<bool, 4> block{true, b1, b2, b3};
    for (int k = 1; k < Blocks; ++k)
        INNO[std::size_t(k)]->setVisible(block[std::size_t(k)]);
    // An adjustment inside another one (a slider's range lowered under its
    // value reports the change at once) must not end the outer one's quiet.
    const bool outer = GON;
    GON = true;
    for (int k = 1; k < Blocks; ++k) {
        OUTNO[std::size_t(k)]->setVisible(block[std::size_t(k)]);
        CSS0[std::size_t(k)]->setVisible(block[std::size_t(k)]);
    }
    // A second slider needs both a double stage and a visible column: a hidden column may still
    // hold a nonzero NoIns.
    for (int k = 0; k < Blocks; ++k)
        CSS1[std::size_t(k)]->setVisible(diagram->NoIns[std::size_t(k)] != 0 && block[std::size_t(k)]);
    for (int k = 1; k < Blocks; ++k) {
        Sti[std::size_t(k)]->setVisible(block[std::size_t(k)]);
        Sto[std::size_t(k)]->setVisible(block[std::size_t(k)]);
        Stc[std::size_t(k)]->setVisible(block[std::size_t(k)]);
    }
    CSS1[OutputColumn]->setVisible(diagram->NoIns[OutputColumn] != 0);
    const std::array<int, 5> maxima = AlgWin_Module::ConnectionMaxima(*diagram);
    // Lowering a maximum below the slider's value makes Qt clamp it and report the change. A
    // slider at 3 given a maximum of 1 calls CSS_ValueChanged with 1, which stores and draws it
    // but, with GON set, does not send it.
    for (int i = 1; i <= OutputColumn; ++i) {
        CSS0[std::size_t(i)]->setMaximum(maxima[std::size_t(i)]);
        CSS1[std::size_t(i)]->setMaximum(maxima[std::size_t(i)]);
    }
    GON = outer;
}

void AlgWin::AlgC_ShowMenu(int x, int block)
{
    const QPoint origin = content().mapToGlobal(QPoint(0, 0));
    // The menu point is built in screen coordinates. With the content at (100, 200), the diagram
    // at (33, 16) and x = 50, it opens at (183, 236).
    Alg_Fun_Module::PopMenuAlgFun(block, origin.x() + AlgC->x() + x, origin.y() + AlgC->y() + 20);
    GETdump();
}

void AlgWin::CSS_ValueChanged(int input, int index, int value)
{
    // A change reported while the controls follow a redrawn diagram is no
    // edit of the user's: it is drawn, but neither sent nor counted.
    const bool adjusting = GON;
    if (input == 0 && !adjusting)
        Edited = true;
    AlgControl* diagram = Alg_Fun_Module::AlgCnt.get();
    if (!diagram)
        return;
    int& connection = diagram->ConnectIN[std::size_t(index)][std::size_t(input)];
    // connection refers into the diagram, so the old value has to be saved before it is
    // overwritten; the message is built from both.
    const int old = connection;
    connection = value;
    diagram->SetAlg();
    AlgC->DisplayAlg();
    if (adjusting)
        return;
    // Second inputs share one number range with the first ones, shifted by SecondInput.
    AlgWin_Module::SendConnectionStep(input == 0 ? index : index + AlgWin_Module::SecondInput, old, value);
}

// Unlike a slider change, a switch is sent even when there is no diagram to update. For example,
// (true, 4, 1) sets NoIns[4] and goes out as OutputMode, while (false, 2, 1) sets NoOuts[2] and
// goes out as Outputs. An output switch must have an index of 0 to 3, since NoOuts has four
// elements.
void AlgWin::switchChanged(bool inputs, int index, int value)
{
    if (inputs)
        Edited = true;
    if (AlgControl* diagram = Alg_Fun_Module::AlgCnt.get()) {
        if (inputs)
            diagram->NoIns[std::size_t(index)] = value;
        else
            diagram->NoOuts[std::size_t(index)] = value;
        diagram->SetAlg();
        AlgC->DisplayAlg();
    }
    using AlgWin_Module::Switch;
    const Switch kind = !inputs ? Switch::Outputs : index == OutputColumn ? Switch::OutputMode : Switch::Inputs;
    AlgWin_Module::SendSwitch(kind, index, value);
}

void AlgWin::INNO_ChangeValue(int index, int value) { switchChanged(true, index, value); }

void AlgWin::OUTNO_ChangeValue(int index, int value) { switchChanged(false, index, value); }

// A press changes the face and marks the edit; the pattern itself is not sent before the release.
void AlgWin::AlgB_MouseDown(int index)
{
    Edited = true;
    DrawAB(index, false);
}

void AlgWin::AlgB_MouseUp(int index, int x, int y)
{
    // Done before the position test, so that a button let go outside does not stay pressed. The
    // diagram is not touched here; only the pattern number is sent.
    DrawAB(index, true);
    const AlgPatternButton* button = AlgB[std::size_t(index)];
    // The right and bottom edges still count as inside.
    if (x < 0 || x > button->width() || y < 0 || y > button->height())
        return;
    AlgWin_Module::SendBlockPattern(index);
}

bool AlgWin::event(QEvent* event)
{
    // open_ keeps a later show of the same window from entering the edit mode twice. It is set
    // before Enter, so a show event arriving during that call is covered too.
    if (event->type() == QEvent::Show && !open_) {
        open_ = true;
        AlgWin_Module::Enter();
    }
    if (event->type() == QEvent::WindowActivate) {
        // Puts the focus on the window itself, so that keys reach keyPressEvent.
        setFocus();
        AlgWin_Module::Activated();
    }
    return ViewWindow<QWidget>::event(event);
}

void AlgWin::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        // The write dialog is still deciding; the close already under way
        // ends the window.
        event->ignore();
        return;
    }
    closing_ = true;
    // The write dialog comes before Leave, while the keyboard is still in algorithm editing.
    // closing_ is already set, so a second close request during the dialog ends in the branch
    // above.
    if (Edited)
        WriteAlg::ShowMe(AlgGrid->Row, 0);
    if (open_) {
        open_ = false;
        AlgWin_Module::Leave();
    }
    event->accept();
}

void AlgWin::keyPressEvent(QKeyEvent* event)
{
    // Esc closes, the arrows do nothing here, any other key plays.
    Win_Manage_Module::ChooserKey_Down(this, Win_Manage_Module::KeyText(*event));
    // Accepted whatever the key did, so that it is not passed on to a parent widget.
    event->accept();
}

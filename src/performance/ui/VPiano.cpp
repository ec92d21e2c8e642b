/*
 * Joins a drawn keyboard, two wheels and a few choosers into a window that sends MIDI and also
 * shows notes and controllers reported to it. Keys from GrandP become notes by adding BaseNote,
 * and notes arriving through the VPianoView hooks become keys by subtracting it. Channel,
 * velocity, chord and sustain live in other modules, so the labels for the first three are
 * refreshed whenever the window is activated. One vertical slider, Slid, serves the channel,
 * velocity and octave labels in turn, with SlidMode telling which of them it changes.
 */
#include "performance/ui/VPiano.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Chord.h"
#include "app/MacModule.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LabelClass.h"
#include "main/ui/WindowKeys.h"
#include "midi/MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "performance/Transparency.h"
#include "performance/VPianoView.h"
#include "performance/ui/GrandPiano_Class.h"
#include "performance/ui/ParameterP.h"
#include "performance/ui/TransWin.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QSlider>

namespace {

// These colours carry no alpha; QColor::fromRgb makes them opaque.
constexpr QRgb PianoBackground = 0x0B131A;
constexpr QRgb PianoLabelColour = 0xA6A6FF;
constexpr QRgb PianoChordCaption = 0xC0C0C0;
constexpr QRgb PianoButtonCaption = 0xE5E5E5;
constexpr int PianoWidth = 841;
constexpr int PianoHeight = 120;
// The keyboard leaves this much of the window's width to the wheels on its
// left and the choosers on its right: the widest chooser (the chord's, 74
// pixels 6 to the right of the keys) ends at the window's edge.
constexpr int PianoControlsWidth = 150;

// Status bytes for the first channel. Adding MIDI_CH, 0 to 15, gives the one to send: 0xB0 + 2 =
// 0xB2 is a control change on channel 3.
constexpr int PitchBend = 0xE0;
constexpr int NoteOff = 0x80;
constexpr int ControlChange = 0xB0;
constexpr int ModulationController = 1;
constexpr int SustainController = 64;
// Bends are sent with a low byte of 0 and the wheel's value as the high byte, so 64 means 64 * 128
// = 8192, the middle of the 14-bit range.
constexpr int PitchCentre = 64;
constexpr int HighestNote = 127;

// Idle makes Slid_ValueChanged ignore the slider, which ChooseWithSlider needs while it sets the
// slider up.
enum SliderMode { Idle = 0, Channel = 1, Velocity = 2, Octave = 3 };

// The label belongs to its parent, which deletes it.
QLabel* pianoLabel(QWidget* parent, const char* name, QRect geometry, int pixelSize, QRgb colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    return label;
}

QString octaveText(int octave) { return QStringLiteral(" Oct + ") + QString::number(octave); }
QString velocityText(int velocity) { return QStringLiteral("Vel.") + QString::number(velocity); }

// The transparency hotspot: a small square half shaded, the look of a
// see-through pane.
class TransparencySpot : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        const QRect box(2, 3, width() - 5, height() - 7);
        g.setPen(QColor::fromRgb(PianoLabelColour));
        g.drawRect(box);
        // Fills the left half inside the outline. At 17 x 18 the box is 12 x 11, and the filled
        // part 5 x 10.
        g.fillRect(box.adjusted(1, 1, -box.width() / 2, 0), QColor::fromRgb(PianoLabelColour));
    }
};

} // namespace

VPiano::VPiano()
    : ViewWindow<QWidget>(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("VPiano"));
    setWindowTitle(QStringLiteral("Piano"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(PianoBackground));
    setPalette(palette);
    // Equal lowest and highest heights fix the height; only the width can change, from 200 to
    // 1480.
    setMinimumSize(200, PianoHeight);
    setMaximumSize(1480, PianoHeight);
    resize(PianoWidth, PianoHeight);
    // The window takes the typed keys; the controls take none.
    setFocusPolicy(Qt::StrongFocus);

    SlidWh = new ParameterP(31, 0, 127, this);
    SlidWh->setObjectName(QStringLiteral("SlidWh"));
    SlidWh->move(10, 10);
    SlidMd = new ParameterP(30, 0, 127, this);
    SlidMd->setObjectName(QStringLiteral("SlidMd"));
    SlidMd->move(37, 10);
    // ParameterP asks for the focus in its constructor. This takes that back, so a click on a
    // wheel does not draw the typed keys away from the window.
    for (ParameterP* wheel : {SlidWh, SlidMd})
        wheel->setFocusPolicy(Qt::NoFocus);
    connect(SlidWh, &ParameterP::ValueChanged, this, &VPiano::SlidWh_ValueChanged);
    connect(SlidWh, &ParameterP::MouseUp, this, &VPiano::SlidWh_MouseUp);
    connect(SlidMd, &ParameterP::ValueChanged, this, &VPiano::SlidMd_ValueChanged);

    GrandP = new GrandPiano_Class(this);
    GrandP->setObjectName(QStringLiteral("GrandP"));
    GrandP->setGeometry(70, 8, 639, 108);
    GrandP->DragMe = true;
    connect(GrandP, &GrandPiano_Class::Key_ON, this, &VPiano::GrandP_Key_ON);
    connect(GrandP, &GrandPiano_Class::Key_OFF, this, &VPiano::GrandP_Key_OFF);

    SusBut = new Button_Class(this);
    SusBut->setObjectName(QStringLiteral("SusBut"));
    SusBut->setGeometry(718, 6, 53, 20);
    SusBut->setCaption(QStringLiteral("SUSTAIN"));
    SusBut->Style = 100;
    SusBut->RC = 21;
    SusBut->GC = 32;
    SusBut->BC = 33;
    SusBut->FontSize = 9;
    SusBut->TextColor = QColor::fromRgb(PianoButtonCaption);
    SusBut->setFocusPolicy(Qt::NoFocus);
    connect(SusBut, &Button_Class::Click, this, &VPiano::SusBut_Click);

    MIDIbox = pianoLabel(this, "MIDIbox", QRect(719, 29, 40, 13), 12, PianoLabelColour);
    MIDIbox->setToolTip(QStringLiteral("MIDI Channel"));
    LabVol = pianoLabel(this, "LabVol", QRect(719, 48, 46, 13), 12, PianoLabelColour);
    LabVol->setToolTip(QStringLiteral("Piano Note Velocity"));
    LabOct = pianoLabel(this, "LabOct", QRect(719, 65, 53, 13), 12, PianoLabelColour);
    // A QLabel has no click signal, so the window watches the mouse events of these three through
    // eventFilter.
    for (QLabel* label : {MIDIbox, LabVol, LabOct})
        label->installEventFilter(this);
    LabChor1 = pianoLabel(this, "LabChor1", QRect(724, 83, 69, 13), 11, PianoChordCaption);
    LabChor1->setText(QStringLiteral("Play Chord:"));
    LabChor1->setAlignment(Qt::AlignHCenter);

    LabChord = new LabelClass(this);
    LabChord->setObjectName(QStringLiteral("LabChord"));
    LabChord->setGeometry(719, 99, 74, 16);
    LabChord->Centered = true;
    LabChord->FontSize = 10;
    LabChord->TextColor = Qt::white;
    LabChord->ClearBack = true;
    LabChord->setCaption(QStringLiteral("NONE"));
    connect(LabChord, &LabelClass::Click, this, &VPiano::LabChord_Click);

    CTrans = new TransparencySpot(this);
    CTrans->setObjectName(QStringLiteral("CTrans"));
    CTrans->setGeometry(783, 7, 17, 18);
    CTrans->setToolTip(QStringLiteral("Window Transparency"));
    CTrans->installEventFilter(this);

    Slid = new QSlider(Qt::Vertical, this);
    Slid->setObjectName(QStringLiteral("Slid"));
    Slid->setGeometry(805, 21, 30, 82);
    // Only a starting range: ChooseWithSlider sets the proper one before the slider is shown.
    Slid->setRange(0, 100);
    Slid->setSingleStep(1);
    Slid->setPageStep(20);
    Slid->setTracking(true);
    Slid->setFocusPolicy(Qt::NoFocus);
    Slid->hide();
    Slid->installEventFilter(this);
    connect(Slid, &QSlider::valueChanged, this, &VPiano::Slid_ValueChanged);

    bindOpenFlag(Key_Piano_Module::VPiano_Win);
    // Bound after the controls are made, since the hooks use them. The wheels are moved with
    // SetValue, which raises no ValueChanged, so a value received here is not sent out again.
    bindView(VPianoView::Slot, VPianoView::Hooks{
                                   .NoteON = [this](int note) { NoteON(note); },
                                   .NoteOFF = [this](int note) { NoteOFF(note); },
                                   .SetModulation = [this](int value) { SlidMd->SetValue(value); },
                                   .SetPitch = [this](int value) { SlidWh->SetValue(value); },
                                   .ShowSustain = [this](bool on) { SusBut->SetValue(on); },
                               });
}

void VPiano::showMe()
{
    VPiano& window = openedInstance();
    window.show();
    window.raise();
    window.activateWindow();
}

// Key 0 starts as note 36, shown as octave 3. BaseNote stays a multiple of 12, because the
// keyboard starts on a C.
void VPiano::Event_Open()
{
    BaseNote = 36;
    LabOct->setText(octaveText(BaseNote / 12));
    CTrans->setVisible(MacModule::MACX);
}

// Rereads values that other code can change while this window is in the background, then takes the
// focus so that typed keys arrive here.
void VPiano::Event_Activate()
{
    LabVol->setText(velocityText(Declaration_Module::MIDIVolume));
    showChannel();
    LabChord->setCaption(ChordClass::ChordName(Declaration_Module::Chord.ChordNo));
    setFocus();
}

// The channel is held as 0 to 15 and shown as 1 to 16.
void VPiano::showChannel() { MIDIbox->setText(QStringLiteral("Chn. ") + QString::number(Key_Piano_Module::MIDI_CH + 1)); }

// A note below BaseNote gives a negative key, which the keyboard ignores: note 30 with BaseNote 36
// becomes -6. The same holds for NoteOFF.
void VPiano::NoteON(int note) { GrandP->PaintKeyDN(note - BaseNote); }
void VPiano::NoteOFF(int note) { GrandP->PaintKeyUP(note - BaseNote); }

// Key 24 with BaseNote 36 is note 60. The chord object turns that note into the notes to sound,
// and each is fired at the same velocity; the status line names only the note of the key itself.
void VPiano::GrandP_Key_ON(int key)
{
    const int note = key + BaseNote;
    const int velocity = Declaration_Module::MIDIVolume;
    for (int each : Declaration_Module::Chord.Sounded(note))
        Key_Piano_Module::FirePiano(each, velocity);
    GrandP->SetParamerStat(QStringLiteral("Play Chn: ") + QString::number(Key_Piano_Module::MIDI_CH + 1)
                           + QStringLiteral(" Key: ") + Key_Piano_Module::KEYLIST(note) + QStringLiteral(" Vel: ")
                           + QString::number(velocity));
}

// With a chord chosen, the chord object ends the notes it belongs to; otherwise a single note off
// goes out. The check drops keys beyond the MIDI range: key 100 with BaseNote 36 would be note
// 136.
void VPiano::GrandP_Key_OFF(int key)
{
    const int note = key + BaseNote;
    if (Declaration_Module::Chord.ChordNo > 0)
        Declaration_Module::Chord.EndChord(note);
    else if (note <= HighestNote)
        Key_Piano_Module::SendNote(NoteOff, note, 0);
}

// The signal carries no value. The wheel has stored the new one in Value before raising it, so it
// can be read here.
void VPiano::SlidMd_ValueChanged()
{
    const int value = SlidMd->Value;
    GrandP->SetParamerStat(QStringLiteral("Modulation: ") + QString::number(value));
    MIDI_Module::Send_CC(ControlChange + Key_Piano_Module::MIDI_CH, ModulationController, value);
}

void VPiano::SlidWh_ValueChanged()
{
    const int value = SlidWh->Value;
    GrandP->SetParamerStat(QStringLiteral("Pitch: ") + QString::number(value));
    MIDI_Module::Send_CC(PitchBend + Key_Piano_Module::MIDI_CH, 0, value);
}

void VPiano::SlidWh_MouseUp()
{
    // The pitch wheel springs back to the centre; the status keeps the
    // value last dragged to.
    SlidWh->SetValue(PitchCentre);
    // SetValue raises no signal, so the centre has to be sent here, or the receiver would stay
    // bent.
    MIDI_Module::Send_CC(PitchBend + Key_Piano_Module::MIDI_CH, 0, PitchCentre);
}

// The shared flag is flipped first, and both the message and the button follow it: 127 when on, 0
// when off.
void VPiano::SusBut_Click()
{
    using Key_Piano_Module::SUS_ON;
    SUS_ON = !SUS_ON;
    MIDI_Module::Send_CC(ControlChange + Key_Piano_Module::MIDI_CH, SustainController, SUS_ON ? 127 : 0);
    SusBut->SetValue(SUS_ON);
}

void VPiano::LabChord_Click()
{
    const QPoint corner = LabChord->mapToGlobal(QPoint(0, LabChord->height()));
    // The pop-up opens at the lower left corner of the chord label, in screen coordinates.
    const int chosen = Declaration_Module::Chord.PopMe(corner.x(), corner.y());
    // A result of 999 leaves the caption as it is. The static existing() is asked before LabChord
    // is touched, because the window may be gone by the time the pop-up returns.
    if (chosen != 999 && VPiano::existing())
        LabChord->setCaption(ChordClass::ChordName(Declaration_Module::Chord.ChordNo));
}

void VPiano::ChooseWithSlider(QLabel* label)
{
    // setRange can clamp the old value and raise valueChanged. Moving from a velocity of 100 to
    // the channel clamps it to 15, which would be stored as the new velocity if the old mode still
    // held. For the same reason each branch sets its mode last.
    SlidMode = Idle;
    if (label == MIDIbox) {
        Slid->setRange(0, 15);
        Slid->setValue(Key_Piano_Module::MIDI_CH);
        SlidMode = Channel;
    } else if (label == LabVol) {
        Slid->setRange(0, 127);
        Slid->setValue(Declaration_Module::MIDIVolume);
        SlidMode = Velocity;
    } else if (label == LabOct) {
        // Octaves 0 to 6 give a BaseNote of 0 to 72.
        Slid->setRange(0, 6);
        Slid->setValue(BaseNote / 12);
        SlidMode = Octave;
    } else {
        return;
    }
    Slid->show();
    Slid->raise();
}

// Runs while the thumb is dragged, as tracking is on, so the shared channel and velocity follow at
// once and the next key played uses them.
void VPiano::Slid_ValueChanged(int value)
{
    switch (SlidMode) {
    case Channel:
        Key_Piano_Module::MIDI_CH = value;
        showChannel();
        break;
    case Velocity:
        Declaration_Module::MIDIVolume = value;
        LabVol->setText(velocityText(value));
        break;
    case Octave:
        BaseNote = value * 12;
        LabOct->setText(octaveText(value));
        break;
    default:
        break;
    }
}

// Turning the wheel away from the user gives a positive delta and raises the channel. A step that
// would pass the end is dropped whole: index 14 with a step of 4 stays 14.
void VPiano::MIDIbox_MouseWheel(int deltaY)
{
    const int step = ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref];
    int channel = Key_Piano_Module::MIDI_CH;
    if (deltaY < 0)
        channel -= step;
    else if (deltaY > 0)
        channel += step;
    // The channel stops at 1 and 16 rather than wrapping.
    if (channel < 0 || channel > 15)
        return;
    Key_Piano_Module::MIDI_CH = channel;
    showChannel();
}

bool VPiano::Event_KeyDown(const QString& key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 27) {
        // Goes through closeEvent, which normally just hides the window.
        close();
        return true;
    }
    // An empty text counts as code 0 and ends here with the other control characters, unused.
    // Anything else is reported as used, whatever PlayNoteON makes of it.
    if (code >= 0 && code <= 31)
        return false;
    Key_Piano_Module::PlayNoteON(key);
    return true;
}

// The keyboard takes what the controls leave, and the rest is placed from its right edge. At a
// width of 841 it gets 691 and ends at 70 + 691 = 761, which puts the choosers at 767. Only x
// changes, as the height is fixed.
void VPiano::LayoutForWidth(int width)
{
    GrandP->resize(width - PianoControlsWidth, GrandP->height());
    const int right = GrandP->x() + GrandP->width();
    CTrans->move(right + 50, CTrans->y());
    Slid->move(right + 54, Slid->y());
    for (QWidget* control : {static_cast<QWidget*>(MIDIbox), static_cast<QWidget*>(LabOct),
                             static_cast<QWidget*>(LabVol), static_cast<QWidget*>(LabChor1),
                             static_cast<QWidget*>(LabChord), static_cast<QWidget*>(SusBut)})
        control->move(right + 6, control->y());
}

bool VPiano::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

// Handles the mouse for controls that have no signals of their own. Returning true ends an event
// here; returning false lets the watched control have it as well.
bool VPiano::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == MIDIbox || watched == LabVol || watched == LabOct) {
        // The press is taken so that its release arrives here.
        if (type == QEvent::MouseButtonPress)
            return true;
        if (type == QEvent::MouseButtonRelease) {
            ChooseWithSlider(static_cast<QLabel*>(watched));
            return true;
        }
        // Only the channel label answers the wheel; velocity and octave change through the slider
        // alone.
        if (type == QEvent::Wheel && watched == MIDIbox) {
            MIDIbox_MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return false;
        }
    } else if (watched == CTrans && type == QEvent::MouseButtonPress) {
        TransWin::instance().ShowMe(this, Transparency::PianoWindow);
        return false;
    } else if (watched == Slid && type == QEvent::Leave) {
        // The slider stays open until the pointer leaves it, so several values can be tried. The
        // focus then returns to the window for typed keys.
        Slid->hide();
        setFocus();
    }
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void VPiano::closeEvent(QCloseEvent* event)
{
    // A close asked by the user only hides the window, which keeps its
    // octave and wheels; the editor quitting ends it.
    if (QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

// A key that was not used is marked ignored, so that Qt can offer it further up.
void VPiano::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(Win_Manage_Module::KeyText(*event)))
        event->accept();
    else
        event->ignore();
}

void VPiano::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // The design places the controls for the opening width; every later
    // resize lays them out from the window's width.
    if (event->oldSize().isValid())
        LayoutForWidth(width());
}

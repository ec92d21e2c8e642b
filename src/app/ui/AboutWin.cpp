#include "app/ui/AboutWin.h"

#include "app/ui/App.h"
#include "controls/ui/Pictures.h"
#include "main/ui/WindowKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The credits, one role each, in their fixed order.
const char* const CreditLines[] = {
    "Program design",      "User interface",     "MIDI protocol work", "Object transfers",
    "Program editors",     "Multi editors",      "Effects editors",    "Algorithm diagrams",
    "Arpeggiator work",    "Organ-mode editor",  "Program librarian",  "Data files",
    "Speaking front end",  "Spoken feedback",    "Controller panels",  "On-screen piano",
    "Pictures",            "Documentation",      "Testing",            "Packaging",
    "Bug reports",         "Early users",        "All contributors",
};

void setColour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}

// Text sizes are in pixels: the layout is in pixels, and its texts were sized
// to fit their boxes where a point is a pixel.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& place, const char* family, int size, bool bold,
                  const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(size);
    font.setItalic(true);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColour(label, colour);
    // Clicks go through to the window, which closes on any of them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

AboutWin::AboutWin() : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(509, 359);
    setMinimumSize(64, 64);
    bindScrolling();
    credits_ << QString();

    Timer2.setInterval(120);
    connect(&Timer2, &QTimer::timeout, this, &AboutWin::Timer2_Action);
    Timer2.start();
    Regfff = makeLabel(this, "Regfff", QRect(341, 145, 61, 16), "ARIAL", 11, false, QColor(0xFB, 0xF3, 0xDB));
    Regfff->setText(QStringLiteral("Credits:"));
    LabCp = makeLabel(this, "LabCp", QRect(184, 335, 305, 16), "Arial", 12, true, QColor(0xE5, 0xE5, 0xE5));
    LabCp->setText(QStringLiteral("Free software, made by its contributors"));
    LabelDS = makeLabel(this, "LabelDS", QRect(184, 315, 306, 16), "Arial", 11, false, QColor(0xE5, 0xE5, 0xE5));
    LabelDS->setText(QStringLiteral("A sound editor and librarian for the RT9"));
    VerLab = makeLabel(this, "VerLab", QRect(9, 7, 204, 16), "System", 11, false, Qt::white);
    VerLab->setText(QStringLiteral("Ver"));
    TimerClose.setInterval(100);
    TimerClose.setSingleShot(true);
    connect(&TimerClose, &QTimer::timeout, this, &AboutWin::TimerClose_Action);

    try {
        Event_Open();
    } catch (...) {
        // The window shows with what the opening had set up.
    }
}

void AboutWin::Event_Open()
{
    scroll_ = 0;
    for (const char* line : CreditLines)
        credits_ << QLatin1String(line);
    const QPixmap& backdrop = Pictures::Splash_new();
    resize(backdrop.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
    VerLab->setText(QStringLiteral("Version ") + App::LongVersion());
    setColour(LabelDS, Qt::white);
    setColour(LabCp, Qt::white);
    LabelDS->move(LabelDS->x(), 342);
    LabCp->move(LabCp->x(), LabelDS->y() + 15);
    QFont font = LabCp->font();
    font.setBold(false);
    LabCp->setFont(font);
}

void AboutWin::ShowShared()
{
    AboutWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

QImage AboutWin::renderCredits(const QPixmap& backdrop, const QStringList& lines, int scroll)
{
    QImage picture(Credlab.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    // The lines are drawn over the part of the backdrop they cover.
    p.drawPixmap(QPoint(0, 0), backdrop, Credlab);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("ARIAL"));
    font.setPixelSize(13);
    font.setItalic(true);
    p.setFont(font);
    // The whole area is composed at once without yielding between lines: the
    // drawing takes no noticeable time, and a yield could close the window
    // in the middle of a tick.
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(10, baseline(i, scroll), lines.at(i));
    return picture;
}

void AboutWin::Timer2_Action()
{
    creditPicture_ = renderCredits(Pictures::Splash_new(), credits_, scroll_);
    update(Credlab);
    ++scroll_;
    if (scroll_ > WrapStep * (credits_.size() - 1))
        scroll_ = 0;
}

void AboutWin::TimerClose_Action() { close(); }

void AboutWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Pictures::Splash_new());
    if (!creditPicture_.isNull())
        p.drawImage(Credlab.topLeft(), creditPicture_);
}

bool AboutWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Keys then reach the window's own key handling.
        setFocus(Qt::ActiveWindowFocusReason);
    } else if (event->type() == QEvent::WindowDeactivate) {
        // Becoming active again before it fires does not stop the closing.
        TimerClose.start();
    }
    return ViewWindow<QWidget>::event(event);
}

void AboutWin::mousePressEvent(QMouseEvent* event)
{
    close();
    event->ignore();
}

void AboutWin::keyPressEvent(QKeyEvent* event)
{
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        event->ignore();
}

#include "library/ui/ProgProp.h"

#include "library/ProgPropView.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/PBarClass.h"
#include "main/Property_Module.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"
#include "model/STCollection.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

const QColor Background(0, 0, 23);
// The OK button's look among the editor's button looks.
constexpr int OkLook = 5;

QFont systemFont(int pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(pointSize);
    return font;
}

// A borderless text field on the window's dark ground that wraps its lines
// and scrolls them vertically.
QPlainTextEdit* textField(QWidget* parent, const char* name, const QRect& geometry, int pointSize, const QColor& text)
{
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(geometry);
    field->setFrameShape(QFrame::NoFrame);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field->setTabChangesFocus(true);
    field->setFont(systemFont(pointSize));
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Background);
    colours.setColor(QPalette::Text, text);
    field->setPalette(colours);
    return field;
}

Button_Class* button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                     const QColor& text)
{
    auto* b = new Button_Class(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->RC = b->GC = b->BC = 35;
    b->FontSize = 11;
    b->TextColor = text;
    b->setFocusPolicy(Qt::NoFocus);
    b->setCaption(caption);
    return b;
}

} // namespace

ProgProp::ProgProp() : ViewWindow<QDialog>(nullptr)
{
    setObjectName(QStringLiteral("ProgProp"));
    bindOpenFlag(Declaration_Module::ProgProp_Win);
    bindMenuBar();
    bindScrolling();
    bindView(ProgPropView::Follow,
             {[this](const ObjProgramClass& program, int number) { Display(program, number); }});
    setWindowTitle(QStringLiteral("Properties"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(Width, Height);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Background);
    setPalette(ground);
    setAutoFillBackground(true);

    // Children sit below the window's own menu bar where it carries one; the
    // controls keep their places and sizes whatever the window's size.
    QWidget* area = &content();

    EditF = textField(area, "EditF", QRect(321, 26, 245, 322), 11, QColor(245, 210, 10));

    ExitO = button(area, "ExitO", QStringLiteral("OK"), QRect(514, 354, 52, 18), QColor(239, 239, 239));
    connect(ExitO, &Button_Class::OpenMe, ExitO, [this] { Global_Module::Set_But_RGB(*ExitO, OkLook); });
    connect(ExitO, &Button_Class::Click, this, &QDialog::accept);

    StatCap1 = new QLabel(QStringLiteral("Used in Setups:"), area);
    StatCap1->setObjectName(QStringLiteral("StatCap1"));
    StatCap1->setGeometry(321, 3, 243, 20);
    StatCap1->setFont(systemFont(11));
    StatCap1->setStyleSheet(QStringLiteral("color: rgb(196, 168, 9);"));

    pbAR = PBarClass::UsageBar(area, QRect(16, 360, 293, 6));

    ResetB = button(area, "ResetB", QStringLiteral("Refresh"), QRect(450, 354, 52, 18), QColor(192, 192, 192));
    connect(ResetB, &Button_Class::Click, this, [this] { ResetB_Click(); });

    EditP = textField(area, "EditP", QRect(16, 51, 291, 297), 10, QColor(225, 225, 225));

    LCD = new LCDClass(area);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(16, 3, 293, 38);
    LCD->setFocusPolicy(Qt::NoFocus);
    // The number and name, then sub-category, main category and a spare
    // label below it, left to right.
    const QColor small(233, 233, 233);
    LCD->Add_Label(0, 0, 280, 20, false, 14, true, QColor(255, 255, 255));
    LCD->Add_Label(3, 21, 87, 15, false, 11, false, small);
    LCD->Add_Label(93, 21, 107, 15, false, 11, false, small);
    LCD->Add_Label(206, 21, 81, 15, false, 11, false, small);
}

ProgProp::~ProgProp() = default;

bool ProgProp::event(QEvent* event)
{
    // The window holds the keyboard focus itself, so that the shared key
    // handler sees the keys rather than a text field.
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return ViewWindow<QDialog>::event(event);
}

void ProgProp::keyPressEvent(QKeyEvent* event)
{
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        event->ignore();
}

void ProgProp::Install()
{
    static const char owner = 0;
    ProgPropView::Slot.install(&owner, {[](const ObjProgramClass& program, int number) {
        instance().Display(program, number);
    }});
}

void ProgProp::Display(const ObjProgramClass& program, int number)
{
    if (!program.OK())
        return;
    LAstChecked = number;
    STCollection zones;
    if (number > 0) {
        // The search lets nothing else run until it is done, so no other
        // request can refill the window halfway; the bar is drawn as it goes.
        Property_Module::Progress progress;
        progress.value = [this](int value) {
            pbAR->SetValue(value);
            pbAR->repaint();
        };
        progress.erase = [this] { pbAR->Reset(); };
        Property_Module::FindProgamInSetupsAtOnce(number, zones, progress);
    }
    LCD->SetCaptions(program.PropertyCaptions(number), 0, 0);
    EditF->setPlainText(ObjProgramClass::PropertyText(zones.Item.mid(0, zones.Count)));
    EditP->setPlainText(ObjProgramClass::PropertyText(program.PropertyLines()));
    ShowModal();
}

void ProgProp::ShowModal()
{
    // A request while the window runs refills it in place.
    if (modal_)
        return;
    modal_ = true;
    const QPointer<ProgProp> self(this);
    runModal();
    if (self)
        modal_ = false;
}

void ProgProp::ResetB_Click()
{
    Property_Module::ResetProgamInSetups = false;
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (LAstChecked <= 0 || !store)
        return;
    if (const ObjProgramClass* program = store->Program.find(LAstChecked))
        Display(*program, LAstChecked);
}

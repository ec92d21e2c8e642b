#include "library/ui/ProgProp.h"

#include "library/ProgPropView.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/PBarClass.h"
#include "main/Property_Module.h"
#include "model/NQ4Class.h"
#include "model/STCollection.h"

#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QPlainTextEdit* textField(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setGeometry(geometry);
    return field;
}

void caption(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
}

} // namespace

ProgProp::ProgProp() : ViewWindow<QDialog>(nullptr)
{
    setObjectName(QStringLiteral("ProgProp"));
    bindOpenFlag(Declaration_Module::ProgProp_Win);
    bindMenuBar();
    setWindowTitle(QStringLiteral("Program Properties"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 420);

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(6, 6, 288, 40);
    // The top line, then three small labels below it, left to right.
    // Light text on the dark display picture.
    const QColor text(0xE6, 0xE6, 0xE6);
    const QColor small(0xB4, 0xC8, 0xDC);
    LCD->Add_Label(0, 0, 280, 20, false, 12, true, text);
    LCD->Add_Label(3, 21, 87, 15, false, 10, false, small);
    LCD->Add_Label(93, 21, 107, 15, false, 10, false, small);
    LCD->Add_Label(206, 21, 81, 15, false, 10, false, small);

    caption(this, QStringLiteral("Used in multis:"), 6, 52);
    EditF = textField(this, "EditF", QRect(6, 70, 288, 100));
    pbAR = new PBarClass(this);
    pbAR->setObjectName(QStringLiteral("pbAR"));
    pbAR->setGeometry(6, 174, 288, 6);
    caption(this, QStringLiteral("Uses:"), 6, 186);
    EditP = textField(this, "EditP", QRect(6, 204, 288, 176));

    Refresh = new QPushButton(QStringLiteral("Refresh"), this);
    Refresh->setObjectName(QStringLiteral("Refresh"));
    Refresh->setGeometry(6, 388, 90, 24);
    connect(Refresh, &QPushButton::clicked, this, &ProgProp::Event_Refresh);
    auto* done = new QPushButton(QStringLiteral("OK"), this);
    done->setObjectName(QStringLiteral("OK"));
    done->setGeometry(204, 388, 90, 24);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

// A search for the window stops when it closes or goes.
ProgProp::~ProgProp() { Property_Module::CancelSearches(this); }

void ProgProp::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        Property_Module::CancelSearches(this);
    ViewWindow<QDialog>::hideEvent(event);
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
        Property_Module::Progress progress;
        progress.value = [this](int value) { pbAR->SetValue(value); };
        progress.erase = [this] { pbAR->Reset(); };
        progress.owner = this;
        const QPointer<ProgProp> self(this);
        Property_Module::FindProgamInSetups(number, zones, progress);
        if (!self)
            return;
    }
    LCD->SetCaptions(program.PropertyCaptions(number), 0, 0);
    EditF->setPlainText(ObjProgramClass::PropertyText(zones.Item.mid(0, zones.Count)));
    EditP->setPlainText(ObjProgramClass::PropertyText(program.PropertyLines()));
    ShowModal();
}

void ProgProp::ShowModal()
{
    // A refresh from inside the running window refills it in place.
    if (modal_)
        return;
    modal_ = true;
    const QPointer<ProgProp> self(this);
    runModal();
    if (self)
        modal_ = false;
}

void ProgProp::Event_Refresh()
{
    Property_Module::ResetProgamInSetups = false;
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (LAstChecked <= 0 || !store)
        return;
    if (const ObjProgramClass* program = store->Program.find(LAstChecked))
        Display(*program, LAstChecked);
}



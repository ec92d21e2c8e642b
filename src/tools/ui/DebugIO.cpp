#include "tools/ui/DebugIO.h"

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "controls/ui/StatClass.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "main/ui/KMAIN.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"
#include "tools/Debug_Module.h"
#include "tools/ObjectInspector.h"
#include "tools/ui/DeveloperControls.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

QLineEdit* inspectorField(QWidget* parent, QRect place, const char* text = "")
{
    auto* f = new QLineEdit(QLatin1String(text), parent);
    f->setGeometry(place);
    return f;
}

// A row longer than its field shows from its first byte, not from the end
// where setting the text leaves the cursor.
void showInspectorRow(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

constexpr int ProgramTypeCode = 138;
// The slot of an algorithm block that holds its DSP function.
constexpr int FunctionSlot = 14;
constexpr int OffsetMaximum = 10000;
constexpr int UpStep = 20;

} // namespace

DebugIO::DebugIO() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    DeveloperControls::ShapeWindow(*this, "DebugIO", "Object IO", {800, 464});

    ScrollBar1 = DeveloperControls::scrollBar(this, Qt::Vertical, {12, 11, 16, 60}, 10, 200, 100);
    BevelButton1 = DeveloperControls::button(this, "Open Obj", {50, 20, 95, 19});
    DeveloperControls::label(this, "Type", {178, 0, 37, 20});
    EType = new QComboBox(this);
    EType->setEditable(true);
    EType->setGeometry(156, 20, 80, 20);
    DeveloperControls::label(this, "Idno", {277, 0, 37, 20});
    EId = inspectorField(this, {270, 20, 68, 19}, "1");
    BevelButton2 = DeveloperControls::button(this, "Dump Obj", {395, 20, 95, 19});
    Stat = DeveloperControls::label(this, "-", {50, 51, 321, 20}, 11);
    Stat1 = DeveloperControls::label(this, "-", {395, 45, 389, 20}, 11);

    TextO = inspectorField(this, {12, 102, 768, 22});
    TextO1 = inspectorField(this, {12, 126, 768, 22});
    ScrollBO = DeveloperControls::scrollBar(this, Qt::Horizontal, {12, 147, 708, 20}, 0, OffsetMaximum, 0);
    OfsLabO = DeveloperControls::label(this, "0", {732, 147, 48, 20});
    TextP = inspectorField(this, {12, 185, 768, 22});
    TextP1 = inspectorField(this, {12, 208, 768, 22});
    ScrollP = DeveloperControls::scrollBar(this, Qt::Horizontal, {12, 229, 708, 20}, 0, OffsetMaximum, 0);
    OfsLabP = DeveloperControls::label(this, "0", {732, 229, 48, 20});

    PushButton1 = DeveloperControls::button(this, "Up", {12, 261, 80, 22});
    OKLab = DeveloperControls::label(this, "-", {115, 261, 100, 20});
    PushButton2 = DeveloperControls::button(this, "Find", {227, 261, 80, 22});
    PushButton3 = DeveloperControls::button(this, "Find", {442, 261, 80, 22});
    BevelButton3 = DeveloperControls::button(this, "Compare", {590, 261, 60, 22});
    BevelButton4 = DeveloperControls::button(this, "Untitled", {32, 348, 60, 22}, 14);
    constexpr int CapLeft[] = {156, 293, 412, 514};
    for (int i = 0; i < int(Cap.size()); ++i)
        Cap[i] = DeveloperControls::label(this, "-", {CapLeft[i], 348, 100, 20}, 14);

    // An open sent by hand is outside every reception, so nothing asks for
    // it again: the inspector itself waits, and for a bounded time.
    AnswerWait = new QTimer(this);
    AnswerWait->setSingleShot(true);
    AnswerWait->setInterval(AnswerWaitMs);
    connect(AnswerWait, &QTimer::timeout, this, [this] { AnswerWait_Action(); });

    // Attached after the design settings, so the scroll bar's first value
    // sends nothing.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int value) { ScrollBar1_ValueChanged(value); });
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(ScrollBO, &QScrollBar::valueChanged, this, [this](int value) { ScrollBO_ValueChanged(value); });
    connect(ScrollP, &QScrollBar::valueChanged, this, [this](int value) { ScrollP_ValueChanged(value); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { Search(ObjectInspector::LeadingKey(testOP_)); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { Search(ObjectInspector::InnerKey(testOP_)); });
    connect(BevelButton4, &QPushButton::clicked, this, [this] { BevelButton4_Action(); });

    bindOpenFlag(Debug_Module::DebugOb_Win, OpenWhile::ShownUntilClosed);
    bindView(ObjectInspector::View, ObjectInspector::Hooks{
        [this](const QByteArray& image) { Received(image); },
        [this](int type, int number) { Answered(type, number); },
        // A refusal names no object: it answers the open awaited.
        [this](int) { Answered(waitType_, waitNumber_); },
    });
}

void DebugIO::ShowShared()
{
    DebugIO& window = instance();
    window.showInFront();
}

bool DebugIO::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

void DebugIO::Event_Activate() { EType->setEditText(QString::number(ProgramTypeCode)); }

void DebugIO::SetOB(const QByteArray& block, int first)
{
    testOB_ = block;
    haveOB_ = true;
    showInspectorRow(TextO, ObjectInspector::HexRow(block, first));
    showInspectorRow(TextO1, ObjectInspector::RawRow(block, first));
    OfsLabO->setText(QString::number(first));
}

void DebugIO::SetPC(const QByteArray& block, int first)
{
    testOP_ = block;
    havePC_ = true;
    showInspectorRow(TextP, ObjectInspector::HexRow(block, first));
    showInspectorRow(TextP1, ObjectInspector::RawRow(block, first));
    OfsLabP->setText(QString::number(first));
}

void DebugIO::Received(const QByteArray& image)
{
    // The image shown until now becomes the comparison buffer, so the last
    // two objects received lie one above the other.
    if (haveOB_)
        SetPC(testOB_, ScrollP->value());
    SetOB(image, 0);
}

void DebugIO::Answered(int type, int number)
{
    if (!waiting_ || type != waitType_ || number != waitNumber_)
        return;
    waiting_ = false;
    AnswerWait->stop();
}

void DebugIO::AnswerWait_Action()
{
    AnswerWait->stop();
    if (!waiting_)
        return;
    waiting_ = false;
    Dialogs::receptionMessage(ObjectInspector::NoAnswerText(waitType_, waitNumber_));
}

void DebugIO::ScrollBar1_ValueChanged(int value)
{
    EType->setEditText(QString::number(value));
    BevelButton1_Action();
}

void DebugIO::BevelButton1_Action()
{
    const int type = MacModule::LeadingNumber(EType->currentText());
    const int number = MacModule::LeadingNumber(EId->text());
    if (!IOClass::TestOpenAccepts(type, number))
        return;
    IOClass* engine = ObjectModule::I_O_I.get();
    if (!engine)
        return;
    if (KMAIN* main = KMAIN::existing())
        main->StatO->setCaption(QString());
    Stat->setText(engine->Open_Object_Test(type, number));
    waiting_ = true;
    waitType_ = type;
    waitNumber_ = number;
    AnswerWait->start();
}

void DebugIO::BevelButton2_Action()
{
    const int type = MacModule::LeadingNumber(EType->currentText());
    const int number = MacModule::LeadingNumber(EId->text());
    if (type == 0 || number == 0)
        return;
    if (KMAIN* main = KMAIN::existing())
        main->StatO->setCaption(QString());
}

void DebugIO::ScrollBO_ValueChanged(int value)
{
    if (!haveOB_)
        return;
    SetOB(testOB_, value);
    OKLab->setText(ObjectInspector::AgreementText(TextO->text(), TextP->text(), false));
}

void DebugIO::ScrollP_ValueChanged(int value)
{
    if (!havePC_)
        return;
    SetPC(testOP_, value);
    OKLab->setText(ObjectInspector::AgreementText(TextO->text(), TextP->text(), true));
}

void DebugIO::PushButton1_Action()
{
    ScrollBO->setValue(ScrollBO->value() + UpStep);
    ScrollP->setValue(ScrollP->value() + UpStep);
}

void DebugIO::Search(const QByteArray& key)
{
    if (!haveOB_ || !havePC_)
        return;
    const int found = ObjectInspector::Find(testOB_, key);
    if (found >= 0)
        ScrollBO->setValue(found);
    OKLab->setText(ObjectInspector::FoundText(found));
}

void DebugIO::BevelButton4_Action()
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    AlgControl* diagram = Alg_Fun_Module::AlgCnt.get();
    const ObjProgramClass* program = store ? store->Program.find(1) : nullptr;
    // Without an image there are no block functions to read.
    if (!diagram || !program || !program->OK())
        return;
    const int a = program->get_Mod_A_Box(0, FunctionSlot);
    const int b = program->get_Mod_B_Box(0, FunctionSlot);
    const int c = program->get_Mod_C_Box(0, FunctionSlot);
    const int d = program->get_Mod_D_Box(0, FunctionSlot);
    // An algorithm number beyond the store counts as an empty algorithm.
    const ObjAlgClass* algorithm = store->Alg.find(program->FUN_Alg_Layer_ID(0));
    diagram->AlgTypeNo = algorithm ? algorithm->AlgTypeNo() : 0;
    diagram->ALGTYPECONFIG(a, b, c, d);
    for (int i = 0; i < int(Cap.size()); ++i)
        Cap[i]->setText(Alg_Fun_Module::DSPType[i][0]);
}

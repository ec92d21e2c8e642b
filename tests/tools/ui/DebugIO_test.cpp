// The object transfer inspector: opened by its command, fed by the engine
// only while open, its two panes compared and searched, "Open Obj" by the
// bytes on the virtual back end, the unanswered open reported once, and the
// block captions of stored program 1.
#include "TrafficWindowFixture.h"
#include "model/ProgramImageFixture.h"
#include "support/ScriptedSeams.h"

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "model/NQ4Class.h"
#include "tools/Debug_Module.h"
#include "tools/ObjectInspector.h"
#include "tools/ui/DebugIO.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <memory>

namespace {

constexpr int ProgramType = 138;

// Header, 5A 20 00, type and number low group first, F7: framed by hand.
QByteArray openBytes(int type, int number)
{
    QByteArray m = QByteArray::fromHex("f07d0a02005a2000");
    for (int field : {type, number})
        m.append(char(field % 128)).append(char(field / 128));
    return m.append(char(0xF7));
}

QByteArray image(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

class DebugIOTest : public TrafficWindowFixture {
protected:
    void SetUp() override
    {
        TrafficWindowFixture::SetUp();
        Model_Module::SetRT9();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
    }
    void TearDown() override
    {
        if (DebugIO* w = DebugIO::existing())
            w->close();
        TrafficWindowFixture::TearDown();
        Alg_Fun_Module::AlgCnt.reset();
        ObjectModule::I_O_I.reset();
        Declaration_Module::NQ4OBJ.reset();
        Model_Module::Model_ID = Model_Module::Family_ID = 0;
    }

    DebugIO& open() { return openWindow<DebugIO>("DebugObjectIO"); }
    // An object received and filed, as the engine hands it on: into the
    // store, and a program, multi or FX chain to the open inspector. The
    // images here are bytes of no kind's layout, which the engine itself
    // files only when laid out whole (the road tests of the reception); the
    // window shows whatever it is handed.
    static void receive(int type, int number, const QByteArray& data)
    {
        Declaration_Module::NQ4OBJ->EntryToWrite(type, number)->DATA = data;
        if (type == ProgramType || type == 155 || type == 156)
            ObjectInspector::View.run(&ObjectInspector::Hooks::SetOB, data);
    }
    static void answer(const QByteArray& message)
    {
        QByteArray block = ReplyBlock::FromMessage(message);
        ObjectModule::I_O_I->Receive(block);
    }
    static void openObject(DebugIO& w, const char* type, const char* number)
    {
        w.EType->setEditText(QLatin1String(type));
        w.EId->setText(QLatin1String(number));
        QTest::mouseClick(w.BevelButton1, Qt::LeftButton);
    }

    ScriptedDialogs dialogs;
};

TEST_F(DebugIOTest, OpensAsTheObjectWindowAndTakesObjectsOnlyWhileOpen)
{
    receive(ProgramType, 7, image(40, 1));
    DebugIO& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Object IO"));
    EXPECT_EQ(w.size(), QSize(800, 464));
    EXPECT_TRUE(Debug_Module::DebugOb_Win);
    EXPECT_TRUE(w.TextO->text().isEmpty()) << "an object received before the opening is not shown";
    EXPECT_EQ(w.EType->currentText(), QString());
    EXPECT_EQ(w.ScrollBar1->value(), 100);
    EXPECT_TRUE(backend.sent().isEmpty()) << "the type scroll bar's first value sends nothing";

    // As the store holds it.
    receive(ProgramType, 7, image(40, 2));
    const QByteArray stored = Declaration_Module::NQ4OBJ->Program.find(7)->DATA;
    EXPECT_EQ(w.TESTOB(), stored);
    EXPECT_EQ(w.TextO->text(), ObjectInspector::HexRow(stored, 0));
    EXPECT_EQ(w.TextO1->text(), ObjectInspector::RawRow(stored, 0));
    EXPECT_EQ(w.OfsLabO->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.TextP->text().isEmpty()) << "nothing to compare with yet";

    // Multis and FX chains are shown too; the image shown before moves to the
    // comparison pane. Other kinds are not shown.
    for (const int type : {155, 156}) {
        SCOPED_TRACE(type);
        const QByteArray before = w.TESTOB();
        receive(type, 3, image(30, type));
        EXPECT_NE(w.TESTOB(), before);
        EXPECT_EQ(w.TESTOP(), before);
        EXPECT_EQ(w.TextP->text(), ObjectInspector::HexRow(before, 0));
    }
    const QByteArray shown = w.TESTOB();
    receive(149, 4, image(30, 9));
    EXPECT_EQ(w.TESTOB(), shown) << "an algorithm is not shown";

    w.close();
    flushDeletes();
    EXPECT_FALSE(Debug_Module::DebugOb_Win);
    EXPECT_FALSE(ObjectInspector::View.installed());
    receive(ProgramType, 8, image(40, 3));  // reaches no window
}

TEST_F(DebugIOTest, ScrollBarsRedrawFromTheirOffsetAndComparePanes)
{
    DebugIO& w = open();
    // Before any object, moving the bars and "Up" change no pane.
    w.ScrollBO->setValue(5);
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(w.TextO->text().isEmpty());
    EXPECT_EQ(w.OfsLabO->text(), QStringLiteral("0"));
    EXPECT_EQ(w.OKLab->text(), QStringLiteral("-"));
    w.ScrollBO->setValue(0);
    w.ScrollP->setValue(0);

    // Equal in bytes 0 to 19, different at byte 30.
    QByteArray first = image(300, 4);
    QByteArray second = first;
    second[30] = char(0xEE);
    receive(ProgramType, 1, first);
    receive(ProgramType, 2, second);
    const QByteArray upper = w.TESTOB();
    w.ScrollBO->setValue(1);
    w.ScrollBO->setValue(0);
    EXPECT_EQ(w.OKLab->text(), QStringLiteral("OK"));
    w.ScrollP->setValue(1);
    w.ScrollP->setValue(0);
    EXPECT_EQ(w.OKLab->text(), QString());

    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    EXPECT_EQ(w.ScrollBO->value(), 20);
    EXPECT_EQ(w.ScrollP->value(), 20);
    EXPECT_EQ(w.TextO->text(), ObjectInspector::HexRow(upper, 20));
    EXPECT_EQ(w.OfsLabO->text(), QStringLiteral("20"));
    EXPECT_EQ(w.OfsLabP->text(), QStringLiteral("20"));
    EXPECT_EQ(w.OKLab->text(), QString()) << "the lower pane moved last: the whole rows differ";

    // A new object is drawn from 0 while the bar keeps its place.
    receive(ProgramType, 3, image(320, 5));
    EXPECT_EQ(w.OfsLabO->text(), QStringLiteral("0"));
    EXPECT_EQ(w.ScrollBO->value(), 20);
    w.ScrollBO->setValue(320 + 20);
    EXPECT_TRUE(w.TextO->text().isEmpty());
    EXPECT_TRUE(w.TextO1->text().isEmpty());
    EXPECT_EQ(w.OfsLabO->text(), QStringLiteral("340"));
}

TEST_F(DebugIOTest, FindMovesTheUpperPaneToTheComparisonBuffer)
{
    DebugIO& w = open();
    const QByteArray data = image(200, 6);
    receive(ProgramType, 1, data);
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    EXPECT_EQ(w.OKLab->text(), QStringLiteral("-")) << "no comparison buffer: no search";

    // The comparison buffer is the object received first; the one received
    // next holds it behind 33 bytes of its own.
    receive(ProgramType, 2, image(33, 7) + data);
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    EXPECT_EQ(w.OKLab->text(), QStringLiteral("Found 33"));
    EXPECT_EQ(w.ScrollBO->value(), 33);
    EXPECT_EQ(w.TextO->text(), ObjectInspector::HexRow(w.TESTOB(), 33));
    QTest::mouseClick(w.PushButton3, Qt::LeftButton);
    EXPECT_EQ(w.OKLab->text(), QStringLiteral("Found 42"));
    EXPECT_EQ(w.ScrollBO->value(), 42);

    // A key the received buffer does not hold leaves the pane where it was.
    const int before = w.ScrollBO->value();
    receive(ProgramType, 3, image(100, 8));
    receive(ProgramType, 4, image(100, 9));
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    EXPECT_EQ(w.OKLab->text(), QStringLiteral("Found -1"));
    EXPECT_EQ(w.ScrollBO->value(), before);
}

TEST_F(DebugIOTest, OpenObjSendsTheOpenAndShowsItsBytes)
{
    DebugIO& w = open();
    openObject(w, "138", "1030");
    EXPECT_EQ(backend.sent(), QList<QByteArray>{openBytes(ProgramType, 1030)});
    EXPECT_EQ(w.Stat->text(), QStringLiteral("F0  7D  0A  02  00  5A  20  00  0A  01  06  08  F7  "));

    // "Dump Obj" sends nothing.
    QTest::mouseClick(w.BevelButton2, Qt::LeftButton);
    EXPECT_EQ(backend.sent().size(), 1);

    // A field of 0, no number at all, or one the two 7-bit groups cannot
    // carry sends nothing and leaves the bytes shown.
    const struct {
        const char* type;
        const char* number;
    } refused[] = {{"138", "0"}, {"0", "5"}, {"Program", "5"}, {"138", "x1"}, {"16384", "5"},
                   {"138", "16384"}, {"-138", "5"}, {"138", "-1030"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.type) + " " + c.number);
        openObject(w, c.type, c.number);
        EXPECT_EQ(backend.sent().size(), 1);
        EXPECT_EQ(w.Stat->text(), QStringLiteral("F0  7D  0A  02  00  5A  20  00  0A  01  06  08  F7  "));
    }

    // A typed number is read by its leading digits.
    openObject(w, "156 chain", "16383 ");
    EXPECT_EQ(backend.sent().last(), openBytes(156, 16383));

    // The type scroll bar writes its value and opens at once.
    w.EId->setText(QStringLiteral("2"));
    w.ScrollBar1->setValue(155);
    EXPECT_EQ(w.EType->currentText(), QStringLiteral("155"));
    EXPECT_EQ(backend.sent().last(), openBytes(155, 2));
    w.ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(backend.sent().last(), openBytes(175, 2)) << "a click in the track moves by 20 and opens";

    // Every activation puts the program type back.
    w.EType->setEditText(QStringLiteral("99"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.EType->currentText(), QStringLiteral("138"));
}

TEST_F(DebugIOTest, AnOpenLeftUnansweredIsReportedOnceAndTheWindowKeepsWhatItShowed)
{
    DebugIO& w = open();
    receive(ProgramType, 1, image(60, 1));
    receive(ProgramType, 2, image(60, 2));
    const QString upper = w.TextO->text();
    const QString lower = w.TextP->text();

    openObject(w, "138", "1030");
    const QString sent = w.Stat->text();
    EXPECT_TRUE(w.AnswerWait->isActive()) << "the wait has an end";
    w.AnswerWait_Action();
    EXPECT_EQ(dialogs.messages, QStringList{ObjectInspector::NoAnswerText(138, 1030)});
    w.AnswerWait_Action();
    EXPECT_EQ(dialogs.messages.size(), 1) << "one message";
    EXPECT_EQ(w.Stat->text(), sent);
    EXPECT_EQ(w.TextO->text(), upper);
    EXPECT_EQ(w.TextP->text(), lower);

    // The keyboard's info of the object opened, or a refusal, is an answer;
    // the info of another object is not.
    const struct {
        const char* what;
        QByteArray reply;
        bool answers;
    } replies[] = {
        {"the info of the object", IOClass::InfoMessage(138, 1030, 500, "Warm Pad"), true},
        {"a refusal", IOClass::RefuseMessage(IOClass::NackObjectNotFound), true},
        {"the info of another object", IOClass::InfoMessage(138, 1031, 500, "Warm Pad"), false},
    };
    for (const auto& c : replies) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        openObject(w, "138", "1030");
        answer(c.reply);
        EXPECT_EQ(w.WaitingForAnswer(), !c.answers);
        w.AnswerWait_Action();
        EXPECT_EQ(dialogs.messages.size(), c.answers ? 0 : 1);
    }
}

TEST_F(DebugIOTest, TheCaptionButtonConfiguresTheDiagramFromStoredProgramOne)
{
    DebugIO& w = open();
    QTest::mouseClick(w.BevelButton4, Qt::LeftButton);
    for (QLabel* cap : w.Cap)
        EXPECT_EQ(cap->text(), QStringLiteral("-")) << "stored program 1 holds no image";

    // Layer 0 on algorithm 2000, whose pattern joins blocks A and B; block
    // functions 2 pole lowpass (A), lowpass (C) and treble (D).
    ObjProgramClass& program = *Declaration_Module::NQ4OBJ->ProgramsToWrite().find(1);
    program.DATA = ProgramImageFixture::build({.layers = 1}).image;
    program.Change_LayAlg(0, 2000);
    const int layer = ObjProgramClass::OF_Layer(0);
    program.DATA[layer + 163] = char(2);
    program.DATA[layer + 185] = char(15);
    program.DATA[layer + 229] = char(15);
    program.DATA[layer + 251] = char(45);
    Declaration_Module::NQ4OBJ->Alg.find(2000)->DATA = QByteArray::fromHex("00020000") + QByteArray(60, '\0');

    QTest::mouseClick(w.BevelButton4, Qt::LeftButton);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 1);
    QStringList captions;
    for (QLabel* cap : w.Cap)
        captions << cap->text();
    EXPECT_EQ(captions, (QStringList{"LP Freq", "LP Res", "LP Freq", "Treble"}));
}

TEST_F(DebugIOTest, Picture)
{
    DebugIO& w = open();
    receive(ProgramType, 1, QByteArray("Warm Pad").leftJustified(20, '\0') + image(400, 3));
    receive(ProgramType, 2, QByteArray("Warm Pad 2").leftJustified(20, '\0') + image(400, 3));
    openObject(w, "138", "1030");
    render(w, "DebugIO.png");
}

} // namespace

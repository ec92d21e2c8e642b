// The writes of the small stored kinds in a started editor against the
// keyboard emulator, into numbers the editor never read (a fresh data
// folder, nothing received): the object write dialog, as the pattern editors
// open it, the choosers' object menu Paste and the library panel's write-to
// each ask the keyboard what it holds under the number before they store. An
// object there is named: No stores nothing and leaves the editor's copy
// holding what the keyboard sent, Yes stores; a number the keyboard holds
// nothing under either is written without a question.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/ui/ModalRuns.h"
#include "support/ScriptedSeams.h"

#include "controls/ui/Button_Class.h"
#include "device/ui/SpoolProgress.h"
#include "library/ObjectSelect_Module.h"
#include "library/WriteObj.h"
#include "library/ui/LibControl.h"
#include "library/ui/WriteObjDialog.h"

#include <QPointer>
#include <QTreeWidget>


namespace unread_object_writes {

using namespace e2e;
using rt9emu::ObjectServer;

// An image of the kind: a name and data enough for a song to be sent.
QByteArray objectImage(int type, const QByteArray& name, int seed)
{
    return ObjectServer::makeImage(type, name, patternData(120, seed));
}

class UnreadObjectWrites : public EmulatedKeyboard {
protected:
    UnreadObjectWrites() { SpoolProgress::install(); }
    ~UnreadObjectWrites() override
    {
        SpoolProgress::uninstall();
        ObjectSelect_Module::Copy_PatVel.reset();
        ObjectSelect_Module::Copy_PatInt.reset();
        ObjectSelect_Module::Copy_FXCR.reset();
    }
    void TearDown() override { endProcess(); }

    static const StoredObject& stored(int type, int number) { return *Declaration_Module::NQ4OBJ->Entry(type, number); }

    // The object write dialog opened on image, Write pressed on number; the
    // name its row showed before the write and, where the dialog stayed,
    // after it.
    QStringList writeInDialog(int type, int number, const QByteArray& image)
    {
        QStringList rows;
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<WriteObj::Dialog*>(window);
            if (!dialog) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            const QPointer<WriteObj::Dialog> up(dialog);
            dialog->show();
            rows << dialog->BankList->topLevelItem(number - 1)->text(1);
            QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            waitFor([&] { return !WriteObj::Open || !dialogs.asked.isEmpty(); });
            settle();
            if (up && up->isVisible()) {
                rows << up->BankList->topLevelItem(number - 1)->text(1);
                QTest::mouseClick(up->CancelB, Qt::LeftButton);
            }
        };
        WriteObj::ShowMe(number, type, 0, image, QStringLiteral("Edited"));
        dialogs.onModal = nullptr;
        return rows;
    }
    // The object menu's Copy on a number both sides hold, then its Paste
    // on number; what the paste returned.
    int pasteFromMenu(int type, int number, const QByteArray& image)
    {
        const int source = number + 10;
        emulator.objects().put(type, source, image);
        Declaration_Module::NQ4OBJ->EntryToWrite(type, source)->DATA = image;
        dialogs.onModal = emulator_testing::runUntilClosed;
        {
            ScriptedMenu copy(0);
            EXPECT_EQ(ObjectSelect_Module::PopSubObjEdit(type, source, 100, 100), 1);
        }
        ScriptedMenu paste(1);
        const int result = ObjectSelect_Module::PopSubObjEdit(type, number, 100, 100);
        dialogs.onModal = nullptr;
        return result;
    }
    // A library panel of the kind with image in its buffer under 12, written
    // to number with its arrow.
    void writeFromPanel(int type, int number, const QByteArray& image)
    {
        LibControl panel;
        panel.resize(600, 465);
        panel.InitializeLib(type);
        panel.LIBOBJ->EntryToWrite(type, 12)->DATA = image;
        panel.Cur_obj_Lb = 12;
        panel.Cur_obj_Bn = number;
        dialogs.onModal = emulator_testing::runUntilClosed;
        QTest::mouseClick(panel.ButWriteTo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        dialogs.onModal = nullptr;
    }
};

// Each road and kind into three numbers: one whose occupant the user keeps
// (No), one they replace (Yes) and one free on the keyboard too.
TEST_F(UnreadObjectWrites, EachRoadAsksTheKeyboardWhatANumberNeverReadHoldsBeforeItStores)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    enum Road { Dialog, Menu, Panel };
    const struct {
        Road road;
        int type;
        const char* word;  // the kind in the question
        int number;        // kept; the next one replaced, the one after free
    } rows[] = {
        {Dialog, 163, "Shift Pattern", 1100},  {Dialog, 164, "Velocity Pattern", 1100},
        {Dialog, 168, "Arp Preset", 1100},     {Dialog, 103, "Intonation Table", 1100},
        {Dialog, 112, "Song", 1100},           {Menu, 164, "Velocity Pattern", 1200},
        {Menu, 103, "Intonation Table", 1200}, {Panel, 163, "Shift Pattern", 1300},
        {Panel, 168, "Arp Preset", 1300},
    };
    const struct {
        const char* name;
        int offset;
        bool held;  // the keyboard holds an object there
        QList<int> answers;
        bool stored;
    } answers[] = {
        {"kept", 0, true, {Dialogs::No}, false},
        {"replaced", 1, true, {Dialogs::Yes}, true},
        {"free", 2, false, {}, true},
    };
    for (const auto& row : rows) {
        for (const auto& answer : answers) {
            const int number = row.number + answer.offset;
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(row.word).arg(number).arg(answer.name).toStdString());
            const QByteArray occupant = objectImage(row.type, "Kbd " + QByteArray::number(number), number);
            if (answer.held)
                emulator.objects().put(row.type, number, occupant);
            ASSERT_FALSE(stored(row.type, number).OK());
            const QByteArray written = objectImage(row.type, "Edited", number + 7);
            dialogs.asked.clear();
            dialogs.messages.clear();
            dialogs.answers = answer.answers;

            switch (row.road) {
            case Dialog: {
                QStringList shown{QStringLiteral("(not read)")};
                if (!answer.stored)
                    shown << QStringLiteral("Kbd ") + QString::number(number);
                EXPECT_EQ(writeInDialog(row.type, number, written).join(QLatin1Char('|')).toStdString(),
                          shown.join(QLatin1Char('|')).toStdString())
                    << "the row names what the keyboard holds once asked";
                break;
            }
            case Menu: EXPECT_EQ(pasteFromMenu(row.type, number, written), answer.stored ? 2 : -1); break;
            case Panel: writeFromPanel(row.type, number, written); break;
            }

            const QString question = QStringLiteral("%1 %2 \"Kbd %2\" is stored in the keyboard, where the editor "
                                                    "had nothing listed. Replace it?")
                                         .arg(QLatin1String(row.word))
                                         .arg(number);
            EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
                      answer.held ? question.toStdString() : std::string());
            EXPECT_EQ(opened().count({row.type, number}), 1) << "the keyboard is asked once";
            const QByteArray kept = answer.stored ? written : occupant;
            EXPECT_TRUE(emulator_testing::sameBytes(ObjectServer::dataOf(row.type, held(row.type, number)),
                                                    ObjectServer::dataOf(row.type, kept)))
                << "the keyboard holds what was stored, or what it held";
            EXPECT_TRUE(emulator_testing::sameBytes(stored(row.type, number).DATA.mid(20), kept.mid(20)))
                << "and the editor's copy the same";
            EXPECT_EQ(stored(row.type, number).DisplayName().trimmed().toStdString(),
                      ObjectServer::nameOf(row.type, kept).replace('\0', "").toStdString());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        }
    }
}

} // namespace unread_object_writes

// The arpeggiator preset write dialog in a started editor against the
// keyboard emulator: "Write" sends the 31-byte store message, the keyboard
// keeps its arpeggiator settings as the preset under the name, and the
// preset read back fills the editor's store, so the next opening lists the
// name. A store the keyboard refuses keeps the preset it held, and a
// read-back whose answer never comes shows no name the editor cannot vouch
// for; each is told once.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/Wire.h"
#include "emulator/ui/ModalRuns.h"

#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "library/WriteARP.h"
#include "library/ui/ArpSelect.h"
#include "library/ui/WriteARPDialog.h"

#include <QTreeWidget>

namespace {

using namespace e2e;

constexpr int ArpPresetType = 168;

class ArpPresetWriteRoad : public EmulatedKeyboard {
protected:
    ArpPresetWriteRoad() { SpoolProgress::install(); }
    ~ArpPresetWriteRoad() override { SpoolProgress::uninstall(); }
    void SetUp() override
    {
        // The keyboard's user presets 1025 to 1029, known to the editor as a
        // reception leaves them, and the arpeggiator it plays now.
        for (int n = 1025; n <= 1029; ++n)
            emulator.objects().put(ArpPresetType, n,
                                   rt9emu::ObjectServer::makeImage(ArpPresetType, "Used " + QByteArray::number(n),
                                                                   patternData(74, n)));
        emulator.keyboard().block({2, 0, emulator.keyboard().currentChannel, 6, 0}).data = settings;
        ASSERT_NO_FATAL_FAILURE(startEditor());
        for (int n = 1025; n <= 1029; ++n) {
            stored(n).DATA = emulator.objects().get(ArpPresetType, n);
            Declaration_Module::NQ4OBJ->MarkRead(ArpPresetType, n);
        }
    }
    void TearDown() override { endProcess(); }

    static ObjArpClass& stored(int number) { return Declaration_Module::NQ4OBJ->Arp_Obj[std::size_t(number)]; }

    // Opens the dialog as the arpeggiator panel's Write button does, types
    // the number and the name and presses Write; every other modal window
    // (the read-back's progress) runs as the desktop runs it.
    void write(const char* number, const char* name)
    {
        dialogs.onModal = [&](QObject* window) {
            if (auto* dialog = qobject_cast<WriteARP::Dialog*>(window)) {
                dialog->show();
                dialog->EFT->clear();
                QTest::keyClicks(dialog->EFT, QLatin1String(number));
                dialog->NameText->clear();
                QTest::keyClicks(dialog->NameText, QLatin1String(name));
                QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            } else {
                emulator_testing::runUntilClosed(window);
            }
        };
        WriteARP::ShowMe(0, 33, QStringLiteral("Edited Arp"));
        dialogs.onModal = nullptr;
        EXPECT_FALSE(WriteARP::Open) << "the dialog closes";
        settle();
    }
    // What the preset chooser, opened from the arpeggiator editor's preset
    // display, lists in its Found and its A...Z view: number and name.
    QList<QStringList> chooserLists()
    {
        QList<QStringList> lists;
        dialogs.onModal = [&](QObject* window) {
            auto* chooser = qobject_cast<ArpSelect*>(window);
            if (!chooser)
                return;
            for (int view = 0; view < 2; ++view) {
                QStringList rows;
                QvsGridControl& grid = *chooser->ARPGrid;
                for (int r = 0; r < grid.Rows; ++r)
                    rows << QString::number(grid.ValueOfRow(r)) + QLatin1Char(' ')
                                + grid.GetCaption(grid.ValueOfRow(r), 1);
                lists << rows;
                QTest::mouseClick(chooser->ButF, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            }
            chooser->reject();
        };
        ArpEdit::showMe();
        QTest::mouseClick(ArpEdit::existing()->ArpX->aLCD, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        dialogs.onModal = nullptr;
        ArpEdit::existing()->close();
        return lists;
    }
    // The store messages the emulator took.
    QList<QByteArray> storesTaken() const
    {
        QList<QByteArray> found;
        for (const QByteArray& m : emulator.received)
            if (m.size() > 5 && m[5] == 6)
                found << m;
        return found;
    }

    const QByteArray settings = patternData(74, 9);
};

TEST_F(ArpPresetWriteRoad, TheWrittenPresetIsHeldByTheKeyboardAndReadBackUnderItsName)
{
    write("1030", "Edited Arp");

    const QByteArray header = rt9emu::wire::headerOf(emulator.model());
    EXPECT_EQ(storesTaken(), QList<QByteArray>{header + QByteArray::fromHex("06 0806 000000 11") + "Edited Arp"
                                               + QByteArray(8, '\0') + QByteArray::fromHex("f7")});
    const QByteArray expected = QByteArray("Edited Arp").leftJustified(20, '\0') + settings;
    EXPECT_EQ(emulator.objects().get(ArpPresetType, 1030), expected);
    EXPECT_EQ(stored(1030).DATA, expected) << "read back into the store";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();

    // The next opening lists it and proposes the next free number.
    dialogs.onModal = [&](QObject* window) {
        auto* dialog = qobject_cast<WriteARP::Dialog*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->BankList->topLevelItem(5)->text(1), QStringLiteral("Edited Arp"));
        EXPECT_EQ(dialog->DestID->text(), QStringLiteral("As ID# 1031"));
        dialog->reject();
    };
    WriteARP::ShowMe(0, 33, QStringLiteral("Edited Arp"));
    dialogs.onModal = nullptr;

    // The preset chooser lists it too, by number and among the names.
    const QList<QStringList> lists = chooserLists();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0], (QStringList{"1025 Used 1025", "1026 Used 1026", "1027 Used 1027", "1028 Used 1028",
                                     "1029 Used 1029", "1030 Edited Arp"}));
    EXPECT_EQ(lists[1].first(), QStringLiteral("1030 Edited Arp"));
}

TEST_F(ArpPresetWriteRoad, AStoreTheKeyboardRefusesKeepsThePresetItHeld)
{
    const struct {
        const char* name;
        const char* number;
        int preset;
        const char* told;
    } cases[] = {
        {"over a stored preset", "1027", 1027,
         "The keyboard did not store Arp Preset 1027 (the keyboard's memory is full): the arpeggiator settings are "
         "still those of the edited program."},
        {"into an empty number", "1040", 1040,
         "The keyboard did not store Arp Preset 1040 (the keyboard's memory is full): the arpeggiator settings are "
         "still those of the edited program."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray kept = stored(c.preset).DATA;
        const QByteArray keyboardKept = emulator.objects().get(ArpPresetType, c.preset);
        dialogs.messages.clear();
        emulator.faults.refuseNextStore = true;
        write(c.number, "Edited Arp");

        EXPECT_EQ(emulator.objects().get(ArpPresetType, c.preset), keyboardKept);
        EXPECT_EQ(stored(c.preset).DATA, kept);
        EXPECT_EQ(dialogs.messages.join('\n').toStdString(), c.told);
    }
}

TEST_F(ArpPresetWriteRoad, AReadBackThatNeverComesShowsNoStaleNameAndSaysSo)
{
    emulator.objects().faults.silent = true;
    // Asking once more is the user's call, answered No.
    dialogs.answers = {Dialogs::No};
    write("1028", "Edited Arp");

    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 1028 again?")});
    EXPECT_EQ(emulator.objects().get(ArpPresetType, 1028).left(20), QByteArray("Edited Arp").leftJustified(20, '\0'))
        << "the keyboard has stored it";
    EXPECT_EQ(WriteARP::StoredName(1028), QString()) << "not the old name the keyboard no longer holds";
    for (const QStringList& list : chooserLists()) {
        EXPECT_FALSE(list.join(QLatin1Char('|')).contains(QStringLiteral("1028"))) << list.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(list.size(), 4);
    }
    EXPECT_EQ(M_BAR_PN::Panel::existing(), nullptr);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "The keyboard did not send Arp Preset 1028 back; its name shows once the presets are received again.")});
}

} // namespace

// The program write dialog as the user meets it: the number it opens on, the
// number field, the category menu acting on the edited program while a typed
// name stays, the usage pane with its heading, lines, Refresh and heights,
// the arrangement kinds' Write and Cancel, what each place says as Tab
// reaches it, and its picture.
#include "device/MultiImageFixture.h"
#include "model/ProgramRefsFixture.h"
#include "program/ui/ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/PBarClass.h"
#include "files/NQ4LoadCont.h"
#include "library/ProgCont.h"
#include "library/SetupArrangeClass.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "library/ui/WritePRGDialog.h"
#include "main/Program_Banks_Module.h"
#include "main/Property_Module.h"
#include "program/ProgramViews.h"
#include "support/ScriptedSeams.h"
#include "support/SpokenFeedback.h"
#include "support/StoreChecks.h"
#include "app/ui/SpokenFocus.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using multi_image::multiImage;
using WritePRG::Window;

QByteArray programImage(const QByteArray& name, int catM = 1, int catS = 0)
{
    return ProgramRefsFixture::image({.name = name, .catM = catM, .catS = catS});
}

int selectedRow(const Window& dialog)
{
    const QList<QTreeWidgetItem*> rows = dialog.BankList->selectedItems();
    return rows.isEmpty() ? -1 : dialog.BankList->indexOfTopLevelItem(rows.first());
}

class WritePRGDialog : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        Global_Module::Bank_USER_Prg_end = 2048;
        Program_Banks_Module::CategoryPrg_M = {"Any", "Piano", "E.Piano", "Organ", "Strings", ""};
        Program_Banks_Module::CategoryPrg_S = {{}, {}, {"", "Rhodes", "Wurli", ""}, {}, {}, {}};
        Declaration_Module::NL = QStringLiteral("\n");
        Property_Module::ResetProgamInSetups = false;
        Window::Install();
        installEmptyNumberStandIn(this);
    }
    void TearDown() override
    {
        M_BAR_PNView::Slot.remove(this);
        delete Window::existing();
        WritePRG::Slot.clear();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        Property_Module::ResetProgamInSetups = false;
        ProgCont::SA.reset();
        Declaration_Module::CUR_CHANNEL = 0;
    }
    // A program the keyboard holds, as a reception leaves it.
    static void store(int number, const QByteArray& name, int catM = 1, int catS = 0)
    {
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA = programImage(name, catM, catS);
        Declaration_Module::NQ4OBJ->MarkRead(138, number);
    }
    // Opens the dialog and runs inside while it is open; false when it did
    // not run.
    bool open(int destination, int kind, const QByteArray& name, int category,
              const std::function<void(Window&)>& inside)
    {
        bool ran = false;
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<Window*>(window);
            if (!dialog)
                return;
            ran = true;
            dialog->show();
            inside(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        };
        WritePRG::ShowMe(destination, kind, name, category, 0);
        dialogs.onModal = nullptr;
        return ran;
    }

    ScriptedDialogs dialogs;
};

TEST_F(WritePRGDialog, OpensOnTheProposedNumberWithTheFrameOfThePart)
{
    for (int n = 1025; n <= 1029; ++n)
        store(n, "Used");
    // One whose copy the editor no longer takes for the keyboard's.
    Declaration_Module::NQ4OBJ->MarkUnread(138, 1029);
    const struct {
        const char* what;
        int destination;
        int kind;
        int row;
        const char* dest;
        const char* field;
    } cases[] = {
        {"kind 2, user program 1100 current", 1100, WritePRG::EditedKind, 75, "As ID# 1100", "1100"},
        {"kind 2, a factory program current", 12, WritePRG::EditedKind, 5, "As ID# 1030", "1030"},
        {"kind 987 at 1500", 1500, WritePRG::ArrangementKind, 475, "As ID# 1500", "1500"},
        {"kind 988 at 0", 0, WritePRG::LoaderKind, 0, "As ID# 1025", "1025"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(open(c.destination, c.kind, "Warm Pad", 2, [&](Window& d) {
            EXPECT_EQ(d.windowTitle(), "Save Program to the NQ4");
            EXPECT_EQ(d.size(), QSize(617, 214)) << c.what;
            EXPECT_TRUE(WritePRGView::Write_Prog_ON) << c.what;
            EXPECT_EQ(d.BankList->topLevelItemCount(), 1024);
            EXPECT_EQ(d.BankList->topLevelItem(0)->text(0), "1025");
            EXPECT_EQ(d.BankList->topLevelItem(1)->text(1), "Used");
            EXPECT_EQ(d.BankList->topLevelItem(4)->text(1), "Used");
            EXPECT_EQ(d.BankList->topLevelItem(4)->text(2), "(not read)");
            EXPECT_EQ(d.BankList->topLevelItem(5)->text(1), "(not read)");
            EXPECT_EQ(d.BankList->topLevelItem(5)->text(2), "");
            EXPECT_EQ(selectedRow(d), c.row) << c.what;
            EXPECT_EQ(d.DestID->text(), c.dest) << c.what;
            EXPECT_EQ(d.EFT->text(), c.field) << c.what;
            EXPECT_EQ(d.NameText->text(), "Warm Pad");
            EXPECT_EQ(d.CatMainMenu->currentText(), "E.Piano");
            EXPECT_TRUE(d.WriteB->isDefault());
            EXPECT_TRUE(d.MoreB->isVisibleTo(&d));
            EXPECT_TRUE(d.RefreshB->isVisibleTo(&d));
            EXPECT_FALSE(d.CatSubMenu->isVisibleTo(&d));
            EXPECT_FALSE(d.CatSubCapA->isVisibleTo(&d));
        })) << c.what;
        EXPECT_FALSE(WritePRGView::Write_Prog_ON) << c.what << ": closing clears the flag";
        EXPECT_FALSE(WritePRGView::Slot.installed()) << c.what;
    }
}

TEST_F(WritePRGDialog, WithEveryUserNumberTakenNothingIsChosenAndWriteSaysSo)
{
    for (int n = 1025; n <= 2048; ++n)
        store(n, "Taken");
    EXPECT_TRUE(open(12, WritePRG::EditedKind, "Warm Pad", 1, [&](Window& d) {
        EXPECT_EQ(selectedRow(d), -1);
        EXPECT_EQ(d.DestID->text(), "As ID# -1");
        EXPECT_TRUE(d.EFT->text().isEmpty());
        backend.clearSent();
        QTest::mouseClick(d.WriteB, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_TRUE(sysex().isEmpty()) << "nothing is stored";
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                        "Nothing was written: no number is chosen. Type or choose one from 1025 to "
                                        "2048.")});
        // A row chosen makes Write possible.
        d.BankList->setCurrentItem(d.BankList->topLevelItem(3));
        EXPECT_EQ(d.DestID->text(), "As ID# 1028");
        EXPECT_EQ(d.EFT->text(), "1028");
    }));
}

TEST_F(WritePRGDialog, TypedNumbersSelectTheirRowAndOtherTextStaysAsTypedChoosingNoNumber)
{
    EXPECT_TRUE(open(1100, WritePRG::EditedKind, "", 1, [&](Window& d) {
        d.EFT->clear();
        QTest::keyClicks(d.EFT, QStringLiteral("1300"));
        EXPECT_EQ(selectedRow(d), 275);
        EXPECT_EQ(d.DestID->text(), "As ID# 1300");
        for (const char* typed : {"1024", "2049", "abc"}) {
            d.EFT->clear();
            QTest::keyClicks(d.EFT, QLatin1String(typed));
            EXPECT_EQ(d.EFT->text(), QLatin1String(typed)) << typed;
            EXPECT_EQ(selectedRow(d), -1) << typed << " selects nothing";
            EXPECT_EQ(d.C_PrgNo, -1) << typed;
            EXPECT_EQ(d.DestID->text(), "As ID# -1") << typed;
        }
    }));
}

TEST_F(WritePRGDialog, TheCategoryMenuChangesTheEditedProgramAndAShownBlockFillsOnlyWhatWasLeftUntouched)
{
    // A common block as a reception leaves it: main category byte 5.
    edited(0).DAT_C = QByteArray::fromHex("0102030405010008090a");
    edited(0).SetCommonEXP();
    edited(0).pName = QByteArray("Edited").leftJustified(20, '\0');
    EXPECT_TRUE(open(1100, WritePRG::EditedKind, "Edited", 1, [&](Window& d) {
        d.NameText->clear();
        QTest::keyClicks(d.NameText, QStringLiteral("Typed Name"));
        backend.clearSent();
        d.CatMainMenu->setCurrentIndex(3);
        emit d.CatMainMenu->activated(3);
        EXPECT_EQ(edited(0).ProgramCatM, 4) << "the edited program takes the category";
        EXPECT_EQ(d.C_pCat, 4);
        EXPECT_FALSE(sysex().isEmpty()) << "its common block goes to the keyboard";
        EXPECT_EQ(d.NameText->text(), "Typed Name");
        EXPECT_EQ(d.CatMainMenu->currentText(), "Strings");
        EXPECT_FALSE(d.noGo_List);

        // A common block shown later, of any channel, brings the current
        // channel's program; the typed name and the chosen category stand,
        // and the edited program takes the chosen category back.
        edited(0).pName = QByteArray("From Keyboard").leftJustified(20, '\0');
        edited(0).ProgramCatM = 2;
        edited(0).ProgramCatS = 2;
        backend.clearSent();
        edited(5).Display_Common(5);
        EXPECT_EQ(d.NameText->text(), "Typed Name");
        EXPECT_EQ(d.CatMainMenu->currentText(), "Strings");
        QCoreApplication::processEvents();
        EXPECT_EQ(edited(0).ProgramCatM, 4);
        EXPECT_FALSE(sysex().isEmpty()) << "its common block goes to the keyboard again";
    }));
    // Where the musician touched neither, the block fills both.
    EXPECT_TRUE(open(1100, WritePRG::EditedKind, "Edited", 1, [&](Window& d) {
        edited(0).pName = QByteArray("From Keyboard").leftJustified(20, '\0');
        edited(0).ProgramCatM = 2;
        edited(0).ProgramCatS = 2;
        edited(5).Display_Common(5);
        EXPECT_EQ(d.NameText->text(), "From Keyboard");
        EXPECT_EQ(d.CatMainMenu->currentText(), "E.Piano");
        EXPECT_EQ(d.CatSubMenu->currentText(), "Wurli");
    }));
}

TEST_F(WritePRGDialog, TheUsagePaneListsTheMultisThatPlayTheChosenNumber)
{
    const char* names[] = {"Grand Stage", "Soft Rhodes", "Tonewheel B", "Glass Pad", "Choir Aahs", "Warm Pad",
                           "Bright Keys", "Fat Brass", "Slow Strings", "Nylon Guitar", "Analog Bass"};
    for (int i = 0; i < 11; ++i)
        store(1025 + i, names[i], 1 + i % 4, i % 3);
    auto& multis = Declaration_Module::NQ4OBJ->MultisToWrite();
    multis[1030].DATA = multiImage("Split Stage", {{.program = 7}, {.program = 9}, {.program = 1030}});
    multis[40].DATA = multiImage("Duo", {{.program = 1031}, {.program = 1030}});
    EXPECT_TRUE(open(1030, WritePRG::EditedKind, "Warm Pad", 1, [&](Window& d) {
        // The search that drives the bar runs before the dialog grows: the
        // bar lies inside it as it is then, clear of the list and buttons.
        EXPECT_TRUE(QRect(0, 0, 617, 214).contains(d.pbAR->geometry()));
        for (const QWidget* above : {static_cast<QWidget*>(d.BankList), static_cast<QWidget*>(d.WriteB),
                                     static_cast<QWidget*>(d.MoreB)})
            EXPECT_FALSE(above->geometry().intersects(d.pbAR->geometry())) << above->objectName().toStdString();
        QTest::mouseClick(d.MoreB, Qt::LeftButton);
        EXPECT_EQ(d.size(), QSize(617, 488));
        EXPECT_EQ(d.StatCap1->text(), "1030   Warm Pad is used in Setups:");
        EXPECT_EQ(d.EditF->toPlainText(), "0040  Duo:  Zone 2\n1030  Split Stage:  Zone 3\n");
        EXPECT_EQ(d.LastChecked, 1030);

        d.BankList->setCurrentItem(d.BankList->topLevelItem(6));
        EXPECT_EQ(d.StatCap1->text(), "1031   Bright Keys is used in Setups:");
        EXPECT_EQ(d.EditF->toPlainText(), "0040  Duo:  Zone 1\n");

        // The table is kept until Refresh reads the multis again.
        multis[41].DATA = multiImage("Late", {{.program = 1031}});
        d.BankList->setCurrentItem(d.BankList->topLevelItem(6));
        EXPECT_EQ(d.EditF->toPlainText(), "0040  Duo:  Zone 1\n");
        d.pbAR->Reset();
        QTest::mouseClick(d.RefreshB, Qt::LeftButton);
        EXPECT_EQ(d.EditF->toPlainText(), "0040  Duo:  Zone 1\n0041  Late:  Zone 1\n");
        EXPECT_EQ(d.pbAR->VAlue, 128) << "the rescan drove the bar";
        // The walk erases its bar when it ends. Its steps are violet columns
        // 4 pixels apart (a light top and bottom row, a darker middle), so
        // the search's last step, 128, lies at 512 inside the bar's 525.
        EXPECT_EQ(d.pbAR->geometry(), QRect(13, 206, 525, 6));
        for (int step = 1; step <= 128; ++step)
            d.pbAR->SetValue(step);
        const QImage& drawn = d.pbAR->Surface();
        const QColor light(0xA7, 0x4F, 0xFF), dark(0x80, 0x00, 0xFF);
        for (int x : {4, 5, 8, 9, 512, 513}) {
            SCOPED_TRACE(x);
            EXPECT_EQ(drawn.pixelColor(x, 0), light);
            EXPECT_EQ(drawn.pixelColor(x, 5), light);
            EXPECT_EQ(drawn.pixelColor(x, 2), dark);
        }
        for (int x : {3, 6, 7, 10, 511, 514})
            EXPECT_EQ(drawn.pixelColor(x, 2).alpha(), 0) << "no column at " << x;
        const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
        if (!folder.isEmpty())
            d.grab().save(QDir(folder).filePath(QStringLiteral("WritePRG_usage.png")));

        QTest::mouseClick(d.MoreB, Qt::LeftButton);
        EXPECT_EQ(d.size(), QSize(617, 214));
        // The bar as a search draws it before the pane shows.
        if (!folder.isEmpty()) {
            for (int step = 1; step <= 64; ++step)
                d.pbAR->SetValue(step);
            d.grab().save(QDir(folder).filePath(QStringLiteral("WritePRG_searching.png")));
        }
    }));
}

TEST_F(WritePRGDialog, TheArrangementKindsRecordOnWriteAndNothingOnCancel)
{
    for (const int kind : {WritePRG::ArrangementKind, WritePRG::LoaderKind}) {
        auto& host = kind == WritePRG::ArrangementKind ? ProgCont::SA : NQ4LoadCont::SAX;
        for (const bool write : {false, true}) {
            SCOPED_TRACE(std::to_string(kind) + (write ? " Write" : " Cancel"));
            host = std::make_shared<SetupArrangeClass>();
            host->ObjPrg[0].DATA = programImage("Old Name");
            EXPECT_TRUE(open(1500, kind, "Old Name", 1, [&](Window& d) {
                d.NameText->setText(QStringLiteral("Sixteen Letters!"));
                QTest::mouseClick(write ? d.WriteB : d.CancelB, Qt::LeftButton);
                EXPECT_FALSE(d.isVisible());
            }));
            EXPECT_EQ(host->WriteON, write);
            EXPECT_EQ(host->SetNo, write ? 1500 : 0);
            EXPECT_EQ(host->ObjPrg[0].DATA.left(20), write ? QByteArray("Sixteen Letters!").leftJustified(20, '\0')
                                                           : programImage("Old Name").left(20));
            EXPECT_TRUE(sysex().isEmpty()) << "an arrangement's write sends nothing";
        }
        host.reset();
    }
}

// The number chosen is said with the name and what the list shows beside
// it: digits typed into the field (a number the list does not hold by its
// digits alone), and the list's rows as the arrows reach them, a number the
// editor never read with "(not read)" as shown.
TEST_F(WritePRGDialog, ATypedNumberAndTheRowsTheArrowsReachAreSaidWithTheirNames)
{
    store(1100, "Warm Pad", 3);
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1101].DATA = programImage("Old Tune", 1, 0);
    Declaration_Module::NQ4OBJ->MarkUnread(138, 1101);
    SpokenFeedback speech;
    QStringList heard;
    EXPECT_TRUE(open(1100, WritePRG::EditedKind, "Warm Pad", 3, [&](Window& d) {
        const auto said = [&](const std::function<void()>& keys) {
            speech.voice.said.clear();
            keys();
            QCoreApplication::processEvents();
            SpokenFeedback::speakPending();
            heard << speech.voice.said.join(QStringLiteral(" + "));
        };
        d.EFT->setFocus(Qt::OtherFocusReason);
        said([&] {
            d.EFT->clear();
            QTest::keyClicks(d.EFT, QStringLiteral("1101"));
        });
        said([&] { QTest::keyClick(d.EFT, Qt::Key_Backspace); });
        said([&] { QTest::keyClick(d.EFT, Qt::Key_1); });
        d.BankList->setFocus(Qt::OtherFocusReason);
        said([&] { QTest::keyClick(d.BankList, Qt::Key_Up); });
        said([&] { QTest::keyClick(d.BankList, Qt::Key_Down); });
    }));
    EXPECT_EQ(heard.join(QStringLiteral(" | ")).toStdString(),
              "1101 Old Tune (not read) | 110 | 1101 Old Tune (not read) | 1100 Warm Pad Organ | 1101 Old Tune (not read)");
}

// Someone working by ear Tabs round the dialog from the number field: every
// place Tab reaches says what it is and what it holds, the category menu by
// its caption; the usage pane's list and Refresh are reached only once Usage
// has shown the pane.
TEST_F(WritePRGDialog, EveryPlaceTabReachesSaysItself)
{
    store(1100, "Warm Pad", 3);
    Declaration_Module::NQ4OBJ->MultisToWrite()[40].DATA = multiImage("Duo", {{.program = 1100}});
    SpokenFeedback speech;
    QStringList heard;
    EXPECT_TRUE(open(1100, WritePRG::EditedKind, "Warm Pad", 3, [&](Window& d) {
        const SpokenFocus spoken(d);
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        const auto round = [&] {
            QStringList said;
            d.EFT->setFocus(Qt::OtherFocusReason);
            do {
                speech.voice.said.clear();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                SpokenFeedback::speakPending();
                said << speech.voice.said.join(QStringLiteral(" + "));
            } while (QApplication::focusWidget() != d.EFT && said.size() < 20);
            return said.join(QStringLiteral(" | ")).toStdString();
        };
        heard << QString::fromStdString(round());
        QTest::keyClick(d.MoreB, Qt::Key_Space);
        ASSERT_EQ(d.size(), QSize(617, 488));
        heard << QString::fromStdString(round());
    }));
    EXPECT_EQ(heard.value(0).toStdString(),
              "1100 Warm Pad Organ | Name: Warm Pad | Cancel | Write | Category: Organ | Usage | "
              "Destination: 1100 Warm Pad Organ");
    EXPECT_EQ(heard.value(1).toStdString(),
              "1100 Warm Pad Organ | Name: Warm Pad | Cancel | Write | Category: Organ | Usage | 1100   Warm Pad is used "
              "in Setups: "
              "0040  Duo:  Zone 1 | Refresh | Destination: 1100 Warm Pad Organ");
}

} // namespace

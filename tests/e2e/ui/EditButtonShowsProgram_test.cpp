// EDIT on the main window opens the editor of the program the main window
// shows on the current channel (the organ page for an organ-mode program,
// the program common page for any other), and once the keyboard has
// answered, the editor shows that program: its name, categories and layer
// count or organ mark are the main window's. Whatever road brought the
// program there: the keyboard told at start-up which program it plays, the
// user chose it in the main window's grid, or it was chosen on the keyboard
// while a program of the other kind was being edited.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"
#include "emulator/StoredImages.h"

#include "app/Declaration_Module.h"
#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "main/ui/BankCont.h"
#include "main/ui/ChannelCon.h"
#include "organ/ui/DW6Win.h"
#include "program/ui/PrgCOMM.h"

#include <QTest>

namespace edit_button_shows_program {

using namespace e2e;
namespace images = rt9emu::images;

constexpr int Plain = 1025;
constexpr int Organ = 1026;
using images::OrganModeAt;
using images::OrganModeMarker;

images::Program storedProgram(bool organ, int layers, int catM, int catS)
{
    images::Program p = images::storedProgram(layers);
    p.common[5] = char(catM);
    p.common[6] = char(catS);
    if (organ)
        p.common[OrganModeAt] = p.organ[0] = OrganModeMarker;
    return p;
}

// What a program display shows, as one comparable text: the name, the two
// categories and the layer count or the organ mark. The main window leads
// the name with the program number and writes "Layers: n"; the program
// common page writes "Layers:n" and the organ page has no fourth caption.
struct Shown {
    QString name, category, subcategory, kind;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << '"' << s.name.toStdString() << "\" / \"" << s.category.toStdString() << "\" / \""
               << s.subcategory.toStdString() << "\" / \"" << s.kind.toStdString() << '"';
}

Shown mainWindowShows()
{
    const LCDClass& lcd = *KMAIN::existing()->BankCnt->LCD_prg;
    QString name = lcd.Caption[0];
    name.remove(0, name.indexOf(QLatin1String("   ")) + 3);
    QString kind = lcd.Caption[3];
    kind.replace(QLatin1String("Layers: "), QLatin1String("Layers:"));
    return {name, lcd.Caption[1], lcd.Caption[2], kind};
}

bool shown(QWidget* window) { return window && window->isVisible(); }

// The editor EDIT opened, and what it shows; nothing when neither is shown.
std::optional<Shown> editorShows()
{
    if (shown(PrgCOMM::existing())) {
        const LCDClass& lcd = *PrgCOMM::existing()->LCD;
        return Shown{lcd.Caption[0], lcd.Caption[1], lcd.Caption[2], lcd.Caption[3]};
    }
    if (shown(DW6Win::existing())) {
        const LCDClass& lcd = *DW6Win::existing()->LCD;
        return Shown{lcd.Caption[0], lcd.Caption[1], lcd.Caption[2], QStringLiteral("-DW6-")};
    }
    return std::nullopt;
}

class EditButtonShowsProgram : public EmulatedKeyboard {
protected:
    // The keyboard holds a standard program with two layers and an
    // organ-mode program as user programs 1025 and 1026, plays number on
    // channel 1 and has it in that channel's edit buffer.
    void keyboardPlays(int number)
    {
        emulator.putProgram(Plain, "Grand Stage", storedProgram(false, 2, 1, 2));
        emulator.putProgram(Organ, "Tonewheel", storedProgram(true, 1, 3, 1));
        emulator.keyboard().currentProgram[0] = number;
        emulator.keyboard().load(number, 0);
    }

    // The user picks number on the keyboard itself: it takes the program
    // into the channel's edit buffer and reports the bank select and the
    // program change.
    void chooseOnTheKeyboard(int number)
    {
        emulator.keyboard().currentProgram[0] = number;
        emulator.keyboard().load(number, 0);
        const int index = number - 1;
        emulator.sendUnsolicited(QByteArray::fromHex("b020") + char(index / 128));
        emulator.sendUnsolicited(QByteArray::fromHex("c0") + char(index % 128));
        ASSERT_TRUE(waitFor([number] { return Declaration_Module::CUR_Prg[0] == number; }));
        settle();
    }

    static void chooseInTheGrid(int number)
    {
        emit KMAIN::existing()->BankCnt->PRGGrid->ValueChanged(number, 0);
        settle();
    }

    // EDIT clicked, which makes the main window the active one first, and
    // the keyboard's answers to what the editor asks then taken.
    void clickEdit()
    {
        QApplication::setActiveWindow(KMAIN::existing());
        settle();
        Button_Class* edit = KMAIN::existing()->BankCnt->ButEDIT;
        const int before = int(emulator.replied.size());
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_TRUE(waitFor([&] { return int(emulator.replied.size()) > before; })) << "nothing was asked";
        // The answers lead to further requests; let them all play out.
        int seen = -1;
        while (seen != int(emulator.replied.size())) {
            seen = int(emulator.replied.size());
            QTest::qWait(100);
            settle();
        }
    }

    static void closeEditors()
    {
        for (QWidget* window : {static_cast<QWidget*>(PrgCOMM::existing()), static_cast<QWidget*>(DW6Win::existing())})
            if (window)
                window->close();
        settle();
    }
};

TEST_F(EditButtonShowsProgram, TheEditorOpenedShowsWhatTheMainWindowShows)
{
    enum class Road { StartUp, Grid, Keyboard };
    const struct {
        const char* name;
        int number;
        Road road;
    } rows[] = {
        {"a standard program the keyboard plays at start-up", Plain, Road::StartUp},
        {"an organ program the keyboard plays at start-up", Organ, Road::StartUp},
        {"a standard program chosen in the grid after the organ program was edited", Plain, Road::Grid},
        {"an organ program chosen in the grid after the standard program was edited", Organ, Road::Grid},
        {"a standard program chosen on the keyboard while the organ program was edited", Plain, Road::Keyboard},
        {"an organ program chosen on the keyboard while the standard program was edited", Organ, Road::Keyboard},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int other = row.number == Plain ? Organ : Plain;
        keyboardPlays(row.road == Road::StartUp ? row.number : other);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor's own copies of the keyboard's programs.
        ASSERT_EQ(receiveRange("ReceiveProgramBank", 2, [](int) {}, Plain), Plain);
        if (row.road != Road::StartUp) {
            // The other program edited first; for the keyboard road its
            // editor stays open while the program changes on the keyboard.
            ASSERT_NO_FATAL_FAILURE(clickEdit());
            ASSERT_TRUE(editorShows().has_value());
            if (row.road == Road::Grid) {
                closeEditors();
                chooseInTheGrid(row.number);
            } else {
                ASSERT_NO_FATAL_FAILURE(chooseOnTheKeyboard(row.number));
            }
        }
        ASSERT_EQ(KMAIN::existing()->BankCnt->LCD_prg->Caption[0].left(4), QString::number(row.number));

        ASSERT_NO_FATAL_FAILURE(clickEdit());
        const bool organ = row.number == Organ;
        // A loaded machine may still be on its way to the editor of the
        // program's kind: the checks below tell what it ends with.
        static_cast<void>(waitFor([&] {
            return shown(organ ? static_cast<QWidget*>(DW6Win::existing()) : PrgCOMM::existing())
                && editorShows() == std::optional<Shown>(mainWindowShows());
        }));
        EXPECT_EQ(shown(DW6Win::existing()), organ);
        EXPECT_EQ(shown(PrgCOMM::existing()), !organ);
        EXPECT_EQ(editorShows(), std::optional<Shown>(mainWindowShows()));
        EXPECT_EQ(mainWindowShows(), (organ ? Shown{"Tonewheel", "CLAV", "Clavier", "-DW6-"}
                                            : Shown{"Grand Stage", "PIANO", "Japanese", "Layers:2"}));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

        quitEditor();
        endProcess();
        emulator.received.clear();
    }
}

// The editor and the main window show the keyboard's edit buffer, which is
// what the keyboard plays and what every edit changes, also where it differs
// from the editor's copy of the program: the main window marks it as not
// that copy.
TEST_F(EditButtonShowsProgram, TheEditorShowsTheKeyboardsEditBufferWhereTheCopiesDiffer)
{
    keyboardPlays(Plain);
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_EQ(receiveRange("ReceiveProgramBank", 2, [](int) {}, Plain), Plain);
    // Edited on the keyboard and not written: the edit buffer holds another
    // name and a third layer.
    emulator.keyboard().setLayerCount(0, 0, 3);
    emulator.keyboard().block({2, 0, 0, 1, 2}).data = QByteArray(318, '\0');
    emulator.keyboard().block({2, 0, 0, 0, 0}).name = QByteArray("Grand Edited").leftJustified(20, '\0');
    emulator.keyboard().block({2, 0, 0, 0, 0}).data[35] = 3;

    ASSERT_NO_FATAL_FAILURE(clickEdit());
    const Shown edited{"Grand Edited", "PIANO", "Japanese", "Layers:3"};
    static_cast<void>(waitFor([&] { return editorShows() == std::optional<Shown>(edited); }));
    EXPECT_EQ(editorShows(), edited);
    EXPECT_EQ(mainWindowShows(), (Shown{"Grand Edited *", "PIANO", "Japanese", "Layers:3"}));
    EXPECT_EQ(KMAIN::existing()->BankCnt->SETCHANNEL->ChanBut[0]->Caption(), "01:  1025   Grand Edited *");
}

} // namespace edit_button_shows_program

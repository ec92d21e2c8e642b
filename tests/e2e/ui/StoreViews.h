// A started editor against the keyboard emulator, driven as a user drives the
// bank browser's lists with contextual clicks on their rows, and what the
// user and the keyboard then see of a stored number: the displays, the
// channel buttons, what each channel plays.
#pragma once

#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/MultiImage.h"
#include "emulator/StoredImages.h"
#include "emulator/ui/ModalRuns.h"

#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/SpoolProgress.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/FrameViewStpControl.h"
#include "support/GridRows.h"
#include "support/MenuCaptions.h"

#include <QTest>

#include <optional>
#include <string>

namespace e2e {

inline constexpr int MultiType = 155;

// A stored program of that many layers, laid out whole, each layer's bytes
// its number.
inline rt9emu::images::Program layeredProgram(int layers)
{
    rt9emu::images::Program p =
        rt9emu::images::storedProgram(layers, [](int i) { return QByteArray(318, char(i + 1)); });
    p.common[5] = char(2);
    return p;
}

// A name as the keyboard keeps it, up to its first zero byte.
inline std::string named(const QByteArray& field)
{
    const qsizetype zero = field.indexOf('\0');
    return (zero < 0 ? field : field.left(zero)).toStdString();
}

class StoreViews : public EmulatedKeyboard {
protected:
    StoreViews()
    {
        // The progress windows of the copies and pastes run as on the
        // desktop; each pop-up menu answers with the entry on `menu.path`.
        SpoolProgress::install();
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
    }
    ~StoreViews() override
    {
        dialogs.onModal = nullptr;
        SpoolProgress::uninstall();
    }
    void TearDown() override { endProcess(); }

    static BankCont& browser() { return *KMAIN::Browser(); }
    static void click(Button_Class* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10)); }

    // The keyboard's user objects, known to the editor as a bank reception
    // leaves them.
    void keyboardHoldsPrograms(const QList<std::pair<int, int>>& numbersAndLayers)
    {
        for (const auto& [number, layers] : numbersAndLayers)
            keyboardHoldsProgram(number, "Test Prog " + QByteArray::number(number), layeredProgram(layers));
    }
    void keyboardHoldsMulti(int number, const rt9emu::MultiImage& multi)
    {
        emulator.putMulti(number, multi);
        Declaration_Module::NQ4OBJ->MultisToWrite()[std::size_t(number)].DATA = emulator.objects().get(MultiType, number);
        Declaration_Module::NQ4OBJ->MarkRead(MultiType, number);
    }
    void keyboardHoldsMulti(int number, const QByteArray& name, int zones)
    {
        keyboardHoldsMulti(number, rt9emu::MultiImage::blank(true, name, zones));
    }

    // The editor started, the keyboard holding user multis 1025 "Stack One"
    // (two zones) and 1026 "Split Two" (three), MULTI pressed and the multi
    // list on the user bank.
    void multiModeOverTwoUserMultis()
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsMulti(1025, "Stack One", 2);
        keyboardHoldsMulti(1026, "Split Two", 3);
        click(browser().ButMLT);
        ASSERT_EQ(Win_Manage_Module::NQ4_Mode, Win_Manage_Module::MultiMode);
        settle();
        click(browser().FrameView_mlt->BUser);
    }

    // Where a click on the row of number lands, the row scrolled into view
    // first; nothing where the grid holds no such row.
    static std::optional<QPoint> rowInView(QvsGridControl* grid, int number)
    {
        std::optional<QPoint> at = RowPoint(*grid, number);
        if (!at) {
            grid->SetValue(number, true);
            at = RowPoint(*grid, number);
        }
        return at;
    }
    // A click on the row of number, scrolled into view first; then the
    // keyboard's answers.
    static void clickRow(QvsGridControl* grid, int number)
    {
        const std::optional<QPoint> at = rowInView(grid, number);
        ASSERT_TRUE(at) << "no row of " << number;
        QTest::mouseClick(grid, Qt::LeftButton, {}, *at);
        settle();
    }
    // A contextual click on the row of number, scrolled into view first, and
    // the menu's entry `entry` chosen; then the keyboard's answers.
    void rightClickRow(QvsGridControl* grid, int number, const QString& entry)
    {
        const std::optional<QPoint> at = rowInView(grid, number);
        ASSERT_TRUE(at) << "no row of " << number;
        menu.path = {entry};
        QTest::mouseClick(grid, Qt::RightButton, {}, *at);
        settle();
        const QStringList shown = captions(menu.shown);
        EXPECT_TRUE(shown.contains(entry)) << entry.toStdString() << " was not offered: "
                                           << shown.join(QLatin1Char('|')).toStdString();
        menu.path.clear();
        settle();
    }

    // The paste item of a context menu while the clipboard holds the object
    // of that name: its name filled with blanks to 20 characters.
    static QString pasteItem(const char* name)
    {
        return QStringLiteral("Paste/Write: ") + QString::fromLatin1(name).leftJustified(20, QLatin1Char(' '));
    }
    // The program display's and the multi display's lines.
    static const auto& programDisplay() { return browser().LCD_prg->Caption; }
    static QString multiDisplay() { return browser().LCD_mlt->Caption[0]; }
    // A channel button's caption.
    static std::string channelButton(int channel)
    {
        return browser().SETCHANNEL->ChanBut[std::size_t(channel)]->mCaption.toStdString();
    }
    // What the keyboard plays on a channel: the name and layer count of the
    // channel's edit buffer.
    std::pair<std::string, int> channelPlays(int channel)
    {
        const auto& block = emulator.keyboard().block({ProgramDumpType, 0, channel, ProgramCommonPart, 0});
        return {named(block.name), emulator.keyboard().layerCount(0, channel)};
    }

    AnsweringMenu menu;
};

} // namespace e2e

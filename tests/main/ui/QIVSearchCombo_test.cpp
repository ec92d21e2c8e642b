// The speaking front end's search combo, filled through the navigation tree's
// search views and the front end's slot, over a small store of programs and
// multis: the rows of each view, what a found row selects on the keyboard
// and in the bank browser, what is spoken, and preparations that overtake
// one another.
#include "support/ShellFixture.h"
#include "support/SpokenFeedback.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DeviceWire.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "main/ui/QIVSearchCombo.h"
#include "model/NQ4Class.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

// Named, as the area's other test files share this one's batch and its
// helpers' names.
namespace QIVSearchComboTest {

using device_wire::Header;

QByteArray programChange(int channel, int program)
{
    return Header + QByteArray::fromHex("20") + char(channel) + char(program / 128) + char(program % 128)
        + QByteArray::fromHex("f7");
}

// The 20-byte name field, then enough of the common block to hold the main
// category at image byte 30.
QByteArray programImage(const QByteArray& name, int category)
{
    QByteArray image = name + QByteArray(20 - name.size(), '\0');
    image.append(QByteArray(20, '\x01'));
    image[30] = char(category);
    return image;
}

QByteArray multiImage(const QByteArray& name) { return name + QByteArray(40 - name.size(), '\0'); }

struct Stored {
    int number;
    const char* name;
    int category;
};

// Program 4 holds no data; 7 and 9 share a name but for letter case.
const Stored Programs[] = {
    {1, "Piano", 1}, {2, "Strings", 2}, {3, "Organ", 1}, {7, "Twin", 3},
    {9, "TWIN", 3},  {129, "Brass", 2}, {1030, "Pad", 1},
};

class SearchComboTest : public ShellFixture {
protected:
    SearchComboTest()
    {
        startUp();
        midi.openOutput("RT9 Virtual In");
        KMAIN::showMe();
        Global_Module::Bank_USER_Prg_end = 2048;
        for (const Stored& p : Programs)
            store().ProgramsToWrite()[std::size_t(p.number)].DATA = programImage(p.name, p.category);
        store().MultisToWrite()[12].DATA = multiImage("Split");
        store().MultisToWrite()[2000].DATA = multiImage("Layered");
        // The front end's combo on a window of its own, on screen as the
        // front end's window is, reached by the tree through the slot.
        host.resize(400, 100);
        host.show();
        QIVSView::Slot.install(this, {.PrepareSearch = [this](int index, const QString& view) {
            combo->PREPARESEARCH(index, view);
        }});
        Speech_Module::SpeechON = true;
        midi.clearSent();
    }
    ~SearchComboTest() override { QIVSView::Slot.remove(this); }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static BankCont& bank() { return *KMAIN::existing()->BankCnt; }
    static QivClass& tree() { return *QIVS_Module::QIVC; }

    QWidget host;
    QIVSearchCombo* combo = new QIVSearchCombo(&host);
};

QStringList rowsOf(const QIVSearchCombo& box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i)
        rows << box.itemText(i);
    return rows;
}


TEST_F(SearchComboTest, EachViewListsItsRows)
{
    const QStringList categories = Program_Banks_Module::CategoryPrg_M;
    ASSERT_GT(categories.size(), 10);
    const struct {
        const char* name;
        std::function<void()> choose;
        QString mode;
        QStringList rows;
        QList<int> numbers;
    } cases[] = {
        {"number", [] { tree().Z_SEARCH(-1, "By Program Number"); }, "By Program Number",
         {"1 Piano", "2 Strings", "3 Organ", "7 Twin", "9 TWIN", "129 Brass", "1030 Pad"},
         {1, 2, 3, 7, 9, 129, 1030}},
        {"name", [] { tree().Z_SEARCH(-1, "by program name search"); }, "by program name search",
         {"Piano", "Strings", "Organ", "Twin", "TWIN", "Brass", "Pad"},
         {1, 2, 3, 7, 9, 129, 1030}},
        {"category", [&] { EXPECT_TRUE(tree().BY_CATEGORY(categories[1].toUpper())); }, "By Category",
         {"1 Piano", "3 Organ", "1030 Pad"},
         {1, 3, 1030}},
        {"empty category", [&] { EXPECT_TRUE(tree().BY_CATEGORY(categories[10].toLower())); }, "By Category", {}, {}},
        {"setup number", [] { tree().Z_SEARCH(-1, "By Setup Number"); }, "By Setup Number",
         {"12 Split", "2000 Layered"},
         {12, 2000}},
        {"setup name", [] { tree().Z_SEARCH(-1, "By Setup Name Search"); }, "By Setup Name Search",
         {"Split", "Layered"},
         {12, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree().Z_SEARCH(-1, "no such view");
        ASSERT_FALSE(combo->isVisible());
        c.choose();
        EXPECT_TRUE(combo->isVisible());
        EXPECT_EQ(combo->SearchMode, c.mode);
        EXPECT_EQ(rowsOf(*combo), c.rows);
        EXPECT_EQ(combo->ITEMZ, c.rows);
        EXPECT_EQ(combo->ENO, c.numbers);
        EXPECT_EQ(combo->ListUBound, c.rows.size() - 1);
        EXPECT_EQ(combo->currentText(), QString());
        EXPECT_EQ(combo->currentIndex(), -1);
    }
    // (Whatever else runs while the walks yield may send its controllers.)
    for (const QByteArray& message : midi.sent())
        EXPECT_FALSE(message.startsWith(Header)) << "preparing a view selects nothing: " << message.toHex().toStdString();

    // Any other view: hidden, empty, nothing to search.
    tree().Z_SEARCH(3, "By Programme");
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->SearchMode, QString());
    EXPECT_EQ(combo->ListUBound, -1);
}

TEST_F(SearchComboTest, TheBankViewListsTheBankAndSelectsItsFirstProgram)
{
    Declaration_Module::CUR_CHANNEL = 4;
    EXPECT_EQ(QivClass::BY_MAKESEARCH("by program bank").size(), 16);
    EXPECT_TRUE(tree().BY_PRGBANK("user bank 1"));
    ASSERT_EQ(combo->ListUBound, 127);
    EXPECT_EQ(combo->ENO.front(), 1025);
    EXPECT_EQ(combo->ENO.back(), 1152);
    EXPECT_EQ(combo->ITEMZ.value(5), "1030 Pad");
    EXPECT_EQ(combo->ITEMZ.value(6), "1031 ") << "the bank lists numbers without data too";
    EXPECT_EQ(bank().PRGGrid->Heading, "USER Bank 1");
    // Before any row is chosen the bank's first program is on the channel.
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_EQ(midi.sent().first(), programChange(4, 1025));
    EXPECT_EQ(Declaration_Module::CUR_Prg[4], 1025);

    // Texts that name no bank or category prepare nothing.
    midi.clearSent();
    for (const QString& text : {QString(), QString("USER Bank 9"), QString("By Program Bank")}) {
        EXPECT_FALSE(tree().BY_PRGBANK(text)) << text.toStdString();
        EXPECT_FALSE(tree().BY_CATEGORY(text)) << text.toStdString();
    }
    EXPECT_EQ(combo->SearchMode, "By Program Bank");
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(QivClass::BY_MAKESEARCH("By Category"), Program_Banks_Module::CategoryPrg_M.mid(0, 21));
    EXPECT_TRUE(QivClass::BY_MAKESEARCH("By Program Number").isEmpty());
}

TEST_F(SearchComboTest, AFoundProgramIsSelectedOnTheChannelMarkedAndSpoken)
{
    Declaration_Module::CUR_CHANNEL = 2;
    int changes = 0;
    QObject::connect(combo, &QIVSearchCombo::CHANGED, [&changes] { ++changes; });
    tree().Z_SEARCH(-1, "By Program Name Search");
    KMAIN_Module::BOrgClick_prg(3); // the browser's grid shows every number
    combo->setCompleter(nullptr);   // typed keys alone, the toolkit's completion aside
    combo->SetFocus();
    midi.clearSent();
    voice.said.clear();

    // A text that is no whole row does nothing and says nothing.
    QTest::keyClicks(combo, "Twi");
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_TRUE(voice.said.isEmpty());
    EXPECT_EQ(changes, 0);

    // The whole name, in any letter case: the lower of two equal names.
    QTest::keyClicks(combo, "N");
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_EQ(midi.sent().first(), programChange(2, 7));
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 7);
    EXPECT_EQ(bank().PRGGrid->GetValue(), 7);
    EXPECT_EQ(voice.said.value(voice.said.size() - 1), "Twin");
    EXPECT_EQ(changes, 1);

    // The other one is still there to pick; Return searches the selected row
    // again and says it, each time, once: the program selection says nothing
    // of its own.
    midi.clearSent();
    combo->setCurrentIndex(4);
    voice.said.clear();
    QTest::keyClick(combo, Qt::Key_Return);
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_EQ(midi.sent().first(), programChange(2, 9));
    EXPECT_EQ(voice.said, QStringList{"TWIN"});
    midi.clearSent();
    voice.said.clear();
    QTest::keyClick(combo, Qt::Key_Return);
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_EQ(midi.sent().first(), programChange(2, 9));
    EXPECT_EQ(voice.said, QStringList{"TWIN"});
    EXPECT_EQ(changes, 3);

    // Return with no selected row selects nothing, and says the view.
    combo->setCurrentIndex(-1);
    midi.clearSent();
    voice.said.clear();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(voice.said, QStringList{"By Program Name Search"});
    EXPECT_EQ(changes, 3);

    // A program the browser's grid does not list marks no row there.
    KMAIN_Module::BBankClick_prg(0);
    ASSERT_EQ(bank().PRGGrid->GetValue(), 1);
    tree().Z_SEARCH(-1, "By Program Number");
    combo->SEARCH(combo->FindSelected("1030 PAD"));
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 1030);
    EXPECT_EQ(bank().PRGGrid->GetValue(), -1);
}

// Return plays the row the field shows wherever it stands in the list: the
// first row as well as the last; the row shown by a completion the user
// accepts with it, also the first row's.
TEST_F(SearchComboTest, ReturnPlaysTheRowTheFieldShowsFromTheFirstToTheLast)
{
    Declaration_Module::CUR_CHANNEL = 5;
    tree().Z_SEARCH(-1, "By Program Number");
    KMAIN_Module::BOrgClick_prg(3);
    ASSERT_EQ(combo->itemText(0), QStringLiteral("1 Piano"));
    const struct {
        const char* name;
        int row;          // the row made current, -1 for none
        const char* text; // else typed
        int program;
    } rows[] = {
        {"the first row", 0, nullptr, 1},
        {"a middle row", 3, nullptr, 7},
        {"the last row", 6, nullptr, 1030},
        {"the first row's whole text typed", -1, "1 piano", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        combo->setCurrentIndex(row.row);
        if (row.text)
            combo->setEditText(QLatin1String(row.text));
        midi.clearSent();
        QTest::keyClick(combo, Qt::Key_Return);
        ASSERT_FALSE(midi.sent().isEmpty()) << "Return played nothing";
        EXPECT_EQ(midi.sent().first(), programChange(5, row.program));
        EXPECT_EQ(Declaration_Module::CUR_Prg[5], row.program);
        // Another program in between, so that each row's Return is seen.
        combo->SEARCH(1);
    }
}

TEST_F(SearchComboTest, AFoundMultiIsSelectedAndScrolledIntoViewAndFocusSpeaksTheText)
{
    tree().Z_SEARCH(-1, "By Setup Number");
    midi.clearSent();
    voice.said.clear();
    emit combo->activated(1);
    ASSERT_FALSE(midi.sent().isEmpty());
    // The multi-change command for 2000 (15 x 128 + 80).
    EXPECT_EQ(midi.sent().first(), Header + QByteArray::fromHex("110f50f7"));
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 2000);
    const QvsGridControl& grid = *bank().SpGrid;
    EXPECT_EQ(grid.GetValue(), 2000);
    EXPECT_LE(grid.IndexTop, grid.Row);
    EXPECT_GT(grid.IndexTop, 0) << "scrolled to the multi's row";
    EXPECT_EQ(voice.said, QStringList{"2000 Layered"});

    // Getting the focus says what the box holds.
    combo->setEditText("12 Split");
    voice.said.clear();
    combo->clearFocus();
    QApplication::setActiveWindow(&host);
    combo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(voice.said, QStringList{"12 Split"});
}

// A preparation started while another still walks (the user moving on in
// the tree) wins whole: the rows never run past the box's 2561, and the
// overtaken one neither adds rows nor shows the box.
TEST_F(SearchComboTest, APreparationOvertakenInAnyViewLeavesOnlyTheLaterOne)
{
    for (int n = 1; n <= 2048; ++n)
        store().ProgramsToWrite()[std::size_t(n)].DATA = programImage("P" + QByteArray::number(n), 1);
    const QString wholeCategory = Program_Banks_Module::CategoryPrg_M.value(1);
    const struct {
        int index;
        QString first;
    } overtaken[] = {
        {-1, "By Program Number"}, {-1, "By Program Name Search"}, {3, "By Program Bank"},
        {1, "By Category"},        {-1, "By Setup Number"},        {-1, "By Setup Name Search"},
    };
    for (const auto& c : overtaken) {
        SCOPED_TRACE(c.first.toStdString());
        // The later preparation runs at the first yield of the earlier one.
        QTimer::singleShot(0, [] { tree().Z_SEARCH(-1, "By Program Number"); });
        tree().Z_SEARCH(c.index, c.first);
        EXPECT_EQ(combo->SearchMode, "By Program Number");
        EXPECT_EQ(combo->ListUBound, 2047);
        EXPECT_EQ(combo->count(), 2048);
        EXPECT_EQ(combo->ITEMZ.size(), 2048);
        EXPECT_EQ(combo->ENO.size(), 2048);
        EXPECT_TRUE(combo->isVisible());
    }

    // Overtaken by a view that is then overtaken in turn by a category.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { tree().BY_CATEGORY(wholeCategory); });
        tree().Z_SEARCH(-1, "By Program Name Search");
    });
    tree().Z_SEARCH(-1, "By Program Number");
    EXPECT_EQ(combo->SearchMode, "By Category");
    EXPECT_EQ(combo->count(), 2048);
    EXPECT_LE(combo->ITEMZ.size(), QIVSearchCombo::LastRow + 1);
}

// The store changes under the box while it lists a view: its rows follow
// at once (a program gone leaves, the bank view keeping its number; a new
// name is read), a field that showed a row that left is emptied, and while
// the box has the focus what it now shows is said, its view when nothing.
TEST_F(SearchComboTest, TheRowsFollowTheStoreAndTheFieldWhatItStillShows)
{
    const struct {
        const char* change;
        QString view;
        int index;
        std::function<void()> apply;
        bool programs; // which of the store's lists changed
        QStringList rows;
        QString field;
        QStringList said;
    } cases[] = {
        {"the program shown deleted", "By Program Number", -1, [] { store().ProgramsToWrite()[2].DATA.clear(); }, true,
         {"1 Piano", "3 Organ", "7 Twin", "9 TWIN", "129 Brass", "1030 Pad"}, "", {"By Program Number"}},
        {"the program shown renamed", "By Program Name Search", -1,
         [] { store().ProgramsToWrite()[2].DATA = programImage("Cellos", 2); }, true,
         {"Piano", "Cellos", "Organ", "Twin", "TWIN", "Brass", "Pad"}, "Cellos", {"Cellos"}},
        {"another program deleted", "By Program Number", -1, [] { store().ProgramsToWrite()[3].DATA.clear(); }, true,
         {"1 Piano", "2 Strings", "7 Twin", "9 TWIN", "129 Brass", "1030 Pad"}, "2 Strings", {}},
        {"the bank keeps the number", "By Program Bank", 0, [] { store().ProgramsToWrite()[2].DATA.clear(); }, true,
         {}, "2 ", {"2"}},
        {"the multis changed, not the programs", "By Program Number", -1, [] { store().ProgramsToWrite()[2].DATA.clear(); },
         false, {"1 Piano", "2 Strings", "3 Organ", "7 Twin", "9 TWIN", "129 Brass", "1030 Pad"}, "2 Strings", {}},
        {"the multi shown deleted", "By Setup Number", -1, [] { store().MultisToWrite()[2000].DATA.clear(); }, false,
         {"12 Split"}, "", {"By Setup Number"}},
    };
    QApplication::setActiveWindow(&host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        SpokenFeedback speech;
        for (const Stored& p : Programs)
            store().ProgramsToWrite()[std::size_t(p.number)].DATA = programImage(p.name, p.category);
        store().MultisToWrite()[2000].DATA = multiImage("Layered");
        tree().Z_SEARCH(c.index, c.view);
        // The second row shown, as an arrow step leaves it.
        combo->setCurrentIndex(1);
        combo->SetFocus();
        ASSERT_TRUE(combo->hasFocus());
        SpokenFeedback::speakPending();
        speech.voice.said.clear();
        const QStringList before = rowsOf(*combo);
        midi.clearSent();
        c.apply();
        combo->FollowStore(c.programs);
        SpokenFeedback::speakPending();
        if (c.rows.isEmpty()) { // the bank's 128 numbers stay
            EXPECT_EQ(rowsOf(*combo).size(), before.size());
            EXPECT_EQ(rowsOf(*combo).value(1), "2 ");
        } else {
            EXPECT_EQ(rowsOf(*combo), c.rows);
        }
        EXPECT_EQ(combo->ITEMZ, rowsOf(*combo));
        EXPECT_EQ(combo->ListUBound, combo->count() - 1);
        EXPECT_EQ(combo->currentText(), c.field);
        EXPECT_EQ(speech.voice.said, c.said);
        // Nothing was picked on the way: the channel plays what it played.
        EXPECT_TRUE(midi.sent().isEmpty());
    }
}

} // namespace QIVSearchComboTest

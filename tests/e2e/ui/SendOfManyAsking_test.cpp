// The asking before a send of many, in a started editor against the keyboard
// emulator: MIDI > Transmit Data > Programs over numbers the editor read. One
// progress panel asks about every number, one after another, with their
// count and a Stop. A number the keyboard leaves silent is named as silent in
// the question and the asking goes on with the next one, each of which is
// asked and named as the keyboard answers; a Stop (or Escape, or a click on
// the panel's status line) stores nothing, asks nothing more and says so.
#include "e2e/ui/EmulatedKeyboard.h"
#include "e2e/ui/StoreViews.h"

#include "emulator/LostObjectAnswers.h"
#include "emulator/ui/ModalRuns.h"

#include "device/ClockWin.h"
#include "device/ui/M_TRN.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace send_of_many_asking {

using namespace e2e;
using rt9emu::ObjectAnswer;
using rt9emu::ObjectServer;

constexpr int First = 1025, Last = 1042;

class SendOfManyAsking : public ShortenedWaits {
protected:
    // The editor's bank and the keyboard alike hold "Test Prog N" under each
    // number, read by the editor as a reception leaves them.
    void readRange()
    {
        for (int number = First; number <= Last; ++number)
            keyboardHoldsProgram(number, "Test Prog " + QByteArray::number(number), layeredProgram(1));
    }
    // MIDI > Transmit Data > Programs, the range typed and Start clicked;
    // `panel` runs the asking's progress panel, and the dialog is closed once
    // Start is done with.
    void transmit(const std::function<void(QWidget&)>& panel)
    {
        bool typed = false;
        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.modalWindows.clear();
        dialogs.onModal = [&](QObject* window) {
            auto* shown = qobject_cast<M_TRN*>(window);
            if (shown && !typed) {
                typed = true;
                shown->show();
                shown->E_From->setText(QString::number(First));
                shown->E_To->setText(QString::number(Last));
                QTest::mouseClick(shown->StartCom, Qt::LeftButton);
                stayed = M_TRN::existing() == shown && shown->isVisible();
                if (stayed)
                    shown->close();
            } else if (window->objectName() == QLatin1String("M_BAR_PN")) {
                panel(*qobject_cast<QWidget*>(window));
            } else {
                emulator_testing::runUntilClosed(window);
            }
        };
        runCommand("TransmitDataProgramBanks");
        settle();
        dialogs.onModal = nullptr;
    }
    // The numbers the editor opened from `from` on, each once, in order; and
    // how often it opened each.
    QList<int> openedInOrder(qsizetype from, std::map<int, int>& times) const
    {
        QList<int> numbers;
        const QList<QPair<int, int>> all = opened();
        for (qsizetype i = from; i < all.size(); ++i) {
            ++times[all[i].second];
            if (numbers.isEmpty() || numbers.last() != all[i].second)
                numbers.append(all[i].second);
        }
        return numbers;
    }
    static QList<int> range(int first, int last)
    {
        QList<int> numbers;
        for (int number = first; number <= last; ++number)
            numbers.append(number);
        return numbers;
    }

    bool stayed = false;
};

// 1030 stays silent: its open and the repeat of it go unanswered. The asking
// goes on with 1031 and names what the keyboard now holds from 1036 on,
// changed on its panel; the question names 1030 as silent and speaks of no
// number as last read. 1033's open loses its answer once only: the repeat
// has it, and 1033 is not silent. No stores nothing.
TEST_F(SendOfManyAsking, ASilentNumberIsNamedAndEveryNumberAfterItIsAsked)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    readRange();
    for (int number = 1036; number <= Last; ++number)
        emulator.putProgram(number, "Panel " + QByteArray::number(number), layeredProgram(2));
    std::map<int, QByteArray> keyboards;
    for (int number = First; number <= Last; ++number)
        keyboards[number] = held(ProgramType, number);
    emulator.objects().lostAnswers.lose(ObjectAnswer::Info, 1030, 1);
    emulator.objects().lostAnswers.lose(ObjectAnswer::Info, 1030, 2);
    emulator.objects().lostAnswers.lose(ObjectAnswer::Info, 1033, 1);
    // The silence is told after the repeat's wait, shortened here.
    ClockWin::instance().TimerRR->setInterval(100);
    dialogs.answers = {Dialogs::No};

    const qsizetype opens = opened().size(), sent = emulator.received.size();
    int panels = 0;
    transmit([&panels](QWidget& panel) {
        ++panels;
        emulator_testing::runUntilClosed(&panel);
    });

    QString replaced;
    for (int number = 1036; number <= Last; ++number)
        replaced += QStringLiteral("%1Program %2 \"Panel %2\"").arg(number == 1036 ? "" : ", ").arg(number);
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
              QStringLiteral("This stores in the keyboard 18 Programs (1025 to 1042).\n"
                             "Under 7 of these numbers the keyboard holds other objects, which it replaces: %1.\n"
                             "Under 10 of these numbers the keyboard already holds what is stored there.\n"
                             "The keyboard did not say what it holds under 1 of these numbers (Program 1030): "
                             "whatever that is, is replaced unseen.\n"
                             "Store them?")
                  .arg(replaced)
                  .toStdString());
    EXPECT_EQ(panels, 1) << "one panel asks about every number";
    std::map<int, int> times;
    EXPECT_EQ(openedInOrder(opens, times), range(First, Last)) << "each number is asked, in order";
    EXPECT_EQ(times[1030], 2) << "the silent number's open and its one repeat";
    EXPECT_EQ(times[1033], 2) << "the open whose answer was lost, and its repeat";
    for (int number = 1031; number <= Last; ++number)
        if (number != 1033)
            EXPECT_EQ(times[number], 1) << number << ": asked once, as the numbers before the silent one";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(prepared(sent).isEmpty()) << "No stores nothing";
    for (int number = First; number <= Last; ++number)
        EXPECT_EQ(held(ProgramType, number), keyboards[number]) << number;
    EXPECT_TRUE(stayed) << "the transmit dialog stays for another range";
}

// How the user ends the asking: Stop, Escape, or a click on the status line.
struct StopWay {
    const char* name;
    std::function<void(QPushButton& stop, QLabel& line)> stop;
};

void PrintTo(const StopWay& way, std::ostream* out) { *out << way.name; }

class SendOfManyStopped : public SendOfManyAsking, public ::testing::WithParamInterface<StopWay> {};

// The keyboard is slow to answer for 1031 (its first answer lost): while the
// panel waits on it, showing "7 of 18" with the bar at the six numbers
// answered, the user ends the asking. Nothing more is asked, no question
// comes, nothing is stored, and one message says so.
TEST_P(SendOfManyStopped, OnePanelCountsTheNumbersAndItsStopStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    readRange();
    std::map<int, QByteArray> keyboards;
    for (int number = First; number <= Last; ++number)
        keyboards[number] = held(ProgramType, number);
    emulator.objects().lostAnswers.lose(ObjectAnswer::Info, 1031, 1);

    const qsizetype opens = opened().size(), sent = emulator.received.size();
    QString status;
    int maximum = -1, value = -1;
    bool stopShown = false, repeatArmed = true;
    transmit([&](QWidget& panel) {
        panel.show();
        auto* line = panel.findChild<QLabel*>(QStringLiteral("Stat"));
        auto* bar = panel.findChild<QProgressBar*>(QStringLiteral("PBar"));
        auto* stop = panel.findChild<QPushButton*>(QStringLiteral("StopB"));
        ASSERT_TRUE(line && bar && stop);
        const QString waiting = QStringLiteral("Asking what 1031 holds: 7 of 18");
        ASSERT_TRUE(waitFor([&] { return line->text() == waiting; })) << line->text().toStdString();
        status = line->text();
        maximum = bar->maximum();
        value = bar->value();
        stopShown = stop->isVisible() && bar->isVisible();
        GetParam().stop(*stop, *line);
        repeatArmed = ClockWin::instance().TimerRR->isActive();
        EXPECT_TRUE(panel.isHidden()) << "the stop closes the panel";
    });

    EXPECT_EQ(maximum, 18);
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(stopShown);
    EXPECT_FALSE(repeatArmed) << "nothing is asked again after the stop";
    EXPECT_EQ(dialogs.modalWindows, (QStringList{"M_TRN", "M_BAR_PN"})) << "one panel for the whole asking";
    EXPECT_EQ(dialogs.messages, QStringList{"Nothing was stored: the asking of what the keyboard holds was stopped "
                                            "after 6 of the 18 numbers."});
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();
    std::map<int, int> times;
    EXPECT_EQ(openedInOrder(opens, times), range(First, 1031));
    EXPECT_TRUE(prepared(sent).isEmpty());
    for (int number = First; number <= Last; ++number) {
        EXPECT_EQ(held(ProgramType, number), keyboards[number]) << number;
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[number].DATA, keyboards[number]) << "the bank stays";
    }
    EXPECT_TRUE(stayed) << "the transmit dialog stays for another try";
}

INSTANTIATE_TEST_SUITE_P(
    EachWayOut, SendOfManyStopped,
    ::testing::Values(StopWay{"Stop", [](QPushButton& stop, QLabel&) { QTest::mouseClick(&stop, Qt::LeftButton); }},
                      StopWay{"Escape", [](QPushButton& stop, QLabel&) { QTest::keyClick(&stop, Qt::Key_Escape); }},
                      StopWay{"StatusLine",
                              [](QPushButton&, QLabel& line) { QTest::mouseClick(&line, Qt::LeftButton); }}),
    [](const ::testing::TestParamInfo<StopWay>& info) { return std::string(info.param.name); });

} // namespace send_of_many_asking

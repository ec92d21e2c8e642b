// A send of many over numbers the editor read earlier, whose objects were
// changed on the keyboard's own panel since, in a started editor against the
// keyboard emulator: MIDI > Transmit Data > Programs over them. The question
// before the send asks the keyboard about every number, read or not, names
// every program of the keyboard's that it replaces and says which numbers
// already hold what is sent; No sends nothing, Yes stores exactly what it
// said, byte for byte as the editor holds it.
#include "e2e/ui/EmulatedKeyboard.h"
#include "e2e/ui/StoreViews.h"

#include "emulator/ui/ModalRuns.h"

#include "device/ui/M_TRN.h"

#include <QLineEdit>
#include <QPushButton>

namespace changed_since_read {

using namespace e2e;
using rt9emu::ObjectServer;

constexpr int First = 1025, Last = 1042, LastChanged = 1034;

class ChangedSinceRead : public StoreViews {
protected:
    // MIDI > Transmit Data > Programs, the range typed, Start clicked, the
    // question answered; every other window run as the desktop runs it.
    void transmit(int answer)
    {
        dialogs.answers = {answer};
        bool typed = false;
        dialogs.onModal = [&](QObject* window) {
            auto* shown = qobject_cast<M_TRN*>(window);
            if (!shown || typed) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            typed = true;
            shown->E_From->setText(QString::number(First));
            shown->E_To->setText(QString::number(Last));
            QTest::mouseClick(shown->StartCom, Qt::LeftButton);
            if (M_TRN::existing() == shown && shown->isVisible())
                shown->close();
        };
        runCommand("TransmitDataProgramBanks");
        settle();
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
    }
};

TEST_F(ChangedSinceRead, TheQuestionNamesWhatTheKeyboardHoldsNowAndTheAnswerStoresExactlyThat)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // Read by the editor as a reception leaves them; then the first ten
    // changed on the keyboard's panel.
    std::map<int, QByteArray> editors, panels;
    for (int number = First; number <= Last; ++number) {
        keyboardHoldsProgram(number, "Test Prog " + QByteArray::number(number), layeredProgram(1));
        editors[number] = Declaration_Module::NQ4OBJ->Program[number].DATA;
    }
    for (int number = First; number <= LastChanged; ++number) {
        emulator.putProgram(number, "Panel " + QByteArray::number(number), layeredProgram(2));
        panels[number] = held(ProgramType, number);
        ASSERT_NE(panels[number], editors[number]);
    }
    QString replaced;
    for (int number = First; number <= LastChanged; ++number)
        replaced += QStringLiteral("%1Program %2 \"Panel %2\"").arg(number == First ? "" : ", ").arg(number);
    const QString question = QStringLiteral("This stores in the keyboard 18 Programs (1025 to 1042).\n"
                                            "Under 10 of these numbers the keyboard holds other objects, which it "
                                            "replaces: %1.\n"
                                            "Under 8 of these numbers the keyboard already holds what is stored "
                                            "there.\n"
                                            "Store them?")
                                 .arg(replaced);

    qsizetype from = emulator.received.size();
    transmit(Dialogs::No);
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(), question.toStdString());
    QList<QPair<int, int>> asked;
    for (int number = First; number <= Last; ++number)
        asked.append({ProgramType, number});
    EXPECT_EQ(opened().mid(opened().size() - asked.size()), asked) << "every number is asked, read or not";
    EXPECT_TRUE(prepared(from).isEmpty()) << "No stores nothing";
    for (int number = First; number <= Last; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(held(ProgramType, number), number <= LastChanged ? panels[number] : editors[number]);
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[number].DATA, editors[number]) << "the editor's bank stays";
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Read(ProgramType, number), number > LastChanged)
            << "a copy the keyboard no longer holds is not taken for its own";
    }

    dialogs.asked.clear();
    from = emulator.received.size();
    transmit(Dialogs::Yes);
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(), question.toStdString());
    QList<int> all;
    for (int number = First; number <= Last; ++number)
        all.append(number);
    EXPECT_EQ(prepared(from), all);
    for (int number = First; number <= Last; ++number)
        EXPECT_EQ(held(ProgramType, number), editors[number]) << number;
    EXPECT_EQ(dialogs.messages.join(QLatin1Char('|')).toStdString(), "");
}

} // namespace changed_since_read

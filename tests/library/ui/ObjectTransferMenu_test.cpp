// The transfer menu of a whole kind: its two entries, and the range dialog
// each opens for the kind.
#include "support/ScriptedSeams.h"

#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "library/ui/ObjectTransferMenu.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace object_transfer_menu {

// What a range dialog showed when it ran.
struct Shown {
    // The defaulted comparison lets whole lists of Shown be compared in one expectation, so an
    // extra, absent or wrong dialog fails alike.
    QString dialog, status, from, to;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside Shown; without it
// a failure would print raw bytes instead of the texts.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.dialog.toStdString() << " '" << s.status.toStdString() << "' " << s.from.toStdString() << "-"
        << s.to.toStdString();
}

TEST(ObjectTransferMenu, EachEntryOpensTheKindsRangeDialog)
{
    // The two menu captions come first, then what each dialog must show: its class, status line
    // and both ends of its range.
    struct Case {
        int type;
        const char* receive;
        const char* send;
        Shown received, transmitted;
    };
    // The two directions keep separate ranges, so neither can be derived from the other: type 133
    // receives 1 to 2560 but transmits 1 to 5120, and type 156 receives up to 8191 but transmits
    // up to 8100.
    const std::vector<Case> cases{
        {133, "Receive Keymaps Data", "Send Keymaps Data", {"M_REC", "Receive Keymaps:", "1", "2560"},
         {"M_TRN", "Transmit Keymap Data:", "1", "5120"}},
        {168, "Receive Arp Preset Data", "Send Arp Preset Data", {"M_REC", "Receive Arp Presets:", "1", "2560"},
         {"M_TRN", "Transmit Arp Preset Data:", "1", "2560"}},
        {156, "Receive FX Chains Data", "Send FX Chains Data", {"M_REC", "Receive FX Chains:", "1", "8191"},
         {"M_TRN", "Transmit FX Chains:", "1", "8100"}},
        {103, "Receive Intonation Table Data", "Send Intonation Table Data",
         {"M_REC", "Receive Intonation Table:", "1", "2560"}, {"M_TRN", "Transmit Intonation Table Data:", "1", "2560"}},
        // Every other kind of the browsers, each range from its first number
        // to its last.
        {112, "Receive Songs Data", "Send Songs Data", {"M_REC", "Receive Songs:", "1", "2560"},
         {"M_TRN", "Transmit Songs:", "1", "2560"}},
        {158, "Receive Samples Data", "Send Samples Data", {"M_REC", "Receive Samples:", "1", "2560"},
         {"M_TRN", "Transmit Sample Setting Data:", "1", "5120"}},
        {163, "Receive Shift Pattern Data", "Send Shift Pattern Data", {"M_REC", "Receive Shift Patterns:", "1", "2560"},
         {"M_TRN", "Transmit Shift Pattern Data:", "1", "2560"}},
        {164, "Receive Velocity Pattern Data", "Send Velocity Pattern Data",
         {"M_REC", "Receive Velocity Patterns:", "1", "2560"}, {"M_TRN", "Transmit Velocity Pattern Data:", "1", "2560"}},
    };
    ScriptedDialogs dialogs;
    QList<Shown> shown;
    // The texts are read while the dialog is running, since it may be gone once the call returns.
    // A window of neither class adds nothing, which then fails the comparison.
    dialogs.onModal = [&](QObject* window) {
        if (auto* rec = qobject_cast<M_REC*>(window))
            shown << Shown{"M_REC", rec->StatT->text(), rec->E_From->text(), rec->E_To->text()};
        else if (auto* trn = qobject_cast<M_TRN*>(window))
            shown << Shown{"M_TRN", trn->StatT->text(), trn->E_From->text(), trn->E_To->text()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Choice 0 takes the receive entry and 1 the send entry; -1 stands for a menu left without
        // a choice, after which no dialog may open.
        for (int choice : {0, 1, -1}) {
            shown.clear();
            ScriptedMenu menu(choice);
            // The number selected in a panel plays no part.
            ObjectSelect_Module::PopSubObjMIDI(c.type, 77, 5, 5);
            EXPECT_EQ(menu.shown, (QStringList{c.receive, c.send}));
            const QList<Shown> expected = choice == 0 ? QList<Shown>{c.received}
                                          : choice == 1 ? QList<Shown>{c.transmitted}
                                                        : QList<Shown>{};
            EXPECT_EQ(shown, expected) << "choice " << choice;
            // Windows left from one choice are closed so that the next one does not meet them.
            TopLevelWindows::CloseEach();
        }
    }
    // The scripted choice would open a dialog if a menu came up, so an empty shown list means that
    // the call returned without one.
    ScriptedMenu menu(0);
    ObjectSelect_Module::PopSubObjMIDI(138, 1, 5, 5);
    EXPECT_TRUE(menu.shown.isEmpty()) << "programs have no such menu";
}

} // namespace object_transfer_menu

// The object write dialog's widget-free side: its seven kinds with their
// titles and ranges, the number field, and the write: the image renamed and
// queued as that stored object, the store following, a song without song data
// left unsent, and the open chooser of the kind listing by name and choosing
// the written number.
#include "app/Declaration_Module_Objects.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "library/ArpSelectView.h"
#include "patterns/PatIntEditView.h"
#include "patterns/PatShiftEditView.h"
#include "patterns/PatVelEditView.h"
#include "library/WriteObj.h"
#include "model/NQ4Class.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct KindCase {
    int type;
    const char* title;
    int last;
    const char* label; // the send queue's descriptions begin with it
};
const KindCase Kinds[] = {
    {112, "Save Song to the NQ4", 2560, "Song: "},
    {133, "Save Keymap to the NQ4", 5120, "Keymap: "},
    {158, "Save Sample data to the NQ4", 5120, "Sample Setting: "},
    {163, "Save Shift Pattern to the NQ4", 2560, "Shift Pattern: "},
    {168, "Save Arp Preset to the NQ4", 2560, "Arp Preset: "},
    {164, "Save Velocity Pattern to the NQ4", 2560, "Velocity Pattern: "},
    {103, "Save Intonation Table to the NQ4", 2560, "Intonation Table: "},
};

TEST(WriteObjKinds, TitlesRangesAndTheNumberField)
{
    for (const KindCase& c : Kinds) {
        const std::optional<WriteObj::Kind> kind = WriteObj::KindOf(c.type);
        ASSERT_TRUE(kind) << c.type;
        EXPECT_EQ(WriteObj::Title(*kind), QLatin1String(c.title));
        EXPECT_EQ(kind->last, c.last) << c.title;
        EXPECT_FALSE(WriteObj::Writable(*kind, 0)) << c.title;
        EXPECT_TRUE(WriteObj::Writable(*kind, 1)) << c.title;
        EXPECT_TRUE(WriteObj::Writable(*kind, c.last)) << c.title;
        EXPECT_FALSE(WriteObj::Writable(*kind, c.last + 1)) << c.title;
        EXPECT_EQ(WriteObj::RowForTyped(*kind, QString::number(c.last)), c.last - 1) << c.title;
        EXPECT_EQ(WriteObj::RowForTyped(*kind, QString::number(c.last + 1)), -1) << c.title;
    }
    for (int type : {0, 138, 151, 155, 156, 149})
        EXPECT_FALSE(WriteObj::KindOf(type)) << type << " is not a kind of the dialog";

    const WriteObj::Kind shift = *WriteObj::KindOf(163);
    const struct {
        const char* typed;
        int row;
    } typed[] = {{"1", 0}, {"7x", 6}, {" 12", 11}, {"0", -1}, {"-3", -1}, {"abc", -1}, {"", -1}};
    for (const auto& t : typed)
        EXPECT_EQ(WriteObj::RowForTyped(shift, QLatin1String(t.typed)), t.row) << t.typed;

    EXPECT_EQ(WriteObj::OpeningNumber(0), 1);
    EXPECT_EQ(WriteObj::OpeningNumber(2561), 2561) << "shown, but not written";
}

class WriteObjWrite : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    // The keyboard's ports, which every write needs.
    keyboard_ports::Installed ports;
    static void SetUpTestSuite() { store_ = new NQ4Class; }
    static void TearDownTestSuite()
    {
        delete store_;
        store_ = nullptr;
    }
    WriteObjWrite()
    {
        Declaration_Module::NQ4OBJ.reset(store_);
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            modes.push_back(mode);
            sent = queue.ItemDesc;
            types = queue.itemType;
            // What the store holds while the queue runs: an unanswered queue
            // gives the store its old image back when it ends.
            if (const StoredObject* entry = store_->Entry(watchType, watchNumber))
                whileSending = entry->DATA;
            // The keyboard takes every entry, or refuses the first; else the
            // window closes at once, as a user closing it.
            if (keyboard == Refuses)
                queue.Refuse(QStringLiteral("refused"));
            for (int i = 0; keyboard == Takes && queue.Running() && i <= queue.Count(); ++i)
                queue.Acknowledge();
        });
    }
    ~WriteObjWrite() override
    {
        removeProgressStandIn(this);
        for (auto* slot : chooserSlots())
            slot->remove(this);
        Write_Module::SendSpool.reset();
        (void)Declaration_Module::NQ4OBJ.release(); // the suite owns it
    }
    static std::vector<ViewSlot<ObjectChooserView::Hooks>*> chooserSlots()
    {
        return {&PatShiftEditView::Slot, &PatVelEditView::Slot, &PatIntEditView::Slot, &ArpSelectView::Slot};
    }
    static NQ4Class& store() { return *store_; }
    static QByteArray image(const QByteArray& name, int dataBytes)
    {
        QByteArray data(dataBytes, '\0');
        for (int i = 0; i < dataBytes; ++i)
            data[i] = char(i % 127 + 1);
        return name.leftJustified(20, '\0', true) + data;
    }

    enum Keyboard { Silent, Takes, Refuses };
    Keyboard keyboard = Silent;
    std::vector<int> modes;
    int watchType = 0;
    int watchNumber = 0;
    QByteArray whileSending;
    QStringList sent;
    QList<int> types;
    static inline NQ4Class* store_ = nullptr;
};

TEST_F(WriteObjWrite, EachKindGoesOutUnderTheNumberAndTheNameTyped)
{
    constexpr int Number = 7;
    for (const KindCase& c : Kinds) {
        modes.clear();
        const WriteObj::Kind kind = *WriteObj::KindOf(c.type);
        store().CleanToWrite(c.type, Number);
        watchType = c.type;
        watchNumber = Number;
        const QByteArray given = image("Old Name", 120);
        WriteObj::Write(kind, Number, given, QStringLiteral("Mellow"));

        const QByteArray expected = QByteArray("Mellow").leftJustified(20, '\0') + given.mid(20);
        EXPECT_EQ(whileSending, expected) << c.title;
        EXPECT_EQ(modes, std::vector<int>{SpoolClass::Small}) << c.title << ": one new queue, started";
        ASSERT_EQ(types.size(), 3) << c.title << ": prepare, data, save";
        EXPECT_EQ(types[0], c.type) << c.title;
        EXPECT_EQ(sent[1], QLatin1String(c.label) + QStringLiteral("0007 Mellow")) << c.title;
        EXPECT_EQ(given.left(8), QByteArray("Old Name")) << "the caller's image is not touched";
    }
}

TEST_F(WriteObjWrite, TheNameIsCutOrZeroFilledToTheNameField)
{
    const WriteObj::Kind shift = *WriteObj::KindOf(163);
    watchType = 163;
    watchNumber = 9;
    const struct {
        QString typed;
        QByteArray field;
    } names[] = {
        {QStringLiteral("A name longer than twenty"), QByteArray("A name longer than t")},
        {QStringLiteral("Exactly twenty bytes"), QByteArray("Exactly twenty bytes")},
        {QStringLiteral("Short"), QByteArray("Short").leftJustified(20, '\0')},
        {QString(), QByteArray(20, '\0')},
        {QStringLiteral("Caf\u00e9"), QByteArray("Caf ").leftJustified(20, '\0')},
    };
    for (const auto& n : names) {
        WriteObj::Write(shift, 9, image("Pattern", 40), n.typed);
        EXPECT_EQ(whileSending.left(20), n.field) << n.typed.toStdString();
        EXPECT_EQ(whileSending.size(), 60) << "the data behind the name stays";
    }
}

TEST_F(WriteObjWrite, NothingGoesOutForASongWithoutDataAnEmptyImageOrANumberOutOfRange)
{
    const struct {
        const char* what;
        int type;
        int number;
        QByteArray image;
    } cases[] = {
        {"a song of 100 bytes", 112, 5, image("Song", 80)},
        {"an empty shift pattern", 163, 5, QByteArray()},
        {"number 0", 163, 0, image("Pattern", 40)},
        {"a shift pattern beyond 2560", 163, 2561, image("Pattern", 40)},
        {"a key map beyond 5120", 133, 5121, image("Map", 40)},
    };
    for (const auto& c : cases) {
        modes.clear();
        const QByteArray before = store().Entry(c.type, 5)->DATA;
        WriteObj::Write(*WriteObj::KindOf(c.type), c.number, c.image, QStringLiteral("New"));
        EXPECT_TRUE(modes.empty()) << c.what;
        EXPECT_EQ(store().Entry(c.type, 5)->DATA, before) << c.what;
    }
    modes.clear();
    WriteObj::Write(*WriteObj::KindOf(112), 5, image("Song", 81), QStringLiteral("New"));
    EXPECT_EQ(modes.size(), 1u) << "a song of 101 bytes holds song data";
}

TEST_F(WriteObjWrite, TheOpenChooserOfTheKindListsByNameAndChoosesTheWrittenNumberOnceStored)
{
    std::vector<QString> calls;
    const auto chooser = [&](const char* name) {
        return ObjectChooserView::Hooks{[&calls, name] { calls.push_back(QLatin1String(name) + QStringLiteral(" all")); },
                                        [&calls, name](int n) {
                                            calls.push_back(QLatin1String(name) + QStringLiteral(" ")
                                                            + QString::number(n));
                                        }};
    };
    PatShiftEditView::Slot.install(this, chooser("shift"));
    PatVelEditView::Slot.install(this, chooser("velocity"));
    PatIntEditView::Slot.install(this, chooser("intonation"));
    ArpSelectView::Slot.install(this, chooser("arp"));

    const struct {
        int type;
        std::vector<QString> calls;
    } cases[] = {
        {163, {QStringLiteral("shift all"), QStringLiteral("shift 12")}},
        {164, {QStringLiteral("velocity all"), QStringLiteral("velocity 12")}},
        {103, {QStringLiteral("intonation all"), QStringLiteral("intonation 12")}},
        {168, {QStringLiteral("arp all"), QStringLiteral("arp 12")}},
        {112, {}},
        {133, {}},
        {158, {}},
    };
    for (const auto& c : cases) {
        keyboard = Takes;
        calls.clear();
        WriteObj::Write(*WriteObj::KindOf(c.type), 12, image("Written", 120), QStringLiteral("Written"));
        EXPECT_EQ(calls, c.calls) << c.type;
        EXPECT_EQ(store().Entry(c.type, 12)->DATA.left(7), QByteArray("Written")) << c.type;

        // Refused, or closed before the keyboard answered: the store is
        // given back, and the chooser lists and chooses what it did.
        for (Keyboard k : {Refuses, Silent}) {
            keyboard = k;
            calls.clear();
            WriteObj::Write(*WriteObj::KindOf(c.type), 13, image("Refused", 120), QStringLiteral("Refused"));
            EXPECT_EQ(calls, std::vector<QString>{}) << c.type << (k == Refuses ? " refused" : " unanswered");
            EXPECT_EQ(store().Entry(c.type, 13)->DATA, QByteArray()) << c.type;
        }
    }
}

} // namespace

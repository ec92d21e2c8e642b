// The layer mixer's favourites: the string list that holds them, their bytes,
// the favourites file and the favourites menu.
#include "program/ColStrClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixFavorites.h"

#include "support/FileSizeLimit.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/Unprivileged.h"

#include "app/MacModule.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace LayMixFavoritesTest {

using Menu_Module::MenuItem;
namespace Gen = GEN_StrLayer_Module;

QList<QByteArray> itemsOf(const ColStrClass& list)
{
    QList<QByteArray> items;
    for (int i = 0; i < list.Count(); ++i)
        items << list.A(i);
    return items;
}

ColStrClass listOf(const QList<QByteArray>& items)
{
    ColStrClass list;
    for (const QByteArray& item : items)
        list.Add(item);
    return list;
}

TEST(ColStrClass, MovesAndRemovesItemsAndIgnoresIndexesOutsideTheList)
{
    using Op = std::function<void(ColStrClass&)>;
    const auto up = [](int i) { return Op([i](ColStrClass& l) { l.Up(i); }); };
    const auto down = [](int i) { return Op([i](ColStrClass& l) { l.Down(i); }); };
    const auto removeItem = [](int i) { return Op([i](ColStrClass& l) { l.RemoveItem(i); }); };
    const Op remove = [](ColStrClass& l) { l.Remove(); };
    struct Case {
        const char* name;
        QList<QByteArray> start;
        QList<Op> ops;
        QList<QByteArray> expected;
    };
    const QList<QByteArray> three{"t1", "t2", "t3"};
    const Case cases[] = {
        {"up, down, remove", three, {up(2)}, {"t1", "t3", "t2"}},
        {"up then down", three, {up(2), down(0)}, {"t3", "t1", "t2"}},
        {"up, down, remove item", three, {up(2), down(0), removeItem(1)}, {"t3", "t2"}},
        {"remove the first", three, {remove}, {"t2", "t3"}},
        {"remove the last item", three, {removeItem(2)}, {"t1", "t2"}},
        {"remove the first item", three, {removeItem(0)}, {"t2", "t3"}},
        {"first up, last down", three, {up(0), down(2)}, three},
        {"outside the list", three, {up(3), up(-1), down(3), down(-1), removeItem(3), removeItem(-1)}, three},
        {"one item", {"t1"}, {up(0), down(0)}, {"t1"}},
        {"empty list", {}, {remove, removeItem(0), up(0), down(0)}, {}},
        {"removed then added", three, {removeItem(1), [](ColStrClass& l) { l.Add("t4"); }}, {"t1", "t3", "t4"}},
        {"an empty text is an item", {"t1"}, {[](ColStrClass& l) { l.Add(QByteArray()); }}, {"t1", ""}},
    };
    for (const Case& c : cases) {
        ColStrClass list = listOf(c.start);
        for (const Op& op : c.ops)
            op(list);
        EXPECT_EQ(itemsOf(list), c.expected) << c.name;
        EXPECT_TRUE(list.A(list.Count()).isEmpty()) << c.name;
    }
}

TEST(ColStrClass, RefusesAnItemBeyondTwoThousandAndCopiesIndependently)
{
    ColStrClass list;
    for (int i = 0; i < ColStrClass::MaxItems; ++i)
        list.Add(QByteArray::number(i));
    list.Add("one more");
    EXPECT_EQ(list.Count(), 2000);
    EXPECT_EQ(list.A(1999), "1999");
    EXPECT_TRUE(list.A(2000).isEmpty());

    ColStrClass copy = list;
    copy.RemoveItem(0);
    copy.Add("room again");
    EXPECT_EQ(copy.Count(), 2000);
    EXPECT_EQ(copy.A(1999), "room again");
    EXPECT_EQ(list.A(0), "0");
    EXPECT_EQ(list.A(1999), "1999");
}

TEST(LayMixFavorites, KeepsEachRowSetAsBytesOrAsDecimalWhenBytesCannotHoldIt)
{
    Gen::LoadKLYRLabels();
    struct Case {
        std::array<int, 5> rows;
        QByteArray favorite;
        QString text;
    };
    const Case cases[] = {
        {{2, 3, 4, 5, 7}, QByteArray("\x02\x03\x04\x05\x07"), "XPose | KeyTrack | Vel Track | Alt Method | Timbre Shift"},
        {{0, 76, 128, 210, 255}, QByteArray("\x00\x4c\x80\xd2\xff", 5), "Key Map 1 | Level | Env Cnt Attack KeyTkr | Level Key Track | "},
        {{2, 3, 4, 5, 277}, "2 3 4 5 277", "XPose | KeyTrack | Vel Track | Alt Method | Insert Chain"},
        {{256, 3, 4, 5, 7}, "256 3 4 5 7", " | KeyTrack | Vel Track | Alt Method | Timbre Shift"},
        {{10, 3, 4, 5, 7}, "10 3 4 5 7", "Hi Velocity | KeyTrack | Vel Track | Alt Method | Timbre Shift"},
        {{2, 3, 4, 5, 13}, "2 3 4 5 13", "XPose | KeyTrack | Vel Track | Alt Method | Layer Trigger"},
        {{0, 0, 0, 0, 0}, QByteArray(5, '\0'), "Key Map 1 | Key Map 1 | Key Map 1 | Key Map 1 | Key Map 1"},
        {{300, 301, 320, 325, 326}, "300 301 320 325 326", "Alg ID# | Alg Alt Input | Pan Mode | Out Pan Mode | Out Pan"},
    };
    for (const Case& c : cases) {
        const QByteArray favorite = Gen::MakeFavorite(c.rows);
        EXPECT_EQ(favorite, c.favorite) << c.text.toStdString();
        EXPECT_EQ(Gen::FavoriteRows(favorite), QList<int>(c.rows.begin(), c.rows.end())) << c.text.toStdString();
        EXPECT_EQ(Gen::FavoriteText(favorite), c.text);
    }
    // A short favourite holds fewer rows; the missing rows stay as they are.
    EXPECT_EQ(Gen::FavoriteRows(QByteArray("\x4c\x02")), (QList<int>{76, 2}));
    EXPECT_EQ(Gen::FavoriteText(QByteArray("\x4c\x02")), "Level | XPose");
    // A long line that is not five numbers gives its first five bytes.
    EXPECT_EQ(Gen::FavoriteRows("1 2 3 4 x5"), (QList<int>{'1', ' ', '2', ' ', '3'}));
}

TEST(LayMixFavorites, FileReadsBackWhatItsWriterWroteAndSkipsEmptyLines)
{
    TempFolders folders;
    const QList<QByteArray> favorites{
        QByteArray("\x02\x03\x04\x05\x07"), "2 3 4 5 277", "10 3 4 5 13", QByteArray("\x00\x4c\x80\xd2\xff", 5)};
    Gen::LayMixFav.LFav = listOf(favorites);
    Gen::ReadWriteLayF("W");
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), favorites.join('\n') + '\n');
    Gen::LayMixFav.LFav.reset();
    Gen::ReadWriteLayF("r");
    ASSERT_TRUE(Gen::LayMixFav.LFav);
    EXPECT_EQ(itemsOf(*Gen::LayMixFav.LFav), favorites);

    struct Case {
        const char* name;
        QByteArray file;
        QList<QByteArray> expected;
    };
    const Case cases[] = {
        {"empty lines between and at the end", QByteArray("\x02\x03\x04\x05\x07\n\n\n\x4c\x02\x03\x04\x05\n\n"),
         {QByteArray("\x02\x03\x04\x05\x07"), QByteArray("\x4c\x02\x03\x04\x05")}},
        {"no delimiter after the last", QByteArray("\x02\x03\x04\x05\x07\n\x4c\x02\x03\x04\x05"),
         {QByteArray("\x02\x03\x04\x05\x07"), QByteArray("\x4c\x02\x03\x04\x05")}},
        {"carriage returns", QByteArray("2 3 4 5 277\r\n\x02\x03\x04\x05\x07\r\n\r\n"),
         {"2 3 4 5 277", QByteArray("\x02\x03\x04\x05\x07")}},
        {"a five-byte line ending in parameter 13", QByteArray("\x02\x03\x04\x05\x0d\n"),
         {QByteArray("\x02\x03\x04\x05\x0d")}},
        {"lines of other lengths", QByteArray("\x4c\x02\nabcdefg\n"), {QByteArray("\x4c\x02"), "abcdefg"}},
        {"an empty file", QByteArray(), {}},
    };
    for (const Case& c : cases) {
        folders.writePref("vnq4lfav.ini", c.file);
        Gen::ReadWriteLayF("R");
        EXPECT_EQ(itemsOf(*Gen::LayMixFav.LFav), c.expected) << c.name;
    }

    QFile::remove(folders.prefDir() + "vnq4lfav.ini");
    Gen::ReadWriteLayF("R");
    ASSERT_TRUE(Gen::LayMixFav.LFav);
    EXPECT_EQ(Gen::LayMixFav.LFav->Count(), 0);
    Gen::ReadWriteLayF("X");
    EXPECT_FALSE(QFile::exists(folders.prefDir() + "vnq4lfav.ini"));
}

TEST(LayMixFavorites, AFileNotReadWholeIsNeverWrittenOver)
{
    TempFolders folders;
    // One favourite more than the list holds: writing the list back would
    // drop the last.
    QByteArray full;
    for (int i = 0; i <= 2000; ++i)
        full += QByteArray::number(1000 + i) + " 2 3 4 5\n";
    folders.writePref("vnq4lfav.ini", full);
    Gen::ReadWriteLayF("R");
    Gen::LayMixFav.ReadWriteLayF_ON = true;
    Gen::CloseFavorites();
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), full);
    EXPECT_FALSE(Gen::LayMixFav.KeepFile) << "a new window starts afresh";
}

TEST(LayMixFavorites, MenuAddsOrganisesAndAppliesAndTheFileIsReadOnceAndWrittenOnClose)
{
    TempFolders folders;
    Gen::LoadKLYRLabels();
    const QByteArray stored("\x4c\x02\x03\x04\x05\n\n2 3 4 5 277\n");
    folders.writePref("vnq4lfav.ini", stored);
    Gen::PARAMLAY = {2, 3, 4, 5, 7};
    int organised = 0;
    Gen::LayMixFav.organize = [&] { ++organised; };

    {
        AnsweringMenu menu;
        menu.code = 101;
        EXPECT_EQ(Gen::FavoritesButton(30, 40), "2 3 4 5 277");
        EXPECT_EQ(menu.at, QPoint(30, 40));
        EXPECT_EQ(menu.shown, (QList<MenuItem>{
                                  {"Add current configuration", 1},
                                  {"Organize", 2},
                                  {"-", 0},
                                  {"Level | XPose | KeyTrack | Vel Track | Alt Method", 100},
                                  {"XPose | KeyTrack | Vel Track | Alt Method | Insert Chain", 101},
                              }));
    }
    // Read on the first use only: a later change of the file is not seen.
    folders.writePref("vnq4lfav.ini", QByteArray());
    for (int code : {1, 2}) {
        AnsweringMenu menu;
        menu.code = code;
        EXPECT_TRUE(Gen::FavoritesButton(0, 0).isEmpty()) << code;
    }
    EXPECT_EQ(organised, 1);
    EXPECT_EQ(Gen::PARAMLAY, (std::array<int, 5>{2, 3, 4, 5, 7}));
    {
        AnsweringMenu dismissed;
        EXPECT_TRUE(Gen::FavoritesButton(0, 0).isEmpty());
        EXPECT_EQ(dismissed.shown.size(), 6);
    }

    Gen::CloseFavorites();
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"),
              QByteArray("\x4c\x02\x03\x04\x05\n2 3 4 5 277\n\x02\x03\x04\x05\x07\n"));
    EXPECT_FALSE(Gen::LayMixFav.LFav);
    EXPECT_FALSE(Gen::LayMixFav.ReadWriteLayF_ON);

    // A window that never used the button leaves the file as it was.
    folders.writePref("vnq4lfav.ini", stored);
    Gen::CloseFavorites();
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), stored);

    // A new window reads the file again on its first use.
    AnsweringMenu menu;
    menu.code = 100;
    EXPECT_EQ(Gen::FavoritesButton(0, 0), QByteArray("\x4c\x02\x03\x04\x05"));
}

#ifdef Q_OS_UNIX
// A close whose write fails (the disk full: the file-size limit binds root
// as well) keeps the favourites: the file stays as it was, a quit's write
// fails as well and says why, the next window's menu lists the kept ones in
// place of the file's, and the write that then succeeds saves them and
// drops the kept list. A close with tell says so in words; one without
// (during a quit) says nothing.
TEST(LayMixFavorites, AFailedWriteKeepsTheFavouritesUntilAWriteSavesThem)
{
    TempFolders folders;
    ScriptedDialogs dialogs;
    Gen::LoadKLYRLabels();
    Gen::LayMixFav = {};
    const QByteArray stored = Gen::MakeFavorite({76, 2, 3, 4, 5}) + '\n';
    folders.writePref("vnq4lfav.ini", stored);
    Gen::PARAMLAY = {2, 3, 4, 5, 7};
    const QList<MenuItem> menuWithBoth{{"Add current configuration", 1},
                                       {"Organize", 2},
                                       {"-", 0},
                                       {"Level | XPose | KeyTrack | Vel Track | Alt Method", 100},
                                       {"XPose | KeyTrack | Vel Track | Alt Method | Timbre Shift", 101}};
    {
        AnsweringMenu menu;
        menu.code = 1;
        Gen::FavoritesButton(0, 0);
    }
    for (const bool tell : {false, true}) {
        SCOPED_TRACE(tell);
        dialogs.messages.clear();
        ASSERT_TRUE(underFileSizeLimit(4, [tell] { Gen::CloseFavorites(tell); }));
        EXPECT_EQ(folders.readPref("vnq4lfav.ini"), stored);
        EXPECT_EQ(dialogs.messages,
                  tell ? QStringList{"The layer mixer's favourites could not be saved to \"" + folders.prefDir()
                                     + "vnq4lfav.ini\": the write ended short (the disk may be full). They are kept "
                                       "while the editor runs, and saved again when the layer mixer next closes and "
                                       "when the editor quits."}
                       : QStringList());
        QString why;
        bool saved = true;
        ASSERT_TRUE(underFileSizeLimit(4, [&] { saved = Gen::SaveFavorites(&why); }));
        EXPECT_FALSE(saved);
        EXPECT_EQ(why.toStdString(), "the write ended short (the disk may be full)");
        // A file changed meanwhile is not what the next window shows.
        folders.writePref("vnq4lfav.ini", QByteArray());
        AnsweringMenu menu;
        Gen::FavoritesButton(0, 0);
        EXPECT_EQ(menu.shown, menuWithBoth);
        folders.writePref("vnq4lfav.ini", stored);
    }
    dialogs.messages.clear();
    Gen::CloseFavorites(true);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    const QByteArray both = stored + Gen::MakeFavorite({2, 3, 4, 5, 7}) + '\n';
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), both);
    EXPECT_FALSE(Gen::LayMixFav.Unsaved);
    folders.writePref("vnq4lfav.ini", stored);
    EXPECT_TRUE(Gen::SaveFavorites());
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), stored) << "nothing kept is left to write";

    // Kept favourites a quit then writes.
    {
        AnsweringMenu menu;
        menu.code = 1;
        Gen::FavoritesButton(0, 0);
    }
    ASSERT_TRUE(underFileSizeLimit(4, [] { Gen::CloseFavorites(false); }));
    EXPECT_TRUE(Gen::SaveFavorites());
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), both);
    EXPECT_FALSE(Gen::LayMixFav.Unsaved);

    // Kept favourites the next mixer's close writes, though its favourites
    // button was never used, as the message said.
    folders.writePref("vnq4lfav.ini", stored);
    {
        AnsweringMenu menu;
        menu.code = 1;
        Gen::FavoritesButton(0, 0);
    }
    ASSERT_TRUE(underFileSizeLimit(4, [] { Gen::CloseFavorites(false); }));
    ASSERT_TRUE(Gen::LayMixFav.Unsaved);
    Gen::CloseFavorites(true);
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), both);
    EXPECT_FALSE(Gen::LayMixFav.Unsaved);
}

// The menu's favourites as the user reads them, on one line, " / " between them.
QByteArray menuRead(const QList<MenuItem>& shown)
{
    QStringList names;
    for (const MenuItem& item : shown.mid(3))
        names << item.caption;
    return names.join(QStringLiteral(" / ")).toUtf8();
}

// A favourite added while the favourites file cannot be read is told at
// the mixer's close and at the quit, kept while the editor runs (the next
// mixer's menu lists it), and the file is not written over until it reads:
// then the write puts the favourite after those the file held. Each step's
// words come back, one a line. fix makes the file readable again.
QByteArray addWhileUnreadable(const QString& path, const std::function<void()>& fix)
{
    ScriptedDialogs dialogs;
    Gen::LayMixFav = {};
    Gen::PARAMLAY = {2, 3, 4, 5, 7};
    QByteArray report;
    const auto line = [&report](const QByteArray& text) { report += text + '\n'; };
    const auto quit = [] {
        QString why;
        return Gen::SaveFavorites(&why) ? QByteArray("saved") : "not saved, " + why.toUtf8();
    };
    {
        AnsweringMenu menu;
        menu.code = 1;
        Gen::FavoritesButton(0, 0);
    }
    Gen::CloseFavorites(true);
    line("told at the close: " + dialogs.messages.join('|').toUtf8());
    line("the quit: " + quit());
    line(QByteArray("the file there: ") + (QFileInfo(path).isDir() ? "a folder" : "a file"));
    {
        AnsweringMenu menu;
        Gen::FavoritesButton(0, 0);
        line("the next mixer lists: " + menuRead(menu.shown));
    }
    fix();
    dialogs.messages.clear();
    line("the quit once it reads: " + quit());
    Gen::CloseFavorites(true);
    line("told at the close: " + dialogs.messages.join('|').toUtf8());
    // The next start.
    Gen::LayMixFav = {};
    AnsweringMenu menu;
    Gen::FavoritesButton(0, 0);
    line("the next start lists: " + menuRead(menu.shown));
    return report;
}

// With a folder in the file's place (unreadable for everyone) and with a
// file it may write but not read (run as an ordinary user: root reads
// every file): in each, the file is fixed to hold one favourite.
TEST(LayMixFavorites, AFavouriteAddedWhileTheFileCannotBeReadIsToldKeptAndAddedOnceItReads)
{
    TempFolders folders;
    Gen::LoadKLYRLabels();
    const QString path = folders.prefDir() + "vnq4lfav.ini";
    const QByteArray held = Gen::MakeFavorite({76, 2, 3, 4, 5}) + '\n';
    const auto expected = [&](const char* why, const char* there) {
        const QByteArray told = "The layer mixer's favourites could not be saved to \"" + path.toUtf8()
            + "\": the file there cannot be read, so it is not written over: " + why
            + ". They are kept while the editor runs, and saved again when the layer mixer next closes and when "
              "the editor quits.";
        return "told at the close: " + told + "\n"
            + "the quit: not saved, the file there cannot be read, so it is not written over: " + why + "\n"
            + "the file there: " + there + "\n"
            + "the next mixer lists: XPose | KeyTrack | Vel Track | Alt Method | Timbre Shift\n"
              "the quit once it reads: saved\n"
              "told at the close: \n"
              "the next start lists: Level | XPose | KeyTrack | Vel Track | Alt Method / XPose | KeyTrack | Vel "
              "Track | Alt Method | Timbre Shift\n";
    };

    ASSERT_TRUE(QDir().mkpath(path));
    folders.writePref("vnq4lfav.ini/kept", "a file of the user's");
    EXPECT_EQ(addWhileUnreadable(path,
                                 [&] {
                                     QDir(path).removeRecursively();
                                     folders.writePref("vnq4lfav.ini", held);
                                 })
                  .toStdString(),
              expected("it is not a file (a folder, a pipe or a device stands in its place)", "a folder")
                  .toStdString());
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), held + Gen::MakeFavorite({2, 3, 4, 5, 7}) + '\n');

    // The file the ordinary user's: it may write it, and must not.
    folders.writePref("vnq4lfav.ini", held);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    const QByteArray folder = QFile::encodeName(folders.prefDir());
    ASSERT_TRUE(::chown(folder.constData(), Unprivileged::Nobody, Unprivileged::Nobody) == 0 || ::geteuid() != 0);
    ASSERT_TRUE(::chown(QFile::encodeName(path).constData(), Unprivileged::Nobody, Unprivileged::Nobody) == 0
                || ::geteuid() != 0);
    const std::optional<QByteArray> report = Unprivileged::run(folders.prefDir(), [&] {
        return addWhileUnreadable(path, [&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
    });
    ASSERT_TRUE(report) << "the child could not give up root";
    EXPECT_EQ(report->toStdString(), expected("there is no permission to read it", "a file").toStdString());
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), held + Gen::MakeFavorite({2, 3, 4, 5, 7}) + '\n');
}

// Kept from a close that could not read the file, a favourite joins the
// file's own in the next mixer that finds the file readable, and that
// mixer's close writes both.
TEST(LayMixFavorites, AFavouriteKeptWhileTheFileCouldNotBeReadJoinsTheFilesOwnInTheNextMixer)
{
    TempFolders folders;
    ScriptedDialogs dialogs;
    Gen::LoadKLYRLabels();
    Gen::LayMixFav = {};
    Gen::PARAMLAY = {2, 3, 4, 5, 7};
    const QString path = folders.prefDir() + "vnq4lfav.ini";
    ASSERT_TRUE(QDir().mkpath(path));
    {
        AnsweringMenu menu;
        menu.code = 1;
        Gen::FavoritesButton(0, 0);
    }
    Gen::CloseFavorites(true);
    ASSERT_TRUE(Gen::LayMixFav.Unsaved);

    QDir(path).removeRecursively();
    const QByteArray held = Gen::MakeFavorite({76, 2, 3, 4, 5}) + '\n';
    folders.writePref("vnq4lfav.ini", held);
    dialogs.messages.clear();
    {
        AnsweringMenu menu;
        Gen::FavoritesButton(0, 0);
        EXPECT_EQ(menuRead(menu.shown).toStdString(), "Level | XPose | KeyTrack | Vel Track | Alt Method / XPose | "
                                                      "KeyTrack | Vel Track | Alt Method | Timbre Shift");
    }
    Gen::CloseFavorites(true);
    EXPECT_EQ(dialogs.messages, QStringList());
    EXPECT_EQ(folders.readPref("vnq4lfav.ini"), held + Gen::MakeFavorite({2, 3, 4, 5, 7}) + '\n');
    EXPECT_FALSE(Gen::LayMixFav.Unsaved);
}
#endif

} // namespace LayMixFavoritesTest

#include "program/LayMixFavorites.h"

#include "app/MacModule.h"
#include "files/HLQ_FileM_Module.h"
#include "main/Menu_Module_Items.h"
#include "platform/Dialogs.h"
#include "program/GEN_StrLayer_Module.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

constexpr int FavoriteBytes = 5;
constexpr int AddCurrent = 1;
constexpr int Organize = 2;
constexpr int FirstFavorite = 100;

QString favoritesPath() { return MacModule::app_pref_path + QLatin1String(GEN_StrLayer_Module::FavoritesFileName); }

bool fitsOneByte(int number) { return number >= 0 && number <= 255 && number != '\n' && number != '\r'; }

// The five numbers of a decimal favourite; nothing for any other line.
std::optional<QList<int>> decimalRows(const QByteArray& favorite)
{
    if (favorite.size() <= FavoriteBytes)
        return std::nullopt;
    QList<int> rows;
    for (const QByteArray& part : favorite.split(' ')) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (!ok)
            return std::nullopt;
        rows << number;
    }
    if (rows.size() != FavoriteBytes)
        return std::nullopt;
    return rows;
}

// The favourites file's bytes: each favourite on a line of its own.
bool writeList(const ColStrClass& list, QString* why)
{
    QByteArray data;
    for (int i = 0; i < list.Count(); ++i)
        data += list.A(i) + '\n';
    // The mixer closes with every quit: favourites only looked at leave
    // the file untouched.
    return MacModule::SaveFileUnlessSame(favoritesPath(), data, why);
}

// Appends items to list; false when the list could not take them all.
bool appendAll(ColStrClass& list, const ColStrClass& items)
{
    for (int i = 0; i < items.Count(); ++i) {
        const int before = list.Count();
        list.Add(items.A(i));
        if (list.Count() == before)
            return false;
    }
    return true;
}

// Appends the favourites of the file's text, one a line, to list; false
// when the list could not take them all.
bool appendLines(ColStrClass& list, const QByteArray& text)
{
    bool whole = true;
    for (QByteArray line : text.split('\n')) {
        // A line of another writer may end in a carriage return; a
        // five-byte line keeps it, as its last row may be parameter 13.
        if (line.size() != FavoriteBytes && line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const int before = list.Count();
        list.Add(line);
        whole = whole && list.Count() > before;
    }
    return whole;
}

// Writes list, or, when added, the file's own favourites followed by
// list's: those were added while the file could not be read. A file that
// still cannot be read whole is not written over. Once written, list holds
// what the file holds and added is false.
bool writeFavorites(ColStrClass& list, bool& added, QString* why)
{
    const auto failed = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!added)
        return writeList(list, why);
    // Nothing added leaves the file as it is.
    if (list.Count() == 0)
        return true;
    QByteArray text;
    QString unread;
    const HLQ_FileM_Module::FileRead read = HLQ_FileM_Module::ReadWholeFile(favoritesPath(), text, &unread);
    if (read == HLQ_FileM_Module::FileRead::Unreadable)
        return failed(QLatin1String(GEN_StrLayer_Module::FileNotRead) + unread);
    ColStrClass all;
    if (!appendLines(all, text) || !appendAll(all, list))
        return failed(QLatin1String(GEN_StrLayer_Module::TooManyFavorites));
    if (!writeList(all, why))
        return false;
    list = std::move(all);
    added = false;
    return true;
}

} // namespace

namespace GEN_StrLayer_Module {

QByteArray MakeFavorite(const std::array<int, 5>& rows)
{
    QByteArray favorite;
    if (std::all_of(rows.begin(), rows.end(), fitsOneByte)) {
        for (int number : rows)
            favorite.append(char(number));
        return favorite;
    }
    for (int number : rows) {
        if (!favorite.isEmpty())
            favorite.append(' ');
        favorite.append(QByteArray::number(number));
    }
    return favorite;
}

QList<int> FavoriteRows(const QByteArray& favorite)
{
    if (const auto rows = decimalRows(favorite))
        return *rows;
    QList<int> rows;
    for (int k = 0; k < std::min<int>(int(favorite.size()), FavoriteBytes); ++k)
        rows << int(static_cast<unsigned char>(favorite.at(k)));
    return rows;
}

QString FavoriteText(const QByteArray& favorite)
{
    QStringList names;
    for (int number : FavoriteRows(favorite))
        names << (number >= 0 && number <= CatalogueLast ? LR_Label[std::size_t(number)] : QString());
    return names.join(QStringLiteral(" | "));
}

bool ReadWriteLayF(const QString& mode, QString* why)
{
    if (MacModule::isMode(mode, "R")) {
        LayMixFav.LFav.emplace();
        LayMixFav.KeepFile = false;
        LayMixFav.FileUnread = false;
        // A file that is there but cannot be read whole (a pipe or a folder
        // in its place, too big, no permission) is kept as it is.
        QByteArray text;
        const HLQ_FileM_Module::FileRead read = HLQ_FileM_Module::ReadWholeFile(favoritesPath(), text);
        if (read == HLQ_FileM_Module::FileRead::Unreadable)
            LayMixFav.FileUnread = true;
        else if (read == HLQ_FileM_Module::FileRead::Whole)
            LayMixFav.KeepFile = !appendLines(*LayMixFav.LFav, text);
    } else if (MacModule::isMode(mode, "W") && LayMixFav.LFav && !LayMixFav.KeepFile) {
        return writeFavorites(*LayMixFav.LFav, LayMixFav.FileUnread, why);
    }
    return true;
}

QByteArray PopLayFav(int x, int y)
{
    if (!LayMixFav.LFav)
        LayMixFav.LFav.emplace();
    ColStrClass& list = *LayMixFav.LFav;
    QList<Menu_Module::MenuItem> items{
        {QStringLiteral("Add current configuration"), AddCurrent},
        {QStringLiteral("Organize"), Organize},
        Menu_Module::Separator,
    };
    for (int i = 0; i < list.Count(); ++i)
        items.append({FavoriteText(list.A(i)), FirstFavorite + i});
    const int chosen = Menu_Module::ShowItems(items, x, y);
    if (chosen == AddCurrent) {
        list.Add(MakeFavorite(PARAMLAY));
    } else if (chosen == Organize) {
        if (LayMixFav.organize)
            LayMixFav.organize();
    } else if (chosen >= FirstFavorite) {
        return list.A(chosen - FirstFavorite);
    }
    return {};
}

QByteArray FavoritesButton(int x, int y)
{
    if (!LayMixFav.ReadWriteLayF_ON) {
        // Favourites a failed write kept are newer than the file's.
        if (LayMixFav.Unsaved && LayMixFav.UnsavedAdded) {
            // Added while the file could not be read: after the file's own
            // once it reads whole, else alone, still to be added to it.
            ReadWriteLayF(QStringLiteral("R"));
            if (LayMixFav.FileUnread || LayMixFav.KeepFile || !appendAll(*LayMixFav.LFav, *LayMixFav.Unsaved)) {
                LayMixFav.LFav = std::move(LayMixFav.Unsaved);
                LayMixFav.FileUnread = true;
                LayMixFav.KeepFile = false;
            }
            LayMixFav.Unsaved.reset();
        } else if (LayMixFav.Unsaved) {
            LayMixFav.LFav = std::exchange(LayMixFav.Unsaved, std::nullopt);
            LayMixFav.KeepFile = false;
            LayMixFav.FileUnread = false;
        } else {
            ReadWriteLayF(QStringLiteral("R"));
        }
        LayMixFav.UnsavedAdded = false;
        LayMixFav.ReadWriteLayF_ON = true;
    }
    return PopLayFav(x, y);
}

void CloseFavorites(bool tell)
{
    // The mixer's list, or the one an earlier failed write kept, as the
    // message of that failure promised.
    QString why;
    if (!SaveFavorites(&why)) {
        if (LayMixFav.LFav) {
            LayMixFav.Unsaved = std::move(LayMixFav.LFav);
            LayMixFav.UnsavedAdded = LayMixFav.FileUnread;
        }
        if (tell)
            Dialogs::message(UnsavedFavoritesText(why));
    }
    LayMixFav.LFav.reset();
    LayMixFav.ReadWriteLayF_ON = false;
    LayMixFav.KeepFile = false;
    LayMixFav.FileUnread = false;
}

bool SaveFavorites(QString* why)
{
    if (LayMixFav.LFav)
        return ReadWriteLayF(QStringLiteral("W"), why);
    if (!LayMixFav.Unsaved)
        return true;
    if (!writeFavorites(*LayMixFav.Unsaved, LayMixFav.UnsavedAdded, why))
        return false;
    LayMixFav.Unsaved.reset();
    return true;
}

QString UnsavedFavoritesText(const QString& why)
{
    return QStringLiteral("The layer mixer's favourites could not be saved to \"%1\": %2. They are kept while the "
                          "editor runs, and saved again when the layer mixer next closes and when the editor quits.")
        .arg(QDir::toNativeSeparators(favoritesPath()), why);
}

void ForgetFavorites()
{
    LayMixFavorites fresh;
    fresh.organize = std::move(LayMixFav.organize);
    LayMixFav = std::move(fresh);
}

} // namespace GEN_StrLayer_Module

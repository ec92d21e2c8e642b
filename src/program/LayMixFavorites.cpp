#include "program/LayMixFavorites.h"

#include "app/MacModule.h"
#include "files/HLQ_FileM_Module.h"
#include "main/Menu_Module_Items.h"
#include "program/GEN_StrLayer_Module.h"

#include <algorithm>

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

void ReadWriteLayF(const QString& mode)
{
    if (MacModule::isMode(mode, "R")) {
        LayMixFav.LFav.emplace();
        LayMixFav.KeepFile = false;
        // A file that is there but cannot be read whole (a pipe or a folder
        // in its place, too big, no permission) is kept as it is.
        QByteArray text;
        const HLQ_FileM_Module::FileRead read = HLQ_FileM_Module::ReadWholeFile(favoritesPath(), text);
        if (read != HLQ_FileM_Module::FileRead::Whole) {
            LayMixFav.KeepFile = read == HLQ_FileM_Module::FileRead::Unreadable;
            return;
        }
        for (QByteArray line : text.split('\n')) {
            // A line of another writer may end in a carriage return; a
            // five-byte line keeps it, as its last row may be parameter 13.
            if (line.size() != FavoriteBytes && line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            const int before = LayMixFav.LFav->Count();
            LayMixFav.LFav->Add(line);
            if (LayMixFav.LFav->Count() == before)
                LayMixFav.KeepFile = true;
        }
    } else if (MacModule::isMode(mode, "W") && LayMixFav.LFav && !LayMixFav.KeepFile) {
        QByteArray data;
        for (int i = 0; i < LayMixFav.LFav->Count(); ++i)
            data += LayMixFav.LFav->A(i) + '\n';
        // The mixer closes with every quit: favourites only looked at leave
        // the file untouched.
        MacModule::SaveFileUnlessSame(favoritesPath(), data);
    }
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
        ReadWriteLayF(QStringLiteral("R"));
        LayMixFav.ReadWriteLayF_ON = true;
    }
    return PopLayFav(x, y);
}

void CloseFavorites()
{
    if (LayMixFav.LFav)
        ReadWriteLayF(QStringLiteral("W"));
    LayMixFav.LFav.reset();
    LayMixFav.ReadWriteLayF_ON = false;
    LayMixFav.KeepFile = false;
}

} // namespace GEN_StrLayer_Module

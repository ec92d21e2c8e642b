/*
 * Edits a private copy of the favourites list and writes it back to the mixer only in GiveBack, so
 * dropping the organiser without that call leaves the mixer's list as it was.
 */
#include "program/FavoritesOrganizer.h"

#include "program/LayMixFavorites.h"

namespace GEN_StrLayer_Module {

void FavoritesOrganizer::Fill(const QString& kind, const ColStrClass& list)
{
    FAVOR = list;
    Typex = kind;
}

QStringList FavoritesOrganizer::RowTexts() const
{
    QStringList texts;
    for (int i = 0; i < FAVOR.Count(); ++i)
        texts << FavoriteText(FAVOR.A(i));
    return texts;
}

std::optional<int> FavoritesOrganizer::Move(Button button, int selected)
{
    const int rows = FAVOR.Count();
    // Covers an empty list too, where no index is below 0 rows.
    if (selected < 0 || selected >= rows)
        return std::nullopt;
    switch (button) {
    case Up:
        if (selected == 0)
            return std::nullopt;
        FAVOR.Up(selected);
        return selected - 1;
    case Down:
        if (selected == rows - 1)
            return std::nullopt;
        FAVOR.Down(selected);
        return selected + 1;
    case Remove:
        // With three rows, removing row 1 returns 1, the former row 2; removing row 2 leaves two
        // rows and returns -1.
        FAVOR.RemoveItem(selected);
        // The row that moves into the removed place is selected; past the
        // end nothing is.
        return selected < FAVOR.Count() ? selected : -1;
    // OK and Cancel move nothing and end here.
    default:
        return std::nullopt;
    }
}

void FavoritesOrganizer::GiveBack() const { LayMixFav.LFav = FAVOR; }

} // namespace GEN_StrLayer_Module

#pragma once

#include "app/PopUpMenu.h"
#include "program/LayMixFavorites.h"

#include <QFile>
#include <QString>

// The layer mixer's favourites button, its menu answered with "Add current
// configuration": the layout becomes a favourite, which the mixer writes to
// its file only when it closes. Leaves the test's menu presenter installed.
inline void addLayerMixerFavourite()
{
    PopUpMenu::setPresenter([](const QList<PopUpMenu::Entry>& entries, int, int) {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].text == QLatin1String("Add current configuration"))
                return i;
        }
        return -1;
    });
    GEN_StrLayer_Module::FavoritesButton(0, 0);
}

// How many favourites the file in the preferences folder holds.
inline int layerMixerFavouritesWritten(const QString& prefFolder)
{
    QFile file(prefFolder + GEN_StrLayer_Module::FavoritesFileName);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

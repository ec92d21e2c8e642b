#pragma once

#include "program/ColStrClass.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The layer mixer's favourites: row sets of its five value rows, kept in the
// favourites file of the preferences folder. A favourite is five bytes, the
// parameter number of each row; a row set that bytes cannot hold (a number
// above 255, or 10 or 13, which end a line) is one line of its five numbers
// in decimal separated by blanks, never as short as a five-byte one.
namespace GEN_StrLayer_Module {

inline const char* FavoritesFileName = "vnq4lfav.ini";

// The mixer's favourites state. It lives here rather than in the window, so
// the window stays a view over it.
struct LayMixFavorites {
    // Absent until the file is read in the life of the mixer window.
    std::optional<ColStrClass> LFav;
    // True once the file was read in the life of the mixer window.
    bool ReadWriteLayF_ON = false;
    // The file holds more favourites than the list: writing the list would
    // lose the rest, so the file stays as it is.
    bool KeepFile = false;
    // The file is there but could not be read (no read permission, a folder
    // or a pipe in its place, too big): LFav holds only the favourites added
    // since, which a write puts after the file's own once the file can be
    // read whole. Until then the file is never written over, and each write
    // fails and says why.
    bool FileUnread = false;
    // The favourites of a mixer window whose write at its close failed (a
    // full disk, a folder in the way, a file that could not be read): kept
    // for as long as the editor runs, until a write saves them. The next
    // mixer window's favourites menu lists them in place of the file's (or,
    // with UnsavedAdded, after the file's own), and the next close or quit
    // writes them.
    std::optional<ColStrClass> Unsaved;
    // Unsaved holds favourites added while the file could not be read, as
    // FileUnread's LFav does.
    bool UnsavedAdded = false;
    // Opens the organiser on LFav; installed by the organiser's owner.
    std::function<void()> organize;
};
inline LayMixFavorites LayMixFav;

// The favourite of a row set.
QByteArray MakeFavorite(const std::array<int, 5>& rows);
// The row parameters a favourite holds, row 0 first: five, or fewer for a
// favourite shorter than five bytes.
QList<int> FavoriteRows(const QByteArray& favorite);
// The parameters' names joined by " | "; a number outside the catalogue
// gives an empty name.
QString FavoriteText(const QByteArray& favorite);

// "R" replaces LFav by the file's non-empty lines (an empty list when the file
// cannot be read), "W" replaces the file by LFav's items, one line each
// (after the file's own when it could not be read: see FileUnread), unless
// the file holds more than the list; any other mode does nothing. False
// only when a write did not reach the file, with why in why when asked (as
// MacModule::Save_File words it, or FileNotRead and why the file could not
// be read).
bool ReadWriteLayF(const QString& mode, QString* why = nullptr);
inline constexpr char FileNotRead[] = "the file there cannot be read, so it is not written over: ";
inline constexpr char TooManyFavorites[] = "the favourites the file there holds and those added are more than the "
                                           "2000 the list holds, so it is not written over";

// Shows the favourites menu at (x, y) and carries out the choice: adds the
// current rows, opens the organiser, or returns the favourite to apply. An
// empty result applies nothing.
QByteArray PopLayFav(int x, int y);

// The mixer's favourites button: on its first use in the window's life
// takes the favourites a failed write kept (Unsaved), else reads the file;
// then shows the menu.
QByteArray FavoritesButton(int x, int y);
// The mixer closing: writes the file when the list was read, or the list an
// earlier failed write kept, and leaves the state as a new window finds it. A write that fails keeps the list in
// Unsaved and, with tell, says so (UnsavedFavoritesText); a close during a
// quit tells nothing, the quit's own writes try again and tell.
void CloseFavorites(bool tell = true);
// What a quit writes of the favourites: the open mixer's list, or the one a
// failed write kept; nothing when there is neither. False when the write
// failed, with why in why when asked; Unsaved goes once it is written.
bool SaveFavorites(QString* why = nullptr);
// The message of a close whose write failed, why as Save_File words it.
QString UnsavedFavoritesText(const QString& why);
// Forgets the favourites read, added and kept (a fresh process's state); the
// organiser stays installed.
void ForgetFavorites();

} // namespace GEN_StrLayer_Module

#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QvSVirPRGCont;

// The parameter pages of the navigation tree as data: each caption a page
// lists, with the page item that opens it and the parameter id it names in
// its family's table. A page builder lists a page's captions from its rows
// and a caption map finds a caption among them, so what a page offers and
// what its captions change cannot drift apart.
namespace QivPages {

// What a caption map gives for a caption it does not know.
inline constexpr int NoMatch = -1;

struct CaptionRow {
    QLatin1StringView page;
    QLatin1StringView caption;
    int id;
};

// The captions of the rows whose page is item, in row order; nothing when
// no row stands on that page. Items compare as whole texts, letter case
// ignored, every blank counting (SearchViews::Same).
QStringList Captions(std::span<const CaptionRow> rows, const QString& item);
// The id of the first row holding caption (whole text, letter case ignored,
// every blank and a trailing carriage return counting), on page when one is
// given; NoMatch when none does.
int IdOf(std::span<const CaptionRow> rows, const QString& caption, const QString& page = {});

// A page: the item that opens it and the title the parameter dispatch knows
// it by (a title that ends in a carriage return keeps it).
struct PageTitle {
    QLatin1StringView item;
    QLatin1StringView title;
};

// The first of pages opened by item, or titled title, letter case ignored;
// none for any other text.
const PageTitle* PageByItem(std::span<const PageTitle> pages, const QString& item);
const PageTitle* PageByTitle(std::span<const PageTitle> pages, const QString& title);

// The zone's arpeggiator settings as the arpeggiator zone page offers them:
// the controls of the multi editor's arpeggiator page, of the multi family
// (made on first use; their values are the arpeggiator's, Arp_Module::
// ARP_VAL), and the control a page id stands for: -1 for an id that page
// has no setting for ("Glissando") or any other id.
std::vector<QvSVirPRGCont>& ZoneArpeggiator();
int ZoneArpeggiatorEntry(int id);

} // namespace QivPages

/*
 * Looks up captions, ids and pages by walking the caller's tables from the front, with one shared
 * comparison that ignores letter case but trims nothing.
 */
#include "speech_front_end/QivPages.h"

namespace QivPages {

namespace {
bool same(QLatin1StringView a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
} // namespace

QStringList Captions(std::span<const CaptionRow> rows, const QString& item)
{
    QStringList captions;
    for (const CaptionRow& row : rows) {
        if (same(row.page, item))
            captions.append(QString(row.caption));
    }
    return captions;
}

int IdOf(std::span<const CaptionRow> rows, const QString& caption, const QString& page)
{
    for (const CaptionRow& row : rows) {
        // An empty page lifts the page test, so the first row with the caption wins: "Out Gain" in
        // the EQ rows gives 195.
        if (same(row.caption, caption) && (page.isEmpty() || same(row.page, page)))
            return row.id;
    }
    return NoMatch;
}

namespace {
// The result points into the caller's table, so it is valid only as long as that table.
const PageTitle* pageWhere(std::span<const PageTitle> pages, const QString& text, QLatin1StringView PageTitle::*field)
{
    for (const PageTitle& page : pages) {
        if (same(page.*field, text))
            return &page;
    }
    return nullptr;
}
} // namespace

const PageTitle* PageByItem(std::span<const PageTitle> pages, const QString& item)
{
    return pageWhere(pages, item, &PageTitle::item);
}

const PageTitle* PageByTitle(std::span<const PageTitle> pages, const QString& title)
{
    // "Slider B parameter" without its carriage return finds no page.
    return pageWhere(pages, title, &PageTitle::title);
}

} // namespace QivPages

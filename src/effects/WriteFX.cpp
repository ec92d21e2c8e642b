#include "effects/WriteFX.h"

namespace WriteFX {

namespace {

StatusFn& statusShown()
{
    static StatusFn fn;
    return fn;
}

FetchFn& fetch()
{
    static FetchFn fn;
    return fn;
}

} // namespace

void setStatusShown(StatusFn fn) { statusShown() = std::move(fn); }

void setFetch(FetchFn fn) { fetch() = std::move(fn); }

void SetStat(const QString& text)
{
    Stat = text;
    if (const StatusFn fn = statusShown())
        fn(text);
}

void FetchStored(int objectType, int first, int last)
{
    if (const FetchFn fn = fetch())
        fn(objectType, first, last);
}

} // namespace WriteFX

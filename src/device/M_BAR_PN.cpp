#include "device/M_BAR_PN.h"

#include "midi/NQ4_MIDI_Declarations_Module.h"

namespace M_BAR_PN {

namespace {

ShowFn& show()
{
    static ShowFn fn;
    return fn;
}

} // namespace

int ObjectTypeFor(int code)
{
    switch (code) {
    case CodeProgram:
        return 138;
    case CodeMulti:
        return 155;
    case CodeFXChain:
        return 156;
    case CodeAlg:
        return 149;
    default:
        return -1;
    }
}

QString StatusFor(int code, const QString& current)
{
    switch (code) {
    case CodeProgram:
        return QStringLiteral("Receiving Program...");
    case CodeMulti:
        return QStringLiteral("Receiving Multi");
    case CodeFXChain:
        return QStringLiteral("Receiving FX Chain...");
    default:
        return current == QLatin1String("-") ? QStringLiteral("Receiving...") : current;
    }
}

void setShow(ShowFn fn) { show() = std::move(fn); }

void ShowRecR(int code, int second, int a, int b, int number)
{
    // The fetch answers through the object-transfer engine; whatever the
    // receive engine was collecting belongs to a reception that is over.
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    Last = Reception{code, second, a, b, number};
    ++Requests;
    Stat = StatusFor(code, Stat);
    // A copy, so that a window replacing the entry while it runs stays alive.
    if (const ShowFn fn = show())
        fn(Last, ObjectTypeFor(code));
}

} // namespace M_BAR_PN

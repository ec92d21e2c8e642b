#include "controls/ui/ButtonComClass.h"

#include "controls/ui/Pictures.h"

#include <QPainter>

namespace {

struct Route {
    const QPixmap& (*up)();
    const QPixmap& (*down)();
    const char* name;
};

const Route RouteMain{Pictures::ComMainup, Pictures::ComMaindn, "Main"};
const Route RouteSub{Pictures::ComSubup, Pictures::ComSubdn, "Sub"};
const Route RoutePost{Pictures::ComPostup, Pictures::ComPostdn, "Post"};
const Route RoutePre{Pictures::ComPreup, Pictures::ComPredn, "Pre"};
const Route RouteAuto{Pictures::ComAutoup, Pictures::ComAutodn, "Auto"};
const Route RouteProgram{Pictures::ComPrgup, Pictures::ComPrgdn, "Program"};

// The route of (kind, value); null where the kind has none.
const Route* routeOf(int kind, int value)
{
    static const Route* const routes[4][3] = {
        {&RouteMain, &RouteSub, nullptr}, {&RoutePost, &RoutePre, nullptr}, {&RouteAuto, &RouteMain, &RouteSub},
        {&RouteProgram, &RoutePost, &RoutePre}};
    if (kind < 0 || kind > 3 || value < 0 || value > 2)
        return nullptr;
    return routes[kind][value];
}

// Kinds 2 and 3 have three routes, the others two (or none).
bool threeWay(int kind) { return kind == 2 || kind == 3; }

int topRoute(int kind)
{
    if (threeWay(kind))
        return 2;
    return kind == 0 || kind == 1 ? 1 : 0;
}

// The button's hit area, whatever its size.
constexpr int HitRight = 34;
constexpr int HitBottom = 11;

} // namespace

ButtonComClass::ButtonComClass(QWidget* parent) : CanvasControl(PressAndRelease, parent) {}

void ButtonComClass::show(const QPixmap* picture)
{
    if (drawAtOrigin(surface_, picture) && !painting_)
        update();
}

void ButtonComClass::PicUp()
{
    const Route* route = routeOf(TypeX, Value);
    show(route ? &route->up() : nullptr);
    if (route)
        ValueLabel = QLatin1String(route->name);
}

void ButtonComClass::PicDn()
{
    const Route* route = routeOf(TypeX, Value);
    show(route ? &route->down() : nullptr);
}

void ButtonComClass::SetValue(int value)
{
    Value = value;
    PicUp();
}

void ButtonComClass::PutValue(int value)
{
    if (value < 0 || value > topRoute(TypeX))
        return;
    SetValue(value);
    emit ChangeValue(value);
}

void ButtonComClass::Event_MouseUp(int x, int y)
{
    if (x < 0 || x > HitRight || y < 0 || y > HitBottom) {
        PicUp();
        return;
    }
    if (threeWay(TypeX)) {
        // A value the kind lacks stays as it is, but the click still reports.
        if (Value >= 0 && Value <= 2)
            Value = (Value + 1) % 3;
    } else {
        Value = Value == 0 ? 1 : 0;
    }
    PicUp();
    emit ChangeValue(Value);
}

bool ButtonComClass::Event_MouseDown(int, int)
{
    PicDn();
    return true;
}

void ButtonComClass::Event_Paint() { PicUp(); }

void ButtonComClass::paintEvent(QPaintEvent*)
{
    // Drawing from the paint event must not ask for another paint.
    painting_ = true;
    Event_Paint();
    painting_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}


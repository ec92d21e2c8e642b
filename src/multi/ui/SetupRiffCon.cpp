#include "multi/ui/SetupRiffCon.h"

#include "app/ui/NoteCatch.h"
#include "controls/ui/ZoneKeyClass.h"

SetupRiffCon::SetupRiffCon(QWidget* parent) : SetupPage(parent)
{
    setObjectName(QStringLiteral("SetupRiffCon"));
    ParZT = makeRange("ParZT", "S466", 10);
    ParZR = makeRange("ParZR", "S468", 36);
    ParRN = makeRange("ParRN", "S463", 62);
}

ZoneKeyClass* SetupRiffCon::makeRange(const char* name, const char* kind, int top)
{
    auto* control = new ZoneKeyClass(this);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(10, top, 336, 20);
    const QString code = QLatin1String(kind);
    connect(control, &ZoneKeyClass::Click, this, [this, control, code] {
        NoteCatch::instance().ShowMe(code, 0, ZIndex, control->mValueL, control->mValueR);
    });
    return control;
}

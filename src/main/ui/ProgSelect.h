#pragma once

#include "app/ui/SharedWindow.h"

#include <QString>
#include <QWidget>

// The floating program chooser: every program the user highlights in it takes
// effect at once for the purpose its opener named by the kind key ("Szone" a
// multi zone's program, "CMix" a mixer strip's channel program).
class ProgSelect : public QWidget, public SharedWindow<ProgSelect> {
    Q_OBJECT
public:
    ProgSelect();
    ~ProgSelect() override;

    // Opens (or brings forward) the chooser for kind key `kind`, zone or
    // channel `number`, with `program` highlighted when above 0.
    static void ShowMe(const QString& kind, int number, int program);
};

#pragma once

#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"

// The push buttons of the master effects and EQ windows: caption in light
// grey, size 11, plain, centred, face 35, 35, 35, no keyboard focus; the
// editor's button look of the function code when they open.
inline Button_Class* MakeMasterButton(QWidget* window, const QString& name, const QString& caption,
                                      const QRect& place, int lookCode)
{
    auto* b = new Button_Class(window);
    b->setObjectName(name);
    b->setGeometry(place);
    b->TextColor = QColor(239, 239, 239);
    b->FontSize = 11;
    b->RC = b->GC = b->BC = 35;
    b->setCaption(caption);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &Button_Class::OpenMe, b, [b, lookCode] { Global_Module::Set_But_RGB(*b, lookCode); });
    return b;
}

#pragma once

#include "app/ui/ViewWindow.h"

#include <QWidget>

// The shared window of a subsystem that is not in this build yet: it opens
// under its own name and title and tells the Edit menu which window it is, so
// the command that opens it already reaches it.
class PlaceholderWindow : public ViewWindow<QWidget> {
    Q_OBJECT
public:
    // Shows (creating on first use) the window called name.
    static PlaceholderWindow& show(const QString& name, const QString& title, int editFunctionCode = 0);
    // The window called name when it exists, else nullptr.
    static PlaceholderWindow* existing(const QString& name);

private:
    PlaceholderWindow(const QString& name, const QString& title, int editFunctionCode);
};

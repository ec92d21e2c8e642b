#pragma once

// What the bank and context menu tests share: the running shell with its main
// window over the virtual back end, a store to fill, and a pop-up seam that
// records every entry shown (caption, code, enabled) and picks one.
#include "device/MultiImageFixture.h"
#include "model/ProgramImageFixture.h"
#include "support/KeyboardPorts.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "app/PopUpMenu.h"
#include "device/Model_Module.h"
#include "main/KMAIN_Module.h"
#include "main/ui/KMAIN.h"
#include "main/ui/Menu_Module.h"
#include "model/NQ4Class.h"

#include <QApplication>
#include <QCoreApplication>

#include <ostream>

namespace Menu_Module {
inline void PrintTo(const MenuItem& item, std::ostream* out)
{
    *out << '{' << '"' << item.caption.toStdString() << "\", " << item.code << (item.enabled ? "" : ", disabled") << '}';
}
} // namespace Menu_Module

// A separator line as a menu lists it.
inline const Menu_Module::MenuItem Sep{"-", 0};

// Records each shown menu and answers with the entry whose caption is
// `pick` (none: dismissed).
class RecordingMenu {
public:
    RecordingMenu()
    {
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int x, int y) {
            ++shows;
            at = {x, y};
            shown.clear();
            noDumpWhileShown = KMAIN_Module::NoDump;
            // Back to the menu's own codes: the seam carries code + 1.
            for (const PopUpMenu::Entry& e : entries)
                shown.append({e.text, e.tag > 0 ? e.tag - 1 : 0, e.enabled});
            for (int i = 0; i < entries.size(); ++i)
                if (entries[i].text == pick && (pickIndex < 0 || i == pickIndex))
                    return i;
            return -1;
        });
    }
    ~RecordingMenu() { PopUpMenu::setPresenter(nullptr); }

    QString pick;
    int pickIndex = -1;   // with several entries of one caption (separators)
    int shows = 0;
    QPoint at;
    bool noDumpWhileShown = false;
    QList<Menu_Module::MenuItem> shown;
};

class MenuFixture : public ShellFixture {
protected:
    MenuFixture()
    {
        startUp();
        Model_Module::SetRT9();
        if (!Declaration_Module::NQ4OBJ)
            Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        keyboard_ports::Open(midi);
        KMAIN::showMe();
        QCoreApplication::processEvents();
        midi.clearSent();
        KMAIN_Module::NoDump = false;
    }
    ~MenuFixture() override { KMAIN_Module::NoDump = false; }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }

    // A present object: the 20-byte name field, then some data.
    static QByteArray image(const QByteArray& name, int length = 200)
    {
        QByteArray bytes = name.leftJustified(20, '\0', true);
        bytes.append(QByteArray(length - 20, char(0x11)));
        return bytes;
    }
    // A program and a multi laid out whole, as a file must hold them to give
    // them back.
    static QByteArray wholeProgram(const QByteArray& name)
    {
        return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), name).image;
    }
    static QByteArray wholeMulti(const QByteArray& name) { return multi_image::multiImage(name, {{.program = 1025}}); }

    // A window of that name (a placeholder or a real window) is on screen.
    static bool windowOpen(const char* name)
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return true;
        }
        return false;
    }

    RecordingMenu menu;
};

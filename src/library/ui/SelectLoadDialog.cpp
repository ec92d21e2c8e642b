#include "library/ui/SelectLoadDialog.h"

#include "controls/ui/Button_Class.h"
#include "library/ArrangementChoosers.h"

#include <QKeyEvent>
#include <QLabel>

namespace SelectLoad {

namespace {

const int OpenerOwner = 0;

constexpr int Width = 300;
constexpr int ButtonLeft = 50;
constexpr int ButtonWidth = 200;
constexpr int ButtonHeight = 20;
// Button tops by index; "Send to unused locations" stands below the window.
constexpr std::array<int, 4> ButtonTops{132, 48, 400, 76};
constexpr int Height = 162;

} // namespace

Dialog::Dialog() : ViewWindow<QDialog>(nullptr)
{
    setObjectName(QStringLiteral("SelectLoad"));
    setWindowTitle(QStringLiteral("Select Loading Mode"));
    setModal(true);
    setFixedSize(Width, Height);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setGeometry(10, 10, Width - 20, 30);
    Status->setWordWrap(true);
    static const std::array<const char*, 4> captions{"Cancel", "Custom", "Send to unused locations",
                                                     "Send to original locations"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new Button_Class(this);
        button->setObjectName(QStringLiteral("Button%1").arg(i));
        button->FontSize = 11;
        button->TextColor = QColor(QRgb(0xDDDDDD));
        button->RC = button->GC = button->BC = 35;
        button->setCaption(QLatin1String(captions[std::size_t(i)]));
        connect(button, &Button_Class::Click, this, [this, i] { press(i); });
        Buttons[std::size_t(i)] = button;
    }
    Buttons[SendUnused]->setEnabled(false);
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Slot.installed())
        Slot.install(&OpenerOwner, {[](int mode, const QString& text) { return SelectMode(mode, text); }});
}

int Dialog::SelectMode(int mode, const QString& text)
{
    Dialog& dialog = instance();
    dialog.answer_ = Cancel;
    dialog.Status->setText(text);
    for (int i = 0; i < 4; ++i)
        dialog.Buttons[std::size_t(i)]->setGeometry(ButtonLeft, ButtonTops[std::size_t(i)], ButtonWidth, ButtonHeight);
    dialog.Buttons[SendUnused]->setVisible(mode != 2);
    if (mode == 2)
        dialog.Buttons[Custom]->move(ButtonLeft, ButtonTops[SendUnused] - 1);
    dialog.runModal();
    return dialog.answer_;
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        press(Custom);
    else if (event->key() == Qt::Key_Escape)
        press(Cancel);
    else
        ViewWindow<QDialog>::keyPressEvent(event);
}

void Dialog::press(int index)
{
    answer_ = index;
    accept();
}

} // namespace SelectLoad

/*
 * Builds a small modal chooser of three buttons and returns the index of the one pressed. Install
 * puts SelectMode into Slot as the opener; SelectMode replaces the shared dialog, writes the text
 * into its status line, runs it and reads the answer that press left.
 */
#include "library/ui/SelectLoadDialog.h"

#include "controls/ui/Button_Class.h"
#include "library/ArrangementChoosers.h"

#include <QLabel>

namespace SelectLoad {

namespace {

// Serves by its address alone, as the owner given to Slot.install.
const int OpenerOwner = 0;

constexpr int Width = 294;
constexpr int Height = 193;
struct Place {
    int left, top, width;
};
// By index; "Send to unused locations" (2) has no button.
constexpr std::array<Place, 4> ButtonPlaces{{{166, 159, 84}, {41, 70, 209}, {0, 0, 0}, {41, 29, 209}}};
constexpr int ButtonHeight = 20;

} // namespace

Dialog::Dialog()
{
    setObjectName(QStringLiteral("SelectLoad"));
    setWindowTitle(QStringLiteral("Select Loading Mode"));
    setFixedSize(Width, Height);
    // Indexed by answer like ButtonPlaces; the null at 2 is not read, because the loop below
    // leaves 2 out.
    static const std::array<const char*, 4> captions{"Cancel", "Custom", nullptr, "Send to original locations"};
    // Qt's Tab order follows creation, so this order leads from the top button (29) over 70 to the
    // bottom one (159).
    for (const int i : {SendOriginal, Custom, Cancel}) {
        auto* button = new Button_Class(this);
        button->setObjectName(QStringLiteral("Button%1").arg(i));
        button->FontSize = 12;
        button->TextColor = QColor(QRgb(0xDDDDDD));
        button->RC = button->GC = button->BC = 35;
        button->setCaption(QLatin1String(captions[std::size_t(i)]));
        const Place& place = ButtonPlaces[std::size_t(i)];
        button->setGeometry(place.left, place.top, place.width, ButtonHeight);
        connect(button, &Button_Class::Click, this, [this, i] { press(i); });
        Buttons[std::size_t(i)] = button;
    }
    Status = new QLabel(QStringLiteral("-"), this);
    Status->setObjectName(QStringLiteral("StatO"));
    Status->setGeometry(0, 7, Width, 14);
    Status->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font = Status->font();
    font.setPixelSize(11);
    Status->setFont(font);
    Status->setStyleSheet(QStringLiteral("color: black;"));
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Slot.installed())
        Slot.install(&OpenerOwner, {[](int mode, const QString& text) { return SelectMode(mode, text); }});
}

int Dialog::SelectMode(int, const QString& text)
{
    // Every use starts from a fresh chooser; the last one stays until then,
    // showing what it was asked.
    delete existing();
    // Made only after the old dialog is gone; otherwise instance() would hand back the used one.
    Dialog& dialog = instance();
    dialog.Status->setText(text);
    dialog.runModal();
    return dialog.answer();
}

} // namespace SelectLoad

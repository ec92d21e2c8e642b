#include "controls/ui/PBarClass.h"

#include "DrawnControlTesting.h"

#include <gtest/gtest.h>

namespace {

const QRgb kLight = QColor::fromRgb(0xE2B310).rgb();
const QRgb kDark = QColor::fromRgb(0xB7910D).rgb();

// The program properties window's bar.
struct Bar {
    QWidget parent;
    PBarClass* bar = new PBarClass(&parent);
    Bar()
    {
        bar->setGeometry(0, 0, 293, 6);
        bar->Multip = 3;
        bar->Forecolor = QColor::fromRgb(0xE2B310);
        bar->BAckColor = QColor::fromRgb(0xB7910D);
        parent.resize(300, 20);
        EXPECT_TRUE(DrawnControlTesting::showExposed(parent));
    }
    // The column at x: "L" light over "D" dark rows, "-" nothing drawn.
    QString column(int x) const
    {
        QString rows;
        for (int y = 0; y < 6; ++y) {
            const QRgb c = bar->Surface().pixel(x, y);
            rows += c == kLight ? QLatin1Char('L') : c == kDark ? QLatin1Char('D') : QLatin1Char('-');
        }
        return rows;
    }
};

TEST(ProgressBar, ColumnsAtMultiplesOfTheValueWithGapsBetween)
{
    Bar b;
    for (int v : {1, 2, 3})
        b.bar->SetValue(v);
    EXPECT_EQ(b.bar->VAlue, 3);
    for (int x : {3, 4, 6, 7, 9, 10})
        EXPECT_EQ(b.column(x), QStringLiteral("LDDDDL")) << x;
    for (int x : {0, 2, 5, 8, 11})
        EXPECT_EQ(b.column(x), QStringLiteral("------")) << x;
}

TEST(ProgressBar, RepeatedHiddenAndFallingValues)
{
    Bar b;
    b.bar->SetValue(4);
    b.bar->Reset();
    // The value drawn last draws nothing, also after a reset.
    b.bar->SetValue(4);
    EXPECT_EQ(b.column(12), QStringLiteral("------"));
    // A value that goes down draws its column; the one above stays.
    b.bar->SetValue(9);
    b.bar->SetValue(2);
    EXPECT_EQ(b.column(27), QStringLiteral("LDDDDL"));
    EXPECT_EQ(b.column(6), QStringLiteral("LDDDDL"));
    // A hidden bar ignores values and keeps the last one.
    b.bar->hide();
    b.bar->SetValue(20);
    EXPECT_EQ(b.bar->VAlue, 2);
    b.bar->show();
    EXPECT_EQ(b.column(60), QStringLiteral("------"));
    // Past the end of the bar the column is clipped.
    b.bar->SetValue(1000);
    EXPECT_EQ(b.bar->VAlue, 1000);
}

} // namespace

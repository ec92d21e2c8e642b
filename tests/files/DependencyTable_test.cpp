// The data-file loader's dependency tables: each entry of a dependency walk
// becomes one row, numbered from 1, its number and name in the pair of its
// kind; the widths texts of both views.
#include "files/DataFileLoader.h"

#include <gtest/gtest.h>

namespace {

using DataFileLoader::DependencyRow;

// A row as "No.|cell|cell|...", the empty cells kept, so a failure shows it.
QString joined(const DependencyRow& row)
{
    QStringList cells(row.begin(), row.end());
    return cells.join(QLatin1Char('|'));
}

TEST(DependencyTable, EveryEntryIsARowInThePairOfItsKind)
{
    const QStringList entries{
        QStringLiteral("SET 1025 Two Zones"), QStringLiteral("PRG 1030 Split Piano"),
        QStringLiteral("FXC 0005 Hall Insert"), QStringLiteral("Alg ID# 1100"),
        QStringLiteral("prg 0007 lower case"),  QStringLiteral("XYZ 0001 unknown"),
        QStringLiteral("FXC 0005 Hall Insert"),
    };
    QStringList rows;
    for (const DependencyRow& row : DataFileLoader::DependencyRows(entries))
        rows << joined(row);
    EXPECT_EQ(rows, (QStringList{
                        "1|1025|Two Zones||||||||||",
                        "2|||1030|Split Piano||||||||",
                        "3|||||0005|Hall Insert||||||",
                        "4|||||||1100|||||",
                        "5|||0007|lower case||||||||",
                        "6||||||||||||",
                        "7|||||0005|Hall Insert||||||",
                    }));
    EXPECT_TRUE(DataFileLoader::DependencyRows({}).empty());
}

TEST(DependencyTable, HeadingsAndWidthsOfBothViews)
{
    EXPECT_EQ(DataFileLoader::DependencyHeadings(),
              (QStringList{"No.", "ID", "Setups", "ID", "Programs", "ID", "FX Chains", "ID", "Algs", "ID", "Keymaps",
                           "ID", "Samples"}));
    EXPECT_EQ(DataFileLoader::ColumnWidths(QLatin1String(DataFileLoader::ProgramsWidths)),
              (std::vector<int>{35, 0, 0, 35, 120, 60, 120, 35, 40, 35, 120, 35, 120}));
    EXPECT_EQ(DataFileLoader::ColumnWidths(QLatin1String(DataFileLoader::MultiWidths)),
              (std::vector<int>{35, 35, 120, 35, 120, 40, 120, 35, 40, 35, 120, 35, 120}));
}

} // namespace

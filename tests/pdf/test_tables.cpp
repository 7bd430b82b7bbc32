// Tables: the operators of a cell, cells laid out by rows and by columns as a rendered page
// shows them, the defaults taken from the table, and calls out of order refused.
#include "drawing_fixture.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta::pdf {
namespace {

using Draw = void (*)(clsPDFCreator&);

class TableTest : public test::DrawingTest {};

// Two cells of a row with the table's defaults: the black fill and line colours of a new page.
TEST_F(TableTest, RowOfTwoCellsWritesBalancedCells)
{
    // The first cell is moved to the table's corner (1, 1). Its red fill is inset by half the 0.1
    // border on each side, so 0.05 + 2.9 + 0.05 = 3 wide and 1.9 = 2 - 0.1 high. The border is
    // then stroked on the full 3 × 2 rectangle, and the stroke state is put back to black, width 0
    // and a solid dash.
    const std::string cell1 =
        "q\r\n1 0 0 1 1 1 cm\r\n1 0 0 rg\r\nn\r\n0.05 0.05 2.9 1.9 re\r\nf\r\n0 0 0 rg\r\n"
        "0.1 w\r\n[ ] 0 d\r\n0 0 0 RG\r\nn\r\n0 0 3 2 re\r\nS\r\n0 0 0 RG\r\n0 w\r\n[ ] 0 "
        "d\r\nQ\r\n";
    // The second cell starts at x = 1 + 3 = 4, right after the first. Its empty fill falls back to
    // black, and it is inset the same way: 3.9 = 4 - 0.1.
    const std::string cell2 =
        "q\r\n1 0 0 1 4 1 cm\r\n0 0 0 rg\r\nn\r\n0.05 0.05 3.9 1.9 re\r\nf\r\n0 0 0 rg\r\n"
        "0.1 w\r\n[ ] 0 d\r\n0 0 0 RG\r\nn\r\n0 0 4 2 re\r\nS\r\n0 0 0 RG\r\n0 w\r\n[ ] 0 "
        "d\r\nQ\r\n";
    // The table's own q and Q wrap both cells, with the table's width set once at the start.
    EXPECT_EQ(Drawn([](clsPDFCreator& p) {
                  p.BeginTable(1, 1, "", 0.1f, "");
                  // A row 2 high; its width of -1 makes the cell borders take the table's 0.1, and
                  // its empty colours leave the cells at the default black.
                  p.BeginRow(2, "", -1, "");
                  p.BeginColumn(3, "RED", -1, "");
                  p.EndColumn();
                  p.BeginColumn(4, "", -1, "");
                  p.EndColumn();
                  p.EndRow();
                  p.EndTable();
              }),
              "q\r\n0.1 w\r\n" + cell1 + cell2 + "Q\r\n");
}

// A width of -1 given to the table is the current line width, for the cells' borders too.
TEST_F(TableTest, TableWidthMinusOneIsTheLineWidth)
{
    // A 2.5 line width is set before the table, so a table width of -1 resolves to it.
    const std::string drawn = Drawn([](clsPDFCreator& p) {
        p.SetLineStyle(2.5f, -1, -1, 0, 0, 0);
        p.BeginTable(1, 1, "", -1, "");
        p.BeginRow(10, "", 0, "");
        p.BeginColumn(10, "", -1, "BLUE");
        p.EndColumn();
        p.EndRow();
        p.EndTable();
    });
    // Everything before the first cell's cm must be the SetLineStyle output followed by the
    // table's own save and width.
    EXPECT_EQ(drawn.substr(0, drawn.find("q\r\n1 0 0")), "2.5 w\r\n[ ] 0 d\r\nq\r\n2.5 w\r\n");
    // The border of the single cell is stroked at 2.5 in the column's blue (0 0 1 RG) around the
    // full 10 × 10 cell, even though the row itself was given width 0.
    EXPECT_NE(drawn.find("2.5 w\r\n[ ] 0 d\r\n0 0 1 RG\r\nn\r\n0 0 10 10 re\r\nS\r\n"),
              std::string::npos)
        << drawn;
}

// The current point: at each cell's corner in the cell's own space, and back at the
// table's corner after EndTable.
TEST_F(TableTest, CurrentPointFollowsTheCells)
{
    std::vector<std::pair<float, float>> points;
    Drawn([&](clsPDFCreator& p) {
        p.BeginTable(10, 20, "", 0, "");
        p.BeginRow(5);
        points.emplace_back(p.GetX(), p.GetY());
        p.BeginColumn(7);
        points.emplace_back(p.GetX(), p.GetY());
        p.EndColumn();
        p.EndRow();
        p.BeginRow(5);
        points.emplace_back(p.GetX(), p.GetY());
        p.EndRow();
        p.EndTable();
        points.emplace_back(p.GetX(), p.GetY());
    });
    // (10, 20) is the table corner, seen after BeginRow. (0, 0) is the corner inside the cell's
    // translated space. (10, 25) is the second row, 5 below the first (20 + 5). The last (10, 20)
    // shows that EndTable restores the table's corner.
    const std::vector<std::pair<float, float>> expected = {{10, 20}, {0, 0}, {10, 25}, {10, 20}};
    EXPECT_EQ(points, expected);
}

// What a rendered page shows at a point of each cell, and there only.
struct LayoutCase {
    // Names the case in test names and in failure messages.
    const char* Name;
    Draw Table;
    // Pixel coordinates of the rendered page that must show exactly red, green or blue.
    std::vector<std::pair<int, int>> RedPoints, GreenPoints, BluePoints;
};

class TableLayoutTest : public test::PdfFileTest,
                        public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TableLayoutTest, CellsLandWhereTheLayoutPutsThem)
{
    const LayoutCase& c = GetParam();
    // White is set as the fill before the table, so it is the fill the table and its plain cells
    // start from.
    WritePages("table.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetColorFill("WHITE");
        c.Table(pdf);
    });
    // Every 'q' and 'Q' byte of the first page's content is counted. Equal counts mean each save
    // the table wrote has its restore.
    const std::string content = test::PageContents(Path).at(0);
    EXPECT_EQ(std::count(content.begin(), content.end(), 'q'),
              std::count(content.begin(), content.end(), 'Q'));
    const test::Raster page = test::RenderPage(Path, Scratch.Path(), test::Renderer::Poppler);
    // Each point list is paired with its expected pixel bytes. The explicit length of 3 keeps the
    // zero bytes, which would otherwise end the literal early.
    const std::pair<const std::vector<std::pair<int, int>>*, std::string> colours[] = {
        {&c.RedPoints, std::string("\xFF\x00\x00", 3)},
        {&c.GreenPoints, std::string("\x00\xFF\x00", 3)},
        {&c.BluePoints, std::string("\x00\x00\xFF", 3)}};
    for (const auto& [points, rgb] : colours)
        for (const auto& [x, y] : *points)
            EXPECT_EQ(page.Pixel(x, y), rgb) << c.Name << " at " << x << "," << y;
    // (5, 5) lies far from the table at (100, 100), so it must keep the page's white.
    EXPECT_EQ(page.Pixel(5, 5), "\xFF\xFF\xFF") << c.Name << ": nothing outside the table";
}

// Tables at (100, 100) with 4-point blue borders; the table's own fill is white.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Layouts, TableLayoutTest,
    ::testing::Values(
        LayoutCase{"row-wise: the second row starts below the first, at the table's left",
                   [](clsPDFCreator& p) {
                       p.BeginTable(100, 100, "", 4, "BLUE");
                       // Row 1 spans y 100–140. Its cells are 60 wide (x 100–160, red) and 80 wide
                       // (x 160–240).
                       p.BeginRow(40);
                       p.BeginColumn(60, "RED");
                       p.EndColumn();
                       p.BeginColumn(80);
                       p.SetColorFill("GREEN");
                       // The square covers x 170–190 and y 110–130, so the green point (180, 120)
                       // falls inside it.
                       p.DrawRect(10, 10, 20, 20, PathPaint::Fill);  // relative to the cell's corner (160, 100)
                       p.EndColumn();
                       p.EndRow();
                       // Row 2 spans y 140–170, which is why (130, 155) is red. The blue points
                       // lie within 2 of an edge, inside the 4-point stroke: x 100 and 160, y 140
                       // and 170.
                       p.BeginRow(30);
                       p.BeginColumn(60, "RED");  // cells take the column's style
                       p.EndColumn();
                       p.EndRow();
                       p.EndTable();
                   },
                   {{130, 120}, {130, 155}},
                   {{180, 120}},
                   {{101, 120}, {158, 120}, {161, 104}, {130, 169}, {230, 138}}},
        LayoutCase{"column-wise: the second column starts right of the first, at the table's top",
                   [](clsPDFCreator& p) {
                       p.BeginTable(100, 100, "", 4, "BLUE");
                       // In a column-wise table the rows are the cells. Column 1 is 60 wide, with
                       // cells at y 100–140 (red) and 140–170.
                       p.BeginColumn(60);
                       p.BeginRow(40, "RED");
                       p.EndRow();
                       p.BeginRow(30, "", 0);
                       p.SetColorFill("GREEN");
                       // Its square covers 100–110 × 140–150, giving the green point (105, 145).
                       p.DrawRect(0, 0, 10, 10, PathPaint::Fill);  // at the cell's corner (100, 140)
                       p.EndRow();
                       p.EndColumn();
                       // Column 2 starts at x 160, back at the table's top. Its 20-high red cell
                       // covers (185, 110), and (185, 118) sits on that cell's lower edge at y
                       // 120.
                       p.BeginColumn(50);
                       p.BeginRow(20, "RED");  // cells take the row's style
                       p.EndRow();
                       p.EndColumn();
                       p.EndTable();
                   },
                   {{130, 120}, {185, 110}},
                   {{105, 145}},
                   {{101, 120}, {130, 138}, {160, 110}, {185, 118}}}),
    orvanta::test::NomeDalCampo<&LayoutCase::Name>());
// clang-format on

// Calls out of order raise an error rather than leave a "q" without its "Q".
struct OrderCase {
    const char* Name;
    Draw Calls;
};

class TableOrderTest : public test::PdfFileTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TableOrderTest, IsRefused)
{
    const OrderCase& c = GetParam();
    // A document and a page are opened first, so only the table calls in each case can be out of
    // order.
    clsPDFCreator pdf;
    pdf.BeginDoc(Scratch.File("order.pdf").string());
    pdf.BeginPage();
    EXPECT_THROW(c.Calls(pdf), std::logic_error) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Misordered, TableOrderTest,
    ::testing::Values(
        OrderCase{"row without a table", [](clsPDFCreator& p) { p.BeginRow(1); }},
        OrderCase{"column without a table", [](clsPDFCreator& p) { p.BeginColumn(1); }},
        OrderCase{"end of a table never begun", [](clsPDFCreator& p) { p.EndTable(); }},
        OrderCase{"table inside a table",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.BeginTable(0, 0);
                  }},
        OrderCase{"row inside a row",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.BeginRow(1);
                      p.BeginRow(1);
                  }},
        OrderCase{"cell inside a cell of a row",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.BeginRow(1);
                      p.BeginColumn(1);
                      p.BeginColumn(1);
                  }},
        OrderCase{"row ended with its cell open",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.BeginRow(1);
                      p.BeginColumn(1);
                      p.EndRow();
                  }},
        OrderCase{"cell inside a cell of a column",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      // In a column the rows are the cells, so a second BeginRow opens a cell
                      // inside a cell.
                      p.BeginColumn(1);
                      p.BeginRow(1);
                      p.BeginRow(1);
                  }},
        OrderCase{"column ended with its cell open",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.BeginColumn(1);
                      p.BeginRow(1);
                      p.EndColumn();
                  }},
        OrderCase{"end of a column never begun",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.EndColumn();
                  }},
        OrderCase{"end of a row never begun",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.EndRow();
                  }},
        OrderCase{"table ended with a row open",
                  [](clsPDFCreator& p) {
                      p.BeginTable(0, 0);
                      p.BeginRow(1);
                      p.EndTable();
                  }},
        OrderCase{"page ended with a table open",
                  [](clsPDFCreator& p) {
                      // Ending a page with a table still open must be refused as well.
                      p.BeginTable(0, 0);
                      p.EndPage();
                  }}),
    orvanta::test::NomeDalCampo<&OrderCase::Name>());
// clang-format on

// A table may be drawn in a template too, which must not end with the table open.
TEST_F(TableTest, TemplateEndsOnlyAfterItsTable)
{
    clsPDFCreator pdf;
    pdf.BeginDoc(Scratch.File("template.pdf").string());
    // Begins a template, so the table below is drawn into it rather than into a page.
    pdf.BeginObject("Grid", 0);
    pdf.BeginTable(0, 0);
    // The refusal must leave the template open: after EndTable, the same EndObject succeeds.
    EXPECT_THROW(pdf.EndObject(), std::logic_error);
    pdf.EndTable();
    EXPECT_NO_THROW(pdf.EndObject());
}

} // namespace
} // namespace orvanta::pdf

// Tables: a grid of cells laid out by rows and columns, each cell drawn with its
// background and border in a graphic space whose origin is the cell's top-left corner.
#include "pdf/clsPDFCreator.h"

#include <stdexcept>

namespace orvanta::pdf {

// Throws std::logic_error naming the call and what it needs.
void clsPDFCreator::RequireTableOrder(bool inOrder, const char* call, const char* need) const
{
    if (!inOrder)
        throw std::logic_error(std::string("clsPDFCreator::") + call + " needs " + need);
}

// Used by EndPage and EndObject with tiling false: those require that no table and no pattern is
// open. With tiling true, a pattern must be open.
void clsPDFCreator::RequireStreamEnd(bool tiling, const char* call) const
{
    RequireTableOrder(!table_.Open, call, "the open table ended first (EndTable)");
    RequireTableOrder(table_.TilingOpen == tiling, call,
                      tiling ? "an open pattern (BeginTiling)" : "EndTiling first");
}

// The style of a row or column: what it leaves empty, or -1, comes from the table.
clsPDFCreator::CellStyle clsPDFCreator::TableCellStyle(std::string_view BackColor,
                                                       float BorderWidth,
                                                       std::string_view BorderColor) const
{
    // Row and column styles inherit only from the table's style, never from each other. A cell
    // opened by BeginRow inside a column uses the row's style.
    return {BackColor.empty() ? table_.Style.BackColor : std::string(BackColor),
            BorderWidth == -1 ? table_.Style.BorderWidth : BorderWidth,
            BorderColor.empty() ? table_.Style.BorderColor : std::string(BorderColor)};
}

void clsPDFCreator::BeginTable(float X, float Y, std::string_view BackColor, float BorderWidth,
                               std::string_view BorderColor)
{
    TableState& table = table_;
    RequireState({WriterState::InPage, WriterState::InTemplate}, "BeginTable");
    RequireTableOrder(!table.Open, "BeginTable", "the previous table ended first (EndTable)");
    RequireNumbers("BeginTable", {{"X", X}, {"Y", Y}, {"BorderWidth", BorderWidth}});
    RequireColor("BeginTable", BackColor, true);
    RequireColor("BeginTable", BorderColor, true);
    // The table's defaults come from the current fill colour, line colour and line width, resolved
    // once at this point.
    table.Style = {
        ResolveColor(BackColor.empty() ? std::string_view(graphics_.FillColor) : BackColor),
        BorderWidth == -1 ? graphics_.LineWidth : BorderWidth,
        ResolveColor(BorderColor.empty() ? std::string_view(graphics_.LineColor) : BorderColor)};
    // Every cursor starts at the table's origin. Rows then advance NextRowY, and columns advance
    // NextColumnX.
    table.X = table.RowStartX = table.NextColumnX = table.CellX = X;
    table.Y = table.NextRowY = table.ColumnStartY = table.CellY = Y;
    SetCurrentPoint(X, Y);
    table.RowOpen = table.ColumnOpen = table.CellOpen = false;
    // The q is matched by EndTable's Q, which restores the line width set for the table.
    WriteLine("q");
    WriteFormatted("#s w", {table.Style.BorderWidth * layout_.ScaleFactor});
    table.Open = true;
}

// Inside a column this is a cell below the previous one; otherwise a new row.
void clsPDFCreator::BeginRow(float Height, std::string_view BackColor, float BorderWidth,
                             std::string_view BorderColor)
{
    TableState& table = table_;
    RequireState({WriterState::InPage, WriterState::InTemplate}, "BeginRow");
    RequireTableOrder(table.Open, "BeginRow", "an open table (BeginTable)");
    RequireTableOrder(!table.RowOpen && !table.CellOpen, "BeginRow",
                      "the open row or cell ended first");
    RequireNumbers("BeginRow", {{"Height", Height}, {"BorderWidth", BorderWidth}});
    RequireColor("BeginRow", BackColor, true);
    RequireColor("BeginRow", BorderColor, true);
    table.RowStyle = TableCellStyle(BackColor, BorderWidth, BorderColor);
    table.RowHeight = Height;
    // Inside a column, the cell is drawn at once at the column's width and this height, and CellY
    // then moves down for the next cell. Its graphic space stays open until EndRow.
    if (table.ColumnOpen) {
        DrawTableCell(table.ColumnWidth, Height, table.RowStyle);
        table.CellY += Height;
    } else {
        // A new row starts at RowStartX on the next row line. Its cells come from BeginColumn
        // calls.
        table.CellX = table.RowStartX;
        table.CellY = table.NextRowY;
        SetCurrentPoint(table.CellX, table.CellY);
        table.RowOpen = true;
    }
}

void clsPDFCreator::EndRow()
{
    TableState& table = table_;
    RequireState({WriterState::InPage, WriterState::InTemplate}, "EndRow");
    RequireTableOrder(table.Open, "EndRow", "an open table (BeginTable)");
    if (table.ColumnOpen) {
        RequireTableOrder(table.CellOpen, "EndRow", "a cell begun by BeginRow");
        // Ends a cell begun by BeginRow inside a column, closing its graphic space.
        EndGraphicSpace();
        table.CellOpen = false;
    } else {
        RequireTableOrder(table.RowOpen && !table.CellOpen, "EndRow",
                          "an open row whose cells have ended (EndColumn)");
        // A table at Y 10 with a row of height 20 puts the next row at 30. A column begun later
        // starts below the rows too.
        table.NextRowY += table.RowHeight;
        table.ColumnStartY = table.NextRowY;
    }
    table.RowOpen = false;
}

// Inside a row this is a cell right of the previous one; otherwise a new column.
void clsPDFCreator::BeginColumn(float Width, std::string_view BackColor, float BorderWidth,
                                std::string_view BorderColor)
{
    TableState& table = table_;
    RequireState({WriterState::InPage, WriterState::InTemplate}, "BeginColumn");
    RequireTableOrder(table.Open, "BeginColumn", "an open table (BeginTable)");
    RequireTableOrder(!table.ColumnOpen && !table.CellOpen, "BeginColumn",
                      "the open column or cell ended first");
    RequireNumbers("BeginColumn", {{"Width", Width}, {"BorderWidth", BorderWidth}});
    RequireColor("BeginColumn", BackColor, true);
    RequireColor("BeginColumn", BorderColor, true);
    table.ColumnStyle = TableCellStyle(BackColor, BorderWidth, BorderColor);
    table.ColumnWidth = Width;
    // Inside a row, the cell is drawn at this width and the row's height, and CellX moves right
    // for the next cell.
    if (table.RowOpen) {
        DrawTableCell(Width, table.RowHeight, table.ColumnStyle);
        table.CellX += Width;
    } else {
        table.CellX = table.NextColumnX;
        table.CellY = table.ColumnStartY;
        SetCurrentPoint(table.CellX, table.CellY);
        table.ColumnOpen = true;
    }
}

void clsPDFCreator::EndColumn()
{
    TableState& table = table_;
    RequireState({WriterState::InPage, WriterState::InTemplate}, "EndColumn");
    RequireTableOrder(table.Open, "EndColumn", "an open table (BeginTable)");
    if (table.RowOpen) {
        RequireTableOrder(table.CellOpen, "EndColumn", "a cell begun by BeginColumn");
        EndGraphicSpace();
        table.CellOpen = false;
    } else {
        RequireTableOrder(table.ColumnOpen && !table.CellOpen, "EndColumn",
                          "an open column whose cells have ended (EndRow)");
        // The next column starts to the right of this one, and a later row also starts right of
        // it.
        table.NextColumnX += table.ColumnWidth;
        table.RowStartX = table.NextColumnX;
    }
    table.ColumnOpen = false;
}

void clsPDFCreator::EndTable()
{
    TableState& table = table_;
    RequireState({WriterState::InPage, WriterState::InTemplate}, "EndTable");
    RequireTableOrder(table.Open, "EndTable", "an open table (BeginTable)");
    RequireTableOrder(!table.RowOpen && !table.ColumnOpen && !table.CellOpen, "EndTable",
                      "its rows and columns ended first");
    // Restores the graphics state saved by BeginTable. The current point returns to the table's
    // origin.
    WriteLine("Q");
    SetCurrentPoint(table.X, table.Y);
    table.Open = false;
}

// The background is inset by half the border so that the border, drawn on the cell's edge,
// covers it exactly; the graphic space stays open for the cell's contents.
void clsPDFCreator::DrawTableCell(float Width, float Height, const CellStyle& Style)
{
    const OwnCalls own(*this);
    // The cell's contents are drawn with (0, 0) at the cell's top-left corner.
    BeginGraphicSpace(table_.CellX, table_.CellY, 1, 1, 0);
    table_.CellOpen = true;
    const float b = Style.BorderWidth;
    if (!Style.BackColor.empty()) {
        const std::string fill = graphics_.FillColor;
        SetColorFill(Style.BackColor, "");
        // With a border of 2 and a width of 50, the background runs from 1 to 49, so it is 48
        // wide. An empty background colour draws no fill.
        DrawRect(b / 2, b / 2, Width - b, Height - b, PathPaint::Fill, 0);
        // The caller's fill colour is restored after the background.
        SetColorFill(fill, "");
    }
    // A border width of 0 draws no border. The line width and line colour are restored afterwards,
    // so the cell leaves the caller's line style unchanged.
    if (b != 0) {
        const float width = graphics_.LineWidth;
        SetLineStyle(b, -1, -1, 0, 0, 0);
        const std::string line = graphics_.LineColor;
        SetColorLine(Style.BorderColor, "");
        DrawRect(0, 0, Width, Height, PathPaint::Stroke, 0);
        SetColorLine(line, "");
        SetLineStyle(width, -1, -1, 0, 0, 0);
    }
    SetCurrentPoint(0, 0);
}

} // namespace orvanta::pdf

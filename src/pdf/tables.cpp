// Tables: a grid of cells laid out by rows and columns, each cell drawn with its
// background and border in a graphic space whose origin is the cell's top-left corner.
#include <stdexcept>

#include "pdf/clsPDFCreator.h"

namespace orvanta::pdf {

void clsPDFCreator::RequireTableOrder(bool inOrder, const char* call, const char* need) const {
    if (!inOrder) throw std::logic_error(std::string("clsPDFCreator::") + call + " needs " + need);
}

void clsPDFCreator::RequireStreamEnd(bool tiling, const char* call) const {
    RequireTableOrder(!TableOpen, call, "the open table ended first (EndTable)");
    RequireTableOrder(TilingOpen == tiling, call, tiling ? "an open pattern (BeginTiling)" : "EndTiling first");
}

// The style of a row or column: what it leaves empty, or -1, comes from the table.
clsPDFCreator::CellStyle clsPDFCreator::TableCellStyle(std::string_view BackColor, float BorderWidth,
                                                       std::string_view BorderColor) const {
    return {BackColor.empty() ? TableStyle.BackColor : std::string(BackColor),
            BorderWidth == -1 ? TableStyle.BorderWidth : BorderWidth,
            BorderColor.empty() ? TableStyle.BorderColor : std::string(BorderColor)};
}

void clsPDFCreator::BeginTable(float X, float Y, std::string_view BackColor, float BorderWidth,
                               std::string_view BorderColor) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "BeginTable");
    RequireTableOrder(!TableOpen, "BeginTable", "the previous table ended first (EndTable)");
    RequireNumbers("BeginTable", {{"X", X}, {"Y", Y}, {"BorderWidth", BorderWidth}});
    RequireColor("BeginTable", BackColor, true);
    RequireColor("BeginTable", BorderColor, true);
    TableStyle = {ResolveColor(BackColor.empty() ? std::string_view(FillColor) : BackColor),
                  BorderWidth == -1 ? LineWidth : BorderWidth,
                  ResolveColor(BorderColor.empty() ? std::string_view(LineColor) : BorderColor)};
    TableX = RowStartX = NextColumnX = CellX = X;
    TableY = NextRowY = ColumnStartY = CellY = Y;
    SetCurrentPoint(X, Y);
    RowOpen = ColumnOpen = CellOpen = false;
    WriteLine("q");
    WriteFormatted("#s w", {TableStyle.BorderWidth * ScaleFactor});
    TableOpen = true;
}

// Inside a column this is a cell below the previous one; otherwise a new row.
void clsPDFCreator::BeginRow(float Height, std::string_view BackColor, float BorderWidth,
                             std::string_view BorderColor) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "BeginRow");
    RequireTableOrder(TableOpen, "BeginRow", "an open table (BeginTable)");
    RequireTableOrder(!RowOpen && !CellOpen, "BeginRow", "the open row or cell ended first");
    RequireNumbers("BeginRow", {{"Height", Height}, {"BorderWidth", BorderWidth}});
    RequireColor("BeginRow", BackColor, true);
    RequireColor("BeginRow", BorderColor, true);
    RowStyle = TableCellStyle(BackColor, BorderWidth, BorderColor);
    RowHeight = Height;
    if (ColumnOpen) {
        DrawTableCell(ColumnWidth, Height, RowStyle);
        CellY += Height;
    } else {
        CellX = RowStartX;
        CellY = NextRowY;
        SetCurrentPoint(CellX, CellY);
        RowOpen = true;
    }
}

void clsPDFCreator::EndRow() {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "EndRow");
    RequireTableOrder(TableOpen, "EndRow", "an open table (BeginTable)");
    if (ColumnOpen) {
        RequireTableOrder(CellOpen, "EndRow", "a cell begun by BeginRow");
        EndGraphicSpace();
        CellOpen = false;
    } else {
        RequireTableOrder(RowOpen && !CellOpen, "EndRow", "an open row whose cells have ended (EndColumn)");
        NextRowY += RowHeight;
        ColumnStartY = NextRowY;
    }
    RowOpen = false;
}

// Inside a row this is a cell right of the previous one; otherwise a new column.
void clsPDFCreator::BeginColumn(float Width, std::string_view BackColor, float BorderWidth,
                                std::string_view BorderColor) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "BeginColumn");
    RequireTableOrder(TableOpen, "BeginColumn", "an open table (BeginTable)");
    RequireTableOrder(!ColumnOpen && !CellOpen, "BeginColumn", "the open column or cell ended first");
    RequireNumbers("BeginColumn", {{"Width", Width}, {"BorderWidth", BorderWidth}});
    RequireColor("BeginColumn", BackColor, true);
    RequireColor("BeginColumn", BorderColor, true);
    ColumnStyle = TableCellStyle(BackColor, BorderWidth, BorderColor);
    ColumnWidth = Width;
    if (RowOpen) {
        DrawTableCell(Width, RowHeight, ColumnStyle);
        CellX += Width;
    } else {
        CellX = NextColumnX;
        CellY = ColumnStartY;
        SetCurrentPoint(CellX, CellY);
        ColumnOpen = true;
    }
}

void clsPDFCreator::EndColumn() {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "EndColumn");
    RequireTableOrder(TableOpen, "EndColumn", "an open table (BeginTable)");
    if (RowOpen) {
        RequireTableOrder(CellOpen, "EndColumn", "a cell begun by BeginColumn");
        EndGraphicSpace();
        CellOpen = false;
    } else {
        RequireTableOrder(ColumnOpen && !CellOpen, "EndColumn", "an open column whose cells have ended (EndRow)");
        NextColumnX += ColumnWidth;
        RowStartX = NextColumnX;
    }
    ColumnOpen = false;
}

void clsPDFCreator::EndTable() {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "EndTable");
    RequireTableOrder(TableOpen, "EndTable", "an open table (BeginTable)");
    RequireTableOrder(!RowOpen && !ColumnOpen && !CellOpen, "EndTable", "its rows and columns ended first");
    WriteLine("Q");
    SetCurrentPoint(TableX, TableY);
    TableOpen = false;
}

// The background is inset by half the border so that the border, drawn on the cell's edge,
// covers it exactly; the graphic space stays open for the cell's contents.
void clsPDFCreator::DrawTableCell(float Width, float Height, const CellStyle& Style) {
    const OwnCalls own(*this);
    BeginGraphicSpace(CellX, CellY, 1, 1, 0);
    CellOpen = true;
    const float b = Style.BorderWidth;
    if (!Style.BackColor.empty()) {
        const std::string fill = FillColor;
        SetColorFill(Style.BackColor, "");
        DrawRect(b / 2, b / 2, Width - b, Height - b, 4, 0);
        SetColorFill(fill, "");
    }
    if (b != 0) {
        const float width = LineWidth;
        SetLineStyle(b, -1, -1, 0, 0, 0);
        const std::string line = LineColor;
        SetColorLine(Style.BorderColor, "");
        DrawRect(0, 0, Width, Height, 1, 0);
        SetColorLine(line, "");
        SetLineStyle(width, -1, -1, 0, 0, 0);
    }
    SetCurrentPoint(0, 0);
}

}  // namespace orvanta::pdf

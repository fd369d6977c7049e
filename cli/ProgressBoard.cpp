/*
 * Shows the progress of several cables at once. ProgressBoard keeps one row per cable under a
 * mutex; on each change it copies the rows and hands the output a closure that formats them at the
 * terminal's width of that moment. ProgressLog instead writes each state and percentage as a
 * labelled line of its own. Workers reach their rows through RowDisplay objects, which call back
 * into the board with their row number. Close draws the rows once more and ends the block; after
 * that nothing is drawn.
 */
#include "cli/ProgressBoard.h"

#include "cli/Console.h"

#include <algorithm>

// A row's transfer, drawn on the board.
class ProgressBoard::RowProgress : public ProgressDisplay {
public:
    RowProgress(ProgressBoard& board, int row) : board(board), row(row) {}
    // The percentage is drawn from the byte counts.
    void StatusText(const QString&) override {}
    // The completion text becomes the row's state, which also ends the row's transfer display.
    void CompletionText(const QString& text) override { board.SetState(row, text); }
    void BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) override {
        board.Acknowledged(row, sentBytes, totalBytes);
    }

private:
    ProgressBoard& board;
    const int row;
};

ProgressBoard::ProgressBoard(ConsoleOutput& output, std::function<int()> columns)
    : output(output), columns(std::move(columns)) {}

// Closing here leaves the last drawing and ends the block even when Close was never called; the
// closed flag makes a second Close do nothing.
ProgressBoard::~ProgressBoard() { Close(); }

int ProgressBoard::AddRow(const QString& label) {
    std::lock_guard guard(lock);
    rows.push_back(Row{label, {}, std::nullopt, {}});
    Draw(Clock::now());
    // Rows are never removed, so the returned number stays valid for the board's life.
    return static_cast<int>(rows.size()) - 1;
}

void ProgressBoard::SetState(int row, const QString& text) {
    std::lock_guard guard(lock);
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return;
    }
    Row& changed = rows[static_cast<std::size_t>(row)];
    // An unchanged state with no transfer to end needs no drawing.
    if (changed.state == text && !changed.transfer) {
        return;
    }
    changed.state = text;
    changed.transfer.reset();
    // The cable's next transfer is paced afresh.
    changed.pace = TransferPace();
    Draw(Clock::now());
}

std::unique_ptr<ProgressDisplay> ProgressBoard::RowDisplay(int row) { return std::make_unique<RowProgress>(*this, row); }

void ProgressBoard::Close() {
    std::lock_guard guard(lock);
    if (closed) {
        return;
    }
    if (!rows.empty()) {
        // The last word of every row, whatever the pace allowed before.
        Draw(Clock::now());
        output.EndBlock();
    }
    closed = true;
}

QString ProgressBoard::StateLine(const QString& label, const QString& state, int columns) {
    return FitToColumns(state.isEmpty() ? label.trimmed() : label + u' ' + state, columns);
}

void ProgressBoard::Acknowledged(int row, std::uint32_t sentBytes, std::uint32_t totalBytes) {
    std::lock_guard guard(lock);
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return;
    }
    const Clock::time_point now = Clock::now();
    Row& moving = rows[static_cast<std::size_t>(row)];
    // A first packet counts as a new percentage, so a transfer shows as soon as it starts.
    const bool newPercent = !moving.transfer || ProgressBar::Percent(moving.transfer->sentBytes, moving.transfer->totalBytes) !=
                                                    ProgressBar::Percent(sentBytes, totalBytes);
    moving.transfer = Transfer{sentBytes, totalBytes, moving.pace.Acknowledged(sentBytes, totalBytes, now)};
    // Packets come every few milliseconds from each cable: ten drawings a
    // second, and one at each new percent, show all there is to see.
    if (!newPercent && drawnAt && now - *drawnAt < RedrawInterval) {
        return;
    }
    Draw(now);
}

void ProgressBoard::Draw(Clock::time_point now) {
    // After Close the last drawing stays, and later calls change the rows but not the terminal.
    if (closed) {
        return;
    }
    // The labels padded to one width, so that the bars line up.
    qsizetype labelWidth = 0;
    for (const Row& row : rows) {
        labelWidth = std::max(labelWidth, row.label.size());
    }
    std::vector<RowPicture> pictures;
    pictures.reserve(rows.size());
    for (const Row& row : rows) {
        pictures.push_back(RowPicture{row.label.leftJustified(labelWidth), row.state, row.transfer});
    }
    // The output draws the block again after each message, maybe after a
    // resize: the width is asked at each drawing.
    output.ShowBlock([pictures = std::move(pictures), columns = columns] { return Frame(pictures, columns()); });
    drawnAt = now;
}

BlockFrame ProgressBoard::Frame(const std::vector<RowPicture>& rows, int columns) {
    BlockFrame frame;
    frame.columns = columns;
    for (const RowPicture& row : rows) {
        // A running transfer shows as a bar line; otherwise the row shows its label and state, cut
        // to the width.
        frame.lines.append(row.transfer ? ProgressBar::FormatLine(row.transfer->sentBytes, row.transfer->totalBytes,
                                                                  row.transfer->timeLeft, columns, row.label)
                                        : StateLine(row.label, row.state, columns));
    }
    return frame;
}

int ProgressLog::AddRow(const QString& label) {
    std::lock_guard guard(lock);
    labels.push_back(label);
    return static_cast<int>(labels.size()) - 1;
}

void ProgressLog::SetState(int row, const QString& text) {
    const QString label = Label(row);
    // An out-of-range row gives an empty label, and the text is then written without one.
    output.ProgressText(label.isEmpty() ? text : QStringLiteral("[%1] %2").arg(label, text));
}

std::unique_ptr<ProgressDisplay> ProgressLog::RowDisplay(int row) {
    return std::make_unique<PercentLines>(output, Label(row));
}

QString ProgressLog::Label(int row) {
    std::lock_guard guard(lock);
    return row >= 0 && static_cast<std::size_t>(row) < labels.size() ? labels[static_cast<std::size_t>(row)] : QString();
}

std::unique_ptr<ProgressRows> MakeProgressRows(ConsoleOutput& output, bool cursorMovesWork,
                                               std::function<int()> columns) {
    if (cursorMovesWork) {
        return std::make_unique<ProgressBoard>(output, std::move(columns));
    }
    return std::make_unique<ProgressLog>(output);
}

#pragma once

#include "cli/ProgressDisplay.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class ConsoleOutput;
struct BlockFrame;

// The progress of several cables written at once, one row per cable in the
// order they were added. Every member may be called from any thread. A row's
// display (RowDisplay) belongs to the worker writing that cable and must not
// outlive the rows.
class ProgressRows {
public:
    virtual ~ProgressRows() = default;
    // A new row for the cable with this label ("ttyUSB0"); returns its number.
    virtual int AddRow(const QString& label) = 0;
    // What the row's cable is doing when no transfer runs: "identifying",
    // "waiting for the next device", "written: X (3 so far)".
    virtual void SetState(int row, const QString& text) = 0;
    // The row's update progress: the byte counts draw its transfer, the
    // completion text becomes its state.
    virtual std::unique_ptr<ProgressDisplay> RowDisplay(int row) = 0;
    // The rows' last drawing stays; what follows is written below it.
    virtual void Close() = 0;
};

// On a terminal whose cursor moves (Console::CursorMovesWork): one line per
// row at the bottom of the terminal, each redrawn in place and fitted to the
// terminal's width at each drawing; messages go above the rows.
class ProgressBoard : public ProgressRows {
public:
    using Clock = std::chrono::steady_clock;
    // Transfers are drawn ten times a second in all, and at each change of a
    // row's percentage or state.
    static constexpr std::chrono::milliseconds RedrawInterval{100};

    // columns tells the terminal's width at the moment it is asked, from any
    // thread.
    ProgressBoard(ConsoleOutput& output, std::function<int()> columns);
    ~ProgressBoard() override;
    ProgressBoard(const ProgressBoard&) = delete;
    ProgressBoard& operator=(const ProgressBoard&) = delete;

    int AddRow(const QString& label) override;
    void SetState(int row, const QString& text) override;
    std::unique_ptr<ProgressDisplay> RowDisplay(int row) override;
    void Close() override;

    // A row that shows a state: the label, then as much of the text as fits
    // in columns - 1 characters.
    static QString StateLine(const QString& label, const QString& state, int columns);

private:
    class RowProgress;
    struct Transfer {
        std::uint32_t sentBytes = 0;
        std::uint32_t totalBytes = 0;
        std::optional<std::chrono::seconds> timeLeft;
    };
    struct Row {
        QString label;
        QString state;
        // Set while the row's transfer runs; a state ends it.
        std::optional<Transfer> transfer;
        TransferPace pace;
    };
    // What a drawing shows of a row, copied so that it draws without the
    // board's lock.
    struct RowPicture {
        QString label;
        QString state;
        std::optional<Transfer> transfer;
    };

    void Acknowledged(int row, std::uint32_t sentBytes, std::uint32_t totalBytes);
    // Under the lock: hands the rows as they are now to the output.
    void Draw(Clock::time_point now);
    static BlockFrame Frame(const std::vector<RowPicture>& rows, int columns);

    ConsoleOutput& output;
    const std::function<int()> columns;
    std::mutex lock;
    std::vector<Row> rows;
    std::optional<Clock::time_point> drawnAt;
    bool closed = false;
};

// Where the cursor does not move (a pipe, a log, a dumb terminal): each
// state and each percentage as a line of its own, after the row's label:
// "[ttyUSB0] ESC Firmware Save …. 45%".
class ProgressLog : public ProgressRows {
public:
    explicit ProgressLog(ConsoleOutput& output) : output(output) {}

    int AddRow(const QString& label) override;
    void SetState(int row, const QString& text) override;
    std::unique_ptr<ProgressDisplay> RowDisplay(int row) override;
    void Close() override {}

private:
    QString Label(int row);

    ConsoleOutput& output;
    std::mutex lock;
    std::vector<QString> labels;
};

// The board where cursorMovesWork, else the log.
std::unique_ptr<ProgressRows> MakeProgressRows(ConsoleOutput& output, bool cursorMovesWork,
                                               std::function<int()> columns);

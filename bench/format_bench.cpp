// Time per exchange of a full format and a full readout, the desk answering at
// once: what the program itself spends, on top of the reader's own reply time.
// The simulated desk's bookkeeping is counted in, so the figure is an upper bound.
#include "simulated_desk.h"

#include "card/card_memory.h"
#include "card/hex_text.h"
#include "service/card_format.h"
#include "service/card_readout.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace
{

class StillClock final : public qtx::Clock
{
public:
    qtx::LocalTime now() const override { return {13, 45, 7, 0}; }
};

class NumberField final : public qtx::FormatCardUi
{
public:
    std::string cardNumberText() const override { return text_; }
    void setCardNumberText(const std::string& text) override { text_ = text; }
    bool incrementChecked() const override { return true; }
    void selectAndFocusCardNumber() override {}

private:
    std::string text_ = "12345";
};

class Grid final : public qtx::PunchListUi
{
public:
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    void setRowCount(int rows) override { rows_.resize(static_cast<std::size_t>(rows)); }
    std::string cellText(int column, int row) const override
    {
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void setCellText(int column, int row, const std::string& text) override
    {
        rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    }
    void showPunchList() override {}

private:
    std::vector<std::array<std::string, 2>> rows_{1};
};

// A card punched in every cell up to the last one.
desk::Card fullCard()
{
    desk::Card card;
    card.setCell(qtx::CardKindCell, "7F000000");
    for (int address = qtx::FirstPunchCell; address <= qtx::LastCellAddress; ++address)
        card.setCell(address, qtx::HexByte(address) + "093012");
    return card;
}

// Fresh desk for each run, outside the timing, so that its log does not grow.
void freshDesk(benchmark::State& state, const desk::Card& card)
{
    state.PauseTiming();
    desk::SimulatedDesk& desk = desk::SimulatedDesk::instance();
    desk.reset();
    desk.putCard(card);
    state.ResumeTiming();
}

void reportPerExchange(benchmark::State& state, int exchangesPerRun, bool succeeded)
{
    if (!succeeded)
        state.SkipWithError("the operation did not succeed against the desk");
    state.counters["exchanges"] = exchangesPerRun;
    state.counters["per_exchange"] = benchmark::Counter(
        exchangesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FullFormat(benchmark::State& state)
{
    qtx::ReaderSession session;
    NumberField field;
    const StillClock clock;
    const desk::Card card = fullCard();
    desk::SimulatedDesk& desk = desk::SimulatedDesk::instance();
    for (auto _ : state) {
        freshDesk(state, card);
        qtx::FormatCardClick(session, field, clock);
    }
    reportPerExchange(state, desk.exchanges, desk.exchanges == 256 && desk.signals == 1);
}

void FullReadout(benchmark::State& state)
{
    qtx::ReaderSession session;
    Grid grid;
    const desk::Card card = fullCard();
    desk::SimulatedDesk& desk = desk::SimulatedDesk::instance();
    for (auto _ : state) {
        freshDesk(state, card);
        qtx::CheckControlsClick(session, grid);
    }
    reportPerExchange(state, desk.exchanges,
                      desk.exchanges == 124 && grid.rowCount() == 124 && desk.signals == 1);
}

} // namespace

BENCHMARK(FullFormat)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullReadout)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

#pragma once

#include <boost/core/demangle.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace veloria {

/// Reads the CSV of a published sheet page.
struct GoogleSheetUtils {
    /// The rows, each an array of cell texts with their quotes still in place.
    [[nodiscard]] static std::vector<std::vector<std::string>> GetTableFromCsv(std::string_view text);
};

/// One row of a balance sheet with typed readers for its cells and a cursor for reading them in turn.
class BalanceRow {
public:
    BalanceRow() = default;
    explicit BalanceRow(std::vector<std::string> columns) : Columns(std::move(columns)) {}

    std::vector<std::string> Columns;

    /// The cell trimmed and unquoted; the empty text past the end of the row.
    [[nodiscard]] std::string GetRaw(std::size_t column);
    bool TryGetRaw(std::size_t column, std::string& text);

    // Unreadable cells read as 0 and false.
    [[nodiscard]] std::int32_t GetInt(std::size_t column);
    [[nodiscard]] float GetFloat(std::size_t column);
    [[nodiscard]] std::int64_t GetLong(std::size_t column);
    [[nodiscard]] double GetDouble(std::size_t column);
    [[nodiscard]] bool GetBool(std::size_t column);
    /// The enumerator named by the cell ignoring case, after removing `suffix`; an empty cell or "-" gives
    /// the default. Any other text throws std::invalid_argument.
    template <class E>
    [[nodiscard]] E GetEnum(std::size_t column, std::string_view suffix = {});

    [[nodiscard]] std::int32_t GetNextInt() { return GetInt(GetNextColumnIndex()); }
    [[nodiscard]] float GetNextFloat() { return GetFloat(GetNextColumnIndex()); }
    [[nodiscard]] std::int64_t GetNextLong() { return GetLong(GetNextColumnIndex()); }
    [[nodiscard]] double GetNextDouble() { return GetDouble(GetNextColumnIndex()); }
    [[nodiscard]] bool GetNextBool() { return GetBool(GetNextColumnIndex()); }
    [[nodiscard]] std::string GetNextRaw() { return GetRaw(GetNextColumnIndex()); }
    template <class E>
    [[nodiscard]] E GetNextEnum(std::string_view suffix = {}) {
        return GetEnum<E>(GetNextColumnIndex(), suffix);
    }
    void SkipColumn() { ++_currentColumnIndex; }
    /// Moves the cursor on by one and gives its new column. The cursor starts on column 0, usually the
    /// row's key, so the first call gives column 1.
    std::size_t GetNextColumnIndex() { return ++_currentColumnIndex; }

private:
    [[nodiscard]] static bool EnumNameMatches(std::string_view name, std::string_view text);
    std::size_t _currentColumnIndex = 0;
};

/// A downloaded sheet page.
class BalanceTable {
public:
    BalanceTable() = default;
    explicit BalanceTable(std::string_view csv);
    explicit BalanceTable(const std::vector<std::vector<std::string>>& rows);

    std::vector<BalanceRow> Rows;

    [[nodiscard]] BalanceRow& Item(std::size_t row) { return Rows.at(row); }
    [[nodiscard]] bool Empty() const { return Rows.empty(); }
    void RemoveHeaderRows(std::size_t count);
    /// Every row keeps only its first `fromIndex` cells.
    void RemoveColumns(std::size_t fromIndex);
    /// Empty cells of the column take the last text above them (merged cells as the sheet shows them).
    void FillColumn(std::size_t column);
    /// The same from left to right within one row.
    void FillRow(std::size_t row);
    /// Each cell text of the row from `firstColumn` on; empty cells only when asked.
    void ForEach(std::size_t row, std::size_t firstColumn,
                 const std::function<void(const std::string&)>& handler, bool includeEmpty = false);
    [[nodiscard]] BalanceTable GetCopy() const { return *this; }
};

/// The enumeration's own name, without its namespace.
template <class E>
std::string EnumTypeName() {
    const std::string full = boost::core::demangle(typeid(E).name());
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

template <class E>
E BalanceRow::GetEnum(std::size_t column, std::string_view suffix) {
    std::string text = GetRaw(column);
    if (!suffix.empty()) {
        for (auto at = text.find(suffix); at != std::string::npos; at = text.find(suffix, at)) {
            text.erase(at, suffix.size());
        }
    }
    if (text.empty() || text == "-") return E{};
    E result{};
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) {
        if (!found && EnumNameMatches(e.name, text)) {
            result = e.value;
            found = true;
        }
    });
    if (!found) {
        throw std::invalid_argument("Value " + text + " (column " + std::to_string(column) +
                                    ") is not a valid enum value of type " + EnumTypeName<E>());
    }
    return result;
}

}  // namespace veloria
